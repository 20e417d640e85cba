// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechserver.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The client library's own rule: SPEECHD_ADDRESS, else the socket in GLib's
// runtime folder, which falls back on the cache folder.
QString socketPath()
{
    if (const QString address = qEnvironmentVariable("SPEECHD_ADDRESS"); !address.isEmpty()) {
        const QStringList parts = address.split(QLatin1Char(':'));
        if (parts.first() != QLatin1String("unix_socket"))
            return QString();
        if (parts.size() > 1 && !parts.at(1).isEmpty())
            return parts.at(1);
    }
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty())
        folder = qEnvironmentVariable("XDG_CACHE_HOME");
    if (folder.isEmpty())
        folder = QDir::home().filePath(QStringLiteral(".cache"));
    return QDir(folder).filePath(QStringLiteral("speech-dispatcher/speechd.sock"));
}

} // namespace

SpeechServer::~SpeechServer()
{
    close();
}

bool SpeechServer::watch()
{
    close();
    const QByteArray name = QFile::encodeName(socketPath());
    sockaddr_un address{};
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_socket < 0)
        return false;
    if (::connect(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        close();
        return false;
    }
    m_notifier = new QSocketNotifier(qintptr(m_socket), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SpeechServer::isThere);
    return true;
}

bool SpeechServer::isThere()
{
    if (m_socket < 0)
        return false;
    // The server sends nothing to a client that asks nothing: anything
    // readable is its end.
    char byte;
    const ssize_t got = ::recv(m_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return true;
    if (got > 0) {
        // Never the case with speech-dispatcher; not taken for its end.
        m_notifier->setEnabled(false);
        return true;
    }
    close();
    Q_EMIT lost();
    return false;
}

void SpeechServer::close()
{
    delete m_notifier;
    m_notifier = nullptr;
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
}
