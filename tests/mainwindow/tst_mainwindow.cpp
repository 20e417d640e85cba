// SPDX-License-Identifier: GPL-3.0-or-later
#include "displayfaults.h"
#include "designgeometry.h"
#include "chooser/clock.h"
#include "chooser/titlebox.h"
#include "widgets/framebox.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/recitationview.h"
#include "storage/placefile.h"
#include "widgets/picturewidget.h"
#include "widgets/shapewidget.h"
#include "widgets/contrast.h"
#include "widgets/trackercolours.h"
#include "fakeprinters.h"
#include "mainwindowfixture.h"
#include "modulefixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {



} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { failOnDisplayFaults(); }
    void init();
    void cleanup();
    void geometry_data();
    void geometry();
    void stacking_data();
    void stacking();
    void lookAtStart();
    void comingPictureUnpackedAhead();
    void comingPictureAfterResuming();
    void nextSetsPictureUnpackedAhead();
    void chapletKeepsItsPicture();
    void menuBar_data();
    void menuBar();
    void verseItemFollowsTheVerse_data();
    void verseItemFollowsTheVerse();
    void trackerColoursStandApart_data();
    void trackerColoursStandApart();
    void missingModuleIsReportedOnce_data();
    void missingModuleIsReportedOnce();
    void closeBoxEndsTheProgram();

private:
    FakePrinters m_printers;
    QTemporaryDir m_dir;
};

void TestMainWindow::init()
{
    QVERIFY(writeNumberedModule(m_dir.filePath(QStringLiteral("default.bsm")), 205));
}

void TestMainWindow::cleanup()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows << w;
    for (const QPointer<QWidget> &w : std::as_const(windows))
        delete w.data();
}

void TestMainWindow::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");

    const struct { const char *name; QRect rect; } rows[] = {
        {"Command1", twips(120, 120, 855, 585)},       {"Label2", twips(90, 90, 915, 645)},
        {"Frame2", twips(1080, 0, 3735, 735)},         {"lblmystery", twips(120, 240, 3495, 375)},
        {"Image1", twips(5040, 240, 375, 375)},        {"Image2", twips(5400, 240, 375, 375)},
        {"lblprayer", twips(0, 840, 5895, 1695)},      {"imgGuadalupe", twips(60, 2610, 1890, 2505)},
        {"imgAnnunciation", twips(75, 2580, 1815, 2535)}, {"imgCoronation", twips(75, 2580, 1815, 2535)},
        {"lblExtra", twips(2040, 2640, 3735, 1695)},   {"lblblock", twips(45, 2535, 1935, 2775)},
        {"block2", twips(2085, 4440, 1545, 675)},      {"Label1", twips(4680, 4560, 1095, 255)},
        {"lblprayerid", twips(2850, 4770, 2940, 495)}, {"Shape1", twips(2205, 4560, 915, 420)},
        {"dec1", twips(2700, 4515, 360, 105)},         {"dec2", twips(2280, 4515, 360, 105)},
        {"dec3", twips(2160, 4620, 105, 315)},         {"dec4", twips(2295, 4920, 360, 105)},
        {"dec5", twips(2700, 4920, 360, 105)},         {"dec0", twips(3180, 4740, 390, 105)},
        {"dec0b", twips(3270, 4650, 120, 285)},        {"dec0c", twips(3285, 4710, 105, 165)},
        {"Line10", QRect(208, 319, 23, 1)},
        {"frameintro", twips(120, 5160, 5670, 615)},   {"framedecade", twips(120, 5160, 5655, 615)},
        {"shpcv", twips(660, 180, 135, 375)},          {"shpch", twips(405, 300, 495, 135)},
        {"shpa1", twips(1125, 240, 495, 255)},         {"shpa4", twips(2805, 240, 375, 255)},
        {"Line23", QRect(44, 26, 1, 10)},              {"Line4", QRect(178, 24, 9, 1)},
        {"shp0", twips(135, 225, 495, 255)},           {"shp1", twips(855, 225, 375, 255)},
        {"shp10", twips(5175, 225, 375, 255)},         {"Line1_0", QRect(81, 23, 9, 1)},
        {"Line2", QRect(41, 23, 17, 1)},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.rect;
}

