// SPDX-License-Identifier: GPL-3.0-or-later
#include "designgeometry.h"
#include "chooser/clock.h"
#include "chooser/titlebox.h"
#include "settings/preferences.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include <optional>

namespace {

bool storeLuminous(bool included)
{
    Preferences::setLuminousIncluded(included);
    return included;
}

// A chooser started on a given date, with or without the Luminous Mysteries
// as if saved by an earlier run, shown and active like the real first window.
struct Chooser
{
    explicit Chooser(QDate date, bool withLuminous = false)
        : luminous(storeLuminous(withLuminous))
        , clock(date)
        , box(clock)
    {
        QObject::connect(&box, &TitleBox::exitRequested, &box, [this] { ++exits; });
    }

    bool open()
    {
        box.show();
        return QTest::qWaitForWindowActive(&box);
    }

    template<typename T = QWidget>
    T *get(const QString &name) const
    {
        T *widget = box.findChild<T *>(name);
        if (!widget)
            qFatal("the chooser has no %s", qPrintable(name));
        return widget;
    }

    bool luminous;
    FixedClock clock;
    TitleBox box;
    // How often the chooser asked for the program to end.
    int exits = 0;
};

const QStringList DayOptions = {"Option3", "Option4", "Option1", "Option8", "Option2"};
const QStringList SeasonOptions = {"Option5", "Option6", "Option7"};

// An option only takes clicks on its indicator and caption, not on the empty
// rest of its rectangle.
void click(QWidget *control)
{
    QPoint at = control->rect().center();
    if (auto *option = qobject_cast<QRadioButton *>(control)) {
        QStyleOptionButton style;
        style.initFrom(option);
        at = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option).center();
    }
    QTest::mouseClick(control, Qt::LeftButton, {}, at);
}

QString caption(const QWidget *widget)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    return {};
}

// The room a check box or an option leaves its caption.
QRect captionRoom(QAbstractButton *button)
{
    QStyleOptionButton style;
    style.initFrom(button);
    style.text = button->text();
    const bool check = qobject_cast<QCheckBox *>(button);
    return button->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                           &style, button);
}

// Everything of the days and seasons a user sees or can change: each frame
// and option, checked, enabled, where, and its caption; and Okay.
QStringList dayControls(const Chooser &c)
{
    QStringList seen;
    for (const QString &name : QStringList{"Frame1", "Frame2"} + DayOptions + SeasonOptions) {
        QWidget *control = c.get(name);
        const auto *option = qobject_cast<QAbstractButton *>(control);
        seen << QStringLiteral("%1 %2 %3 %4 %5 %6 '%7'")
                    .arg(name, option && option->isChecked() ? "checked" : "-",
                         control->isEnabled() ? "enabled" : "disabled", control->isVisible() ? "shown" : "hidden")
                    .arg(control->x())
                    .arg(control->width())
                    .arg(caption(control));
    }
    seen << QStringLiteral("Okay %1").arg(c.get("Command1")->isEnabled());
    for (const char *label : {"Label1", "Label2"})
        seen << QStringLiteral("%1 %2 %3").arg(label, caption(c.get(label))).arg(c.get(label)->isEnabled());
    return seen;
}

} // namespace

class TestTitleBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void window();
    void controls_data();
    void controls();
    void tabOrder();
    void loadsToday_data();
    void loadsToday();
    void choices_data();
    void choices();
    void okayHandsOverToMainWindow();
    void choosingADevotion_data();
    void choosingADevotion();
    void dayRuleFollowsTheDevotion_data();
    void dayRuleFollowsTheDevotion();
    void cleanup();
    void includingLuminous_data();
    void includingLuminous();
    void screenReadersFindTheShownDays_data();
    void screenReadersFindTheShownDays();
    void todaysSeason_data();
    void todaysSeason();
    void keyboard_data();
    void keyboard();
    void keysWalkTheGroups_data();
    void keysWalkTheGroups();
    void endingAndClosing_data();
    void endingAndClosing();
    void atTheSavedZoom_data();
    void atTheSavedZoom();

private:
};

