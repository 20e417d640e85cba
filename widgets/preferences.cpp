#include "preferences.h"

namespace Preferences {

namespace {
const QString LuminousKey = QStringLiteral("chooser/includeLuminous");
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

} // namespace Preferences
