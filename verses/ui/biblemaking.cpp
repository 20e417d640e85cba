// SPDX-License-Identifier: GPL-3.0-or-later
#include "biblemaking.h"

#include "storage/durablefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>

namespace {

QString &programOverride()
{
    static QString path;
    return path;
}

// Far above what the SWORD library takes for a whole module (a second or
// two), far below what a user would wait on a window that does nothing.
constexpr int kStallMilliseconds = 30000;

} // namespace

BibleMaking::BibleMaking(QObject *parent)
    : QObject(parent)
    , m_stall(new QTimer(this))
{
    m_stall->setSingleShot(true);
    m_stall->setInterval(kStallMilliseconds);
    connect(m_stall, &QTimer::timeout, this, &BibleMaking::stalled);
}

BibleMaking::~BibleMaking()
{
    cancel();
}

QString BibleMaking::program()
{
    return programOverride().isEmpty() ? QCoreApplication::applicationFilePath() : programOverride();
}

void BibleMaking::setProgram(const QString &path)
{
    programOverride() = path;
}

void BibleMaking::setStallTimeout(int milliseconds)
{
    m_stall->setInterval(milliseconds);
}

QString BibleMaking::modulesFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("modules"));
}

bool BibleMaking::isBusy() const
{
    return m_work != Work::None;
}

void BibleMaking::listBibles()
{
    m_bibles.clear();
    start(Work::Listing, {QStringLiteral("--list-bibles")});
}

void BibleMaking::make(const QString &bibleName, const QString &path)
{
    m_path = path;
    m_emptyLines = -1;
    start(Work::Making, {QStringLiteral("--make-module"), bibleName, path, QStringLiteral("--progress")});
}

void BibleMaking::start(Work work, const QStringList &arguments)
{
    cancel();
    m_work = work;
    m_pending.clear();
    m_error.clear();
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    // The SWORD library writes its complaints about damaged files there.
    m_process->setStandardErrorFile(QProcess::nullDevice());
    connect(m_process, &QProcess::readyReadStandardOutput, this, &BibleMaking::readOutput);
    connect(m_process, &QProcess::finished, this, &BibleMaking::finished);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail(tr("the program could not start its reader of Bibles (%1)").arg(m_process->errorString()));
    });
    m_stall->start();
    m_process->start(program(), arguments);
}

void BibleMaking::cancel()
{
    m_stall->stop();
    const bool making = m_work == Work::Making;
    m_work = Work::None;
    if (!m_process)
        return;
    QProcess *process = m_process;
    m_process = nullptr;
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        // A making stopped while it wrote leaves its half-written file.
        if (process->waitForFinished(1000) && making)
            DurableFile::removeLeftovers(m_path, DurableFile::Leftovers::All);
    }
    process->deleteLater();
}

void BibleMaking::readOutput()
{
    if (!m_process)
        return;
    m_stall->start();
    m_pending += m_process->readAllStandardOutput();
    // A line is at most a Bible's name, description and language.
    if (m_pending.size() > 1024 * 1024) {
        fail(tr("the reader of Bibles said more than any Bible could need"));
        return;
    }
    for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
        const QString line = QString::fromUtf8(m_pending.left(end));
        m_pending.remove(0, end + 1);
        if (m_work == Work::Listing) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.size() == 3 && !fields[0].isEmpty())
                m_bibles << BibleDetails{fields[0], fields[1], fields[2], QString()};
        } else if (line.startsWith(QLatin1String("progress "))) {
            const QStringList numbers = line.mid(9).split(QLatin1Char(' '));
            if (numbers.size() == 2)
                Q_EMIT progress(numbers[0].toInt(), numbers[1].toInt());
        } else if (line.startsWith(QLatin1String("empty "))) {
            m_emptyLines = line.mid(6).toInt();
        } else if (line.startsWith(QLatin1String("error "))) {
            m_error = line.mid(6);
        }
    }
}

void BibleMaking::finished(int exitCode, QProcess::ExitStatus status)
{
    if (!m_process)
        return;
    readOutput();
    const Work work = m_work;
    if (work == Work::None)
        return;
    if (status != QProcess::NormalExit) {
        fail(tr("the reader of Bibles stopped unexpectedly; the Bible's files may be damaged"));
        return;
    }
    if (exitCode != 0 || (work == Work::Making && m_emptyLines < 0)) {
        fail(m_error.isEmpty() ? tr("the reader of Bibles failed") : m_error);
        return;
    }
    cancel();
    if (work == Work::Listing)
        Q_EMIT biblesListed(m_bibles);
    else
        Q_EMIT made(m_path, m_emptyLines);
}

void BibleMaking::stalled()
{
    fail(m_work == Work::Listing
             ? tr("looking for Bibles did not end; a file among SWORD's modules may never end (a named pipe or a "
                  "device) or be far too large")
             : tr("reading the Bible did not end; one of its files may never end (a named pipe or a device) or be "
                  "far too large"));
}

void BibleMaking::fail(const QString &reason)
{
    cancel();
    Q_EMIT failed(reason);
}
