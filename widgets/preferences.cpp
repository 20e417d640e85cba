#include "preferences.h"

#include "windowzoom.h"

namespace Preferences {

namespace {
const QString LuminousKey = QStringLiteral("chooser/includeLuminous");
const QString ZoomKey = QStringLiteral("window/zoomPercent");
const QString ReadAloudKey = QStringLiteral("options/readAloud");
}

QSettings settings()
{
    return QSettings(QStringLiteral("Beadmere"), QStringLiteral("Beadmere"));
}

bool luminousIncluded()
{
    return settings().value(LuminousKey, false).toBool();
}

void setLuminousIncluded(bool included)
{
    settings().setValue(LuminousKey, included);
}

int zoomPercent()
{
    bool isNumber = false;
    const int percent = settings().value(ZoomKey, 100).toInt(&isNumber);
    return isNumber && WindowZoom::isStep(percent) ? percent : 100;
}

void setZoomPercent(int percent)
{
    settings().setValue(ZoomKey, WindowZoom::isStep(percent) ? percent : 100);
}

bool readAloud()
{
    return settings().value(ReadAloudKey, false).toBool();
}

void setReadAloud(bool on)
{
    settings().setValue(ReadAloudKey, on);
}

} // namespace Preferences
