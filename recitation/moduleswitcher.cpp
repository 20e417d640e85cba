// SPDX-License-Identifier: GPL-3.0-or-later
#include "moduleswitcher.h"

#include "sequencer.h"
#include "verses/versemodule.h"

#include <QDir>

ModuleSwitcher::ModuleSwitcher(VerseModule &module, Sequencer &sequencer, const QString &defaultPath)
    : m_module(module)
    , m_sequencer(sequencer)
    , m_defaultPath(defaultPath)
{
}

ModuleSwitcher::Outcome ModuleSwitcher::openAnswer(const QString &answer)
{
    if (!answer.endsWith(QLatin1String("bsm")))
        return Outcome::Refused;
    return switchTo(answer);
}

ModuleSwitcher::Outcome ModuleSwitcher::useDefault()
{
    return switchTo(m_defaultPath);
}

ModuleSwitcher::Outcome ModuleSwitcher::openSaved(const QString &path)
{
    return openAnswer(path);
}

QString ModuleSwitcher::absolutePath(const QString &path)
{
    if (path.isEmpty() || (QDir::isAbsolutePath(path) && !path.startsWith(QLatin1Char(':'))))
        return path;
    // A leading colon is a file's name here, as the reader takes it, not
    // one of the program's resources.
    const QString diskPath = path.startsWith(QLatin1Char(':')) ? QStringLiteral("./") + path : path;
    return QDir::cleanPath(QDir::current().absoluteFilePath(diskPath));
}

ModuleSwitcher::Outcome ModuleSwitcher::reopenAtPlace()
{
    if (!m_module.isOpen())
        return Outcome::Refused;
    const Outcome outcome = switchTo(m_module.path());
    if (outcome == Outcome::Failed)
        m_module.close();
    return outcome;
}

QString ModuleSwitcher::currentPath() const
{
    return m_module.isOpen() ? m_module.path() : QString();
}

QString ModuleSwitcher::error() const
{
    return m_module.errorString();
}

ModuleSwitcher::Outcome ModuleSwitcher::switchTo(const QString &path)
{
    // The new file is opened before the old one is let go, so a mistyped
    // path keeps the verses where they were.
    m_hadModule = m_module.isOpen();
    if (!m_module.openVerseModule(path))
        return Outcome::Failed;
    m_sequencer.repositionVerses();
    return Outcome::Switched;
}
