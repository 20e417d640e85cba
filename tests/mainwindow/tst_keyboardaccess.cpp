// SPDX-License-Identifier: GPL-3.0-or-later
#include "displayfaults.h"
#include "mainwindow/mainwindow.h"
#include "widgets/picturewidget.h"
#include "mainwindow/recitationview.h"
#include "fakeprinters.h"
#include "mainwindowfixture.h"
#include "modulefixture.h"
#include "modalwatch.h"
#include "recitation/catalogue.h"
#include "widgets/heldkeyfilter.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

namespace {

QAccessibleInterface *accessible(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// Every object a screen reader can reach below node, as "role name".
void exposed(QAccessibleInterface *node, QStringList &found)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child)
            continue;
        found << QStringLiteral("%1 %2").arg(int(child->role())).arg(child->text(QAccessible::Name));
        exposed(child, found);
    }
}

QStringList exposedBy(QWidget *widget)
{
    QStringList found;
    exposed(accessible(widget), found);
    return found;
}

// A key event as the window system delivers it, with its time stamp; a
// press first offers itself to the shortcuts.
void sendKey(QWidget *widget, QEvent::Type type, Qt::Key key, ulong timestamp)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    if (type == QEvent::KeyPress && qt_sendShortcutOverrideEvent(widget, timestamp, key, Qt::NoModifier, text))
        return;
    QKeyEvent event(type, key, Qt::NoModifier, text);
    event.setTimestamp(timestamp);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(widget, &event);
}

QString entry(QAccessible::Role role, const QString &name)
{
    return QStringLiteral("%1 %2").arg(int(role)).arg(name);
}

} // namespace

class TestKeyboardAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void keysPressTheStepButton_data();
    void keysPressTheStepButton();
    void heldEnterSaysOnePrayer();
    void keyHeldAsReleasePressPairsStepsOnce_data();
    void keyHeldAsReleasePressPairsStepsOnce();
    void enterElsewhereDoesNotStep();
    void menusByKeyboard_data();
    void menusByKeyboard();
    void subMenuAndCommandByKeyboard();
    void desktopKeys_data();
    void desktopKeys();
    void noTwoItemsShareAKey();
    void picturesAreNamed_data();
    void picturesAreNamed();
    void viewIconsAreButtons();
    void trackersDescribeThePlace();
    void onlyWhatIsSeenIsExposed_data();
    void onlyWhatIsSeenIsExposed();
    void eachPressIsTold();

private:
    FakePrinters m_printers;
    MainWindow *openWindow();

    QTemporaryDir m_dir;
    QPointer<MainWindow> m_window;
    int m_exits = 0;
};

void TestKeyboardAccess::initTestCase()
{
    failOnDisplayFaults();
    // As the program sets it up.
    qApp->installEventFilter(new HeldKeyFilter(qApp));
}

void TestKeyboardAccess::init()
{
    QVERIFY(writeNumberedModule(m_dir.filePath(QStringLiteral("default.bsm")), 205));
    m_exits = 0;
}

void TestKeyboardAccess::cleanup()
{
    delete m_window.data();
}

MainWindow *TestKeyboardAccess::openWindow()
{
    m_window = makeMainWindow(m_printers, m_dir.path(), QStringLiteral("joyful")).release();
    connect(m_window, &MainWindow::endRequested, this, [this] { ++m_exits; });
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window))
        return nullptr;
    return m_window;
}

void TestKeyboardAccess::keysPressTheStepButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    // Alt+B while the caption reads "&Begin", Alt+A once it reads "&Amen".
    QTest::newRow("access key") << 0 << int(Qt::AltModifier);
}

