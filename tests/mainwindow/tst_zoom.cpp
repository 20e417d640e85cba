// SPDX-License-Identifier: GPL-3.0-or-later
// The Window menu's zoom: the main window scaled as a whole, live and at
// the next start, kept on the screen, and the other windows opening at it.
#include "chooser/clock.h"
#include "chooser/titlebox.h"
#include "designgeometry.h"
#include "displayfaults.h"
#include "offscreenscreen.h"
#include "fakeprinters.h"
#include "help/aboutbox.h"
#include "help/helpwindow.h"
#include "mainwindow/recitationview.h"
#include "mainwindowfixture.h"
#include "modalwatch.h"
#include "modulefixture.h"
#include "mainwindow/modulecommands.h"
#include "printing/printcommands.h"
#include "recitation/catalogue.h"
#include "settings/preferences.h"
#include "widgets/programstyle.h"
#include "widgets/uifonts.h"
#include "widgets/windowzoom.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Scales a rectangle to a zoom by scaling each of its four numbers on its own and rounding to the
// nearest whole pixel, so a 396 x 390 view at 175 % becomes 693 x 682.5, which rounds to 693 x
// 683.
QRect scaledBy(const QRect &r, int percent)
{
    const auto s = [percent](int v) { return qRound(v * percent / 100.0); };
    return QRect(s(r.x()), s(r.y()), s(r.width()), s(r.height()));
}

// Every named control of the client area, where it lies and in what size
// of type.
QStringList describeControls(const MainWindow &window)
{
    QStringList lines;
    // Unnamed children are skipped, so only controls a test can name are compared.
    for (const QWidget *control : window.view()->findChildren<QWidget *>()) {
        if (control->objectName().isEmpty())
            continue;
        const QRect r = control->geometry();
        lines << QStringLiteral("%1 %2,%3 %4x%5 %6pt %7")
                     .arg(control->objectName())
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height())
                     .arg(control->font().pointSizeF())
                     .arg(control->isVisible());
    }
    // Sorted so that two windows built the same way compare equal whatever order findChildren
    // returns their controls in.
    lines.sort();
    return lines;
}

// One row for each step of the zoom.
void addZoomSteps()
{
    // Each row carries one percent from WindowZoom::Steps and is named after it, so a failure
    // shows which zoom broke.
    QTest::addColumn<int>("percent");
    for (int percent : WindowZoom::Steps)
        QTest::addRow("%d %%", percent) << percent;
}

} // namespace

// Checks the zoom one way at a time. Each test starts with no saved zoom and ends with every
// top-level window deleted, so no window or setting carries over.
class TestZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void opensAtTheSavedZoom_data();
    void opensAtTheSavedZoom();
    void zoomingLiveIsOpeningAtTheZoom_data();
    void zoomingLiveIsOpeningAtTheZoom();
    void actualSizeIsTheWindowOfBefore();
    void menuItemsAtEachStep_data();
    void menuItemsAtEachStep();
    void keys();
    void rememberedForTheOtherWindows();
    void smallViewKeepsItsHeight();
    void staysOnTheScreen_data();
    void staysOnTheScreen();
    void textsFitAtEveryZoom_data();
    void textsFitAtEveryZoom();
    void messagesFollowTheZoom_data();
    void messagesFollowTheZoom();
    void indicatorsAndScrollBarsGrow_data();
    void indicatorsAndScrollBarsGrow();

private:
    // Saves the zoom before the window is built, so the window opens at it just as it would at the
    // next start.
    std::unique_ptr<MainWindow> openAt(int percent);
    // Triggers a Window menu item, found by its object name, the given number of times in a row.
    void trigger(const MainWindow &window, const char *item, int times = 1);

    FakePrinters m_printers;
    QTemporaryDir m_dir;
};