void TestMainWindow::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);

    const auto owned = makeMainWindow(m_printers, m_dir.path());
    MainWindow &window = *owned;
    QWidget *control = window.view()->control(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->objectName(), name);
    QCOMPARE(control->geometry(), rect);
    QCOMPARE(window.view()->size(), QSize(396, 390));
}

void TestMainWindow::stacking_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");

    const char *pairs[][2] = {
        {"imgGuadalupe", "imgAnnunciation"}, {"frameintro", "framedecade"}, {"Frame2", "Command1"},
        {"Command1", "framedecade"},         {"Command1", "Label2"},        {"framedecade", "block2"},
        {"block2", "lblblock"},              {"lblblock", "imgFinding"},    {"imgAgony", "dec0c"},
        {"dec0c", "dec3"},                   {"dec2", "Label2"},            {"Label2", "lblprayerid"},
        {"Image1", "lblExtra"},              {"lblprayer", "Shape1"},       {"Shape1", "dec0"},
        {"dec0b", "Line10"},                 {"Line7", "shpch"},            {"shpch", "shpcv"},
        {"shpcv", "Line6"},                  {"Line3", "shpa4"},            {"shpa2", "shpa1"},
        {"shp0", "shp1"},                    {"shp1", "Line1_0"},           {"Line1_0", "shp2"},
        {"shp10", "Line1_1"},                {"Line1_8", "Line2"},
    };
    for (const auto &pair : pairs)
        QTest::newRow(qPrintable(QStringLiteral("%1 over %2").arg(QLatin1String(pair[0]), QLatin1String(pair[1]))))
            << QString::fromLatin1(pair[0]) << QString::fromLatin1(pair[1]);
}

void TestMainWindow::stacking()
{
    QFETCH(QString, upper);
    QFETCH(QString, lower);

    const auto owned = makeMainWindow(m_printers, m_dir.path());
    MainWindow &window = *owned;
    QWidget *a = window.view()->control(upper);
    QWidget *b = window.view()->control(lower);
    QVERIFY(a && b);
    QCOMPARE(a->parentWidget(), b->parentWidget());
    const QObjectList siblings = a->parentWidget()->children();
    QVERIFY(siblings.indexOf(a) > siblings.indexOf(b));
}

void TestMainWindow::lookAtStart()
{
    const auto owned = makeMainWindow(m_printers, m_dir.path(), QStringLiteral("joyful"));
    MainWindow &window = *owned;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RecitationView *view = window.view();

    QCOMPARE(window.objectName(), QStringLiteral("Form1"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Beadmere 3.02"));
    QCOMPARE(view->stepButton()->text(), QStringLiteral("&Begin"));
    QCOMPARE(QApplication::focusWidget(), view->stepButton());
    QCOMPARE(qobject_cast<FrameBox *>(view->control(QStringLiteral("Frame2")))->title(),
             QStringLiteral("Joyful Mysteries"));
    QVERIFY(view->control(QStringLiteral("frameintro"))->isVisible());
    QVERIFY(view->control(QStringLiteral("imgGuadalupe"))->isVisible());
    QVERIFY(!view->control(QStringLiteral("imgAnnunciation"))->isVisible());
    QVERIFY(!view->control(QStringLiteral("lblblock"))->isVisible());
    QVERIFY(!view->control(QStringLiteral("block2"))->isVisible());
    for (const char *name : {"dec0", "dec0b", "dec0c"})
        QVERIFY(static_cast<ShapeWidget *>(view->control(QLatin1String(name)))->isLit());
    for (const char *name : {"dec1", "shpcv", "shpa1", "shp0", "shp10"})
        QVERIFY(!static_cast<ShapeWidget *>(view->control(QLatin1String(name)))->isLit());

    // Only the step button and, while it shows, the start picture take the focus.
    QTest::keyClick(&window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), view->control(QStringLiteral("imgGuadalupe")));
    QTest::keyClick(&window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), view->stepButton());
}