void TestTitleBox::initTestCase()
{
    // The main window is absent here; closing the chooser must not stop the test's event loops.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestTitleBox::window()
{
    Chooser c(QDate(2024, 6, 3));
    QCOMPARE(c.box.objectName(), QStringLiteral("titlebox"));
    QCOMPARE(c.box.windowTitle(), QStringLiteral("Beadmere     Version 3.02"));
    QCOMPARE(c.box.pos(), QPoint(3975 / 15, 2400 / 15));
    // The layout's height, one row for the Luminous check box and one for
    // the devotion.
    QCOMPARE(c.box.minimumSize(), QSize(4515 / 15, 4815 / 15));
    QCOMPARE(c.box.maximumSize(), QSize(4515 / 15, 4815 / 15));

    const Qt::WindowFlags flags = c.box.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(flags & Qt::WindowCloseButtonHint);

    QVERIFY(c.box.property("Tag").isValid());
    QVERIFY(c.box.property("Tag").toString().isEmpty());
}

void TestTitleBox::controls_data()
{
    QTest::addColumn<bool>("luminous");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    const auto row = [](bool luminous, const char *name, const char *parent, QRect geometry, const char *text) {
        QTest::addRow("%s%s", name, luminous ? " with Luminous" : "") << luminous << name << parent << geometry << text;
    };
    row(false, "Image1", "titlebox", twips(45, 45, 3390, 2070), "");
    row(false, "Command1", "titlebox", twips(3495, 60, 975, 375), "O&kay");
    row(false, "Command2", "titlebox", twips(3495, 525, 975, 375), "E&xit");
    row(false, "Label3", "titlebox", twips(3555, 1110, 795, 675), "");
    row(false, "Image2", "titlebox", twips(3720, 1215, 480, 480), "");
    row(false, "Label1", "titlebox", twips(2505, 2160, 2085, 240), "Today's Mysteries:");
    row(false, "Label2", "titlebox", twips(2505, 2385, 2070, 270), "Joyful");
    row(false, "Frame1", "titlebox", twips(30, 2160, 2415, 1830), "Please Choose Day");
    row(false, "Option3", "Frame1", twips(135, 240, 1815, 375), "Monday or Thursday");
    row(false, "Option4", "Frame1", twips(135, 600, 2055, 375), "Tuesday or Friday");
    row(false, "Option1", "Frame1", twips(135, 960, 2055, 375), "Wednesday or Saturday");
    row(false, "Option2", "Frame1", twips(135, 1320, 2055, 375), "Sunday");
    row(false, "Frame2", "titlebox", twips(2520, 2625, 1965, 1365), "Liturgical Season");
    row(false, "Option5", "Frame2", twips(120, 240, 1455, 375), "Advent to Lent");
    row(false, "Option6", "Frame2", twips(120, 600, 855, 375), "Lent");
    row(false, "Option7", "Frame2", twips(120, 960, 1575, 375), "Easter to Advent");
    row(false, "chkLuminous", "titlebox", twips(45, 4035, 3390, 375), "Include the &Luminous Mysteries");
    row(false, "cmdIntentions", "titlebox", twips(3495, 4020, 975, 375), "&Intentions…");
    // Included, the days take one more row and everything below moves down by it.
    row(true, "Frame1", "titlebox", twips(30, 2160, 2415, 2190), "Please Choose Day");
    row(true, "Option3", "Frame1", twips(135, 240, 1815, 375), "Monday or Saturday");
    row(true, "Option4", "Frame1", twips(135, 600, 2055, 375), "Tuesday or Friday");
    row(true, "Option1", "Frame1", twips(135, 960, 2055, 375), "Wednesday");
    row(true, "Option8", "Frame1", twips(135, 1320, 2055, 375), "Thursday");
    row(true, "Option2", "Frame1", twips(135, 1680, 2055, 375), "Sunday");
    row(true, "Frame2", "titlebox", twips(2520, 2625, 1965, 1365), "Liturgical Season");
    row(true, "chkLuminous", "titlebox", twips(45, 4395, 3390, 375), "Include the &Luminous Mysteries");
    row(true, "cmdIntentions", "titlebox", twips(3495, 4380, 975, 375), "&Intentions…");
}

void TestTitleBox::controls()
{
    QFETCH(bool, luminous);
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    // A Monday, for Label2's word.
    Chooser c(QDate(2024, 6, 3), luminous);
    QWidget *control = c.get(name);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(caption(control), text);
    // The window is as tall as its controls need.
    QVERIFY(control->mapTo(&c.box, control->rect().bottomLeft()).y() < c.box.height());

    // The controls cannot grow, so a caption wider than its room would be cut off.
    if (auto *button = qobject_cast<QAbstractButton *>(control); button && !qobject_cast<QPushButton *>(control)) {
        QVERIFY(button->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&')))
                <= captionRoom(button).width());
    } else if (qobject_cast<QLabel *>(control)) {
        QVERIFY(control->fontMetrics().horizontalAdvance(text) <= control->width());
    }
}

void TestTitleBox::tabOrder()
{
    const QStringList expected = {"Command1", "Command2", "Frame1",  "Option1",     "Option2", "Option3",
                                  "Option4",  "Option8",  "Frame2",  "Option5",     "Option6", "Option7",
                                  "chkLuminous", "cmdIntentions", "cboDevotion", "Label1", "Label2", "Label3"};
    Chooser c(QDate(2024, 6, 3));
    QStringList chain;
    for (QWidget *w = c.box.nextInFocusChain(); w != &c.box; w = w->nextInFocusChain()) {
        if (expected.contains(w->objectName()))
            chain << w->objectName();
    }
    QCOMPARE(chain, expected);
}

void TestTitleBox::loadsToday_data()
{
    QTest::addColumn<bool>("luminous");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("okay");
    QTest::addColumn<QString>("focus");

    const QDate sunday(2023, 12, 31), monday(2024, 1, 1), tuesday(2024, 2, 27), wednesday(2024, 2, 28),
        thursday(2024, 2, 29), friday(2025, 3, 7), saturday(2024, 6, 8);
    QTest::newRow("Sunday") << false << sunday << "Option2" << "Choose Season" << false << "Command2";
    QTest::newRow("Monday") << false << monday << "Option3" << "Joyful" << true << "Command1";
    QTest::newRow("Tuesday") << false << tuesday << "Option4" << "Sorrowful" << true << "Command1";
    QTest::newRow("Wednesday") << false << wednesday << "Option1" << "Glorious" << true << "Command1";
    QTest::newRow("Thursday") << false << thursday << "Option3" << "Joyful" << true << "Command1";
    QTest::newRow("Friday") << false << friday << "Option4" << "Sorrowful" << true << "Command1";
    QTest::newRow("Saturday") << false << saturday << "Option1" << "Glorious" << true << "Command1";
    // The custom of the four sets.
    QTest::newRow("Luminous, Sunday") << true << sunday << "Option2" << "Choose Season" << false << "Command2";
    QTest::newRow("Luminous, Monday") << true << monday << "Option3" << "Joyful" << true << "Command1";
    QTest::newRow("Luminous, Tuesday") << true << tuesday << "Option4" << "Sorrowful" << true << "Command1";
    QTest::newRow("Luminous, Wednesday") << true << wednesday << "Option1" << "Glorious" << true << "Command1";
    QTest::newRow("Luminous, Thursday") << true << thursday << "Option8" << "Luminous" << true << "Command1";
    QTest::newRow("Luminous, Friday") << true << friday << "Option4" << "Sorrowful" << true << "Command1";
    QTest::newRow("Luminous, Saturday") << true << saturday << "Option3" << "Joyful" << true << "Command1";
}

void TestTitleBox::loadsToday()
{
    QFETCH(bool, luminous);
    QFETCH(QDate, today);
    QFETCH(QString, selected);
    QFETCH(QString, word);
    QFETCH(bool, okay);
    QFETCH(QString, focus);

    Chooser c(today, luminous);
    QVERIFY(c.open());

    QCOMPARE(c.get<QCheckBox>("chkLuminous")->isChecked(), luminous);
    QCOMPARE(c.get("Option8")->isVisible(), luminous);
    for (const QString &day : DayOptions)
        QCOMPARE(c.get<QRadioButton>(day)->isChecked(), day == selected);
    auto *label2 = c.get<QLabel>("Label2");
    QCOMPARE(label2->text(), word);
    QVERIFY(label2->font().bold());
    QVERIFY(label2->fontMetrics().horizontalAdvance(word) <= label2->width());
    QCOMPARE(c.get("Command1")->isEnabled(), okay);

    const bool sunday = selected == "Option2";
    QCOMPARE(c.get("Frame2")->isEnabled(), sunday);
    for (const QString &season : SeasonOptions) {
        QCOMPARE(c.get(season)->isEnabled(), sunday);
        QVERIFY(!c.get<QRadioButton>(season)->isChecked());
    }

    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QVERIFY(c.box.tag().isEmpty());
}

void TestTitleBox::choices_data()
{
    QTest::addColumn<bool>("luminous");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("seasons");
    QTest::addColumn<QString>("season");
    // Empty where Okay stays disabled.
    QTest::addColumn<QString>("tag");

    const QDate sunday(2024, 6, 2);
    const QDate monday(2024, 6, 3);
    const QDate wednesday(2024, 6, 5);
    const QDate friday(2024, 6, 7);

    QTest::newRow("weekday as loaded, joyful") << false << monday << QStringList{} << "Joyful" << false << "" << "joyful";
    QTest::newRow("weekday as loaded, sorrowful") << false << friday << QStringList{} << "Sorrowful" << false << "" << "sorrowful";
    QTest::newRow("weekday as loaded, glorious") << false << wednesday << QStringList{} << "Glorious" << false << "" << "glorious";
    QTest::newRow("other weekday by hand")
        << false << monday << QStringList{"Option1"} << "Glorious" << false << "" << "glorious";
    QTest::newRow("weekday, then another")
        << false << wednesday << QStringList{"Option3", "Option4"} << "Sorrowful" << false << "" << "sorrowful";
    QTest::newRow("Sunday without season") << false << sunday << QStringList{} << "Choose Season" << true << "" << "";
    QTest::newRow("Sunday, Advent to Lent")
        << false << sunday << QStringList{"Option5"} << "Joyful" << true << "Option5" << "joyful";
    QTest::newRow("Sunday, Lent") << false << sunday << QStringList{"Option6"} << "Sorrowful" << true << "Option6" << "sorrowful";
    QTest::newRow("Sunday, Easter to Advent")
        << false << sunday << QStringList{"Option7"} << "Glorious" << true << "Option7" << "glorious";
    QTest::newRow("Sunday, one season, then another")
        << false << sunday << QStringList{"Option5", "Option7"} << "Glorious" << true << "Option7" << "glorious";
    QTest::newRow("Sunday chosen on a weekday")
        << false << monday << QStringList{"Option2"} << "Choose Season" << true << "" << "";
    QTest::newRow("Sunday chosen on a weekday, then a season")
        << false << wednesday << QStringList{"Option2", "Option6"} << "Sorrowful" << true << "Option6" << "sorrowful";
    QTest::newRow("Sunday and Lent, then Monday or Thursday")
        << false << sunday << QStringList{"Option6", "Option3"} << "Joyful" << false << "Option6" << "joyful";
    QTest::newRow("Sunday and Easter, then Wednesday or Saturday")
        << false << sunday << QStringList{"Option7", "Option1"} << "Glorious" << false << "Option7" << "glorious";
    QTest::newRow("Sunday again after a season")
        << false << sunday << QStringList{"Option5", "Option4", "Option2"} << "Choose Season" << true << "Option5" << "joyful";
    QTest::newRow("seasons ignore clicks on a weekday")
        << false << friday << QStringList{"Option5"} << "Sorrowful" << false << "" << "sorrowful";
    const QDate thursday(2024, 6, 6);
    const QDate saturday(2024, 6, 8);
    QTest::newRow("Luminous, Thursday as loaded")
        << true << thursday << QStringList{} << "Luminous" << false << "" << "luminous";
    QTest::newRow("Luminous, Saturday as loaded") << true << saturday << QStringList{} << "Joyful" << false << ""
                                                  << "joyful";
    QTest::newRow("Luminous by hand on a Monday")
        << true << monday << QStringList{"Option8"} << "Luminous" << false << "" << "luminous";
    QTest::newRow("Luminous, then Wednesday")
        << true << thursday << QStringList{"Option1"} << "Glorious" << false << "" << "glorious";
    QTest::newRow("Luminous, Sunday and a season")
        << true << sunday << QStringList{"Option6"} << "Sorrowful" << true << "Option6" << "sorrowful";
}

void TestTitleBox::choices()
{
    QFETCH(bool, luminous);
    QFETCH(QDate, today);
    QFETCH(QStringList, clicks);
    QFETCH(QString, word);
    QFETCH(bool, seasons);
    QFETCH(QString, season);
    QFETCH(QString, tag);

    Chooser c(today, luminous);
    QVERIFY(c.open());
    for (const QString &option : clicks)
        click(c.get(option));

    QCOMPARE(c.get<QLabel>("Label2")->text(), word);
    QCOMPARE(c.get("Frame2")->isEnabled(), seasons);
    for (const QString &option : SeasonOptions) {
        QCOMPARE(c.get(option)->isEnabled(), seasons);
        QCOMPARE(c.get<QRadioButton>(option)->isChecked(), option == season);
    }

    auto *okay = c.get<QPushButton>("Command1");
    QCOMPARE(okay->isEnabled(), !tag.isEmpty());
    QSignalSpy pressed(&c.box, &TitleBox::okayPressed);
    click(okay);
    QCOMPARE(pressed.count(), tag.isEmpty() ? 0 : 1);
    QCOMPARE(c.box.tag(), tag);
    QCOMPARE(c.exits, 0);
}

void TestTitleBox::okayHandsOverToMainWindow()
{
    Chooser c(QDate(2024, 6, 4));
    QVERIFY(c.open());

    // What the main window's start does: read the tag, then close the chooser.
    QString seen;
    QObject::connect(&c.box, &TitleBox::okayPressed, &c.box, [&c, &seen] {
        seen = c.box.tag();
        c.box.closeChooser();
    });
    click(c.get("Command1"));

    QCOMPARE(seen, QStringLiteral("sorrowful"));
    QVERIFY(!c.box.isVisible());
    QCOMPARE(c.exits, 0);
}

void TestTitleBox::cleanup()
{
    Preferences::setDevotion(Devotion::Rosary);
}

void TestTitleBox::choosingADevotion_data()
{
    QTest::addColumn<bool>("luminous");
    QTest::addColumn<int>("item");
    QTest::addColumn<DevotionChoice>("choice");

    // On a Sunday with no season chosen: only the rosary waits for one.
    QTest::newRow("the rosary") << false << 0 << DevotionChoice{};
    QTest::newRow("all the mysteries")
        << false << 1 << DevotionChoice{Devotion::AllMysteries, MysterySet::None, false};
    QTest::newRow("all the mysteries, with the Luminous")
        << true << 1 << DevotionChoice{Devotion::AllMysteries, MysterySet::None, true};
    QTest::newRow("the chaplet") << false << 2 << DevotionChoice{Devotion::Chaplet};
}

void TestTitleBox::choosingADevotion()
{
    QFETCH(bool, luminous);
    QFETCH(int, item);
    QFETCH(DevotionChoice, choice);

    Chooser c(QDate(2024, 6, 2), luminous);
    QVERIFY(c.open());
    auto *devotions = c.get<QComboBox>("cboDevotion");
    QCOMPARE(devotions->currentIndex(), 0);
    QCOMPARE(devotions->currentText(), QStringLiteral("The Rosary"));
    QCOMPARE(c.get<QLabel>("lblPray")->buddy(), devotions);

    // Its access key reaches it, and the arrow keys choose.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), devotions);
    for (int i = 0; i < item; ++i)
        QTest::keyClick(devotions, Qt::Key_Down);
    QCOMPARE(devotions->currentIndex(), item);
    QCOMPARE(c.get("Command1")->isEnabled(), item != 0);
    QCOMPARE(Preferences::devotion(), choice.devotion);

    if (item != 0) {
        click(c.get("Command1"));
        QCOMPARE(c.box.choice(), choice);
    }
    // The next start finds it as it was left.
    Chooser again(QDate(2024, 6, 2), luminous);
    QCOMPARE(again.get<QComboBox>("cboDevotion")->currentIndex(), item);
}

void TestTitleBox::dayRuleFollowsTheDevotion_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("luminous");
    // Clicked, in order, while the rosary is chosen.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("item");
    // The devotion was saved by the run before, so the chooser opens with it.
    QTest::addColumn<bool>("saved");

    const QDate sunday(2024, 6, 2);
    const QDate monday(2024, 6, 3);
    QTest::newRow("weekday, the chaplet") << monday << false << QStringList() << 2 << false;
    QTest::newRow("weekday, all the mysteries with the Luminous") << monday << true << QStringList() << 1 << false;
    QTest::newRow("Sunday, no season yet") << sunday << false << QStringList() << 2 << false;
    QTest::newRow("Sunday, Lent chosen") << sunday << false << QStringList{"Option6"} << 1 << false;
    QTest::newRow("weekday turned Sunday, Easter chosen")
        << monday << true << QStringList{"Option2", "Option7"} << 2 << false;
    QTest::newRow("season chosen, then a weekday") << sunday << false << QStringList{"Option5", "Option4"} << 2 << false;
    QTest::newRow("saved chaplet, weekday") << monday << false << QStringList() << 2 << true;
    QTest::newRow("saved all the mysteries, Sunday") << sunday << true << QStringList() << 1 << true;
}

