#include "modulecommands.h"

#include "recitation/sequencer.h"
#include "versemodule.h"

#include <QAction>
#include <QDir>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QString shownPath(const QString &path)
{
    // A pasted page of text must not make the message as tall as the screen.
    const QString native = QDir::toNativeSeparators(path);
    constexpr int kLongest = 200;
    if (native.size() <= kLongest)
        return native;
    return native.left(kLongest / 2) + QStringLiteral("…") + native.right(kLongest / 2);
}

} // namespace

ModuleCommands::ModuleCommands(VerseModule &module, RecitationState &state, QAction *defaultItem, QWidget *parent)
    : QObject(parent)
    , m_module(module)
    , m_state(state)
    , m_defaultItem(defaultItem)
    , m_parent(parent)
{
}

void ModuleCommands::open()
{
    QInputDialog box(m_parent);
    box.setObjectName(QStringLiteral("openModuleBox"));
    box.setWindowTitle(QStringLiteral("Open Scripture Module"));
    box.setLabelText(QStringLiteral("Please enter the hard drive path to the scripture verse module."));
    box.setTextValue(QString());
    box.setInputMode(QInputDialog::TextInput);
    // A cancelled box answers with the empty text.
    const QString answer = box.exec() == QDialog::Accepted ? box.textValue() : QString();
    openAnswer(answer);
}

void ModuleCommands::openAnswer(const QString &answer)
{
    if (!answer.endsWith(QLatin1String("bsm")))
        return;
    if (switchTo(answer))
        m_defaultItem->setEnabled(true);
}

void ModuleCommands::useDefault()
{
    if (switchTo(m_state.AppDir + QStringLiteral("default.bsm")))
        m_defaultItem->setEnabled(false);
}

bool ModuleCommands::switchTo(const QString &path)
{
    // The new file is opened before the old one is let go, so a mistyped
    // path keeps the verses where they were.
    const bool hadModule = m_module.isOpen();
    if (!m_module.OpenVerseModule(path)) {
        const QString consequence = hadModule ? tr("The verses go on from the module in use.")
                                              : tr("The verses stay off.");
        QMessageBox box(QMessageBox::Warning, tr("Open Scripture Module"),
                        tr("The scripture verse module \"%1\" could not be opened: %2.")
                                .arg(shownPath(path), m_module.errorString())
                            + QStringLiteral("\n\n") + consequence,
                        QMessageBox::Ok, m_parent);
        box.setObjectName(QStringLiteral("moduleErrorMessage"));
        // Paths and system messages are shown as they are, never as markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }
    m_module.RepositionVerseModule(m_state.MysterySet, m_state.VersesShown);
    return true;
}
