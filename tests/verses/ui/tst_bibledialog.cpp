// SPDX-License-Identifier: GPL-3.0-or-later
// Modules > From an Installed Bible, over the program itself as the reader
// of Bibles and SWORD pointed at folders made here (or at the system's
// Bibles, which ./test installs).
#include "fakeprinters.h"
#include "mainwindowfixture.h"
#include "verses/ui/bibledialog.h"
#include "verses/ui/biblemaking.h"
#include "mainwindow/mainmenu.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/modulecommands.h"
#include "mainwindow/recitationview.h"
#include "recitation/sequencer.h"
#include "verses/versemodule.h"
#include "settings/preferences.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <sys/stat.h>

namespace {

constexpr int kWait = 120000;

// A SWORD library in dir holding one zText Bible, "Bad", of the given data files.
void writeLibrary(const QString &dir, const QMap<QString, QByteArray> &dataFiles)
{
    QDir(dir).mkpath(QStringLiteral("mods.d"));
    QDir(dir).mkpath(QStringLiteral("modules/texts/ztext/bad"));
    QFile conf(dir + QStringLiteral("/mods.d/bad.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[Bad]\nDataPath=./modules/texts/ztext/bad/\nModDrv=zText\nSourceType=OSIS\nEncoding=UTF-8\n"
               "CompressType=ZIP\nBlockType=BOOK\nVersification=KJV\nLang=pl\nDescription=Damaged Bible\n");
    for (auto it = dataFiles.begin(); it != dataFiles.end(); ++it) {
        QFile data(dir + QStringLiteral("/modules/texts/ztext/bad/") + it.key());
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write(it.value());
    }
}

QStringList shownNames(const QTreeWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (!list->topLevelItem(i)->isHidden())
            names << list->topLevelItem(i)->text(0);
    }
    names.sort();
    return names;
}

} // namespace

class TestBibleDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void noBibleSaysHowToGetOne();
    void listsAndSearches();
    void damagedBibles_data();
    void damagedBibles();
    void cancelStopsTheMaking();
    void cancelLeavesNoHalfWrittenFile();
    void followsTheZoom();
    void madeModuleOpensAndStaysListed();

private:
    void pointSwordAt(const QString &path);

    QTemporaryDir m_dir;
    FakePrinters m_printers;
};

void TestBibleDialog::initTestCase()
{
    BibleMaking::setProgram(QStringLiteral(BEADMERE_BINARY_DIR "/beadmere"));
    // SWORD also reads the Bibles of ~/.sword: the user's are not the test's.
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    QVERIFY(QFile::copy(QStringLiteral(BEADMERE_SOURCE_DIR "/assets/default.bsm"),
                        m_dir.filePath(QStringLiteral("default.bsm"))));
}

void TestBibleDialog::init()
{
    QDir(BibleMaking::modulesFolder()).removeRecursively();
}

void TestBibleDialog::pointSwordAt(const QString &path)
{
    qputenv("SWORD_PATH", QFile::encodeName(path));
}

void TestBibleDialog::noBibleSaysHowToGetOne()
{
    QTemporaryDir empty;
    QDir(empty.path()).mkpath(QStringLiteral("mods.d"));
    pointSwordAt(empty.path());
    BibleDialog dialog;
    dialog.show();
    QSignalSpy listed(&dialog.making(), &BibleMaking::biblesListed);
    QVERIFY(listed.wait(kWait));
    QCOMPARE(dialog.list()->topLevelItemCount(), 0);
    QVERIFY2(dialog.status()->text().contains(QLatin1String("sword-text-kjv")), qPrintable(dialog.status()->text()));
    QVERIFY(dialog.status()->text().contains(QLatin1String("module installer")));
    QVERIFY(!dialog.makeButton()->isEnabled());
}