void TestTitleBox::dayRuleFollowsTheDevotion()
{
    QFETCH(QDate, today);
    QFETCH(bool, luminous);
    QFETCH(QStringList, clicks);
    QFETCH(int, item);
    QFETCH(bool, saved);

    // How the rosary leaves the days and seasons on this date.
    Chooser rosary(today, luminous);
    QVERIFY(rosary.open());
    for (const QString &name : std::as_const(clicks))
        click(rosary.get(name));
    const QStringList asTheRosaryLeftThem = dayControls(rosary);
    QWidget *focused = QApplication::focusWidget();
    const QImage looked = rosary.box.grab().toImage();

    std::optional<Chooser> reopened;
    if (saved) {
        Preferences::setDevotion(Devotions::all().at(item));
        reopened.emplace(today, luminous);
        QVERIFY(reopened->open());
    }
    Chooser &c = saved ? *reopened : rosary;
    auto *devotions = c.get<QComboBox>("cboDevotion");
    devotions->setCurrentIndex(item);

    // Nothing to choose, and the frames say why; the selection is kept.
    QCOMPARE(c.get<QGroupBox>("Frame1")->title(), QStringLiteral("Prayed on any day"));
    QCOMPARE(c.get<QGroupBox>("Frame2")->title(), QStringLiteral("In any season"));
    for (const QString &name : DayOptions + SeasonOptions + QStringList{"Label1", "Label2"})
        QVERIFY2(!c.get(name)->isEnabled(), qPrintable(name));
    QVERIFY(c.get("Command1")->isEnabled());
    const QStringList disabled = dayControls(c);
    for (qsizetype i = 0; i < disabled.size(); ++i) {
        if (disabled[i].startsWith(QLatin1String("Option")))
            QCOMPARE(disabled[i].section(u' ', 0, 1), asTheRosaryLeftThem[i].section(u' ', 0, 1));
    }

    // The rosary again: all as it was, the Sunday's seasons and Okay's wait
    // for one among it, and drawn as before.
    devotions->setCurrentIndex(0);
    QCOMPARE(dayControls(c), asTheRosaryLeftThem);
    if (!saved) {
        if (focused)
            focused->setFocus();
        QCOMPARE(c.box.grab().toImage(), looked);
    }

    // The keys pass over the disabled groups, from the buttons to Luminous.
    devotions->setCurrentIndex(item);
    c.get("Command2")->setFocus();
    QTest::keyClick(&c.box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c.get("chkLuminous"));
}