void TestZoom::initTestCase()
{
    // Makes any display fault the program reports fail the test instead of passing unnoticed.
    failOnDisplayFaults();
    QApplication::setStyle(new ProgramStyle);
    // Message boxes take the application's type, as in the program.
    QApplication::setFont(UiFonts::dialog());
    // A numbered module in the data directory, so the main window opens with it and shows no
    // missing-module message.
    QVERIFY(writeNumberedModule(m_dir.filePath(QStringLiteral("default.bsm")), 205));
    // Windows are opened and closed again and again, and the application must not quit when the
    // last one closes.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestZoom::init()
{
    // With no saved zoom, a window made without openAt opens at the size it had before zooming
    // existed.
    Preferences::settings().remove(QStringLiteral("window/zoomPercent"));
}

void TestZoom::cleanup()
{
    cancelModalWatches();
    // The top-level widgets are gathered first as guarded pointers, because deleting one window
    // can delete others. Those pointers then read null, and deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows << w;
    for (const QPointer<QWidget> &w : std::as_const(windows))
        delete w.data();
}

std::unique_ptr<MainWindow> TestZoom::openAt(int percent)
{
    Preferences::setZoomPercent(percent);
    return makeMainWindow(m_printers, m_dir.path());
}

void TestZoom::trigger(const MainWindow &window, const char *item, int times)
{
    for (int i = 0; i < times; ++i)
        window.menuItem(QLatin1String(item))->trigger();
}

void TestZoom::opensAtTheSavedZoom_data()
{
    addZoomSteps();
}

void TestZoom::opensAtTheSavedZoom()
{
    QFETCH(int, percent);
    const auto window = openAt(percent);
    QCOMPARE(window->zoomPercent(), percent);
    // At 100 % the client area is 396 x 390; at 125 % it is 495 x 488, since 487.5 rounds up.
    QCOMPARE(window->view()->size(), scaledBy(QRect(0, 0, 396, 390), percent).size());

    // Design rectangles, most in twips, taken at 100 % and scaled the same way as the view, so
    // every control must move and grow with it.
    const struct { const char *name; QRect rect; } rows[] = {
        {"lblprayer", twips(0, 840, 5895, 1695)},      {"Command1", twips(120, 120, 855, 585)},
        {"lblmystery", twips(120, 240, 3495, 375)},    {"imgGuadalupe", twips(60, 2610, 1890, 2505)},
        {"framedecade", twips(120, 5160, 5655, 615)},  {"shp4", twips(2295, 225, 375, 255)},
        {"Image2", twips(5400, 240, 375, 375)},        {"Line2", QRect(41, 23, 17, 1)},
    };
    for (const auto &row : rows)
        QCOMPARE(window->view()->control(QLatin1String(row.name))->geometry(), scaledBy(row.rect, percent));

    // 8.25, 13.5 and 9.75 points are 11, 18 and 13 pixels at 100 %; type
    // grows to the whole pixel at or below the zoom's share.
    const auto pixels = [](const QWidget *widget) { return QFontInfo(widget->font()).pixelSize(); };
    // Integer division truncates, so at 125 % the expected sizes are 13, 22 and 16 pixels, from
    // 13.75, 22.5 and 16.25.
    QCOMPARE(pixels(window->view()), 11 * percent / 100);
    QCOMPARE(pixels(window->view()->control(QStringLiteral("lblprayer"))), 11 * percent / 100);
    QCOMPARE(pixels(window->view()->control(QStringLiteral("lblprayerid"))), 18 * percent / 100);
    QCOMPARE(pixels(window->view()->control(QStringLiteral("lblmystery"))), 13 * percent / 100);
    QCOMPARE(pixels(window->menuBar()), 11 * percent / 100);
    QCOMPARE(pixels(window->findChild<QMenu *>(QStringLiteral("mnuWindow"))), 11 * percent / 100);
}

void TestZoom::zoomingLiveIsOpeningAtTheZoom_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("percent");
    QTest::newRow("one step in") << 1 << 125;
    QTest::newRow("two steps in") << 2 << 150;
    QTest::newRow("four steps in") << 4 << 200;
}

void TestZoom::zoomingLiveIsOpeningAtTheZoom()
{
    QFETCH(int, steps);
    QFETCH(int, percent);
    // One window opened at the zoom and one zoomed live to it must end up alike in every named
    // control and in outer size.
    const auto opened = openAt(percent);
    const auto zoomed = openAt(100);
    // Each step adds 25 %, so 1, 2 and 4 steps from 100 % reach 125, 150 and 200 %.
    trigger(*zoomed, "mnuZoomIn", steps);

    QCOMPARE(zoomed->zoomPercent(), percent);
    QCOMPARE(describeControls(*zoomed), describeControls(*opened));
    QCOMPARE(zoomed->size(), opened->size());
}