void TestMainWindow::comingPictureUnpackedAhead()
{
    const auto owned = makeMainWindow(m_printers, m_dir.path(), QStringLiteral("sorrowful"));
    MainWindow &window = *owned;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RecitationView *view = window.view();
    const auto picture = [view](const char *name) {
        return qobject_cast<PictureWidget *>(view->control(QLatin1String(name)));
    };
    const auto press = [view](int times) {
        for (int i = 0; i < times; ++i)
            view->stepButton()->click();
    };
    // The first mystery's, while the window waits for the first press; the
    // others not yet, to hold no more than is needed.
    QTRY_VERIFY(picture("imgAgony")->isPrepared());
    QVERIFY(!picture("imgScourging")->isPrepared());
    QVERIFY(!picture("imgCrowning")->isPrepared());

    press(8);
    QVERIFY(picture("imgAgony")->isVisible());
    QTRY_VERIFY(picture("imgScourging")->isPrepared());
    QVERIFY(!picture("imgCrowning")->isPrepared());

    // Shown and then hidden, a picture drawn at build time is let go.
    press(13);
    QVERIFY(picture("imgScourging")->isVisible());
    QVERIFY(!picture("imgAgony")->isPrepared());
    QTRY_VERIFY(picture("imgCrowning")->isPrepared());

    // Back into the first decade: the second's picture, let go as it hid,
    // is coming again.
    window.menuItem(QStringLiteral("mnuBack"))->trigger();
    QVERIFY(picture("imgAgony")->isVisible());
    QVERIFY(!picture("imgScourging")->isPrepared());
    QTRY_VERIFY(picture("imgScourging")->isPrepared());
}

void TestMainWindow::comingPictureAfterResuming()
{
    auto window = openMainWindow(m_printers, QDir(m_dir.path()).filePath(QStringLiteral("default.bsm")));
    SavedPlace place;
    place.set = MysterySet::Sorrowful;
    place.presses = 30; // in the second decade
    window->resume(place);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    RecitationView *view = window->view();
    const auto picture = [view](const char *name) {
        return qobject_cast<PictureWidget *>(view->control(QLatin1String(name)));
    };
    QVERIFY(picture("imgScourging")->isVisible());
    QTRY_VERIFY(picture("imgCrowning")->isPrepared());
    // Only the coming one: not the first decade's, passed on the way.
    QVERIFY(!picture("imgAgony")->isPrepared());
}

void TestMainWindow::nextSetsPictureUnpackedAhead()
{
    // All the Mysteries: in the last Joyful decade the coming picture is
    // the first Luminous one.
    auto window = openMainWindow(m_printers, QDir(m_dir.path()).filePath(QStringLiteral("default.bsm")));
    window->viewCommands().setSlideDuration(0);
    window->load(DevotionChoice{Devotion::AllMysteries, MysterySet::None, true});
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    RecitationView *view = window->view();
    for (int i = 0; i < 7 + 4 * 13 + 1; ++i)
        view->stepButton()->click();
    QVERIFY(view->control(QStringLiteral("imgFinding"))->isVisible());
    QTRY_VERIFY(qobject_cast<PictureWidget *>(view->control(QStringLiteral("imgBaptism")))->isPrepared());
}

void TestMainWindow::chapletKeepsItsPicture()
{
    // Resumed in its second decade, the chaplet shows its own picture, and
    // the start picture stays away when the view is expanded again.
    auto window = openMainWindow(m_printers, QDir(m_dir.path()).filePath(QStringLiteral("default.bsm")));
    window->viewCommands().setSlideDuration(0);
    SavedPlace place;
    place.devotion = Devotion::Chaplet;
    place.presses = 20;
    window->resume(place);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    RecitationView *view = window->view();
    QCOMPARE(window->placeToSave().devotion, Devotion::Chaplet);
    QCOMPARE(window->sequencer().place().decade, 2);
    for (const char *item : {"mnuSmall", "mnuExpanded"}) {
        window->menuItem(QLatin1String(item))->trigger();
        QVERIFY(view->control(QStringLiteral("imgGuadalupe"))->isHidden());
    }
    QVERIFY(view->control(QStringLiteral("imgMercy"))->isVisible());
    QCOMPARE(view->control(QStringLiteral("imgMercy"))->accessibleName(), QStringLiteral("The Divine Mercy"));
}

