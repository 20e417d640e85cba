// SPDX-License-Identifier: GPL-3.0-or-later
#include "displayfaults.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/viewcommands.h"
#include "widgets/picturewidget.h"
#include "mainwindow/recitationview.h"
#include "widgets/shapewidget.h"
#include "mainwindow/modulecommands.h"
#include "failingdevice.h"
#include "verses/versemodule.h"
#include "modalwatch.h"
#include "fakeprinters.h"
#include "mainwindowfixture.h"
#include "modulefixture.h"

#include <QAction>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Counts the drawn steps of a slide: each one resizes the client area.
class ResizeCounter : public QObject
{
public:
    explicit ResizeCounter(QWidget *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            ++count;
        return false;
    }
};

} // namespace

class TestMainCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { failOnDisplayFaults(); }
    void init();
    void cleanup();
    void slides_data();
    void slides();
    void slideGoesOnWhileThePrayersDo();
    void viewsShowAndHide_data();
    void viewsShowAndHide();
    void languageShowsAtNextPrayer_data();
    void languageShowsAtNextPrayer();
    void decadeTrackerCover();
    void exitEndsAtOnce();
    void moduleSwitchKeepsThePlace_data();
    void moduleSwitchKeepsThePlace();
    void refusedAnswersChangeNothing_data();
    void refusedAnswersChangeNothing();
    void openAsksWithTheBox();
    void hostileModules_data();
    void hostileModules();
    void defaultAfterOpen();
    void moduleReplacedOrDeletedWhileOpen();
    void openFailingWithoutAnyModule();
    void readErrorIsToldOnce();

private:
    FakePrinters m_printers;
    MainWindow *startWindow(const QString &tag = QStringLiteral("joyful"));
    void press(int times);
    QString caption(const char *name) const;
    bool enabled(const char *item) const;

    QTemporaryDir m_dir;
    MainWindow *m_window = nullptr;
    int m_exits = 0;
};

void TestMainCommands::init()
{
    cancelModalWatches();
    QVERIFY(writeNumberedModule(m_dir.filePath(QStringLiteral("default.bsm")), 273, "old"));
    QVERIFY(writeNumberedModule(m_dir.filePath(QStringLiteral("new.bsm")), 273, "new"));
    m_exits = 0;
}

void TestMainCommands::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

MainWindow *TestMainCommands::startWindow(const QString &tag)
{
    m_window = makeMainWindow(m_printers, m_dir.path(), tag).release();
    connect(m_window, &MainWindow::endRequested, this, [this] { ++m_exits; });
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window))
        return nullptr;
    return m_window;
}

void TestMainCommands::press(int times)
{
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(m_window->view()->stepButton(), Qt::LeftButton);
}

QString TestMainCommands::caption(const char *name) const
{
    return qobject_cast<QLabel *>(m_window->view()->control(QLatin1String(name)))->text();
}

bool TestMainCommands::enabled(const char *item) const
{
    return m_window->menuItem(QLatin1String(item))->isEnabled();
}

void TestMainCommands::slides_data()
{
    QTest::addColumn<int>("startHeight");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("endHeight");

    // Where stepping 80 twips at a time from the start height stops.
    QTest::newRow("small from the designed height") << 6540 << "mnuSmall" << 4060;
    QTest::newRow("small from a dragged height") << 5000 << "mnuSmall" << 4040;
    QTest::newRow("expanded from the small height") << 4060 << "mnuExpanded" << 6540;
    QTest::newRow("small when already small") << 4060 << "mnuSmall" << 4060;
    QTest::newRow("expanded when already tall") << 7000 << "mnuExpanded" << 7000;
    // Taller than the 16-bit working height holds: taken as the tallest one.
    QTest::newRow("small from beyond 16 bits") << 40000 << "mnuSmall" << 4047;
}

void TestMainCommands::slides()
{
    QFETCH(int, startHeight);
    QFETCH(QString, command);
    QFETCH(int, endHeight);

    QVERIFY(startWindow());
    ViewCommands &views = m_window->viewCommands();
    views.setOuterHeightTwips(startHeight);
    QCOMPARE(views.outerHeightTwips(), startHeight);
    QAction *item = m_window->menuItem(command);
    item->setEnabled(true);

    item->trigger();
    QCOMPARE(views.outerHeightTwips(), endHeight);
    if (endHeight == 6540)
        QCOMPARE(m_window->view()->height(), 5850 / 15);
}

