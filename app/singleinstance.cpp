// SPDX-License-Identifier: GPL-3.0-or-later
#include "singleinstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A later start asks "front", with the desktop's activation token when it
// was given one; the first answers "front" when its window came forward,
// "open" when the desktop would not let it.
constexpr char kRequest[] = "front";
constexpr char kAnswer[] = "front\n";
constexpr char kOpenAnswer[] = "open\n";
// How long the first start waits for the request after the connection: a
// later start sends it at once, one of an older version never.
constexpr int kRequestMilliseconds = 250;
constexpr qsizetype kLongestToken = 256;

// A token as desktops make them: short and printable, nothing else.
bool plausibleToken(const QByteArray &token)
{
    return !token.isEmpty() && token.size() <= kLongestToken
           && std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 127; });
}

// The token of a request line, or none.
QString tokenOf(const QByteArray &request)
{
    const QByteArray line = request.left(request.indexOf('\n'));
    if (!line.startsWith(kRequest))
        return QString();
    const QByteArray token = line.mid(qsizetype(sizeof kRequest - 1)).trimmed();
    return plausibleToken(token) ? QString::fromLatin1(token) : QString();
}

bool fillAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

} // namespace

SingleInstance::SingleInstance(const QString &lockPath, const QString &socketPath, QObject *parent)
    : QObject(parent)
    , m_lockPath(lockPath)
    , m_socketPath(socketPath)
{
}

SingleInstance::~SingleInstance()
{
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        ::unlink(QFile::encodeName(m_socketPath).constData());
    }
    // Closing the file lets the lock go.
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString SingleInstance::defaultLockPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("instance.lock"));
}

QString SingleInstance::defaultSocketPath()
{
    // Named after the lock, so that a Beadmere with other data folders
    // (another user, a test) has a socket of its own, and kept short, as a
    // socket's path is.
    // FNV-1a: stable from run to run, unlike qHash, and without a hash
    // library's pages at every start.
    quint64 hash = 14695981039346656037ULL;
    for (const char byte : QFile::encodeName(defaultLockPath()))
        hash = (hash ^ quint8(byte)) * 1099511628211ULL;
    const QString tag = QString::number(hash, 16);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("beadmere-") + tag);
}

SingleInstance::Claim SingleInstance::claim()
{
    QDir().mkpath(QFileInfo(m_lockPath).absolutePath());
    m_lockFd = ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY,
                      0600);
    if (m_lockFd < 0)
        return Claim::First;
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0) {
        listen();
        return Claim::First;
    }
    const int error = errno;
    ::close(m_lockFd);
    m_lockFd = -1;
    if (error != EWOULDBLOCK)
        return Claim::First;
    return askFirst();
}

void SingleInstance::listen()
{
    sockaddr_un address;
    if (!fillAddress(m_socketPath, address))
        return;
    // The lock is ours, so a socket left there is from a start that ended.
    ::unlink(address.sun_path);
    m_listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0)
        return;
    if (::bind(m_listenFd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::listen(m_listenFd, 4) != 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        return;
    }
    m_notifier = new QSocketNotifier(qintptr(m_listenFd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::answer);
}

void SingleInstance::answer()
{
    const int client = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (client < 0)
        return;
    char request[sizeof kRequest + kLongestToken + 2] = {};
    pollfd waiting{client, POLLIN, 0};
    ssize_t received = 0;
    if (::poll(&waiting, 1, kRequestMilliseconds) > 0)
        received = ::recv(client, request, sizeof request - 1, 0);
    const QString token = received > 0 ? tokenOf(QByteArray(request, received)) : QString();
    const bool forward = !m_frontHandler || m_frontHandler(token);
    // The later start only waits for this; it is short enough for any socket buffer.
    const char *answer = forward ? kAnswer : kOpenAnswer;
    [[maybe_unused]] const ssize_t sent = ::send(client, answer, std::strlen(answer), MSG_NOSIGNAL);
    ::close(client);
}

SingleInstance::Claim SingleInstance::askFirst()
{
    sockaddr_un address;
    if (!fillAddress(m_socketPath, address))
        return Claim::AnotherSilent;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Claim::AnotherSilent;
    Claim result = Claim::AnotherSilent;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
        // The desktop's token lets the first start's window come forward
        // where only the program the user just started may (Wayland).
        QByteArray request = kRequest;
        if (const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN"); plausibleToken(token))
            request += ' ' + token;
        request += '\n';
        [[maybe_unused]] const ssize_t sent = ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL);
        pollfd waiting{fd, POLLIN, 0};
        char reply[sizeof kAnswer] = {};
        if (::poll(&waiting, 1, AnswerMilliseconds) > 0 && ::recv(fd, reply, sizeof reply - 1, 0) > 0) {
            if (std::strcmp(reply, kAnswer) == 0)
                result = Claim::AnotherAnswered;
            else if (std::strcmp(reply, kOpenAnswer) == 0)
                result = Claim::AnotherOpen;
        }
    }
    ::close(fd);
    return result;
}
