// SPDX-License-Identifier: GPL-3.0-or-later
// The program's modules are found and loaded by one loader; a module of
// another version, or a file that is no module, is refused with the reason,
// and nothing of it is called.

#include "journal/journalstore.h"
#include "speech/speechengine.h"
#include "verses/biblesource.h"
#include "verses/moduleloader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestModuleLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachModuleOffersItsInterface();
    void refusesWhatIsNotItsModule_data();
    void refusesWhatIsNotItsModule();

private:
    QTemporaryDir m_dir;
};

void TestModuleLoader::eachModuleOffersItsInterface()
{
    QString error;
    QVERIFY2(ModuleLoader::load<JournalStoreFactory>({QStringLiteral(BEADMERE_JOURNAL_MODULE)}, &error),
             qPrintable(error));
    QVERIFY2(ModuleLoader::load<SpeechEngineFactory>({QStringLiteral(BEADMERE_SPEECH_MODULE)}, &error),
             qPrintable(error));
    QVERIFY2(ModuleLoader::load<BibleSourceFactory>({QStringLiteral(BEADMERE_SWORD_MODULE)}, &error),
             qPrintable(error));
    // The first candidate that is there serves.
    QVERIFY(ModuleLoader::load<JournalStoreFactory>(
        {m_dir.filePath(QStringLiteral("missing")), QStringLiteral(BEADMERE_JOURNAL_MODULE)}, &error));
    // Another module's offer is not this interface.
    QVERIFY(!ModuleLoader::load<JournalStoreFactory>({QStringLiteral(BEADMERE_SPEECH_MODULE)}, &error));
    QVERIFY2(error.contains(QLatin1String(BeadmereJournalStoreFactory_iid)), qPrintable(error));
}

void TestModuleLoader::refusesWhatIsNotItsModule_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");

    QTest::newRow("of another version")
        << QStringLiteral(BEADMERE_STALE_MODULE)
        << QStringLiteral("is of another version of Beadmere (org.beadmere.JournalStoreFactory/0, where "
                          "org.beadmere.JournalStoreFactory/1 is wanted)");
    QTest::newRow("not there") << m_dir.filePath(QStringLiteral("beadmere_journal")) << QString();
    const QString text = m_dir.filePath(QStringLiteral("beadmere_text.so"));
    QFile file(text);
    if (file.open(QIODevice::WriteOnly))
        file.write("not a library\n");
    QTest::newRow("not a library") << text << QString();
}

void TestModuleLoader::refusesWhatIsNotItsModule()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QString error;
    QVERIFY(!ModuleLoader::load<JournalStoreFactory>({path}, &error));
    QVERIFY(!error.isEmpty());
    if (!reason.isEmpty())
        QVERIFY2(error.endsWith(reason), qPrintable(error));
    // Where a module of the right version follows, it is taken.
    QVERIFY(ModuleLoader::load<JournalStoreFactory>({path, QStringLiteral(BEADMERE_JOURNAL_MODULE)}, &error));
}

QTEST_GUILESS_MAIN(TestModuleLoader)
#include "tst_moduleloader.moc"