void TestMainCommands::slideGoesOnWhileThePrayersDo()
{
    QVERIFY(startWindow());
    ViewCommands &views = m_window->viewCommands();
    views.setSlideDuration(200);
    QSignalSpy finished(&views, &ViewCommands::slideFinished);
    ResizeCounter counter(m_window->view());

    // The command returns at once; a press is taken while the window slides.
    m_window->menuItem(QStringLiteral("mnuSmall"))->trigger();
    QCOMPARE(views.outerHeightTwips(), 6540);
    press(1);
    QCOMPARE(caption("lblprayerid"), QStringLiteral("Sign of the Cross"));
    QVERIFY(finished.wait(10000));
    QCOMPARE(views.outerHeightTwips(), 4060);
    QVERIFY2(counter.count >= 3, qPrintable(QString::number(counter.count)));
    QCOMPARE(m_window->view()->control(QStringLiteral("framedecade"))->y(), 2640 / 15);

    // A slide under way gives way to the next from where it got to.
    m_window->menuItem(QStringLiteral("mnuExpanded"))->trigger();
    QTRY_VERIFY(views.outerHeightTwips() > 4060);
    m_window->menuItem(QStringLiteral("mnuSmall"))->trigger();
    QVERIFY(finished.wait(10000));
    const int end = views.outerHeightTwips();
    QVERIFY2(end <= 4115 && end > 4115 - 80, qPrintable(QString::number(end)));
}

void TestMainCommands::viewsShowAndHide_data()
{
    QTest::addColumn<int>("presses");
    QTest::newRow("before any verse") << 0;
    QTest::newRow("after the first verse") << 8;
}

void TestMainCommands::viewsShowAndHide()
{
    QFETCH(int, presses);
    QVERIFY(startWindow());
    press(presses);
    RecitationView *view = m_window->view();
    auto shown = [view](const char *name) { return view->control(QLatin1String(name))->isVisible(); };

    QTest::keyClick(m_window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!enabled("mnuSmall") && enabled("mnuExpanded"));
    QVERIFY(!shown("imgGuadalupe"));
    QVERIFY(!shown("lblExtra"));
    QVERIFY(shown("lblblock"));
    QCOMPARE(view->expandedIcon()->border(), PictureWidget::Border::None);
    QCOMPARE(view->smallIcon()->border(), PictureWidget::Border::Single);
    QCOMPARE(view->control(QStringLiteral("frameintro"))->y(), 2640 / 15);
    QCOMPARE(view->control(QStringLiteral("framedecade"))->y(), 2640 / 15);

    // The Expanded icon does what the menu item does.
    QTest::mouseClick(view->expandedIcon(), Qt::LeftButton);
    QVERIFY(enabled("mnuSmall") && !enabled("mnuExpanded"));
    QCOMPARE(shown("imgGuadalupe"), presses < 8);
    QCOMPARE(shown("imgAnnunciation"), presses >= 8);
    QVERIFY(shown("lblExtra"));
    QVERIFY(!shown("lblblock"));
    QCOMPARE(view->expandedIcon()->border(), PictureWidget::Border::Single);
    QCOMPARE(view->smallIcon()->border(), PictureWidget::Border::None);
    QCOMPARE(view->control(QStringLiteral("framedecade"))->y(), 5160 / 15);
}

void TestMainCommands::languageShowsAtNextPrayer_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<PrayerLanguage>("language");
    QTest::addColumn<QStringList>("enabledItems");

    QTest::newRow("Latin") << "mnuLatin" << PrayerLanguage::Latin << QStringList{"mnuEnglish", "mnuSpanish"};
    QTest::newRow("Spanish") << "mnuSpanish" << PrayerLanguage::Spanish << QStringList{"mnuEnglish", "mnuLatin"};
    QTest::newRow("English") << "mnuEnglish" << PrayerLanguage::English << QStringList{"mnuLatin", "mnuSpanish"};
}

