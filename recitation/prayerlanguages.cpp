// SPDX-License-Identifier: GPL-3.0-or-later
#include "prayerlanguages.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

#include <algorithm>
#include <array>
#include <map>

namespace {

// To add a language: a row here, its texts in assets/prayers/<code>.json,
// and its caption's and name's translations.
const QList<PrayerLanguageInfo> kLanguages = {
    {PrayerLanguage::English, QStringLiteral("en"), QStringLiteral("english"), QLocale::English,
     QT_TRANSLATE_NOOP("PrayerLanguages", "&English"), QStringLiteral("mnuEnglish"),
     {QStringLiteral("English (Great Britain)"), QStringLiteral("English (America)")}, true,
     QT_TRANSLATE_NOOP("PrayerLanguages", "English")},
    {PrayerLanguage::Latin, QStringLiteral("la"), QStringLiteral("latin"), QLocale::Latin,
     QT_TRANSLATE_NOOP("PrayerLanguages", "&Latin"), QStringLiteral("mnuLatin"), {QStringLiteral("Latin")}, true,
     QT_TRANSLATE_NOOP("PrayerLanguages", "Latin")},
    {PrayerLanguage::Spanish, QStringLiteral("es"), QStringLiteral("spanish"), QLocale::Spanish,
     QT_TRANSLATE_NOOP("PrayerLanguages", "&Spanish"), QStringLiteral("mnuSpanish"),
     {QStringLiteral("Spanish (Spain)"), QStringLiteral("Spanish (Latin America)")}, true,
     QT_TRANSLATE_NOOP("PrayerLanguages", "Spanish")},
};

template<typename Matches>
const PrayerLanguageInfo *findWhere(Matches matches)
{
    const auto found = std::find_if(kLanguages.cbegin(), kLanguages.cend(), matches);
    return found == kLanguages.cend() ? nullptr : &*found;
}

const char *slotKey(PrayerSlot slot)
{
    switch (slot) {
    case PrayerSlot::HailMary:
        return "hailMary";
    case PrayerSlot::Creed:
        return "creed";
    case PrayerSlot::OurFather:
        return "ourFather";
    case PrayerSlot::GloryBe:
        return "gloryBe";
    case PrayerSlot::Fatima:
        return "fatima";
    case PrayerSlot::HolyQueen:
        return "holyQueen";
    case PrayerSlot::SignOfCross:
        break;
    case PrayerSlot::EternalFather:
        return "eternalFather";
    case PrayerSlot::SorrowfulPassion:
        return "sorrowfulPassion";
    case PrayerSlot::HolyGod:
        return "holyGod";
    }
    return "signOfCross";
}

struct Loaded
{
    PrayerTexts texts;
    std::array<QString, 10> sources;
    std::array<PrayerLanguage, 10> languages;
};

Loaded load(const PrayerLanguageInfo &info)
{
    Loaded loaded;
    loaded.languages.fill(info.language);
    QFile file(QStringLiteral(":/prayers/%1.json").arg(info.code));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("The prayers of %s are missing.", qPrintable(info.code));
        return loaded;
    }
    const QJsonObject prayers = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("prayers")).toObject();
    const auto fill = [&](PrayerSlot slot, QString &text) {
        const QJsonObject prayer = prayers.value(QLatin1String(slotKey(slot))).toObject();
        text = prayer.value(QLatin1String("text")).toString();
        loaded.sources[std::size_t(slot)] = prayer.value(QLatin1String("source")).toString();
        if (const PrayerLanguageInfo *in = PrayerLanguages::findByPlaceWord(prayer.value(QLatin1String("in")).toString()))
            loaded.languages[std::size_t(slot)] = in->language;
    };
    PrayerTexts &t = loaded.texts;
    fill(PrayerSlot::HailMary, t.hailMary);
    fill(PrayerSlot::Creed, t.creed);
    fill(PrayerSlot::OurFather, t.ourFather);
    fill(PrayerSlot::GloryBe, t.gloryBe);
    fill(PrayerSlot::Fatima, t.fatima);
    fill(PrayerSlot::HolyQueen, t.holyQueen);
    fill(PrayerSlot::SignOfCross, t.signOfCross);
    fill(PrayerSlot::EternalFather, t.eternalFather);
    fill(PrayerSlot::SorrowfulPassion, t.sorrowfulPassion);
    fill(PrayerSlot::HolyGod, t.holyGod);
    return loaded;
}

// Printing reads the texts on a thread of its own.
const Loaded &loaded(PrayerLanguage language)
{
    static QMutex mutex;
    static std::map<PrayerLanguage, Loaded> cache;
    const QMutexLocker locker(&mutex);
    const PrayerLanguageInfo *info = PrayerLanguages::find(language);
    if (!info)
        info = &kLanguages.first();
    auto found = cache.find(info->language);
    if (found == cache.end())
        found = cache.emplace(info->language, load(*info)).first;
    // A map keeps a value where it is while others are added.
    return found->second;
}

} // namespace

QString PrayerLanguageInfo::caption() const
{
    return QCoreApplication::translate("PrayerLanguages", menuCaption);
}

QString PrayerLanguageInfo::name() const
{
    return QCoreApplication::translate("PrayerLanguages", nameSource);
}

namespace PrayerLanguages {

const QList<PrayerLanguageInfo> &all()
{
    return kLanguages;
}

const PrayerLanguageInfo *find(PrayerLanguage language)
{
    return findWhere([language](const PrayerLanguageInfo &info) { return info.language == language; });
}

const PrayerLanguageInfo *findByPlaceWord(const QString &word)
{
    return findWhere([&word](const PrayerLanguageInfo &info) { return info.placeWord == word; });
}

const PrayerLanguageInfo *findByLocale(QLocale::Language locale)
{
    return findWhere([locale](const PrayerLanguageInfo &info) { return info.locale == locale; });
}

const PrayerTexts &texts(PrayerLanguage language)
{
    return loaded(language).texts;
}

QString source(PrayerLanguage language, PrayerSlot slot)
{
    return loaded(language).sources[std::size_t(slot)];
}

PrayerLanguage textLanguage(PrayerLanguage language, PrayerSlot slot)
{
    return loaded(language).languages[std::size_t(slot)];
}

} // namespace PrayerLanguages