void TestTitleBox::keyboard_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("okays");
    QTest::addColumn<int>("exits");

    const QDate sunday(2024, 6, 2);
    const QDate monday(2024, 6, 3);
    const Qt::KeyboardModifiers none;

    QTest::newRow("Enter on Okay") << monday << "" << int(Qt::Key_Return) << none << 1 << 0;
    QTest::newRow("Enter on a day option") << monday << "Option3" << int(Qt::Key_Enter) << none << 1 << 0;
    QTest::newRow("Enter while Okay is disabled") << sunday << "Option2" << int(Qt::Key_Return) << none << 0 << 0;
    QTest::newRow("Alt+K") << monday << "Option4" << int(Qt::Key_K) << Qt::KeyboardModifiers(Qt::AltModifier) << 1 << 0;
    QTest::newRow("Alt+X") << monday << "" << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::AltModifier) << 0 << 1;
    QTest::newRow("Ctrl+Q") << sunday << "Option2" << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << 1;
    QTest::newRow("Escape") << monday << "" << int(Qt::Key_Escape) << none << 0 << 0;
    QTest::newRow("Escape on a Sunday") << sunday << "Option2" << int(Qt::Key_Escape) << none << 0 << 0;
}

void TestTitleBox::keyboard()
{
    QFETCH(QDate, today);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, okays);
    QFETCH(int, exits);

    Chooser c(today);
    QVERIFY(c.open());
    if (!focus.isEmpty()) {
        c.get(focus)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), c.get(focus));
    }

    QSignalSpy pressed(&c.box, &TitleBox::okayPressed);
    QSignalSpy finished(&c.box, &QDialog::finished);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    // Access keys press their button with a short animated click.
    QTRY_VERIFY(!c.get<QPushButton>("Command1")->isDown() && !c.get<QPushButton>("Command2")->isDown());

    QCOMPARE(pressed.count(), okays);
    QCOMPARE(c.exits, exits);
    QCOMPARE(finished.count(), 0);
    QVERIFY(c.box.isVisible());
}