void TestMainCommands::languageShowsAtNextPrayer()
{
    QFETCH(QString, item);
    QFETCH(PrayerLanguage, language);
    QFETCH(QStringList, enabledItems);

    QVERIFY(startWindow());
    press(2);
    const QString creed = caption("lblprayer");
    m_window->menuItem(QStringLiteral("mnuEnglish"))->setEnabled(true);
    m_window->menuItem(item)->trigger();

    for (const char *name : {"mnuEnglish", "mnuLatin", "mnuSpanish"})
        QCOMPARE(enabled(name), enabledItems.contains(QLatin1String(name)));
    QCOMPARE(m_window->sequencer().place().language, language);
    QCOMPARE(caption("lblprayer"), creed);
    press(1);
    QCOMPARE(caption("lblprayer"), Catalogue::prayerText(language, PrayerSlot::OurFather));
    QCOMPARE(caption("lblprayerid"), QStringLiteral("Our Father"));
}

void TestMainCommands::decadeTrackerCover()
{
    QVERIFY(startWindow());
    QWidget *cover = m_window->view()->control(QStringLiteral("block2"));
    m_window->menuItem(QStringLiteral("mnuInactive"))->trigger();
    QVERIFY(cover->isVisible());
    QVERIFY(!enabled("mnuInactive") && enabled("mnuActive"));

    press(8);
    // The shapes under the cover keep following the recitation.
    QVERIFY(static_cast<ShapeWidget *>(m_window->view()->control(QStringLiteral("dec1")))->isLit());
    m_window->menuItem(QStringLiteral("mnuActive"))->trigger();
    QVERIFY(!cover->isVisible());
    QVERIFY(enabled("mnuInactive") && !enabled("mnuActive"));
}

void TestMainCommands::exitEndsAtOnce()
{
    QVERIFY(startWindow());
    m_window->menuItem(QStringLiteral("mnuExit"))->trigger();
    QCOMPARE(m_exits, 1);
}

void TestMainCommands::moduleSwitchKeepsThePlace_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("nextVerse");

    QTest::newRow("before the first press") << "joyful" << 0 << "new 3";
    QTest::newRow("before the eighth press") << "sorrowful" << 7 << "new 71";
    QTest::newRow("after the 20th press: verse 14") << "joyful" << 20 << "new 16";
    QTest::newRow("after the 30th press") << "glorious" << 30 << "new 162";
    QTest::newRow("Luminous, after the 30th press") << "luminous" << 30 << "new 230";
}

void TestMainCommands::moduleSwitchKeepsThePlace()
{
    QFETCH(QString, tag);
    QFETCH(int, presses);
    QFETCH(QString, nextVerse);

    QVERIFY(startWindow(tag));
    press(presses);
    m_window->moduleCommands().openAnswer(m_dir.filePath(QStringLiteral("new.bsm")));
    QVERIFY(enabled("mnudscript"));
    QCOMPARE(caption("lblExtra"), presses >= 8 ? QStringLiteral("old %1").arg(nextVerse.mid(4).toInt() - 1)
                                               : QString());
    press(qMax(1, 8 - presses));
    QCOMPARE(caption("lblExtra"), nextVerse);
}

void TestMainCommands::refusedAnswersChangeNothing_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("upper case") << m_dir.filePath(QStringLiteral("new.BSM"));
    QTest::newRow("cancelled") << QString();
    QTest::newRow("shorter than three") << "sm";
    QTest::newRow("another ending") << m_dir.filePath(QStringLiteral("new.txt"));
}

void TestMainCommands::refusedAnswersChangeNothing()
{
    QFETCH(QString, answer);
    QFile::copy(m_dir.filePath(QStringLiteral("new.bsm")), m_dir.filePath(QStringLiteral("new.BSM")));
    QVERIFY(startWindow());
    press(10);
    m_window->moduleCommands().openAnswer(answer);
    QVERIFY(!enabled("mnudscript"));
    press(1);
    QCOMPARE(caption("lblExtra"), QStringLiteral("old 6"));
}

void TestMainCommands::openAsksWithTheBox()
{
    // The answer "…modbsm" has no dot before "bsm" and is still taken.
    QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("new.bsm")), m_dir.filePath(QStringLiteral("modbsm"))));
    QVERIFY(startWindow());
    QString label;
    QString title;
    whenModalOpens(QStringLiteral("openModuleBox"), [&](QWidget *w) {
        auto *box = static_cast<QInputDialog *>(w);
        label = box->labelText();
        title = box->windowTitle();
        QCOMPARE(box->textValue(), QString());
        box->setTextValue(m_dir.filePath(QStringLiteral("modbsm")));
        box->accept();
    });
    m_window->menuItem(QStringLiteral("mnuopen"))->trigger();
    QCOMPARE(title, QStringLiteral("Open Scripture Module"));
    QCOMPARE(label, QStringLiteral("Please enter the hard drive path to the scripture verse module."));
    QVERIFY(enabled("mnudscript"));

    // A cancelled box keeps the module just chosen.
    whenModalOpens(QStringLiteral("openModuleBox"), [](QWidget *w) { static_cast<QInputDialog *>(w)->reject(); });
    m_window->menuItem(QStringLiteral("mnuopen"))->trigger();
    QVERIFY(enabled("mnudscript"));
    press(8);
    QCOMPARE(caption("lblExtra"), QStringLiteral("new 3"));
}

