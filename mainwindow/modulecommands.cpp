// SPDX-License-Identifier: GPL-3.0-or-later
#include "modulecommands.h"

#include "verses/ui/bibledialog.h"
#include "verses/ui/biblemaking.h"
#include "recitation/moduleswitcher.h"
#include "verses/versemodule.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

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

ModuleCommands::ModuleCommands(ModuleSwitcher &switcher, QAction *defaultItem, QWidget *parent)
    : QObject(parent)
    , m_switcher(switcher)
    , m_defaultItem(defaultItem)
    , m_parent(parent)
{
}

void ModuleCommands::open()
{
    QInputDialog box(m_parent);
    box.setObjectName(QStringLiteral("openModuleBox"));
    box.setWindowTitle(tr("Open Scripture Module"));
    box.setLabelText(tr("Please enter the hard drive path to the scripture verse module."));
    box.setTextValue(QString());
    box.setInputMode(QInputDialog::TextInput);
    // A cancelled box answers with the empty text.
    openAnswer(box.exec() == QDialog::Accepted ? box.textValue() : QString());
}

void ModuleCommands::openAnswer(const QString &answer)
{
    if (failed(m_switcher.openAnswer(answer), false))
        tellFailure(answer);
}

void ModuleCommands::useDefault()
{
    if (failed(m_switcher.useDefault(), true))
        tellFailure(m_switcher.defaultPath());
}

void ModuleCommands::fromBible()
{
    BibleDialog dialog(m_parent);
    connect(&dialog, &BibleDialog::moduleMade, this, &ModuleCommands::openAnswer);
    dialog.exec();
}

QList<std::pair<QString, QString>> ModuleCommands::madeModules()
{
    QList<std::pair<QString, QString>> found;
    const QDir folder(BibleMaking::modulesFolder());
    const QStringList files = folder.entryList({QStringLiteral("*.bsm")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &file : files) {
        const QString path = folder.filePath(file);
        // The title line names the Bible after its dash.
        VerseModule module;
        QString name;
        if (module.openVerseModule(path))
            name = module.readNextVerse().section(QStringLiteral(" — "), 1).trimmed();
        found << std::pair{name.isEmpty() ? QFileInfo(file).completeBaseName() : name.left(80), path};
    }
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    return found;
}

void ModuleCommands::listMadeModules(QMenu *menu, QAction *separator)
{
    const QList<QAction *> items = menu->actions();
    for (qsizetype i = items.indexOf(separator) + 1; i > 0 && i < items.size(); ++i)
        delete items[i];
    const QList<std::pair<QString, QString>> made = madeModules();
    separator->setVisible(!made.isEmpty());
    for (const auto &[name, path] : made) {
        QAction *item = menu->addAction(name);
        item->setObjectName(QStringLiteral("mnuMadeModule"));
        item->setData(path);
        item->setToolTip(QDir::toNativeSeparators(path));
        // The module in use shows as the disabled item, as the other choices do.
        item->setEnabled(QFileInfo(path) != QFileInfo(m_switcher.currentPath()));
        connect(item, &QAction::triggered, this, [this, path] { openAnswer(path); });
    }
}

void ModuleCommands::openSaved(const QString &path)
{
    if (failed(m_switcher.openSaved(path), false))
        QTimer::singleShot(0, this, [this, text = failureText(path)] { showFailure(text); });
}

bool ModuleCommands::failed(ModuleSwitcher::Outcome outcome, bool toDefault)
{
    if (outcome == ModuleSwitcher::Outcome::Switched)
        m_defaultItem->setEnabled(!toDefault);
    return outcome == ModuleSwitcher::Outcome::Failed;
}

void ModuleCommands::tellFailure(const QString &path)
{
    showFailure(failureText(path));
}

QString ModuleCommands::failureText(const QString &path) const
{
    const QString consequence = m_switcher.hadModule() ? tr("The verses go on from the module in use.")
                                                       : tr("The verses stay off.");
    return tr("The scripture verse module \"%1\" could not be opened: %2.").arg(shownPath(path), m_switcher.error())
           + QStringLiteral("\n\n") + consequence;
}

void ModuleCommands::showFailure(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, tr("Open Scripture Module"), text, QMessageBox::Ok, m_parent);
    box.setObjectName(QStringLiteral("moduleErrorMessage"));
    // Paths and system messages are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