void TestTitleBox::keysWalkTheGroups_data()
{
    QTest::addColumn<bool>("luminous");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("keys"); // t Tab, T Shift+Tab, d Down, u Up, r Right, l Left
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("okay");

    const QDate sunday(2024, 6, 2);
    const QDate monday(2024, 6, 3);
    const QDate wednesday(2024, 6, 5);
    // Tab enters a group at its selected option and leaves it at once.
    QTest::newRow("Tab to Exit") << false << monday << "t" << "Command2" << "Option3" << "Joyful" << true;
    QTest::newRow("Tab enters the days at Monday") << false << monday << "tt" << "Option3" << "Option3" << "Joyful" << true;
    QTest::newRow("Tab enters the days at Wednesday") << false << wednesday << "tt" << "Option1" << "Option1" << "Glorious"
                                                      << true;
    QTest::newRow("Tab leaves the days; seasons are off") << false << monday << "ttt" << "chkLuminous" << "Option3"
                                                          << "Joyful" << true;
    QTest::newRow("Tab to the intentions") << false << monday << "tttt" << "cmdIntentions" << "Option3" << "Joyful"
                                           << true;
    QTest::newRow("Tab to the devotion") << false << monday << "ttttt" << "cboDevotion" << "Option3" << "Joyful" << true;
    QTest::newRow("Tab round to Okay") << false << monday << "tttttt" << "Command1" << "Option3" << "Joyful" << true;
    QTest::newRow("Shift+Tab back into the days") << false << monday << "TTTT" << "Option3" << "Option3" << "Joyful" << true;
    QTest::newRow("Sunday: Exit, days, seasons") << false << sunday << "tt" << "Option5" << "Option2" << "Choose Season"
                                                 << false;
    QTest::newRow("Sunday: past Okay while it is off") << false << sunday << "tttttt" << "Command2" << "Option2"
                                                       << "Choose Season" << false;
    // Arrows move the selection, top to bottom and round, running each option's rule.
    QTest::newRow("Down from Monday") << false << monday << "ttd" << "Option4" << "Option4" << "Sorrowful" << true;
    QTest::newRow("Right from Monday") << false << monday << "ttr" << "Option4" << "Option4" << "Sorrowful" << true;
    QTest::newRow("Up from Monday to Sunday") << false << monday << "ttu" << "Option2" << "Option2" << "Choose Season" << false;
    QTest::newRow("Down from Sunday to Monday") << false << sunday << "td" << "Option3" << "Option3" << "Joyful" << true;
    QTest::newRow("Down the seasons") << false << sunday << "ttd" << "Option6" << "Option6" << "Sorrowful" << true;
    QTest::newRow("Up the seasons, round") << false << sunday << "ttl" << "Option7" << "Option7" << "Glorious" << true;
    QTest::newRow("A season, then back to the days") << false << sunday << "ttdTd" << "Option3" << "Option3" << "Joyful"
                                                     << true;
    // With the Luminous Mysteries Thursday sits between Wednesday and Sunday.
    QTest::newRow("Luminous: down from Wednesday") << true << wednesday << "ttd" << "Option8" << "Option8"
                                                   << "Luminous" << true;
    QTest::newRow("Luminous: up from Sunday") << true << sunday << "tu" << "Option8" << "Option8" << "Luminous"
                                              << true;
    QTest::newRow("Luminous: down from Thursday") << true << wednesday << "ttdd" << "Option2" << "Option2"
                                                  << "Choose Season" << false;
}

