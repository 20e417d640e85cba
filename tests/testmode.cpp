// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journal.h"
#include "storage/settingsfile.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// Linked into every test: settings, the journal, saved state and the file dialog's
// history go to the test locations, never to the user's own. Each test
// program has settings of its own, as tests run side by side and one that
// turns an option on must not turn it on for another.
namespace {

const bool kTestMode = [] {
    QStandardPaths::setTestModeEnabled(true);
    static QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    SettingsFile::setDefaultPath(settings.filePath(QStringLiteral("Beadmere/Beadmere.conf")));
    Journal::setDefaultPath(settings.filePath(QStringLiteral("Beadmere/journal.sqlite")));
    Journal::setDefaultModulePath(QStringLiteral(BEADMERE_BINARY_DIR "/beadmere_journal"));
    return true;
}();

} // namespace