void TestBibleDialog::listsAndSearches()
{
    pointSwordAt(QStringLiteral("/usr/share/sword"));
    BibleDialog dialog;
    dialog.show();
    QSignalSpy listed(&dialog.making(), &BibleMaking::biblesListed);
    QVERIFY(listed.wait(kWait));
    QTreeWidget *list = dialog.list();
    const QStringList all = shownNames(list);
    for (const char *name : {"engKJV2006eb", "engWEB2015eb", "spaRV1909eb"})
        QVERIFY2(all.contains(QLatin1String(name)), name);
    QVERIFY(dialog.makeButton()->isEnabled());
    auto *search = dialog.findChild<QLineEdit *>(QStringLiteral("bibleSearch"));
    // By description, by language, and nothing.
    search->setText(QStringLiteral("reina"));
    QCOMPARE(shownNames(list), QStringList{QStringLiteral("spaRV1909eb")});
    QCOMPARE(list->currentItem()->text(2), QStringLiteral("Spanish"));
    search->setText(QStringLiteral("english"));
    QVERIFY(shownNames(list).contains(QStringLiteral("engKJV2006eb")));
    QVERIFY(!shownNames(list).contains(QStringLiteral("spaRV1909eb")));
    search->setText(QStringLiteral("no such bible"));
    QVERIFY(shownNames(list).isEmpty());
    QVERIFY(!dialog.makeButton()->isEnabled());
}

// A damaged Bible is told in the dialog; the window never waits for it.
void TestBibleDialog::damagedBibles_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("told");

    QTest::newRow("garbage data files") << "garbage" << "not one of its verses could be read";
    QTest::newRow("data files missing") << "missing" << "not one of its verses could be read";
    QTest::newRow("a pipe among the configurations") << "fifo" << "did not end";
}

void TestBibleDialog::damagedBibles()
{
    QFETCH(QString, damage);
    QFETCH(QString, told);

    QTemporaryDir library;
    QByteArray garbage(200000, '\0');
    for (qsizetype i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919 + 13) % 251);
    QMap<QString, QByteArray> files;
    if (damage == QLatin1String("garbage")) {
        for (const char *name : {"nt.bzs", "nt.bzv", "nt.bzz", "ot.bzs", "ot.bzv", "ot.bzz"})
            files[QLatin1String(name)] = garbage;
    }
    writeLibrary(library.path(), files);
    if (damage == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(library.filePath(QStringLiteral("mods.d/pipe.conf"))).constData(), 0600), 0);
    pointSwordAt(library.path());

    BibleDialog dialog;
    dialog.making().setStallTimeout(3000);
    dialog.show();
    QSignalSpy made(&dialog, &BibleDialog::moduleMade);
    if (damage != QLatin1String("fifo")) {
        QSignalSpy listed(&dialog.making(), &BibleMaking::biblesListed);
        QVERIFY(listed.wait(kWait));
        QCOMPARE(shownNames(dialog.list()), QStringList{QStringLiteral("Bad")});
        dialog.makeChosen();
        QVERIFY(dialog.making().isBusy());
    }
    QSignalSpy failed(&dialog.making(), &BibleMaking::failed);
    QVERIFY(failed.wait(kWait));
    QVERIFY2(dialog.status()->text().contains(told), qPrintable(dialog.status()->text()));
    QVERIFY(!dialog.making().isBusy());
    QCOMPARE(made.count(), 0);
    QVERIFY(QDir(BibleMaking::modulesFolder()).entryList({QStringLiteral("*.bsm")}).isEmpty());
}

void TestBibleDialog::cancelStopsTheMaking()
{
    pointSwordAt(QStringLiteral("/usr/share/sword"));
    BibleDialog dialog;
    dialog.show();
    QSignalSpy listed(&dialog.making(), &BibleMaking::biblesListed);
    QVERIFY(listed.wait(kWait));
    QSignalSpy made(&dialog, &BibleDialog::moduleMade);
    dialog.makeChosen();
    QVERIFY(dialog.making().isBusy());
    dialog.reject();
    QVERIFY(!dialog.making().isBusy());
    // Cancel stops the making and leaves the window open for another choice.
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.status()->text().contains(QLatin1String("cancelled")));
    QVERIFY(dialog.makeButton()->isEnabled());
    QTest::qWait(200);
    QCOMPARE(made.count(), 0);
    // The close box ends the window at once, making or not.
    dialog.makeChosen();
    QVERIFY(dialog.making().isBusy());
    QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.making().isBusy());
    QCOMPARE(made.count(), 0);
}