void TestMainWindow::menuBar_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QKeySequence>("shortcut");

    const QKeySequence none;
    QTest::newRow("mnuIntentions") << "mnuIntentions" << "&Intentions…" << true << QKeySequence(QStringLiteral("Ctrl+I"));
    QTest::newRow("mnuJournal") << "mnuJournal" << "Prayer &Journal…" << true << none;
    QTest::newRow("mnucprayer") << "mnucprayer" << "Print Current Prayer" << true << QKeySequence(QStringLiteral("Ctrl+P"));
    QTest::newRow("mnuaprayers") << "mnuaprayers" << "Print All Prayers" << true << none;
    QTest::newRow("mnucverse") << "mnucverse" << "Print Current Verse" << true << none;
    QTest::newRow("mnuExit") << "mnuExit" << "E&xit" << true << QKeySequence(QStringLiteral("Ctrl+Q"));
    QTest::newRow("mnuopen") << "mnuopen" << "Open" << true << none;
    QTest::newRow("mnudscript") << "mnudscript" << "Default" << false << none;
    QTest::newRow("mnuBible") << "mnuBible" << "From an Installed &Bible…" << true << none;
    QTest::newRow("mnuExpanded") << "mnuExpanded" << "&Expanded View" << false << QKeySequence(QStringLiteral("Ctrl+E"));
    QTest::newRow("mnuSmall") << "mnuSmall" << "&Small View" << true << QKeySequence(QStringLiteral("Ctrl+S"));
    QTest::newRow("mnulanguage") << "mnulanguage" << "Prayer &Language" << true << none;
    QTest::newRow("mnuEnglish") << "mnuEnglish" << "&English" << false << none;
    QTest::newRow("mnuLatin") << "mnuLatin" << "&Latin" << true << none;
    QTest::newRow("mnuSpanish") << "mnuSpanish" << "&Spanish" << true << none;
    QTest::newRow("mnudec") << "mnudec" << "&DecadeTracker" << true << none;
    QTest::newRow("mnuActive") << "mnuActive" << "&Active" << false << none;
    QTest::newRow("mnuInactive") << "mnuInactive" << "&Inactive" << true << none;
    QTest::newRow("mnuInstructions") << "mnuInstructions" << "&Instructions" << true << QKeySequence(QStringLiteral("F1"));
    QTest::newRow("mnuAbout") << "mnuAbout" << "&About" << true << none;
}

void TestMainWindow::menuBar()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(QKeySequence, shortcut);

    const auto owned = makeMainWindow(m_printers, m_dir.path());
    MainWindow &window = *owned;
    QAction *item = window.menuItem(name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->isEnabled(), enabled);
    QCOMPARE(item->shortcut(), shortcut);
}

void TestMainWindow::verseItemFollowsTheVerse_data()
{
    QTest::addColumn<DevotionChoice>("choice");
    QTest::addColumn<bool>("module");
    // Whether the recitation offers Print Current Verse at all.
    QTest::addColumn<bool>("offered");
    // The first press that shows a verse; 0: none does.
    QTest::addColumn<int>("firstVerse");

    // The rosary's introduction has no verses; before the eighth press the
    // item answers that there is no current verse yet.
    QTest::newRow("the rosary") << DevotionChoice{Devotion::Rosary, MysterySet::Sorrowful} << true << true << 8;
    // The fixture's module holds the three traditional sets' verses.
    QTest::newRow("all the mysteries")
        << DevotionChoice{Devotion::AllMysteries, MysterySet::None, false} << true << true << 8;
    QTest::newRow("the rosary without a module")
        << DevotionChoice{Devotion::Rosary, MysterySet::Joyful} << false << true << 0;
    // The chaplet has no verse on any press.
    QTest::newRow("the chaplet") << DevotionChoice{Devotion::Chaplet} << true << false << 0;
}