void TestZoom::actualSizeIsTheWindowOfBefore()
{
    // Nothing saved: the window of before, and back to it exactly.
    const auto window = makeMainWindow(m_printers, m_dir.path());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Twelve clicks move the view away from its starting state, so the round trip must also keep
    // the state, not just the layout of a fresh window.
    for (int i = 0; i < 12; ++i)
        window->view()->stepButton()->click();
    const QStringList before = describeControls(*window);
    const QSize size = window->size();
    QCOMPARE(window->view()->size(), QSize(396, 390));

    // Three steps in reach 175 %, and one step out comes back to 150 %.
    trigger(*window, "mnuZoomIn", 3);
    trigger(*window, "mnuZoomOut");
    QCOMPARE(window->zoomPercent(), 150);
    trigger(*window, "mnuActualSize");
    QCOMPARE(window->zoomPercent(), 100);
    QCOMPARE(describeControls(*window), before);
    QCOMPARE(window->size(), size);
}

void TestZoom::menuItemsAtEachStep_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("zoomIn");
    QTest::addColumn<bool>("zoomOut");
    QTest::addColumn<bool>("actualSize");
    QTest::newRow("100 %") << 100 << true << false << false;
    QTest::newRow("150 %") << 150 << true << true << true;
    QTest::newRow("200 %") << 200 << false << true << true;
}

void TestZoom::menuItemsAtEachStep()
{
    QFETCH(int, percent);
    QFETCH(bool, zoomIn);
    QFETCH(bool, zoomOut);
    QFETCH(bool, actualSize);
    const auto window = openAt(percent);
    QCOMPARE(window->menuItem(QStringLiteral("mnuZoomIn"))->isEnabled(), zoomIn);
    QCOMPARE(window->menuItem(QStringLiteral("mnuZoomOut"))->isEnabled(), zoomOut);
    QCOMPARE(window->menuItem(QStringLiteral("mnuActualSize"))->isEnabled(), actualSize);

    // After the views, behind a separator, in the Window menu.
    const QList<QAction *> items = window->findChild<QMenu *>(QStringLiteral("mnuWindow"))->actions();
    // Six items: the two views, a separator, then the three zoom items.
    QCOMPARE(items.size(), 6);
    QVERIFY(items[2]->isSeparator());
    QCOMPARE(items[3]->objectName(), QStringLiteral("mnuZoomIn"));
    QCOMPARE(items[3]->text(), QStringLiteral("Zoom &In"));
    QCOMPARE(items[4]->text(), QStringLiteral("Zoom &Out"));
    QCOMPARE(items[5]->text(), QStringLiteral("&Actual Size"));
}

void TestZoom::keys()
{
    const auto window = makeMainWindow(m_printers, m_dir.path());
    window->show();
    // The keys reach the window's shortcuts only while it is the active window, so exposure alone
    // would not be enough.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Ctrl with + or = zooms in and Ctrl+0 returns to 100 %. At 200 % a further step in, and at
    // 100 % a further step out, leave the zoom unchanged.
    const struct { Qt::Key key; int percent; } presses[] = {
        {Qt::Key_Plus, 125}, {Qt::Key_Equal, 150}, {Qt::Key_Plus, 175}, {Qt::Key_Plus, 200},
        {Qt::Key_Equal, 200}, {Qt::Key_Minus, 175}, {Qt::Key_0, 100}, {Qt::Key_Minus, 100},
    };
    for (const auto &press : presses) {
        QTest::keyClick(window.get(), press.key, Qt::ControlModifier);
        QCOMPARE(window->zoomPercent(), press.percent);
    }
}

