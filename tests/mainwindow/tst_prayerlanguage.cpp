// SPDX-License-Identifier: GPL-3.0-or-later
// The prayer language of a recitation nobody chose one for follows the
// interface's language where there are prayers in it; a choice made in
// Options > Prayer Language is kept whatever the interface does.
#include "displayfaults.h"
#include "fakeprinters.h"
#include "mainwindowfixture.h"
#include "modulefixture.h"
#include "mainwindow/recitationview.h"
#include "recitation/prayerlanguages.h"
#include "recitation/sequencer.h"
#include "settings/interfacelanguage.h"
#include "settings/preferences.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestPrayerLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void followsTheInterface_data();
    void followsTheInterface();

private:
    QTemporaryDir m_dir;
    FakePrinters m_printers;
};

void TestPrayerLanguage::initTestCase()
{
    failOnDisplayFaults();
    QVERIFY(writeNumberedModule(m_dir.filePath(QStringLiteral("default.bsm")), 273));
}

void TestPrayerLanguage::cleanup()
{
    Preferences::setInterfaceLanguage(QString());
    InterfaceLanguage::apply(QStringLiteral("en"));
}

void TestPrayerLanguage::followsTheInterface_data()
{
    QTest::addColumn<QString>("openedIn");
    QTest::addColumn<QString>("prayerMenuChoice");
    QTest::addColumn<QString>("switchedTo");
    QTest::addColumn<PrayerLanguage>("prays");
    QTest::addColumn<QString>("firstWords");

    QTest::newRow("English, as ever") << "en" << "" << "" << PrayerLanguage::English << "In the name of the Father";
    QTest::newRow("opened in Spanish") << "es" << "" << "" << PrayerLanguage::Spanish << "En el nombre del Padre";
    // No prayers of its own yet: English, as before.
    QTest::newRow("opened in a language without prayers") << "pl" << "" << "" << PrayerLanguage::English << "In the name of the Father";
    QTest::newRow("switched to Spanish, nothing chosen") << "en" << "" << "es" << PrayerLanguage::Spanish << "En el nombre del Padre";
    QTest::newRow("switched back to English") << "es" << "" << "en" << PrayerLanguage::English << "In the name of the Father";
    QTest::newRow("Latin chosen, then Spanish windows") << "en" << "mnuLatin" << "es" << PrayerLanguage::Latin << "In nómine Patris";
    QTest::newRow("English chosen in a Spanish window") << "es" << "mnuEnglish" << "es" << PrayerLanguage::English << "In the name of the Father";
}

void TestPrayerLanguage::followsTheInterface()
{
    QFETCH(QString, openedIn);
    QFETCH(QString, prayerMenuChoice);
    QFETCH(QString, switchedTo);
    QFETCH(PrayerLanguage, prays);
    QFETCH(QString, firstWords);

    InterfaceLanguage::apply(openedIn);
    const auto window = makeMainWindow(m_printers, m_dir.path());
    window->show();
    if (!prayerMenuChoice.isEmpty()) {
        QAction *item = window->findChild<QAction *>(prayerMenuChoice);
        // The language in use is the disabled item; trigger it all the same.
        item->setEnabled(true);
        item->trigger();
    }
    if (!switchedTo.isEmpty())
        window->findChild<QAction *>(QStringLiteral("mnuInterface_%1").arg(switchedTo))->trigger();
    QCOMPARE(window->sequencer().place().language, prays);
    QTest::keyClick(window->view()->stepButton(), Qt::Key_Space);
    auto *prayer = qobject_cast<QLabel *>(window->view()->control(QStringLiteral("lblprayer")));
    QVERIFY2(prayer->text().startsWith(firstWords), qPrintable(prayer->text()));
    // The menu shows the language prayed as the one in use.
    for (const PrayerLanguageInfo &info : PrayerLanguages::all())
        QCOMPARE(window->findChild<QAction *>(info.menuObjectName)->isEnabled(), info.language != prays);
}

QTEST_MAIN(TestPrayerLanguage)
#include "tst_prayerlanguage.moc"
