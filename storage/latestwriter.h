// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Keeps one file up to date on a thread of its own, so that no press or
// choice waits for the disk. Only the latest content asked for is written:
// on a slow disk the requests made while one write runs are folded into one,
// so the file is never more than one write behind.
class LatestWriter : public QObject
{
    Q_OBJECT

public:
    // What is to be on the disk: the bytes, or no file at all.
    using Content = std::optional<QByteArray>;
    // Does one write (or removal); false with why in error.
    using Perform = std::function<bool(const Content &content, QString *error)>;

    // Writes with DurableFile at path.
    explicit LatestWriter(const QString &path, QObject *parent = nullptr);
    LatestWriter(Perform perform, QObject *parent);
    // Finishes what was asked first.
    ~LatestWriter() override;

    void write(const QByteArray &bytes);
    void remove();
    // Starts the thread now rather than with the first request.
    void start();
    // Runs on the writing thread before each write, set before the first:
    // to let another file be written first.
    void setBeforeEachWrite(std::function<void()> before);
    // Returns once everything asked for so far is done.
    void waitForDone();

Q_SIGNALS:
    // A write or a removal failed; sent from the writing thread.
    void failed(const QString &reason);

private:
    void ask(Content content);
    void run();

    Perform m_perform;
    std::function<void()> m_before;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Content> m_pending;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};
