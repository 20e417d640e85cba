// SPDX-License-Identifier: GPL-3.0-or-later
#include "placefile.h"

#include "durablefile.h"
#include "recitation/prayerlanguages.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cmath>

namespace {

// These are the key names in the file, and fromJson reads by the same names, so renaming one makes
// places already saved unreadable.
const QString kVersion = QStringLiteral("version");
const QString kDevotion = QStringLiteral("devotion");
const QString kLuminous = QStringLiteral("luminous");
const QString kSet = QStringLiteral("set");
const QString kPresses = QStringLiteral("presses");
const QString kLanguage = QStringLiteral("language");
const QString kModule = QStringLiteral("module");
const QString kView = QStringLiteral("view");
const QString kZoom = QStringLiteral("zoom");
const QString kSaved = QStringLiteral("saved");
const QString kJournal = QStringLiteral("journal");
const QString kStarted = QStringLiteral("started");

QString languageWord(PrayerLanguage language)
{
    const PrayerLanguageInfo *info = PrayerLanguages::find(language);
    // A language missing from the table is written as the first listed language's word.
    return info ? info->placeWord : PrayerLanguages::all().first().placeWord;
}

std::optional<PrayerLanguage> languageOfWord(const QString &word)
{
    if (const PrayerLanguageInfo *info = PrayerLanguages::findByPlaceWord(word))
        return info->language;
    return std::nullopt;
}

// A whole number within [low, high]; JSON has only doubles.
std::optional<int> wholeNumber(const QJsonValue &value, int low, int high)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The negated range test also refuses NaN. With low 100 and high 200, 150 gives 150, 150.5
    // fails the trunc test and 99 is out of range.
    if (!(number >= low && number <= high) || std::trunc(number) != number)
        return std::nullopt;
    return int(number);
}

} // namespace

DevotionChoice SavedPlace::choice() const
{
    switch (devotion) {
    case Devotion::Rosary:
        break;
    case Devotion::AllMysteries:
        // All the Mysteries has no single set, so MysterySet::None goes with the luminous flag;
        // the chaplet has neither.
        return {devotion, MysterySet::None, luminous};
    case Devotion::Chaplet:
        return {devotion};
    }
    return {devotion, set};
}

PlaceFile::PlaceFile(const QString &path)
    : m_path(path)
{
}

QString PlaceFile::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("place.json"));
}

bool PlaceFile::save(const SavedPlace &place, QString *error) const
{
    const QByteArray json = toJson(place);
    // toJson returns empty only for a rosary whose set is not in the catalogue.
    if (json.isEmpty()) {
        if (error)
            *error = QStringLiteral("no such set of mysteries");
        return false;
    }
    return DurableFile::replace(m_path, json, error);
}

