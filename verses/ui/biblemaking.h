// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verses/biblesource.h"

#include <QObject>
#include <QProcess>

class QTimer;

// Lists the installed SWORD Bibles and makes verse modules from them in a
// process of the program's own (beadmere --list-bibles, --make-module), so
// that the window never maps the SWORD library, never waits for it, and
// outlives a damaged Bible that would take its reader down or make it wait
// on a file that never ends. One request at a time.
class BibleMaking : public QObject
{
    Q_OBJECT

public:
    explicit BibleMaking(QObject *parent = nullptr);
    ~BibleMaking() override;

    // The program run for the work: this one, unless tests set another.
    static QString program();
    static void setProgram(const QString &path);

    // How long the work may go without a word before it is given up.
    void setStallTimeout(int milliseconds);

    void listBibles();
    void make(const QString &bibleName, const QString &path);
    void cancel();
    bool isBusy() const;

    // Where made modules are kept: "modules" in the program's data folder.
    static QString modulesFolder();

Q_SIGNALS:
    void biblesListed(const QList<BibleDetails> &bibles);
    void progress(int done, int total);
    void made(const QString &path, int emptyLines);
    void failed(const QString &reason);

private:
    enum class Work { None, Listing, Making };

    void start(Work work, const QStringList &arguments);
    void readOutput();
    void finished(int exitCode, QProcess::ExitStatus status);
    void stalled();
    void fail(const QString &reason);

    QProcess *m_process = nullptr;
    QTimer *m_stall;
    Work m_work = Work::None;
    QString m_path;
    QByteArray m_pending;
    QString m_error;
    int m_emptyLines = -1;
    QList<BibleDetails> m_bibles;
};
