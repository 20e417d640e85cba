// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

// The speech-dispatcher server, as seen over a connection of our own that
// never says a word: it ends the moment the server dies. Qt's engine tells
// nothing of a server that dies in the middle of a text, and the speech
// library's next question to it would fault.
class SpeechServer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~SpeechServer() override;

    // Connects to the server at the address its client library uses; false
    // when it is not reached through a local socket, and cannot be watched.
    bool watch();
    // Whether the server is there still, looked at now.
    bool isThere();

Q_SIGNALS:
    void lost();

private:
    void close();

    int m_socket = -1;
    QSocketNotifier *m_notifier = nullptr;
};