void TestTitleBox::keysWalkTheGroups()
{
    QFETCH(bool, luminous);
    QFETCH(QDate, today);
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    QFETCH(QString, selected);
    QFETCH(QString, word);
    QFETCH(bool, okay);

    Chooser c(today, luminous);
    QVERIFY(c.open());
    for (const QChar key : keys) {
        QWidget *at = QApplication::focusWidget();
        QVERIFY(at);
        switch (key.unicode()) {
        case 't': QTest::keyClick(at, Qt::Key_Tab); break;
        case 'T': QTest::keyClick(at, Qt::Key_Backtab, Qt::ShiftModifier); break;
        case 'd': QTest::keyClick(at, Qt::Key_Down); break;
        case 'u': QTest::keyClick(at, Qt::Key_Up); break;
        case 'r': QTest::keyClick(at, Qt::Key_Right); break;
        case 'l': QTest::keyClick(at, Qt::Key_Left); break;
        }
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QStringList checked;
    for (QRadioButton *option : c.box.findChildren<QRadioButton *>()) {
        if (option->isChecked())
            checked << option->objectName();
    }
    QVERIFY2(checked.contains(selected), qPrintable(checked.join(QLatin1Char(' '))));
    QCOMPARE(c.get<QLabel>("Label2")->text(), word);
    QCOMPARE(c.get<QPushButton>("Command1")->isEnabled(), okay);
    // The season group is on exactly while Sunday is chosen.
    QCOMPARE(c.get<QGroupBox>("Frame2")->isEnabled(), c.get<QRadioButton>("Option2")->isChecked());
}

void TestTitleBox::includingLuminous_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("how"); // "click" or "Alt+L"
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("word");

    const QDate thursday(2024, 6, 6), saturday(2024, 6, 8), sunday(2024, 6, 2);
    QTest::newRow("included on a Thursday") << false << thursday << "click" << "Option8" << "Luminous";
    QTest::newRow("included on a Saturday") << false << saturday << "Alt+L" << "Option3" << "Joyful";
    QTest::newRow("left out on a Thursday") << true << thursday << "click" << "Option3" << "Joyful";
    QTest::newRow("left out on a Saturday") << true << saturday << "Alt+L" << "Option1" << "Glorious";
    QTest::newRow("included on a Sunday") << false << sunday << "click" << "Option2" << "Choose Season";
}