void TestZoom::rememberedForTheOtherWindows()
{
    {
        // The inner block destroys this window, so the following checks see only what was saved.
        const auto window = makeMainWindow(m_printers, m_dir.path());
        trigger(*window, "mnuZoomIn");
    }
    // A live zoom step saves its percent without any call to Preferences::setZoomPercent.
    QCOMPARE(Preferences::settings().intValue(QStringLiteral("window/zoomPercent")), 125);
    QCOMPARE(makeMainWindow(m_printers, m_dir.path())->zoomPercent(), 125);

    const FixedClock clock(QDate(2026, 12, 16));
    // The chooser, the about box and the help window are built after the zoom was saved, and each
    // must open at 125 %.
    TitleBox chooser(clock);
    QCOMPARE(chooser.size(), scaledBy(twips(0, 0, 4515, 4815), 125).size());
    QCOMPARE(chooser.findChild<QWidget *>(QStringLiteral("Frame1"))->geometry(),
             scaledBy(twips(30, 2160, 2415, 1830), 125));
    QCOMPARE(QFontInfo(chooser.findChild<QWidget *>(QStringLiteral("Label2"))->font()).pixelSize(), 13);

    AboutBox about;
    QCOMPARE(about.size(), scaledBy(QRect(0, 0, 231, 206), 125).size());
    PrintCommands printing(m_printers);
    HelpWindow help(printing);
    QCOMPARE(help.size(), scaledBy(twips(0, 0, 4950, 4920), 125).size());
    QCOMPARE(QFontInfo(help.findChild<QWidget *>(QStringLiteral("Label1"))->font()).pixelSize(), 30);
    QCOMPARE(help.findChild<QWidget *>(QStringLiteral("Command1"))->geometry(),
             scaledBy(twips(1320, 4440, 3495, 375), 125));
}

void TestZoom::smallViewKeepsItsHeight()
{
    const auto window = makeMainWindow(m_printers, m_dir.path());
    ViewCommands &views = window->viewCommands();
    // The small view keeps its outer height in twips at every zoom; only the client area within it
    // is rescaled.
    trigger(*window, "mnuSmall");
    QCOMPARE(views.outerHeightTwips(), 4060);
    const int client100 = window->view()->height();

    trigger(*window, "mnuZoomIn", 4);
    QCOMPARE(views.outerHeightTwips(), 4060);
    // At 200 % the client height is (4060 - 690) * 2 / 15 = 449.33, rounded to 449.
    QCOMPARE(window->view()->height(), qRound((4060 - 690) * 2 / 15.0));
    QCOMPARE(window->view()->control(QStringLiteral("framedecade"))->geometry(),
             scaledBy(twips(120, 2640, 5655, 615), 200));

    trigger(*window, "mnuExpanded");
    QCOMPARE(views.outerHeightTwips(), 6540);
    // 780 is the full 390-pixel client height doubled for 200 %.
    QCOMPARE(window->view()->height(), 780);
    trigger(*window, "mnuSmall");
    trigger(*window, "mnuActualSize");
    // The small view at 100 % again, after a trip through 200 % and the expanded view, must give
    // back the same client height.
    QCOMPARE(window->view()->height(), client100);
}

void TestZoom::staysOnTheScreen_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("live");
    for (int percent : WindowZoom::Steps) {
        QTest::addRow("opened at %d %%", percent) << percent << false;
        QTest::addRow("zoomed to %d %%", percent) << percent << true;
    }
}

void TestZoom::staysOnTheScreen()
{
    QFETCH(int, percent);
    QFETCH(bool, live);
    // Each step is checked twice: opened at it, and zoomed to it live from 100 %.
    const auto window = openAt(live ? 100 : percent);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (live)
        window->setZoom(percent);
    // Lets any move the zoom triggers take effect before the frame is read.
    QCoreApplication::processEvents();

    // The whole frame, title bar included, must lie within the screen's available area.
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                       .arg(frame.x()).arg(frame.y()).arg(frame.width())
                                                       .arg(frame.height()).arg(available.width())
                                                       .arg(available.height())));
    // Moved, never resized.
    QCOMPARE(window->view()->size(), scaledBy(QRect(0, 0, 396, 390), percent).size());
    // At 100 % the window is not moved from its design position.
    if (percent == 100)
        QCOMPARE(frame.topLeft(), twips(2805, 1920, 0, 0).topLeft());
}

void TestZoom::textsFitAtEveryZoom_data()
{
    addZoomSteps();
}

