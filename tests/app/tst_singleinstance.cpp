// SPDX-License-Identifier: GPL-3.0-or-later
// One Beadmere at a time: a later start finds the first, which comes to the
// front; a first start that ended in any way, even killed, leaves no lock.

#include "app/singleinstance.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void laterStartBringsTheFirstToFront_data();
    void laterStartBringsTheFirstToFront();
    void firstThatDoesNotAnswerIsSilent();
    void endedFirstLeavesNoLock_data();
    void endedFirstLeavesNoLock();
    void unwritableFolderDoesNotStopAStart();

private:
    QString lockPath() const { return m_dir.filePath(QStringLiteral("data/instance.lock")); }
    QString socketPath() const { return m_dir.filePath(QStringLiteral("socket")); }

    QTemporaryDir m_dir;
};

void TestSingleInstance::laterStartBringsTheFirstToFront_data()
{
    QTest::addColumn<QByteArray>("token");
    QTest::addColumn<bool>("cameForward");
    QTest::addColumn<QString>("tokenPassed");
    QTest::addColumn<SingleInstance::Claim>("told");

    QTest::newRow("came forward") << QByteArray() << true << QString() << SingleInstance::Claim::AnotherAnswered;
    QTest::newRow("with the desktop's token")
        << QByteArray("beadmere-7f3a_TIME1702") << true << QStringLiteral("beadmere-7f3a_TIME1702")
        << SingleInstance::Claim::AnotherAnswered;
    // Wayland without a token: the later start must not say it came forward.
    QTest::newRow("the desktop would not let it") << QByteArray() << false << QString()
                                                  << SingleInstance::Claim::AnotherOpen;
    QTest::newRow("what is no token is not passed on")
        << QByteArray("two words\nfront") << true << QString() << SingleInstance::Claim::AnotherAnswered;
    QTest::newRow("nor a token longer than any desktop makes")
        << QByteArray(300, 'a') << true << QString() << SingleInstance::Claim::AnotherAnswered;
}

void TestSingleInstance::laterStartBringsTheFirstToFront()
{
    QFETCH(QByteArray, token);
    QFETCH(bool, cameForward);
    QFETCH(QString, tokenPassed);
    QFETCH(SingleInstance::Claim, told);

    SingleInstance first(lockPath(), socketPath());
    QCOMPARE(first.claim(), SingleInstance::Claim::First);
    QStringList asked;
    first.setFrontHandler([&](const QString &passed) {
        asked << passed;
        return cameForward;
    });
    if (token.isEmpty())
        qunsetenv("XDG_ACTIVATION_TOKEN");
    else
        qputenv("XDG_ACTIVATION_TOKEN", token);
    const auto unset = qScopeGuard([] { qunsetenv("XDG_ACTIVATION_TOKEN"); });

    // The later start waits for its answer; the first answers from its
    // event loop, as the program does.
    auto later = std::async(std::launch::async, [this] {
        SingleInstance second(lockPath(), socketPath());
        return second.claim();
    });
    QTRY_VERIFY(later.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    QCOMPARE(later.get(), told);
    QCOMPARE(asked, QStringList{tokenPassed});
}

void TestSingleInstance::firstThatDoesNotAnswerIsSilent()
{
    SingleInstance first(lockPath(), socketPath());
    QCOMPARE(first.claim(), SingleInstance::Claim::First);
    // No event loop runs here, as in a first start that hangs.
    SingleInstance second(lockPath(), socketPath());
    QCOMPARE(second.claim(), SingleInstance::Claim::AnotherSilent);
}

void TestSingleInstance::endedFirstLeavesNoLock_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("killed") << int(SIGKILL);
    QTest::newRow("crashed") << int(SIGSEGV);
    QTest::newRow("ended") << 0;
}

void TestSingleInstance::endedFirstLeavesNoLock()
{
    QFETCH(int, signal);
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        SingleInstance first(lockPath(), socketPath());
        const char claimed = first.claim() == SingleInstance::Claim::First ? 'y' : 'n';
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &claimed, 1);
        if (signal != 0) {
            ::signal(signal, SIG_DFL);
            ::kill(::getpid(), signal);
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    char claimed = 0;
    QCOMPARE(::read(ready[0], &claimed, 1), ssize_t(1));
    ::close(ready[0]);
    QCOMPARE(claimed, 'y');
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);

    // The socket file it left behind is no obstacle either.
    SingleInstance next(lockPath(), socketPath());
    QCOMPARE(next.claim(), SingleInstance::Claim::First);
    SingleInstance after(lockPath(), socketPath());
    QCOMPARE(after.claim(), SingleInstance::Claim::AnotherSilent);
}

void TestSingleInstance::unwritableFolderDoesNotStopAStart()
{
    SingleInstance first(QStringLiteral("/proc/beadmere-test/instance.lock"), socketPath());
    QCOMPARE(first.claim(), SingleInstance::Claim::First);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