void TestTitleBox::includingLuminous()
{
    QFETCH(bool, saved);
    QFETCH(QDate, today);
    QFETCH(QString, how);
    QFETCH(QString, selected);
    QFETCH(QString, word);

    Chooser c(today, saved);
    QVERIFY(c.open());
    // A choice made by hand before the box changes is replaced by the pre-selection.
    click(c.get("Option4"));
    if (how == "click")
        click(c.get("chkLuminous"));
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);

    const bool included = !saved;
    // An access key clicks with a short animation.
    QTRY_COMPARE(c.get<QCheckBox>("chkLuminous")->isChecked(), included);
    QCOMPARE(Preferences::luminousIncluded(), included);
    QCOMPARE(c.get("Option8")->isVisible(), included);
    QCOMPARE(c.box.height(), (included ? 5175 : 4815) / 15);
    for (const QString &day : DayOptions)
        QCOMPARE(c.get<QRadioButton>(day)->isChecked(), day == selected);
    // The rules ran with the selection: the word, Okay and the seasons follow it.
    QCOMPARE(c.get<QLabel>("Label2")->text(), word);
    QCOMPARE(c.get("Command1")->isEnabled(), selected != "Option2");
    QCOMPARE(c.get("Frame2")->isEnabled(), selected == "Option2");

    // The next start finds the box as it was left.
    Chooser again(today, Preferences::luminousIncluded());
    QCOMPARE(again.get<QCheckBox>("chkLuminous")->isChecked(), included);
}

void TestTitleBox::screenReadersFindTheShownDays_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("toggled");
    QTest::addColumn<QStringList>("days");

    const QStringList four = {"Option3", "Option4", "Option1", "Option2"};
    const QStringList five = {"Option3", "Option4", "Option1", "Option8", "Option2"};
    QTest::newRow("left out") << false << false << four;
    QTest::newRow("included") << true << false << five;
    QTest::newRow("ticked") << false << true << five;
    QTest::newRow("unticked") << true << true << four;
}

void TestTitleBox::screenReadersFindTheShownDays()
{
    QFETCH(bool, saved);
    QFETCH(bool, toggled);
    QFETCH(QStringList, days);

    Chooser c(QDate(2024, 6, 6), saved);
    QVERIFY(c.open());
    if (toggled)
        click(c.get("chkLuminous"));
    QTRY_COMPARE(c.get("Option8")->isVisible(), days.contains("Option8"));

    QAccessibleInterface *group = QAccessible::queryAccessibleInterface(c.get("Frame1"));
    QVERIFY(group);
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Please Choose Day"));
    QStringList exposed;
    for (int i = 0; i < group->childCount(); ++i) {
        QAccessibleInterface *option = group->child(i);
        QVERIFY(option);
        QCOMPARE(option->role(), QAccessible::RadioButton);
        QCOMPARE(group->indexOfChild(option), i);
        QCOMPARE(option->parent()->object(), c.get("Frame1"));
        exposed << option->object()->objectName();
    }
    exposed.sort();
    days.sort();
    QCOMPARE(exposed, days);
}