void TestZoom::textsFitAtEveryZoom()
{
    // Type grows with the controls, so what fits at 100 % fits at every zoom.
    QFETCH(int, percent);
    const auto window = openAt(percent);
    const auto label = [&window](const char *name) {
        return qobject_cast<QLabel *>(window->view()->control(QLatin1String(name)));
    };
    // Sets the text into the shown label and asks how high it must be at its present width; the
    // label keeps the text afterwards.
    const auto neededHeight = [](QLabel *shown, const QString &text) {
        shown->setText(text);
        return shown->heightForWidth(shown->width());
    };

    // Every text that does not fit is collected, so one run reports all of them together.
    QStringList faults;
    for (PrayerLanguage language : Catalogue::languages()) {
        for (PrayerSlot slot : Catalogue::prayerSlots()) {
            if (neededHeight(label("lblprayer"), Catalogue::prayerText(language, slot)) > label("lblprayer")->height())
                faults << Catalogue::displayName(slot);
        }
    }
    for (PrayerSlot slot : Catalogue::prayerSlots()) {
        QLabel *name = label("lblprayerid");
        if (QFontMetrics(name->font()).horizontalAdvance(Catalogue::displayName(slot)) > name->contentsRect().width())
            faults << Catalogue::displayName(slot);
    }
    for (MysterySet set : Catalogue::mysterySets()) {
        for (int decade = 1; decade <= 5; ++decade) {
            const QString title = Catalogue::mystery(set, decade)->title();
            QLabel *mystery = label("lblmystery");
            if (QFontMetrics(mystery->font()).horizontalAdvance(title) > mystery->contentsRect().width())
                faults << title;
        }
    }
    // Captions that only just fit at 100 %.
    QLabel *caption = label("Label1");
    if (QFontMetrics(caption->font()).horizontalAdvance(caption->text()) > caption->contentsRect().width())
        faults << caption->text();
    const FixedClock clock(QDate(2026, 12, 16));
    const TitleBox chooser(clock);
    // Every option in the chooser is measured against the room the style gives its text, with the
    // & mnemonic markers removed. Push buttons are skipped.
    for (QAbstractButton *option : chooser.findChildren<QAbstractButton *>()) {
        QStyleOptionButton style;
        style.initFrom(option);
        const bool radio = qobject_cast<QRadioButton *>(option);
        const QRect room = option->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &style, option);
        if (!qobject_cast<QPushButton *>(option)
            && QFontMetrics(option->font()).horizontalAdvance(QString(option->text()).remove(QLatin1Char('&')))
                   > room.width())
            faults << option->text();
    }
    // The failure message lists each text that did not fit.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String(", "))));
}

void TestZoom::messagesFollowTheZoom_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("100 %") << 100;
    QTest::newRow("200 %") << 200;
}

void TestZoom::messagesFollowTheZoom()
{
    // Each message and box the main window shows, in type of the zoom's
    // size (11 pixels at 100 %) and with room and an icon to match.
    QFETCH(int, percent);
    // Integer pixels: 11 at 100 % and 22 at 200 %.
    const int pixels = 11 * percent / 100;
    Preferences::setZoomPercent(percent);
    // An empty directory has no default module, so the window reports the missing module once it
    // is shown.
    QTemporaryDir empty;
    const auto window = makeMainWindow(m_printers, empty.path());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QMap<QString, QSize> sizes;
    // Checks that every label, button and line edit in a box uses the zoom's type size. It then
    // records the box's size, or an invalid size if any widget failed, notes a message box's icon
    // size and closes the box.
    const auto measure = [&sizes, pixels](QWidget *box) {
        QStringList faults;
        for (QWidget *widget : box->findChildren<QWidget *>()) {
            if ((qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)
                 || qobject_cast<QLineEdit *>(widget))
                && QFontInfo(widget->font()).pixelSize() != pixels)
                faults << widget->metaObject()->className();
        }
        if (!faults.isEmpty())
            qWarning("%s: not %d pixels: %s", qPrintable(box->objectName()), pixels, qPrintable(faults.join(u' ')));
        // An invalid size makes the later isValid check fail for this box.
        sizes.insert(box->objectName(), faults.isEmpty() ? box->size() : QSize());
        if (auto *message = qobject_cast<QMessageBox *>(box))
            sizes.insert(box->objectName() + QStringLiteral(" icon"), message->iconPixmap().deviceIndependentSize().toSize());
        // Closing the box ends its modal loop, so the call that opened it can return.
        box->close();
    };

    // Told once the window is up: the default module is missing.
    QTRY_VERIFY(window->findChild<QMessageBox *>(QStringLiteral("missingModuleMessage")));
    measure(window->findChild<QMessageBox *>(QStringLiteral("missingModuleMessage")));
    // Each watch is set before the call that opens its modal box, since that call does not return
    // until the box is closed.
    whenModalOpens(QStringLiteral("openModuleBox"), measure);
    window->moduleCommands().open();
    whenModalOpens(QStringLiteral("moduleErrorMessage"), measure);
    // A path in the empty directory names no file, so opening it brings up the module error
    // message.
    window->moduleCommands().openAnswer(empty.filePath(QStringLiteral("none.bsm")));
    whenModalOpens(QStringLiteral("NoVerse"), measure);
    trigger(*window, "mnucverse");

    const QStringList boxes = {"missingModuleMessage", "openModuleBox", "moduleErrorMessage", "NoVerse"};
    for (const QString &name : boxes) {
        QVERIFY2(sizes.value(name).isValid(), qPrintable(name));
        // At least 150 pixels wide at 100 % and 300 at 200 %.
        QVERIFY2(sizes.value(name).width() >= 150 * percent / 100, qPrintable(name));
    }
    // 32 pixels at 100 %.
    QCOMPARE(sizes.value(QStringLiteral("moduleErrorMessage icon")), QSize(32, 32) * percent / 100);
    QCOMPARE(sizes.value(QStringLiteral("NoVerse icon")), QSize(32, 32) * percent / 100);
}

