#include "placefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

namespace {

const QString kVersion = QStringLiteral("version");
const QString kSet = QStringLiteral("set");
const QString kPresses = QStringLiteral("presses");
const QString kLanguage = QStringLiteral("language");
const QString kModule = QStringLiteral("module");
const QString kView = QStringLiteral("view");
const QString kZoom = QStringLiteral("zoom");
const QString kSaved = QStringLiteral("saved");

QString languageWord(PrayerLanguage language)
{
    switch (language) {
    case PrayerLanguage::Latin:
        return QStringLiteral("latin");
    case PrayerLanguage::Spanish:
        return QStringLiteral("spanish");
    case PrayerLanguage::English:
        break;
    }
    return QStringLiteral("english");
}

std::optional<PrayerLanguage> languageOfWord(const QString &word)
{
    for (PrayerLanguage language : Catalogue::languages()) {
        if (languageWord(language) == word)
            return language;
    }
    return std::nullopt;
}

// A whole number within [low, high]; JSON has only doubles.
std::optional<int> wholeNumber(const QJsonValue &value, int low, int high)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!(number >= low && number <= high) || std::trunc(number) != number)
        return std::nullopt;
    return int(number);
}

} // namespace

PlaceFile::PlaceFile(const QString &path)
    : m_path(path)
{
}

QString PlaceFile::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("place.json"));
}

bool PlaceFile::save(const SavedPlace &place) const
{
    const MysterySetInfo *set = Catalogue::mysterySet(place.set);
    if (!set || !QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    QJsonObject json;
    json.insert(kVersion, Version);
    json.insert(kSet, set->tag);
    json.insert(kPresses, place.presses);
    json.insert(kLanguage, languageWord(place.language));
    json.insert(kModule, place.modulePath);
    json.insert(kView, place.expandedView ? QStringLiteral("expanded") : QStringLiteral("small"));
    json.insert(kZoom, place.zoomPercent);
    json.insert(kSaved, place.savedAt.toUTC().toString(Qt::ISODate));

    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(json).toJson(QJsonDocument::Indented));
    return file.commit();
}

std::optional<SavedPlace> PlaceFile::load() const
{
    // Only a regular file: a pipe put in its place would wait for a writer.
    const QFileInfo info(m_path);
    if (!info.isFile() || info.size() > MaxBytes)
        return std::nullopt;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(MaxBytes + 1);
    if (bytes.size() > MaxBytes)
        return std::nullopt;

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject json = document.object();
    // A later version may mean the same keys differently.
    if (wholeNumber(json.value(kVersion), Version, Version) != Version)
        return std::nullopt;

    SavedPlace place;
    const MysterySetInfo *set = Catalogue::mysterySetByTag(json.value(kSet).toString());
    const std::optional<int> presses = wholeNumber(json.value(kPresses), 0, 74);
    const std::optional<PrayerLanguage> language = languageOfWord(json.value(kLanguage).toString());
    const QJsonValue module = json.value(kModule);
    const QString view = json.value(kView).toString();
    const std::optional<int> zoom = wholeNumber(json.value(kZoom), 100, 200);
    const QDateTime saved = QDateTime::fromString(json.value(kSaved).toString(), Qt::ISODate);
    if (!set || !presses || !language || !module.isString() || module.toString().size() > MaxPathLength
        || (view != QLatin1String("expanded") && view != QLatin1String("small")) || !zoom || !saved.isValid())
        return std::nullopt;

    place.set = set->set;
    place.presses = *presses;
    place.language = *language;
    place.modulePath = module.toString();
    place.expandedView = view == QLatin1String("expanded");
    place.zoomPercent = *zoom;
    place.savedAt = saved.toUTC();
    return place;
}

void PlaceFile::clear() const
{
    QFile::remove(m_path);
}

bool PlaceFile::worthResuming(const SavedPlace &place, const QDateTime &now)
{
    // A place from the future is as doubtful as a stale one.
    const qint64 age = place.savedAt.secsTo(now);
    return place.presses >= 1 && place.presses <= 74 && age >= 0 && age < ResumeWithinSeconds;
}