QByteArray PlaceFile::toJson(const SavedPlace &place)
{
    const MysterySetInfo *set = Catalogue::mysterySet(place.set);
    // Other devotions write no set, so only the rosary needs one; set is non-null wherever it is
    // used below.
    if (!set && place.devotion == Devotion::Rosary)
        return QByteArray();
    QJsonObject json;
    json.insert(kVersion, Version);
    // The rosary's place is written as it was before devotions were named,
    // so that an older Beadmere still finds it.
    if (place.devotion == Devotion::Rosary)
        json.insert(kSet, set->tag);
    else
        json.insert(kDevotion, Devotions::tag(place.devotion));
    if (place.devotion == Devotion::AllMysteries)
        json.insert(kLuminous, place.luminous);
    json.insert(kPresses, place.presses);
    json.insert(kLanguage, languageWord(place.language));
    json.insert(kModule, place.modulePath);
    json.insert(kView, place.expandedView ? QStringLiteral("expanded") : QStringLiteral("small"));
    json.insert(kZoom, place.zoomPercent);
    json.insert(kSaved, place.savedAt.toUTC().toString(Qt::ISODate));
    // false, not a number, so that an older Beadmere reads it as no entry.
    if (place.journalForgotten)
        json.insert(kJournal, false);
    else if (place.journalEntry > 0)
        json.insert(kJournal, double(place.journalEntry));
    // started is written only when valid, with milliseconds, and fromJson reads it back in the
    // same format.
    if (place.started.isValid())
        json.insert(kStarted, place.started.toUTC().toString(Qt::ISODateWithMs));
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

std::optional<SavedPlace> PlaceFile::load() const
{
    const std::optional<QByteArray> bytes = DurableFile::read(m_path, MaxBytes);
    return bytes ? fromJson(*bytes) : std::nullopt;
}

std::optional<SavedPlace> PlaceFile::fromJson(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    // The version must be exactly Version: a missing key, another number or a fraction all give no
    // place.
    const QJsonObject json = document.object();
    // A later version may mean the same keys differently.
    if (wholeNumber(json.value(kVersion), Version, Version) != Version)
        return std::nullopt;

    SavedPlace place;
    const QJsonValue devotionValue = json.value(kDevotion);
    // A missing devotion key means the rosary; a present one must name a known devotion.
    const std::optional<Devotion> devotion =
        devotionValue.isUndefined() ? Devotion::Rosary : Devotions::fromTag(devotionValue.toString());
    if (!devotion)
        return std::nullopt;
    place.devotion = *devotion;
    // The set is looked up for every devotion but required only for the rosary; the chaplet needs
    // neither a set nor luminous.
    const MysterySetInfo *set = Catalogue::mysterySetByTag(json.value(kSet).toString());
    if (place.devotion == Devotion::Rosary) {
        if (!set)
            return std::nullopt;
        place.set = set->set;
    } else if (place.devotion == Devotion::AllMysteries) {
        const QJsonValue luminous = json.value(kLuminous);
        if (!luminous.isBool())
            return std::nullopt;
        place.luminous = luminous.toBool();
    }
    // Presses may run from 0 up to the devotion's step count inclusive, so a finished recitation
    // still loads; worthResuming decides whether to offer it.
    const int lastPress = int(Devotions::steps(place.choice()).size());
    const std::optional<int> presses = wholeNumber(json.value(kPresses), 0, lastPress);
    const std::optional<PrayerLanguage> language = languageOfWord(json.value(kLanguage).toString());
    const QJsonValue module = json.value(kModule);
    const QString view = json.value(kView).toString();
    const std::optional<int> zoom = wholeNumber(json.value(kZoom), 100, 200);
    const QDateTime saved = QDateTime::fromString(json.value(kSaved).toString(), Qt::ISODate);
    // Zoom must lie within 100 to 200, and the view must be one of the two words exactly. Any one
    // field failing rejects the whole place.
    if (!presses || !language || !module.isString() || module.toString().size() > MaxPathLength
        || (view != QLatin1String("expanded") && view != QLatin1String("small")) || !zoom || !saved.isValid())
        return std::nullopt;

    place.presses = *presses;
    place.language = *language;
    place.modulePath = module.toString();
    place.expandedView = view == QLatin1String("expanded");
    place.zoomPercent = *zoom;
    place.savedAt = saved.toUTC();
    // Only the journal's entry is lost with a doubtful number, not the place.
    // Its id is the moment it began, in milliseconds: whole in a double.
    const double journal = json.value(kJournal).toDouble();
    // A missing key or false reads as 0. 9e15 stays below 2^53, so every accepted value is an
    // exact whole number; 1.5 or a negative value gives 0.
    place.journalEntry = journal >= 1 && journal < 9e15 && std::trunc(journal) == journal ? qint64(journal) : 0;
    // Only a literal false counts; true or a number leaves it false.
    place.journalForgotten = json.value(kJournal) == QJsonValue(false);
    const QDateTime started = QDateTime::fromString(json.value(kStarted).toString(), Qt::ISODateWithMs);
    // Unlike the fields above, a bad started does not reject the place; it is simply left invalid.
    if (started.isValid())
        place.started = started.toUTC();
    return place;
}

bool PlaceFile::worthResuming(const SavedPlace &place, const QDateTime &now)
{
    // A place from further in the future is as doubtful as a stale one.
    const qint64 age = place.savedAt.secsTo(now);
    // age is negative for a place stamped after now. For a place saved at 10:00, a now of 09:57
    // gives -180, within the 300 allowed, while 10:00 the next day gives 86400, which is refused.
    // Presses must be at least 1 and at most the devotion's step count.
    return place.presses >= 1 && place.presses <= Devotions::steps(place.choice()).size() && age >= -FutureToleranceSeconds && age < ResumeWithinSeconds;
}