void TestMainCommands::hostileModules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: no file
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("nextVerse");

    QByteArray binary;
    for (int i = 0; i < 70000; ++i)
        binary += char((i * 131) & 0xFF);
    QByteArray hugeLine(50 * 1024 * 1024, 'x');

    QTest::newRow("missing") << "missing.bsm" << QByteArray() << false << "old 6";
    QTest::newRow("a folder") << "folder.bsm" << QByteArray() << false << "old 6";
    QTest::newRow("unreadable") << "locked.bsm" << QByteArray("x\r\n") << false << "old 6";
    QTest::newRow("empty") << "empty.bsm" << QByteArray("") << true << "";
    QTest::newRow("binary") << "binary.bsm" << binary << true << "*";
    QTest::newRow("one 50 MB line") << "huge.bsm" << hugeLine << true << "";
    QTest::newRow("a pipe") << "pipe.bsm" << QByteArray() << false << "old 6";
    QTest::newRow("endless device") << "zero.bsm" << QByteArray() << false << "old 6";
    QTest::newRow("markup in the path") << "<b>x</b>.bsm" << QByteArray() << false << "old 6";
    QTest::newRow("blanks and letters") << "Mis versículos ñ.bsm" << numberedModuleBytes("new") << true << "new 6";
}

void TestMainCommands::hostileModules()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opens);
    QFETCH(QString, nextVerse);

    const QString path = m_dir.filePath(name);
    if (name == QLatin1String("folder.bsm")) {
        QVERIFY(QDir(m_dir.path()).mkpath(name));
    } else if (name == QLatin1String("pipe.bsm")) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (name == QLatin1String("zero.bsm")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (!bytes.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        if (name == QLatin1String("locked.bsm")) {
            file.setPermissions(QFileDevice::WriteOwner);
            if (QFile(path).open(QIODevice::ReadOnly))
                QSKIP("running with the rights to read any file");
        }
    }

    QVERIFY(startWindow());
    press(10);
    QString message;
    Qt::TextFormat format = Qt::AutoText;
    if (!opens) {
        whenModalOpens(QStringLiteral("moduleErrorMessage"), [&](QWidget *w) {
            message = static_cast<QMessageBox *>(w)->text();
            format = static_cast<QMessageBox *>(w)->textFormat();
            static_cast<QMessageBox *>(w)->accept();
        });
    }
    m_window->moduleCommands().openAnswer(path);
    QCOMPARE(enabled("mnudscript"), opens);
    if (!opens) {
        // The path as typed, markup and all, never taken for markup.
        QVERIFY(message.contains(QDir::toNativeSeparators(path)));
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(message.contains(QStringLiteral("could not be opened")));
        QVERIFY(message.contains(QStringLiteral("The verses go on from the module in use.")));
    }

    press(1);
    if (nextVerse != QLatin1String("*"))
        QCOMPARE(caption("lblExtra"), nextVerse);
    // The recitation goes on to its end whatever the module holds.
    press(63);
    QCOMPARE(caption("lblprayerid"), QStringLiteral("Sign of the Cross"));
    QCOMPARE(m_exits, 0);
}