void TestKeyboardAccess::keysPressTheStepButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    MainWindow *window = openWindow();
    QVERIFY(window);
    QPushButton *button = window->view()->stepButton();
    QCOMPARE(QApplication::focusWidget(), button);
    auto *prayerName = qobject_cast<QLabel *>(window->view()->control(QStringLiteral("lblprayerid")));

    const char *expected[] = {"Sign of the Cross", "Apostles' Creed", "Our Father"};
    for (int p = 0; p < 3; ++p) {
        const int pressed = key ? key : (p == 0 ? Qt::Key_B : Qt::Key_A);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(pressed), Qt::KeyboardModifiers(modifiers));
        // An access key clicks a moment later, as a button shows it pressed.
        QTRY_COMPARE(prayerName->text(), QString::fromLatin1(expected[p]));
    }
    QCOMPARE(button->text(), QStringLiteral("&Amen"));
    // Enter works without the button becoming the default one, whose look
    // would differ.
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
    QCOMPARE(QApplication::focusWidget(), button);
}

void TestKeyboardAccess::heldEnterSaysOnePrayer()
{
    MainWindow *window = openWindow();
    QVERIFY(window);
    QPushButton *button = window->view()->stepButton();
    auto *prayerName = qobject_cast<QLabel *>(window->view()->control(QStringLiteral("lblprayerid")));

    QTest::keyPress(button, Qt::Key_Return);
    for (int i = 0; i < 5; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(button, &repeat);
    }
    QTest::keyRelease(button, Qt::Key_Return);
    QCOMPARE(prayerName->text(), QStringLiteral("Sign of the Cross"));
}

void TestKeyboardAccess::keyHeldAsReleasePressPairsStepsOnce_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("pressedBefore");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Space") << Qt::Key_Space << 0 << QStringLiteral("Sign of the Cross");
    QTest::newRow("Enter") << Qt::Key_Return << 0 << QStringLiteral("Sign of the Cross");
    QTest::newRow("Backspace") << Qt::Key_Backspace << 5 << QStringLiteral("Hail Mary");
}

void TestKeyboardAccess::keyHeldAsReleasePressPairsStepsOnce()
{
    QFETCH(Qt::Key, key);
    QFETCH(int, pressedBefore);
    QFETCH(QString, expected);
    MainWindow *window = openWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QPushButton *button = window->view()->stepButton();
    for (int p = 0; p < pressedBefore; ++p)
        button->click();
    QCOMPARE(QApplication::focusWidget(), button);

    // Held for 2.5 s: the server sends each repeat as a release and a press
    // with one time stamp, neither marked as a repeat.
    ulong time = 100000;
    sendKey(button, QEvent::KeyPress, key, time);
    time += 500;
    for (int repeat = 0; repeat < 60; ++repeat, time += 33) {
        sendKey(button, QEvent::KeyRelease, key, time);
        sendKey(button, QEvent::KeyPress, key, time);
    }
    sendKey(button, QEvent::KeyRelease, key, time + 20);
    QApplication::processEvents();
    QCOMPARE(qobject_cast<QLabel *>(window->view()->control(QStringLiteral("lblprayerid")))->text(), expected);

    // The next stroke of the same key is a step again.
    sendKey(button, QEvent::KeyPress, key, time + 400);
    sendKey(button, QEvent::KeyRelease, key, time + 480);
    QApplication::processEvents();
    QVERIFY(qobject_cast<QLabel *>(window->view()->control(QStringLiteral("lblprayerid")))->text() != expected);
}

void TestKeyboardAccess::enterElsewhereDoesNotStep()
{
    MainWindow *window = openWindow();
    QVERIFY(window);
    auto *prayerName = qobject_cast<QLabel *>(window->view()->control(QStringLiteral("lblprayerid")));
    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->view()->control(QStringLiteral("imgGuadalupe")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(prayerName->text(), QString());
    QCOMPARE(window->view()->stepButton()->text(), QStringLiteral("&Begin"));
}

void TestKeyboardAccess::menusByKeyboard_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<Qt::Key>("accessKey");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("afterDown");

    // Disabled items are passed over, on opening and on the way down.
    QTest::newRow("File") << "mnuFile" << Qt::Key_F << "mnuIntentions" << "mnuJournal";
    QTest::newRow("Modules") << "mnumod" << Qt::Key_M << "mnuopen" << "mnuBible";
    QTest::newRow("Window") << "mnuWindow" << Qt::Key_W << "mnuSmall" << "mnuZoomIn";
    QTest::newRow("Options") << "mnuoptions" << Qt::Key_O << "mnulanguage" << "mnudec";
    QTest::newRow("Help") << "mnuHelp" << Qt::Key_H << "mnuInstructions" << "mnuAbout";
}