void TestTitleBox::todaysSeason_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("marked"); // empty: none

    QTest::newRow("Sunday in Advent") << QDate(2026, 12, 13) << "Option5";
    QTest::newRow("Sunday after Epiphany") << QDate(2027, 1, 17) << "Option5";
    QTest::newRow("first Sunday of Lent") << QDate(2026, 2, 22) << "Option6";
    QTest::newRow("Palm Sunday") << QDate(2026, 3, 29) << "Option6";
    QTest::newRow("Easter Sunday") << QDate(2026, 4, 5) << "Option7";
    QTest::newRow("last Sunday before Advent") << QDate(2026, 11, 22) << "Option7";
    QTest::newRow("first Sunday of Advent") << QDate(2026, 11, 29) << "Option5";
    QTest::newRow("a weekday in Lent") << QDate(2026, 3, 4) << "";
}

void TestTitleBox::todaysSeason()
{
    QFETCH(QDate, today);
    QFETCH(QString, marked);

    Chooser c(today);
    QVERIFY(c.open());
    for (const QString &name : SeasonOptions) {
        auto *option = c.get<QRadioButton>(name);
        const bool isMarked = name == marked;
        QCOMPARE(option->font().bold(), isMarked);
        QCOMPARE(option->accessibleDescription().isEmpty(), !isMarked);
        // Marked, not chosen: the season stays the user's choice.
        QVERIFY(!option->isChecked());
        // The bold caption still fits, inside the frame.
        QVERIFY(option->fontMetrics().horizontalAdvance(option->text()) <= captionRoom(option).width());
        QVERIFY(option->geometry().right() < c.get("Frame2")->width());
    }
    if (!marked.isEmpty())
        QVERIFY(!c.get("Command1")->isEnabled());
}

void TestTitleBox::endingAndClosing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("exits");
    QTest::addColumn<bool>("visible");

    QTest::newRow("Exit") << "Exit" << 1 << true;
    QTest::newRow("close box") << "close box" << 1 << true;
    QTest::newRow("closeChooser") << "closeChooser" << 0 << false;
}

void TestTitleBox::endingAndClosing()
{
    QFETCH(QString, how);
    QFETCH(int, exits);
    QFETCH(bool, visible);

    // On a Sunday Okay is disabled, so nothing but the action itself can end the chooser.
    Chooser c(QDate(2024, 6, 2));
    QVERIFY(c.open());
    QSignalSpy pressed(&c.box, &TitleBox::okayPressed);

    if (how == "Exit") {
        click(c.get("Command2"));
    } else if (how == "close box") {
        QCloseEvent event;
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(&c.box, &event);
    } else {
        c.box.closeChooser();
    }

    QCOMPARE(c.exits, exits);
    QCOMPARE(c.box.isVisible(), visible);
    QCOMPARE(pressed.count(), 0);
    QVERIFY(c.box.tag().isEmpty());
}

void TestTitleBox::atTheSavedZoom_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("125 %") << 125;
    QTest::newRow("175 %") << 175;
    QTest::newRow("200 %") << 200;
}

void TestTitleBox::atTheSavedZoom()
{
    QFETCH(int, percent);
    const auto scaled = [percent](const QRect &r) {
        const auto s = [percent](int v) { return qRound(v * percent / 100.0); };
        return QRect(s(r.x()), s(r.y()), s(r.width()), s(r.height()));
    };
    Preferences::setZoomPercent(percent);
    // A Sunday in Advent, the Luminous Mysteries included: the tallest
    // chooser, with a caption in bold.
    Chooser c(QDate(2026, 12, 13), true);
    QVERIFY(c.open());
    QCOMPARE(c.box.size(), scaled(twips(0, 0, 4515, 5175)).size());
    QCOMPARE(c.get("Image1")->geometry(), scaled(twips(45, 45, 3390, 2070)));
    // 11 pixels at 100 %.
    QCOMPARE(QFontInfo(c.get("Option3")->font()).pixelSize(), 11 * percent / 100);

    auto *advent = c.get<QRadioButton>("Option5");
    QVERIFY(advent->font().bold());
    QVERIFY(advent->fontMetrics().horizontalAdvance(advent->text()) <= captionRoom(advent).width());
    QVERIFY(advent->geometry().right() < c.get("Frame2")->width());

    // The row of the Luminous Mysteries goes at the zoom too.
    click(c.get("chkLuminous"));
    QTRY_VERIFY(!c.get<QCheckBox>("chkLuminous")->isChecked());
    QCOMPARE(c.box.size(), scaled(twips(0, 0, 4515, 4815)).size());
    QCOMPARE(c.get("Frame1")->geometry(), scaled(twips(30, 2160, 2415, 1830)));
    QCOMPARE(c.get("Option2")->geometry(), scaled(twips(135, 1320, 2055, 375)));
    QCOMPARE(c.get("cboDevotion")->geometry(), scaled(twips(990, 4410, 3480, 375)));
    QCOMPARE(c.get("chkLuminous")->geometry(), scaled(twips(45, 4035, 3390, 375)));
    Preferences::setZoomPercent(100);
}

QTEST_MAIN(TestTitleBox)
#include "tst_titlebox.moc"