void TestMainCommands::defaultAfterOpen()
{
    QVERIFY(startWindow());
    press(12);
    m_window->menuItem(QStringLiteral("mnudscript"))->setEnabled(false);
    m_window->moduleCommands().openAnswer(m_dir.filePath(QStringLiteral("new.bsm")));
    press(1);
    QCOMPARE(caption("lblExtra"), QStringLiteral("new 8"));
    m_window->menuItem(QStringLiteral("mnudscript"))->trigger();
    QVERIFY(!enabled("mnudscript"));
    press(1);
    QCOMPARE(caption("lblExtra"), QStringLiteral("old 9"));

    // A default module that went missing keeps the one in use.
    m_window->moduleCommands().openAnswer(m_dir.filePath(QStringLiteral("new.bsm")));
    QVERIFY(QFile::remove(m_dir.filePath(QStringLiteral("default.bsm"))));
    whenModalOpens(QStringLiteral("moduleErrorMessage"), [](QWidget *w) { static_cast<QMessageBox *>(w)->accept(); });
    m_window->menuItem(QStringLiteral("mnudscript"))->trigger();
    QVERIFY(enabled("mnudscript"));
    press(1);
    QCOMPARE(caption("lblExtra"), QStringLiteral("new 10"));
}

void TestMainCommands::moduleReplacedOrDeletedWhileOpen()
{
    // The open module is read to its end as it was when it was opened.
    const QString path = m_dir.filePath(QStringLiteral("going.bsm"));
    QVERIFY(writeNumberedModule(path, 205, "going"));
    QVERIFY(startWindow());
    press(9);
    m_window->moduleCommands().openAnswer(path);
    QVERIFY(QFile::remove(path));
    press(1);
    QCOMPARE(caption("lblExtra"), QStringLiteral("going 5"));
    QVERIFY(writeNumberedModule(path, 3, "replaced"));
    press(1);
    QCOMPARE(caption("lblExtra"), QStringLiteral("going 6"));

    // Default after its file was replaced by a shorter one: empty verses.
    QVERIFY(writeNumberedModule(m_dir.filePath(QStringLiteral("default.bsm")), 4, "short"));
    m_window->menuItem(QStringLiteral("mnudscript"))->trigger();
    press(1);
    QCOMPARE(caption("lblExtra"), QString());
    press(63);
    QCOMPARE(caption("lblprayerid"), QStringLiteral("Sign of the Cross"));
}

void TestMainCommands::openFailingWithoutAnyModule()
{
    QTemporaryDir empty;
    m_window = makeMainWindow(m_printers, empty.path(), QStringLiteral("joyful")).release();
    connect(m_window, &MainWindow::endRequested, this, [this] { ++m_exits; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QMessageBox *missing = nullptr;
    QTRY_VERIFY((missing = m_window->findChild<QMessageBox *>(QStringLiteral("missingModuleMessage"))));
    missing->accept();

    QString message;
    whenModalOpens(QStringLiteral("moduleErrorMessage"), [&message](QWidget *w) {
        message = static_cast<QMessageBox *>(w)->text();
        static_cast<QMessageBox *>(w)->accept();
    });
    m_window->moduleCommands().openAnswer(empty.filePath(QStringLiteral("nowhere.bsm")));
    QVERIFY(message.contains(QStringLiteral("The verses stay off.")));
    QVERIFY(!message.contains(QStringLiteral("module in use")));
}

void TestMainCommands::readErrorIsToldOnce()
{
    QVERIFY(startWindow());
    press(8);
    QCOMPARE(caption("lblExtra"), QStringLiteral("old 3"));
    m_window->verseModule().openDevice(std::make_unique<FailingDevice>(numberedModuleBytes("bad", 12)),
                                       m_dir.filePath(QStringLiteral("failing.bsm")));
    m_window->verseModule().repositionVerseModule(2, 1);
    press(1);
    QCOMPARE(caption("lblExtra"), QStringLiteral("bad 4"));

    // The disk fails under the module: one message, then presses go on without verses.
    press(10);
    QCOMPARE(caption("lblExtra"), QString());
    QTRY_COMPARE(m_window->findChildren<QMessageBox *>(QStringLiteral("unreadableModuleMessage")).size(), 1);
    QMessageBox *box = m_window->findChild<QMessageBox *>(QStringLiteral("unreadableModuleMessage"));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QVERIFY(box->text().contains(m_dir.filePath(QStringLiteral("failing.bsm"))));
    QVERIFY(box->text().contains(QStringLiteral("could not be read: Input/output error")));
    box->accept();
    press(20);
    QTest::qWait(20);
    QVERIFY(m_window->findChildren<QMessageBox *>(QStringLiteral("unreadableModuleMessage")).isEmpty());
    press(35);
    QCOMPARE(caption("lblprayerid"), QStringLiteral("Sign of the Cross"));
    QCOMPARE(m_exits, 0);
}

QTEST_MAIN(TestMainCommands)
#include "tst_maincommands.moc"