void TestKeyboardAccess::menusByKeyboard()
{
    QFETCH(QString, menu);
    QFETCH(Qt::Key, accessKey);
    QFETCH(QString, first);
    QFETCH(QString, afterDown);

    MainWindow *window = openWindow();
    QVERIFY(window);
    QTest::keyClick(window, accessKey, Qt::AltModifier);
    QMenu *popup = nullptr;
    QTRY_VERIFY((popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QCOMPARE(popup->objectName(), menu);
    QVERIFY(popup->activeAction());
    QCOMPARE(popup->activeAction()->objectName(), first);
    QTest::keyClick(popup, Qt::Key_Down);
    QCOMPARE(popup->activeAction()->objectName(), afterDown);
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void TestKeyboardAccess::subMenuAndCommandByKeyboard()
{
    MainWindow *window = openWindow();
    QVERIFY(window);

    // Options, Prayer Language, then the first language not already chosen.
    QTest::keyClick(window, Qt::Key_O, Qt::AltModifier);
    QMenu *options = nullptr;
    QTRY_VERIFY((options = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QTest::keyClick(options, Qt::Key_Right);
    QMenu *language = nullptr;
    QTRY_VERIFY((language = qobject_cast<QMenu *>(QApplication::activePopupWidget())) && language != options);
    QCOMPARE(language->objectName(), QStringLiteral("mnulanguage"));
    QVERIFY(language->activeAction());
    QCOMPARE(language->activeAction()->objectName(), QStringLiteral("mnuLatin"));
    QTest::keyClick(language, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(!window->menuItem(QStringLiteral("mnuLatin"))->isEnabled());
    QVERIFY(window->menuItem(QStringLiteral("mnuEnglish"))->isEnabled());

    // The focus comes back to the step button, so the prayers go on.
    QCOMPARE(QApplication::focusWidget(), window->view()->stepButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(qobject_cast<QLabel *>(window->view()->control(QStringLiteral("lblprayer")))->text(),
             Catalogue::prayerText(PrayerLanguage::Latin, PrayerSlot::SignOfCross));
}

void TestKeyboardAccess::desktopKeys_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("F1 opens Help") << QKeySequence(Qt::Key_F1) << "help";
    QTest::newRow("Ctrl+Q ends the program") << QKeySequence(Qt::CTRL | Qt::Key_Q) << "exit";
    QTest::newRow("Ctrl+P prints the current prayer") << QKeySequence(Qt::CTRL | Qt::Key_P) << "print";
}

// Pressed where the focus is during a rosary: on the step button.
void TestKeyboardAccess::desktopKeys()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, outcome);

    m_printers.printer = QStringLiteral("Office");
    MainWindow *window = openWindow();
    QVERIFY(window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto helpOpened = std::make_shared<bool>(false);
    whenModalOpens(QStringLiteral("Help"), [helpOpened](QWidget *help) {
        *helpOpened = true;
        help->close();
    });

    QTest::keySequence(QApplication::focusWidget(), keys);

    QTRY_COMPARE(*helpOpened, outcome == QLatin1String("help"));
    cancelModalWatches();
    QCOMPARE(m_exits, outcome == QLatin1String("exit") ? 1 : 0);
    QCOMPARE(m_printers.submitted.size(), outcome == QLatin1String("print") ? 1 : 0);
    QCOMPARE(window->view()->stepButton()->text(), QStringLiteral("&Amen"));
}

// A key given to two items would run neither (Qt calls it ambiguous).
void TestKeyboardAccess::noTwoItemsShareAKey()
{
    MainWindow *window = openWindow();
    QVERIFY(window);
    QHash<QKeySequence, QString> owners;
    for (const QAction *item : window->findChildren<QAction *>()) {
        for (const QKeySequence &keys : item->shortcuts()) {
            QVERIFY2(!owners.contains(keys), qPrintable(QStringLiteral("%1: %2 and %3")
                                                             .arg(keys.toString(), owners.value(keys), item->objectName())));
            owners.insert(keys, item->objectName());
        }
    }
    for (const char *keys : {"F1", "Ctrl+Q", "Ctrl+P", "Ctrl+E", "Ctrl+S", "Backspace", "Ctrl++", "Ctrl+=", "Ctrl+-", "Ctrl+0"})
        QVERIFY2(owners.contains(QKeySequence(QString::fromLatin1(keys))), keys);
}

void TestKeyboardAccess::picturesAreNamed_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("start picture") << "imgGuadalupe" << "A picture of Mary";
    QTest::newRow("first joyful") << "imgAnnunciation" << "The Annunciation";
    QTest::newRow("last sorrowful") << "imgCrucifixion" << "The Crucifixion";
    QTest::newRow("last glorious") << "imgCoronation" << "The Coronation of Mary";
    QTest::newRow("first luminous") << "imgBaptism" << "The Baptism of Jesus";
    QTest::newRow("expanded view") << "Image1" << "Expanded view";
    QTest::newRow("small view") << "Image2" << "Small view";
}

void TestKeyboardAccess::picturesAreNamed()
{
    QFETCH(QString, control);
    QFETCH(QString, name);

    const auto owned = makeMainWindow(m_printers, m_dir.path());
    MainWindow &window = *owned;
    QWidget *picture = window.view()->control(control);
    QVERIFY(picture);
    QCOMPARE(accessible(picture)->text(QAccessible::Name), name);
}

void TestKeyboardAccess::viewIconsAreButtons()
{
    MainWindow *window = openWindow();
    QVERIFY(window);
    QAccessibleInterface *small = accessible(window->view()->smallIcon());
    QAccessibleInterface *expanded = accessible(window->view()->expandedIcon());
    for (QAccessibleInterface *icon : {small, expanded}) {
        QCOMPARE(icon->role(), QAccessible::Button);
        QVERIFY(!icon->text(QAccessible::Description).isEmpty());
        QVERIFY(icon->actionInterface());
        QCOMPARE(icon->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    }
    // The start picture is a picture, not a command.
    QVERIFY(accessible(window->view()->control(QStringLiteral("imgGuadalupe")))->role() != QAccessible::Button);

    small->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!window->menuItem(QStringLiteral("mnuSmall"))->isEnabled());
    QVERIFY(window->menuItem(QStringLiteral("mnuExpanded"))->isEnabled());
    QVERIFY(!window->view()->control(QStringLiteral("lblExtra"))->isVisible());
    expanded->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(window->menuItem(QStringLiteral("mnuSmall"))->isEnabled());
    QVERIFY(window->view()->control(QStringLiteral("lblExtra"))->isVisible());
}

void TestKeyboardAccess::trackersDescribeThePlace()
{
    MainWindow *window = openWindow();
    QVERIFY(window);
    RecitationView *view = window->view();
    QWidget *decades = view->control(QStringLiteral("Shape1"));
    QPushButton *button = view->stepButton();
    auto description = [](QWidget *w) { return accessible(w)->text(QAccessible::Description); };

    QCOMPARE(accessible(view->beadTracker())->text(QAccessible::Name), QStringLiteral("Bead tracker"));
    QCOMPARE(accessible(decades)->text(QAccessible::Name), QStringLiteral("Decade tracker"));
    QCOMPARE(description(view->beadTracker()), QStringLiteral("Not started"));
    QCOMPARE(description(decades), QStringLiteral("Introduction"));
    QCOMPARE(description(button), QStringLiteral("Begins the rosary"));

    struct Stop { int presses; const char *place; const char *decade; const char *told; };
    const Stop stops[] = {
        {1, "Introduction, Sign of the Cross", "Introduction", "Sign of the Cross, Introduction, Sign of the Cross"},
        {4, "Introduction, Hail Mary 1 of 3", "Introduction", "Hail Mary, Introduction, Hail Mary 1 of 3"},
        {7, "Introduction, Glory Be", "Introduction", "Glory Be, Introduction, Glory Be"},
        {25, "Decade 2, Hail Mary 4 of 10", "Decade 2 of 5", "Hail Mary, Decade 2, Hail Mary 4 of 10"},
        {72, "Decade 5, Fatima Prayer", "Decade 5 of 5", "Fatima Prayer, Decade 5, Fatima Prayer"},
        {74, "Closing, Sign of the Cross", "Closing",
         "Sign of the Cross, Closing, Sign of the Cross. The next press ends the rosary and closes Beadmere"},
    };
    int pressed = 0;
    for (const Stop &stop : stops) {
        while (pressed < stop.presses) {
            button->click();
            ++pressed;
        }
        QCOMPARE(description(view->beadTracker()), QString::fromUtf8(stop.place));
        QCOMPARE(description(decades), QString::fromUtf8(stop.decade));
        // The step button, which keeps the focus, tells the new prayer.
        QCOMPARE(description(button), QString::fromUtf8(stop.told));
    }

    QCOMPARE(m_exits, 0);
}

void TestKeyboardAccess::onlyWhatIsSeenIsExposed_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    const QString mary = entry(QAccessible::Graphic, QStringLiteral("A picture of Mary"));
    const QString annunciation = entry(QAccessible::Graphic, QStringLiteral("The Annunciation"));
    const QString visitation = entry(QAccessible::Graphic, QStringLiteral("The Visitation"));
    const QString decades = entry(QAccessible::Grouping, QStringLiteral("Decade tracker"));
    QTest::newRow("at start") << 0 << "" << QStringList{mary, decades} << QStringList{annunciation};
    QTest::newRow("first mystery") << 8 << "" << QStringList{annunciation, decades} << QStringList{mary, visitation};
    QTest::newRow("second mystery") << 21 << "" << QStringList{visitation} << QStringList{annunciation};
    QTest::newRow("small view: no pictures") << 8 << "mnuSmall" << QStringList{decades} << QStringList{annunciation};
    QTest::newRow("decade tracker covered") << 8 << "mnuInactive" << QStringList{annunciation}
                                            << QStringList{decades};
}

void TestKeyboardAccess::onlyWhatIsSeenIsExposed()
{
    QFETCH(int, presses);
    QFETCH(QString, command);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    MainWindow *window = openWindow();
    QVERIFY(window);
    for (int i = 0; i < presses; ++i)
        window->view()->stepButton()->click();
    if (!command.isEmpty())
        window->menuItem(command)->trigger();

    const QStringList found = exposedBy(window->view());
    for (const QString &wanted : present)
        QVERIFY2(found.contains(wanted), qPrintable(wanted + QStringLiteral(" missing from ") + found.join(QLatin1Char('|'))));
    for (const QString &unwanted : absent)
        QVERIFY2(!found.contains(unwanted), qPrintable(unwanted));
    // One object per tracker; no border label, no single bead, line or cover.
    QVERIFY2(found.filter(QStringLiteral(" Bead tracker")).size() == 1, qPrintable(found.join(QLatin1Char('|'))));
    QVERIFY(found.filter(QStringLiteral(" Decade tracker")).size() <= 1);
    for (const QString &each : found) {
        const QString name = each.section(QLatin1Char(' '), 1);
        QVERIFY2(name != QLatin1String("Label2"), qPrintable(each));
    }
    for (const char *hidden : {"Label2", "lblblock", "block2", "shp0", "shp1", "shpa1", "dec1", "dec0", "Line10",
                               "Line1_0"}) {
        QAccessibleInterface *node = accessible(window->view()->control(QLatin1String(hidden)));
        QVERIFY2(accessible(window->view())->indexOfChild(node) < 0, hidden);
    }
}

void TestKeyboardAccess::eachPressIsTold()
{
    // A changed description is what Qt sends on to screen readers (the
    // AT-SPI test hears it arrive): every press must change it.
    MainWindow *window = openWindow();
    QVERIFY(window);
    QPushButton *button = window->view()->stepButton();
    QString before = accessible(button)->text(QAccessible::Description);
    for (int press = 1; press <= 74; ++press) {
        button->click();
        const QString now = accessible(button)->text(QAccessible::Description);
        QVERIFY2(now != before && !now.isEmpty(), qPrintable(QStringLiteral("press %1: %2").arg(press).arg(now)));
        before = now;
    }
}

QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboardaccess.moc"
