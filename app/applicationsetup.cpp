// SPDX-License-Identifier: GPL-3.0-or-later
#include "applicationsetup.h"

#include "widgets/heldkeyfilter.h"
#include "settings/interfacelanguage.h"
#include "settings/preferences.h"
#include "widgets/prerendered.h"
#include "widgets/programstyle.h"
#include "widgets/uifonts.h"

#include <QApplication>

void setUpApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Beadmere"));
    QApplication::setOrganizationName(QStringLiteral("Beadmere"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.beadmere.Beadmere"));
    QApplication::setStyle(new ProgramStyle);
    // Every window shows the application's icon.
    app.setWindowIcon(Prerendered::programIcon());
    // Message boxes and the input box of Modules > Open in the face of the windows.
    QApplication::setFont(UiFonts::dialog());
    // The program ends itself (last press, Exit, a close box); the chooser
    // closing before the main window shows must not end it.
    app.setQuitOnLastWindowClosed(false);
    app.installEventFilter(new HeldKeyFilter(&app));
    InterfaceLanguage::apply(Preferences::interfaceLanguage());
}
