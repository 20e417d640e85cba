// SPDX-License-Identifier: GPL-3.0-or-later
#include "latestwriter.h"

#include "durablefile.h"

LatestWriter::LatestWriter(const QString &path, QObject *parent)
    : LatestWriter(
          [path](const Content &content, QString *error) {
              // An empty Content removes the file; any bytes, even none, replace it.
              return content ? DurableFile::replace(path, *content, error) : DurableFile::remove(path, error);
          },
          parent)
{
}

LatestWriter::LatestWriter(Perform perform, QObject *parent)
    : QObject(parent)
    , m_perform(std::move(perform))
{
}

// run() writes a pending request before it looks at m_stopping, so joining here waits for the last
// content asked for. The join is outside the lock, which run() needs in order to finish.
LatestWriter::~LatestWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void LatestWriter::write(const QByteArray &bytes)
{
    ask(bytes);
}

void LatestWriter::remove()
{
    ask(std::nullopt);
}

void LatestWriter::start()
{
    std::lock_guard lock(m_mutex);
    if (!m_thread.joinable())
        m_thread = std::thread(&LatestWriter::run, this);
}

void LatestWriter::setBeforeEachWrite(std::function<void()> before)
{
    std::lock_guard lock(m_mutex);
    m_before = std::move(before);
}

void LatestWriter::ask(Content content)
{
    {
        std::lock_guard lock(m_mutex);
        // Overwrites any request not yet taken, so only the newest survives.
        m_pending = std::move(content);
        // Started with the first request unless start() came first, so that
        // a run that saves nothing starts no thread.
        if (!m_thread.joinable())
            m_thread = std::thread(&LatestWriter::run, this);
    }
    m_changed.notify_all();
}

void LatestWriter::waitForDone()
{
    std::unique_lock lock(m_mutex);
    // m_busy covers the write already taken off m_pending, so this does not return while that
    // write is still going to the disk.
    m_changed.wait(lock, [this] { return !m_pending && !m_busy; });
}

void LatestWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_pending || m_stopping; });
        // What was asked before the end is still written.
        if (!m_pending)
            return;
        // m_pending holds a Content inside an optional: an empty m_pending means nothing is asked,
        // while a held nullopt means a removal.
        const Content content = std::move(*m_pending);
        m_pending.reset();
        m_busy = true;
        const std::function<void()> before = m_before;
        // The lock is dropped for the slow part, so ask() can queue the next content while this
        // one is written.
        lock.unlock();
        if (before)
            before();
        QString error;
        const bool done = m_perform(content, &error);
        if (!done)
            Q_EMIT failed(error);
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}
