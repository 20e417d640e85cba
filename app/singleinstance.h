// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

// One Beadmere at a time for a user, so that two never overwrite or delete
// each other's place. The first start holds a lock on a file beside the
// place; the kernel lets it go when the program ends in any way, a crash
// included, so no lock is ever left behind. The first start also listens on
// a socket in the user's private runtime folder, where a later start asks
// it to bring its window to the front.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        // This is the only Beadmere; it keeps the place.
        First,
        // Another one holds the place and brought its window to the front.
        AnotherAnswered,
        // Another one holds the place and answered, but the desktop did not
        // let it bring its window to the front.
        AnotherOpen,
        // Another one holds the place but did not answer in time.
        AnotherSilent,
    };

    // How long a later start waits for the first one's answer.
    static constexpr int AnswerMilliseconds = 2000;

    // In the first start: brings its window to the front for a later start,
    // with the later start's activation token from the desktop (empty for
    // none), and says whether it could.
    using FrontHandler = std::function<bool(const QString &token)>;

    SingleInstance(const QString &lockPath, const QString &socketPath, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Beside the place, and in the runtime folder.
    static QString defaultLockPath();
    static QString defaultSocketPath();

    // Takes the lock, or asks the one that holds it to come to the front.
    // A lock that cannot be taken at all (a folder that cannot be written)
    // counts as First: it must not keep anyone from praying.
    Claim claim();

    void setFrontHandler(FrontHandler handler) { m_frontHandler = std::move(handler); }

private:
    void listen();
    void answer();
    Claim askFirst();

    QString m_lockPath;
    QString m_socketPath;
    int m_lockFd = -1;
    int m_listenFd = -1;
    QSocketNotifier *m_notifier = nullptr;
    FrontHandler m_frontHandler;
};