void TestMainWindow::verseItemFollowsTheVerse()
{
    QFETCH(DevotionChoice, choice);
    QFETCH(bool, module);
    QFETCH(bool, offered);
    QFETCH(int, firstVerse);

    if (!module)
        QVERIFY(QFile::remove(m_dir.filePath(QStringLiteral("default.bsm"))));
    auto window = openMainWindow(m_printers, QDir(m_dir.path()).filePath(QStringLiteral("default.bsm")));
    window->viewCommands().setSlideDuration(0);
    window->load(choice);
    QAction *item = window->menuItem(QStringLiteral("mnucverse"));
    QCOMPARE(item->isEnabled(), offered);
    // Press by press to the last prayer, and Back to the start.
    const int last = window->sequencer().place().lastPress;
    for (int presses = 1; presses <= last; ++presses) {
        window->view()->stepButton()->click();
        QCOMPARE(window->sequencer().place().presses, presses);
        QVERIFY2(item->isEnabled() == offered, qPrintable(QString::number(presses)));
    }
    while (window->sequencer().place().presses > 1) {
        window->menuItem(QStringLiteral("mnuBack"))->trigger();
        QVERIFY2(item->isEnabled() == offered,
                 qPrintable(QString::number(window->sequencer().place().presses)));
    }
    if (firstVerse == 0)
        return;
    // Where a verse shows, it prints the verse on show.
    for (int presses = 1; presses < firstVerse; ++presses)
        window->view()->stepButton()->click();
    m_printers.printer = QStringLiteral("Office");
    m_printers.submitted.clear();
    item->trigger();
    QCOMPARE(m_printers.submitted.size(), 1);
    m_printers.printer.clear();
}

void TestMainWindow::trackerColoursStandApart_data()
{
    QTest::addColumn<QPalette>("palette");
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    QPalette grey;
    grey.setColor(QPalette::Button, QColor(0x80, 0x80, 0x80));
    grey.setColor(QPalette::Highlight, QColor(0x88, 0x88, 0x88));
    QTest::newRow("default light") << QApplication::palette();
    QTest::newRow("dark") << dark;
    QTest::newRow("highlight like the buttons") << grey;
}

void TestMainWindow::trackerColoursStandApart()
{
    QFETCH(QPalette, palette);
    const TrackerColours colours = TrackerColours::fromPalette(palette);
    QVERIFY2(Contrast::ratio(colours.lit, colours.unlit) >= 3.0,
             qPrintable(colours.lit.name() + QLatin1Char('/') + colours.unlit.name()));

    const QPalette before = QApplication::palette();
    QApplication::setPalette(palette);
    const auto owned = makeMainWindow(m_printers, m_dir.path());
    MainWindow &window = *owned;
    auto *bead = static_cast<ShapeWidget *>(window.view()->control(QStringLiteral("shp3")));
    QCOMPARE(bead->fillColour(), colours.unlit);
    bead->setLit(true);
    QCOMPARE(bead->fillColour(), colours.lit);

    QApplication::setPalette(before);
}

void TestMainWindow::missingModuleIsReportedOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing" << "No such file or directory";
    QTest::newRow("a pipe, which must not freeze the start") << "pipe" << "pipe";
    QTest::newRow("a folder") << "folder" << "folder";
}

void TestMainWindow::missingModuleIsReportedOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("default.bsm"));
    if (kind == QLatin1String("pipe"))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("default.bsm")));

    const auto owned = makeMainWindow(m_printers, dir.path(), QStringLiteral("glorious"));
    MainWindow &window = *owned;
    QSignalSpy ended(&window, &MainWindow::endRequested);
    window.show();
    QMessageBox *box = nullptr;
    QTRY_VERIFY((box = window.findChild<QMessageBox *>(QStringLiteral("missingModuleMessage"))));
    QTRY_VERIFY(box->isVisible());
    const QString message = box->text();
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QVERIFY(message.contains(path));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("without verses")));
    box->accept();

    for (int p = 1; p <= 74; ++p)
        QTest::mouseClick(window.view()->stepButton(), Qt::LeftButton);
    QCOMPARE(qobject_cast<QLabel *>(window.view()->control(QStringLiteral("lblprayerid")))->text(),
             QStringLiteral("Sign of the Cross"));
    QTRY_COMPARE(window.findChildren<QMessageBox *>().size(), 0);
    QCOMPARE(ended.count(), 0);
}

void TestMainWindow::closeBoxEndsTheProgram()
{
    const auto owned = makeMainWindow(m_printers, m_dir.path(), QStringLiteral("joyful"));
    MainWindow &window = *owned;
    QSignalSpy ended(&window, &MainWindow::endRequested);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.close();
    QCOMPARE(ended.count(), 1);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
