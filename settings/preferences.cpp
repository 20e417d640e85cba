// SPDX-License-Identifier: GPL-3.0-or-later
#include "preferences.h"

#include "interfacelanguage.h"
#include "widgets/windowzoom.h"

#include <array>

namespace Preferences {

namespace {
const QString LuminousKey = QStringLiteral("chooser/includeLuminous");
const QString DevotionKey = QStringLiteral("chooser/devotion");
const QString ZoomKey = QStringLiteral("window/zoomPercent");
const QString ReadAloudKey = QStringLiteral("options/readAloud");
const QString SpeakingRateKey = QStringLiteral("options/speakingRate");
const QString InterfaceLanguageKey = QStringLiteral("options/interfaceLanguage");

const std::array<std::pair<SpeakingRate, QLatin1String>, 3> RateWords = {{
    {SpeakingRate::Slower, QLatin1String("slower")},
    {SpeakingRate::Normal, QLatin1String("normal")},
    {SpeakingRate::Faster, QLatin1String("faster")},
}};
}

SettingsFile &settings()
{
    static SettingsFile file(SettingsFile::defaultPath());
    return file;
}

bool luminousIncluded()
{
    return settings().boolValue(LuminousKey).value_or(false);
}

void setLuminousIncluded(bool included)
{
    settings().setBool(LuminousKey, included);
}

Devotion devotion()
{
    return Devotions::fromTag(settings().value(DevotionKey).value_or(QString()).trimmed()).value_or(Devotion::Rosary);
}

void setDevotion(Devotion devotion)
{
    settings().setValue(DevotionKey, Devotions::tag(devotion));
}

int zoomPercent()
{
    const int percent = settings().intValue(ZoomKey).value_or(100);
    return WindowZoom::isStep(percent) ? percent : 100;
}

void setZoomPercent(int percent)
{
    settings().setInt(ZoomKey, WindowZoom::isStep(percent) ? percent : 100);
}

bool readAloud()
{
    return settings().boolValue(ReadAloudKey).value_or(false);
}

void setReadAloud(bool on)
{
    settings().setBool(ReadAloudKey, on);
}

SpeakingRate speakingRate()
{
    const QString word = settings().value(SpeakingRateKey).value_or(QString()).trimmed();
    for (const auto &[rate, name] : RateWords) {
        if (word == name)
            return rate;
    }
    return SpeakingRate::Normal;
}

void setSpeakingRate(SpeakingRate rate)
{
    for (const auto &[known, name] : RateWords) {
        if (known == rate)
            settings().setValue(SpeakingRateKey, name);
    }
}

QString interfaceLanguage()
{
    const QString code = settings().value(InterfaceLanguageKey).value_or(QString()).trimmed();
    return InterfaceLanguage::isKnown(code) ? code : QString();
}

void setInterfaceLanguage(const QString &code)
{
    settings().setValue(InterfaceLanguageKey, InterfaceLanguage::isKnown(code) ? code : QString());
}

} // namespace Preferences
