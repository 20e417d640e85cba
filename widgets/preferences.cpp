#include "preferences.h"

namespace Preferences {

namespace {
const QString LuminousKey = QStringLiteral("chooser/includeLuminous");
const QString ZoomKey = QStringLiteral("window/zoomPercent");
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
    bool ok = false;
    const int percent = settings().value(ZoomKey, 100).toInt(&ok);
    return ok ? qBound(100, percent, 200) : 100;
}

} // namespace Preferences