// Made from the KJV, the module is opened at the place the recitation is
// at, and a window of a later run lists it in the Modules menu.
void TestBibleDialog::cancelLeavesNoHalfWrittenFile()
{
    // A maker stopped while it writes, as the program's own would be, beside
    // a finished module and a file of the same shape that is not its own.
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("kjv.bsm"));
    const QString half = target + QStringLiteral(".Ab12Cd");
    const QString script = dir.filePath(QStringLiteral("maker"));
    QFile maker(script);
    QVERIFY(maker.open(QIODevice::WriteOnly));
    maker.write("#!/bin/sh\n: > \"$3.Ab12Cd\"\nexec sleep 30\n");
    maker.close();
    QVERIFY(maker.setPermissions(maker.permissions() | QFileDevice::ExeOwner));
    for (const QString &kept : {dir.filePath(QStringLiteral("web.bsm")), dir.filePath(QStringLiteral("web.bsm.Ab12Cd"))}) {
        QFile file(kept);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    BibleMaking::setProgram(script);
    BibleMaking making;
    making.make(QStringLiteral("KJV"), target);
    QTRY_VERIFY(QFile::exists(half));
    making.cancel();
    BibleMaking::setProgram(QStringLiteral(BEADMERE_BINARY_DIR "/beadmere"));
    QVERIFY(!making.isBusy());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("maker"), QStringLiteral("web.bsm"), QStringLiteral("web.bsm.Ab12Cd")}));
}

void TestBibleDialog::followsTheZoom()
{
    const int before = Preferences::zoomPercent();
    Preferences::setZoomPercent(100);
    BibleDialog plain;
    Preferences::setZoomPercent(200);
    BibleDialog zoomed;
    Preferences::setZoomPercent(before);
    const int plainPixels = QFontInfo(plain.findChild<QTreeWidget *>(QStringLiteral("bibleList"))->font()).pixelSize();
    const int zoomedPixels = QFontInfo(zoomed.findChild<QTreeWidget *>(QStringLiteral("bibleList"))->font()).pixelSize();
    QVERIFY2(zoomedPixels >= 2 * plainPixels - 1, qPrintable(QStringLiteral("%1 %2").arg(zoomedPixels).arg(plainPixels)));
    QVERIFY(zoomed.width() > plain.width());
}

void TestBibleDialog::madeModuleOpensAndStaysListed()
{
    pointSwordAt(QStringLiteral("/usr/share/sword"));
    QString path;
    {
        BibleDialog dialog;
        dialog.show();
        QSignalSpy listed(&dialog.making(), &BibleMaking::biblesListed);
        QVERIFY(listed.wait(kWait));
        const QList<QTreeWidgetItem *> kjv = dialog.list()->findItems(QStringLiteral("engKJV2006eb"), Qt::MatchExactly);
        QCOMPARE(kjv.size(), 1);
        dialog.list()->setCurrentItem(kjv.first());
        QSignalSpy made(&dialog, &BibleDialog::moduleMade);
        QSignalSpy progress(&dialog.making(), &BibleMaking::progress);
        dialog.makeChosen();
        QVERIFY(made.wait(kWait));
        path = made.first().first().toString();
        QVERIFY(!progress.isEmpty());
        // Nothing missing: the dialog closes by itself.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(path, QDir(BibleMaking::modulesFolder()).filePath(QStringLiteral("engKJV2006eb.bsm")));

    const auto window = makeMainWindow(m_printers, m_dir.path());
    for (int i = 0; i < 3; ++i)
        window->view()->stepButton()->click();
    const int presses = window->sequencer().place().presses;
    window->moduleCommands().openAnswer(path);
    QCOMPARE(window->verseModule().path(), path);
    QCOMPARE(window->sequencer().place().presses, presses);
    QVERIFY(window->menuItem(QStringLiteral("mnudscript"))->isEnabled());

    const auto later = makeMainWindow(m_printers, m_dir.path());
    MainMenu &menu = later->menu();
    Q_EMIT menu.modules->aboutToShow();
    QVERIFY(menu.madeModules->isVisible());
    QAction *item = later->menuItem(QStringLiteral("mnuMadeModule"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("King James Version"));
    QVERIFY(menu.modules->actions().indexOf(item) > menu.modules->actions().indexOf(menu.madeModules));
    item->trigger();
    QCOMPARE(later->verseModule().path(), path);
    // Shown again, the list is not doubled, and the module in use is marked.
    Q_EMIT menu.modules->aboutToShow();
    QCOMPARE(later->findChildren<QAction *>(QStringLiteral("mnuMadeModule")).size(), 1);
    QVERIFY(!later->menuItem(QStringLiteral("mnuMadeModule"))->isEnabled());
    QVERIFY(later->verseModule().readNextVerse().contains(QLatin1String("Gabriel")));
}

QTEST_MAIN(TestBibleDialog)
#include "tst_bibledialog.moc"