void TestZoom::indicatorsAndScrollBarsGrow_data()
{
    addZoomSteps();
}

void TestZoom::indicatorsAndScrollBarsGrow()
{
    QFETCH(int, percent);
    // The size of the check or radio indicator that the style draws for the button.
    const auto indicator = [](QAbstractButton *button) {
        QStyleOptionButton style;
        style.initFrom(button);
        const bool radio = qobject_cast<QRadioButton *>(button);
        return button->style()
            ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &style, button)
            .size();
    };
    // Builds a fresh chooser and help window at the given zoom and returns three sizes: a radio
    // indicator, a check indicator and the help text's scroll bar. The list is empty if the scroll
    // bar never shows.
    const auto measure = [&indicator, this](int zoom) {
        Preferences::setZoomPercent(zoom);
        const FixedClock clock(QDate(2026, 12, 16));
        TitleBox chooser(clock);
        PrintCommands printing(m_printers);
        HelpWindow help(printing);
        help.show();
        const QScrollBar *bar = help.findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->verticalScrollBar();
        // The scroll bar only appears once the shown help text has been laid out, so the test
        // waits for it.
        if (!QTest::qWaitFor([bar] { return bar->isVisible(); }))
            return QList<QSize>();
        // The scroll bar's height is fixed at 1, so only its width is compared for it.
        return QList<QSize>{indicator(chooser.findChild<QRadioButton *>(QStringLiteral("Option3"))),
                            indicator(chooser.findChild<QCheckBox *>(QStringLiteral("chkLuminous"))),
                            QSize(bar->width(), 1)};
    };
    const QList<QSize> atFullSize = measure(100);
    const QList<QSize> zoomed = measure(percent);
    // Guards against a 100 % measurement that found nothing, which would make the comparison
    // meaningless.
    QVERIFY(!atFullSize.isEmpty() && !atFullSize[0].isEmpty());
    for (qsizetype i = 0; i < atFullSize.size(); ++i) {
        // Each zoomed size must be the 100 % size scaled and rounded, so a 13-pixel indicator at
        // 150 % must become qRound(19.5) = 20.
        const QSize expected(qRound(atFullSize[i].width() * percent / 100.0),
                             i == 2 ? 1 : qRound(atFullSize[i].height() * percent / 100.0));
        QCOMPARE(zoomed[i], expected);
    }
}

int main(int argc, char *argv[])
{
    // A 1280 x 1024 screen, which at 200 % is too low for the window's place.
    QTemporaryDir screenDir;
    // The screen must be set up before QApplication is built, which is when the platform is
    // chosen; without it the test does not run.
    if (!useOffscreenScreen(screenDir, 1280, 1024))
        return 1;
    QApplication app(argc, argv);
    TestZoom test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zoom.moc"
