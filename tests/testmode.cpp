#include <QStandardPaths>

// Linked into every test: settings, saved state and the file dialog's
// history go to the test locations, never to the user's own.
namespace {

const bool kTestMode = [] {
    QStandardPaths::setTestModeEnabled(true);
    return true;
}();

} // namespace
