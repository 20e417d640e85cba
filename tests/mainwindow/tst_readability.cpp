// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the windows show, laid out in the real control that shows it,
// in its real font and width: nothing cut off, no caption broken in two, and
// the prayer's name clear of the trackers. Every caption of every window is
// measured in every language of the interface at every zoom step, bold where
// the program makes it bold.

#include "offscreenscreen.h"
#include "chooser/clock.h"
#include "chooser/titlebox.h"
#include "fakeprinters.h"
#include "mainwindowfixture.h"
#include "help/aboutbox.h"
#include "help/helpwindow.h"
#include "verses/ui/bibledialog.h"
#include "journal/ui/journalwindow.h"
#include "journal/ui/intentionsdialog.h"
#include "widgets/framebox.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/recitationview.h"
#include "widgets/uifonts.h"
#include "modulefixture.h"
#include "printing/printcommands.h"
#include "recitation/catalogue.h"
#include "verses/versemodule.h"
#include "settings/interfacelanguage.h"
#include "settings/preferences.h"
#include "widgets/verselabel.h"
#include "widgets/windowzoom.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QScopeGuard>
#include <QScrollBar>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <map>

namespace {

// The lines of a shipped module that a recitation shows, read as the
// program reads them.
QStringList shownVerses(const QString &name)
{
    // An asset that does not open gives an empty list, which versesFitTheVerseLabel rejects
    // through its count check rather than passing with nothing measured.
    VerseModule module;
    if (!module.openVerseModule(QStringLiteral(BEADMERE_SOURCE_DIR "/assets/") + name))
        return {};
    QStringList verses;
    for (int number = 1;; ++number) {
        const QString line = module.readNextVerse();
        if (line.isEmpty())
            break;
        // Title, source and the block headers are skipped.
        if (number > 2 && number != 70 && number != 138 && number != 206)
            verses << line;
    }
    // The verses come back in module order, without the skipped lines.
    return verses;
}

// How high a word-wrapping label needs to be for text at its own width.
int neededHeight(QLabel *label, const QString &text)
{
    // The caption is put back afterwards, so measuring leaves the shared window showing what it
    // showed; the height is asked for at the label's current width, so it follows whatever
    // geometry the window has given the label at that moment.
    const QString before = label->text();
    label->setText(text);
    const int height = label->heightForWidth(label->width());
    label->setText(before);
    return height;
}

// The room a check box or option button leaves for its caption.
int captionRoom(QAbstractButton *button)
{
    // The option is built from the button's own state and text, and the style then reports the
    // contents rectangle, which leaves out the indicator box; radio buttons ask for their own
    // sub-element, since their indicator is laid out apart from a check box's.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton *>(button);
    return button->style()
        ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button)
        .width();
}

} // namespace

// The tests that use label() measure the one main window opened in initTestCase; the caption,
// long-verse and menu-bar tests measure windows built by captionWindow per language and zoom, kept
// in m_zoomed until the test object goes.
class TestReadability : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void oneFaceResolvedEverywhere();
    void prayersFitTheirLabel_data();
    void prayersFitTheirLabel();
    void prayerNamesClearTheTrackers_data();
    void prayerNamesClearTheTrackers();
    void mysteryTitlesFitOneLine_data();
    void mysteryTitlesFitOneLine();
    void versesFitTheVerseLabel_data();
    void versesFitTheVerseLabel();
    void longVersesReadWhole_data();
    void longVersesReadWhole();
    void captionsStayOnOneLine_data();
    void captionsStayOnOneLine();
    void menuBarIsOneRow_data();
    void menuBarIsOneRow();

private:
    // The windows as they open at a zoom.
    struct Windows
    {
        std::unique_ptr<MainWindow> main;
        std::unique_ptr<TitleBox> chooser;
        std::unique_ptr<HelpWindow> help;
        std::unique_ptr<AboutBox> about;
        std::unique_ptr<IntentionsDialog> intentions;
        std::unique_ptr<BibleDialog> bible;
        // In the order of m_sundays; captionWindow hands out index 0 for Advent, 1 for Lent and 2
        // for Easter rows.
        std::array<std::unique_ptr<TitleBox>, 3> sundays;
        // With a devotion that no day chooses, its frames saying so.
        std::unique_ptr<TitleBox> chaplet;
    };

    // The control is looked up by name in the main window's recitation view; a control that is not
    // a QLabel comes back null.
    QLabel *label(const char *name) const;
    // The windows as they open in a language ("en", or a translation's code).
    QWidget *captionWidget(const QString &window, const QString &name, int percent, const QString &language);
    // Gives null for the main window when it did not take the asked zoom, and the matching
    // top-level window otherwise.
    QWidget *captionWindow(const QString &window, int percent, const QString &language);
    // An empty string means the control shows its caption as it should; otherwise the text names
    // the control and what went wrong, for the failure message.
    QString captionFault(QWidget *widget, const QString &window) const;

    // Holds the numbered module written in initTestCase and is the folder every main window of
    // this test is made with.
    QTemporaryDir m_dir;
    FakePrinters m_printers;
    std::unique_ptr<MainWindow> m_main;
    // A weekday clock, so the chooser's day does not follow the machine's date.
    std::unique_ptr<FixedClock> m_clock;
    // A Sunday of Advent, of Lent and of Easter.
    std::array<std::unique_ptr<FixedClock>, 3> m_sundays;
    std::unique_ptr<TitleBox> m_chooser;
    std::unique_ptr<PrintCommands> m_printing;
    std::unique_ptr<HelpWindow> m_help;
    std::unique_ptr<AboutBox> m_about;
    // Keyed by interface language code and zoom percent; each entry is filled once, on its first
    // request, and reused by every later row with the same key.
    std::map<std::pair<QString, int>, Windows> m_zoomed;
};

void TestReadability::initTestCase()
{
    // The module is written before any main window is made in the same folder, with 205 numbered
    // entries.
    QVERIFY(writeNumberedModule(m_dir.filePath(QStringLiteral("default.bsm")), 205));
    m_main = makeMainWindow(m_printers, m_dir.path(), QStringLiteral("joyful"));
    m_main->show();
    // Fixed dates make the weekday chooser and the three Sunday choosers open the same way on
    // every run.
    m_clock = std::make_unique<FixedClock>(QDate(2026, 12, 16));
    m_sundays = {std::make_unique<FixedClock>(QDate(2026, 12, 13)), std::make_unique<FixedClock>(QDate(2027, 2, 21)),
                 std::make_unique<FixedClock>(QDate(2027, 5, 2))};
    m_chooser = std::make_unique<TitleBox>(*m_clock);
    m_chooser->show();
    m_printing = std::make_unique<PrintCommands>(m_printers);
    m_help = std::make_unique<HelpWindow>(*m_printing);
    m_help->show();
    m_about = std::make_unique<AboutBox>();
    m_about->show();
    // Only the main window is waited for; the label tests read its controls' geometry, which is
    // settled once it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

QLabel *TestReadability::label(const char *name) const
{
    return qobject_cast<QLabel *>(m_main->view()->control(QLatin1String(name)));
}

void TestReadability::oneFaceResolvedEverywhere()
{
    // The face the layout is measured in, from its own package, not whatever
    // the machine's font settings would pick.
    QCOMPARE(QFontInfo(UiFonts::dialog()).family(), QStringLiteral("FreeSans"));
    for (QWidget *window : {static_cast<QWidget *>(m_main.get()), static_cast<QWidget *>(m_chooser.get()),
                            static_cast<QWidget *>(m_help.get()), static_cast<QWidget *>(m_about.get())}) {
        // Every control of the windows; Qt's own unnamed helpers follow the
        // application's font, which the program sets to the same face.
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QVERIFY2(QFontInfo(widget->font()).family() == QLatin1String("FreeSans"),
                     qPrintable(window->objectName() + QLatin1Char('/') + widget->objectName()));
        }
    }
    // Each named menu is checked too, with QCOMPARE, which stops at the first menu whose face
    // differs and prints the family found.
    for (QMenu *menu : m_main->findChildren<QMenu *>()) {
        if (!menu->objectName().isEmpty())
            QCOMPARE(QFontInfo(menu->font()).family(), QStringLiteral("FreeSans"));
    }
}

void TestReadability::prayersFitTheirLabel_data()
{
    QTest::addColumn<QString>("text");
    for (PrayerLanguage language : Catalogue::languages()) {
        for (PrayerSlot slot : Catalogue::prayerSlots()) {
            // One row for each prayer slot in each prayer language, named by the slot and the
            // language's enum value as a number.
            QTest::addRow("%s, language %d", qPrintable(Catalogue::displayName(slot)), int(language))
                << Catalogue::prayerText(language, slot);
        }
    }
}

void TestReadability::prayersFitTheirLabel()
{
    QFETCH(QString, text);
    QLabel *prayer = label("lblprayer");
    // The second neededHeight call only builds the message; the helper restores the label's text,
    // so it measures the same thing again.
    QVERIFY2(neededHeight(prayer, text) <= prayer->height(),
             qPrintable(QStringLiteral("%1 px needed, %2 there").arg(neededHeight(prayer, text)).arg(prayer->height())));
}

void TestReadability::prayerNamesClearTheTrackers_data()
{
    QTest::addColumn<QString>("name");
    // One row per prayer slot; the display name is both the row's name and the text measured.
    for (PrayerSlot slot : Catalogue::prayerSlots())
        QTest::newRow(qPrintable(Catalogue::displayName(slot))) << Catalogue::displayName(slot);
}

void TestReadability::prayerNamesClearTheTrackers()
{
    QFETCH(QString, name);
    QLabel *prayerName = label("lblprayerid");
    // The name must fit the contents width unwrapped, and its wrapped height must be exactly one
    // font line, so a name that breaks onto a second line fails even when its widest line fits.
    const int width = QFontMetrics(prayerName->font()).horizontalAdvance(name);
    QVERIFY(width <= prayerName->contentsRect().width());
    QCOMPARE(neededHeight(prayerName, name), QFontMetrics(prayerName->font()).height());

    // Right-aligned, it starts this far from the window's left.
    const int textLeft = prayerName->x() + prayerName->contentsRect().right() + 1 - width;
    int trackerRight = 0;
    // The rightmost edge of all the named tracker controls; the name must begin strictly to the
    // right of it.
    for (const char *part : {"Shape1", "dec0", "dec0b", "dec0c", "dec1", "dec2", "dec3", "dec4", "dec5", "Line10",
                             "block2"}) {
        trackerRight = qMax(trackerRight, m_main->view()->control(QLatin1String(part))->geometry().right());
    }
    QVERIFY2(textLeft > trackerRight, qPrintable(QStringLiteral("%1 reaches %2").arg(textLeft).arg(trackerRight)));
}

void TestReadability::mysteryTitlesFitOneLine_data()
{
    QTest::addColumn<QString>("title");
    // Five decades for each mystery set, the title serving as row name and as the text measured.
    for (MysterySet set : Catalogue::mysterySets()) {
        for (int decade = 1; decade <= 5; ++decade)
            QTest::newRow(qPrintable(Catalogue::mystery(set, decade)->title())) << Catalogue::mystery(set, decade)->title();
    }
}

void TestReadability::mysteryTitlesFitOneLine()
{
    QFETCH(QString, title);
    QLabel *mystery = label("lblmystery");
    // Both the wrapped height and the one-line width are checked, so a title that wraps within the
    // label's height still fails if it is wider than one line allows.
    QVERIFY(neededHeight(mystery, title) <= mystery->height());
    QVERIFY(QFontMetrics(mystery->font()).horizontalAdvance(title) <= mystery->contentsRect().width());
}

void TestReadability::versesFitTheVerseLabel_data()
{
    QTest::addColumn<QString>("module");
    // The two rows read their modules from the source tree's assets through shownVerses.
    QTest::newRow("World English Bible") << "default.bsm";
    QTest::newRow("Reina-Valera 1909") << "spanish.bsm";
}

void TestReadability::versesFitTheVerseLabel()
{
    QFETCH(QString, module);
    const QStringList verses = shownVerses(module);
    // At least 201 verses must come back, so a module that does not open or ends early fails here.
    QVERIFY(verses.size() >= 201);
    QLabel *verse = label("lblExtra");
    // Every verse that needs more height is collected before failing, so the message lists each
    // with the pixels it needs.
    QStringList faults;
    for (const QString &text : verses) {
        const int needed = neededHeight(verse, text);
        if (needed > verse->height())
            faults << QStringLiteral("%1 px: %2").arg(needed).arg(text);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A verse of a made module may be longer than the label: a scroll bar then
// brings the rest into view, at every zoom, and only then; the label keeps
// its place, and a screen reader has the whole verse.
void TestReadability::longVersesReadWhole_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("verse");
    QTest::addColumn<bool>("scrolls");

    const QString shortVerse = QStringLiteral("Jesus wept. (John 11:35)");
    // Esther 8:9, the longest verse of the KJV, and again.
    QString longVerse = QStringLiteral(
        "Then were the king's scribes called at that time in the third month, that is, the month Sivan, on the three "
        "and twentieth day thereof; and it was written according to all that Mordecai commanded unto the Jews, and "
        "to the lieutenants, and the deputies and rulers of the provinces which are from India unto Ethiopia, an "
        "hundred twenty and seven provinces, unto every province according to the writing thereof, and unto every "
        "people after their language, and to the Jews according to their writing, and according to their "
        "language.");
    // Doubled, the text is long enough that its row expects a scroll bar at every zoom step.
    longVerse = longVerse + QLatin1Char(' ') + longVerse + QStringLiteral(" (Esther 8:9)");
    // Two rows per zoom step: the short verse must not bring a scroll bar and the long one must.
    for (int percent : WindowZoom::Steps) {
        QTest::addRow("short, %d %%", percent) << percent << shortVerse << false;
        QTest::addRow("long, %d %%", percent) << percent << longVerse << true;
    }
}

void TestReadability::longVersesReadWhole()
{
    QFETCH(int, percent);
    QFETCH(QString, verse);
    QFETCH(bool, scrolls);

    // The verse label of the English main window made at this zoom; if that window did not take
    // the zoom, captionWidget gives null, the cast keeps it null and the QVERIFY fails.
    auto *label = qobject_cast<VerseLabel *>(captionWidget(QStringLiteral("Form1"), QStringLiteral("lblExtra"), percent, QStringLiteral("en")));
    QVERIFY(label);
    // Taken before the caption changes, so a label that grows or moves for a long verse fails the
    // next compare.
    const QRect place = label->geometry();
    RecitationView *view = m_zoomed[{QStringLiteral("en"), percent}].main->view();
    view->setCaption(QStringLiteral("lblExtra"), verse);
    // The guard empties the caption on every way out of the test, a failed check's early return
    // included, so later rows find the shared window's verse label blank.
    const auto restore = qScopeGuard([view] { view->setCaption(QStringLiteral("lblExtra"), QString()); });
    QCOMPARE(label->geometry(), place);
    QScrollBar *bar = label->scrollBar();
    QCOMPARE(bar->isVisible(), scrolls);
    if (scrolls) {
        // The bar lies inside the label's own contents rectangle, which is why the geometry can
        // stay unchanged.
        QVERIFY(label->contentsRect().contains(bar->geometry()));
        // Scrolled to its end, the last line is in view.
        QVERIFY2(bar->maximum() + label->contentsRect().height() >= label->textHeight(),
                 qPrintable(QStringLiteral("%1 + %2 < %3").arg(bar->maximum()).arg(label->contentsRect().height()).arg(label->textHeight())));
        bar->setValue(bar->maximum());
        // Rendering the label into a pixmap makes it paint with the bar at its maximum.
        label->grab();
    } else {
        QVERIFY(label->textHeight() <= label->contentsRect().height());
    }
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
    QVERIFY(accessible);
    // The accessible name is the whole verse, whatever part of it is scrolled into view.
    QCOMPARE(accessible->text(QAccessible::Name), verse);
    // A new verse starts at its top.
    view->setCaption(QStringLiteral("lblExtra"), verse + QLatin1Char(' '));
    QCOMPARE(bar->value(), 0);
}

void TestReadability::captionsStayOnOneLine_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("language");

    // English first, then each translation, each language's windows made
    // while it is the interface's.
    QStringList languages = {QStringLiteral("en")};
    for (const InterfaceLanguage::Translation &translation : InterfaceLanguage::translations()) {
        if (translation.code != QLatin1String("en"))
            languages << translation.code;
    }
    // The chooser on a weekday, and on a Sunday of each season, whose
    // caption is then bold.
    const char *windows[] = {"titlebox", "titlebox, Advent Sunday", "titlebox, Lent Sunday", "titlebox, Easter Sunday",
                             "titlebox, chaplet, Advent Sunday", "Form1", "Help", "About", "Journal", "Intentions", "Bible"};
    // One row per language, window and zoom step, named, for example, "en Help 100 %".
    for (const QString &language : std::as_const(languages)) {
        for (const char *window : windows) {
            for (int percent : WindowZoom::Steps)
                QTest::addRow("%s %s %d %%", qPrintable(language), window, percent)
                    << QString::fromLatin1(window) << percent << language;
        }
    }
}

QWidget *TestReadability::captionWindow(const QString &window, int percent, const QString &language)
{
    // The map's operator[] makes an empty entry on first use; a null main window marks an entry
    // not yet built.
    Windows &windows = m_zoomed[{language, percent}];
    if (!windows.main) {
        // Compared by QLocale's language, so a code naming the language already in use is not
        // applied again.
        if (InterfaceLanguage::current() != QLocale(language).language())
            InterfaceLanguage::apply(language);
        // The zoom preference is set before any of the entry's windows is made and put back to 100
        // once all of them are.
        Preferences::setZoomPercent(percent);
        windows.main = makeMainWindow(m_printers, m_dir.path(), QStringLiteral("joyful"));
        windows.chooser = std::make_unique<TitleBox>(*m_clock);
        for (std::size_t i = 0; i < std::size(m_sundays); ++i)
            windows.sundays[i] = std::make_unique<TitleBox>(*m_sundays[i]);
        // The chaplet chooser runs on the Advent Sunday clock; its devotion box is then set to the
        // chaplet's place in Devotions::all().
        windows.chaplet = std::make_unique<TitleBox>(*m_sundays[0]);
        windows.chaplet->findChild<QComboBox *>(QStringLiteral("cboDevotion"))
            ->setCurrentIndex(int(Devotions::all().indexOf(Devotion::Chaplet)));
        // The choice is kept for the next start; the other choosers open with the rosary.
        Preferences::setDevotion(Devotion::Rosary);
        windows.help = std::make_unique<HelpWindow>(*m_printing);
        windows.about = std::make_unique<AboutBox>();
        // Triggering the journal item makes the main window open its journal window, which the
        // Journal rows get through journalWindow().
        windows.main->menuItem(QStringLiteral("mnuJournal"))->trigger();
        // An Intentions value with nothing set.
        windows.intentions = std::make_unique<IntentionsDialog>(Intentions());
        windows.bible = std::make_unique<BibleDialog>();
        Preferences::setZoomPercent(100);
        // Every window of the entry, the chaplet chooser last, is shown only after the zoom
        // preference is back at 100.
        QList<QWidget *> tops = {windows.main.get(), windows.chooser.get(), windows.help.get(), windows.about.get(),
                                 windows.intentions.get(), windows.bible.get()};
        for (const auto &sunday : windows.sundays)
            tops << sunday.get();
        tops << windows.chaplet.get();
        for (QWidget *top : std::as_const(tops))
            top->show();
    }
    // Null, when the main window's zoom is not the asked one, makes the callers' checks fail for
    // that row.
    if (window == QLatin1String("Form1"))
        return windows.main->zoomPercent() == percent ? windows.main.get() : nullptr;
    // The chooser rows with a comma are matched by prefix; any name not matched below falls
    // through to the about box, as "About" does.
    if (window.startsWith(QLatin1String("titlebox, chaplet")))
        return windows.chaplet.get();
    if (window.startsWith(QLatin1String("titlebox, Advent")))
        return windows.sundays[0].get();
    if (window.startsWith(QLatin1String("titlebox, Lent")))
        return windows.sundays[1].get();
    if (window.startsWith(QLatin1String("titlebox, Easter")))
        return windows.sundays[2].get();
    if (window == QLatin1String("titlebox"))
        return windows.chooser.get();
    if (window == QLatin1String("Help"))
        return windows.help.get();
    if (window == QLatin1String("Journal"))
        return windows.main->journalWindow();
    if (window == QLatin1String("Intentions"))
        return windows.intentions.get();
    if (window == QLatin1String("Bible"))
        return windows.bible.get();
    return windows.about.get();
}

QWidget *TestReadability::captionWidget(const QString &window, const QString &name, int percent,
                                       const QString &language)
{
    QWidget *top = captionWindow(window, percent, language);
    if (!top)
        return nullptr;
    // The main window's controls are found through its view's control() by name; the other windows
    // search all their descendants by object name and take the first match.
    if (auto *main = qobject_cast<MainWindow *>(top))
        return main->view()->control(name);
    return top->findChild<QWidget *>(name);
}

// What is wrong with how a control shows its caption, if anything: cut off by
// the edge of its window or its own, broken onto a second line, or drawn
// over the trackers.
QString TestReadability::captionFault(QWidget *widget, const QString &window) const
{
    // Metrics from the widget's own font, so bold captions and zoomed fonts are measured as drawn.
    const QFontMetrics metrics(widget->font());
    const QString name = widget->objectName();

    // Non-labels are judged by their whole rectangle; a label by the text's bounding rectangle
    // within its contents, with its alignment and wrapping, so only the part it draws is checked
    // against the window.
    QRect drawn = widget->rect();
    auto *text = qobject_cast<QLabel *>(widget);
    if (text) {
        const int wrap = text->wordWrap() ? int(Qt::TextWordWrap) : 0;
        drawn = metrics.boundingRect(text->contentsRect(), int(text->alignment()) | wrap, text->text());
    }
    // Moved into the window's coordinates; a caption reaching past the window's rectangle on any
    // side is reported with its left and right edges.
    const QRect inWindow = drawn.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
    if (!widget->window()->rect().contains(inWindow))
        return QStringLiteral("%1: %2 px to %3 in a window %4 px wide")
            .arg(name).arg(inWindow.left()).arg(inWindow.right()).arg(widget->window()->width());

    if (auto *list = qobject_cast<QComboBox *>(widget)) {
        // Every entry of a drop-down shows whole when chosen, not only the
        // one chosen now.
        QStyleOptionComboBox style;
        // The edit field's rectangle from the style, with the editable flag set as the box has it,
        // is the width each entry's text must fit.
        style.initFrom(list);
        style.editable = list->isEditable();
        const QRect room =
            list->style()->subControlRect(QStyle::CC_ComboBox, &style, QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i) {
            if (metrics.horizontalAdvance(list->itemText(i)) > room.width())
                return QStringLiteral("%1: %2, %3 px in %4")
                    .arg(name, list->itemText(i)).arg(metrics.horizontalAdvance(list->itemText(i))).arg(room.width());
        }
    } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
        // Ampersands are taken out since a button's mnemonic marker is not drawn as a character;
        // the rest must fit the room left beside the indicator.
        const QString shown = QString(check->text()).remove(QLatin1Char('&'));
        if (metrics.horizontalAdvance(shown) > captionRoom(check))
            return name + QStringLiteral(": ") + shown;
    } else if (auto *option = qobject_cast<QRadioButton *>(widget)) {
        const QString shown = QString(option->text()).remove(QLatin1Char('&'));
        if (metrics.horizontalAdvance(shown) > captionRoom(option))
            return name + QStringLiteral(": ") + shown;
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        // A push button's caption must fit the style's contents rectangle, which leaves out the
        // bevel and margins.
        QStyleOptionButton style;
        style.initFrom(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &style, button);
        const QString shown = QString(button->text()).remove(QLatin1Char('&'));
        if (metrics.horizontalAdvance(shown) > room.width())
            return QStringLiteral("%1: %2, %3 px in %4").arg(name, shown).arg(metrics.horizontalAdvance(shown)).arg(room.width());
    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        // A group box's title is measured unwrapped against the box's width less 16 px.
        if (metrics.horizontalAdvance(group->title()) > group->width() - 16)
            return name + QStringLiteral(": ") + group->title();
    } else if (auto *frame = qobject_cast<FrameBox *>(widget)) {
        // A FrameBox title is held to the same width as a group box's.
        if (metrics.horizontalAdvance(frame->title()) > frame->width() - 16)
            return name + QStringLiteral(": ") + frame->title();
    } else if (text) {
        const QRect room = text->contentsRect();
        // A label with room for one line shows its caption on one line; a
        // taller one with its words wrapped shows them all.
        if (text->wordWrap() && room.height() >= 2 * metrics.height()) {
            const QRect needed = metrics.boundingRect(room, int(text->alignment()) | Qt::TextWordWrap, text->text());
            if (!room.contains(needed))
                return QStringLiteral("%1: %2 x %3 needed, %4 x %5 there")
                    .arg(name).arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
        } else {
            // The chooser's word can be any of the set words or "Choose Season".
            QStringList captions = {text->text()};
            // In any chooser window, Label2 is checked against every word it can show, not only
            // the one it shows now.
            if (window.startsWith(QLatin1String("titlebox")) && name == QLatin1String("Label2")) {
                captions = {TitleBox::tr("Choose Season")};
                for (MysterySet set : Catalogue::mysterySets())
                    captions << Catalogue::mysterySet(set)->chooserWord();
            }
            for (QString caption : std::as_const(captions)) {
                // A label takes an ampersand as a mnemonic marker only when it has a buddy, so
                // only then is the marker left out of the width.
                if (text->buddy())
                    caption.remove(QLatin1Char('&'));
                if (metrics.horizontalAdvance(caption) > room.width())
                    return QStringLiteral("%1: %2, %3 px in %4").arg(name, caption).arg(metrics.horizontalAdvance(caption)).arg(room.width());
                // A label a layout sizes has the height its words need; one
                // placed by hand has room for one line, and must keep to it.
                const QLayout *layout = text->parentWidget() ? text->parentWidget()->layout() : nullptr;
                const bool laidOut = layout && layout->indexOf(text) >= 0;
                // Only wrapping labels are measured for height; non-wrapping ones cannot break a
                // line.
                const int needed = text->wordWrap() ? neededHeight(text, caption) : 0;
                // A laid-out label must not need more than its height; a hand-placed one must need
                // exactly one line plus its frame above and below, so with a 17 px line and a 1 px
                // frame it must need 19.
                if (text->wordWrap()
                    && (laidOut ? needed > text->height() : needed != metrics.height() + 2 * text->frameWidth()))
                    return name + QStringLiteral(": on two lines: ") + caption;
            }
        }
        // In the main window, no caption is drawn over the trackers.
        if (auto *main = qobject_cast<MainWindow *>(widget->window())) {
            // Mapped into the view's coordinates, where the trackers' geometries are given; only
            // labels reach this check.
            const QRect onView = drawn.translated(widget->mapTo(main->view(), QPoint(0, 0)));
            for (const char *part : {"Shape1", "dec0", "dec0b", "dec0c", "dec1", "dec2", "dec3", "dec4", "dec5",
                                     "Line10", "block2"}) {
                if (onView.intersects(main->view()->control(QLatin1String(part))->geometry()))
                    return QStringLiteral("%1: over the tracker's %2").arg(name, QLatin1String(part));
            }
        }
    }
    // An empty string reports no fault for the control.
    return QString();
}

void TestReadability::captionsStayOnOneLine()
{
    QFETCH(QString, window);
    QFETCH(int, percent);
    QFETCH(QString, language);
    QWidget *top = captionWindow(window, percent, language);
    QVERIFY(top);
    // Every Sunday row, the chaplet one too, must find a bold option among the chooser's seasons.
    if (window.startsWith(QLatin1String("titlebox,"))) {
        // One season is today's, and bold.
        const QList<QRadioButton *> options = top->findChildren<QRadioButton *>();
        QVERIFY(std::any_of(options.begin(), options.end(), [](QRadioButton *option) { return option->font().bold(); }));
    }

    QStringList faults;
    int captions = 0;
    for (QWidget *widget : top->findChildren<QWidget *>()) {
        // Controls of other top-level windows, controls hidden within this one and verse labels
        // are passed over; verse labels scroll long text, which longVersesReadWhole covers.
        if (widget->window() != top || !widget->isVisibleTo(top) || qobject_cast<VerseLabel *>(widget))
            continue;
        // A control counts only when it has a caption to show: text on a label or button, a title
        // on a group or frame box, or at least one entry in a drop-down.
        const bool captioned = (qobject_cast<QLabel *>(widget) && !qobject_cast<QLabel *>(widget)->text().isEmpty())
                               || (qobject_cast<QAbstractButton *>(widget)
                                   && !qobject_cast<QAbstractButton *>(widget)->text().isEmpty())
                               || (qobject_cast<QGroupBox *>(widget) && !qobject_cast<QGroupBox *>(widget)->title().isEmpty())
                               || (qobject_cast<FrameBox *>(widget) && !qobject_cast<FrameBox *>(widget)->title().isEmpty())
                               || (qobject_cast<QComboBox *>(widget) && qobject_cast<QComboBox *>(widget)->count() > 0);
        if (!captioned)
            continue;
        ++captions;
        if (const QString fault = captionFault(widget, window); !fault.isEmpty())
            faults << fault;
    }
    // At least one caption must be measured, so a window that turns up empty cannot pass.
    QVERIFY(captions > 0);
    // All faults of the window are joined into one message, one per line.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestReadability::menuBarIsOneRow_data()
{
    QTest::addColumn<QString>("language");
    for (const InterfaceLanguage::Translation &translation : InterfaceLanguage::translations())
        QTest::newRow(qPrintable(translation.code)) << translation.code;
}

void TestReadability::menuBarIsOneRow()
{
    QFETCH(QString, language);
    // Label1 is asked for only to reach the main window made at 100 % in this language; English
    // gets a row only if the translations list it.
    QWidget *view = captionWidget(QStringLiteral("Form1"), QStringLiteral("Label1"), 100, language);
    QVERIFY(view);
    auto *main = qobject_cast<MainWindow *>(view->window());
    QMenuBar *bar = main->menuBar();
    const QList<QAction *> menus = bar->actions();
    QVERIFY(!menus.isEmpty());
    // Every menu title shares the first one's top, so none has wrapped onto a second row.
    for (QAction *menu : menus)
        QCOMPARE(bar->actionGeometry(menu).top(), bar->actionGeometry(menus.constFirst()).top());
    // The last title ends inside the window's width.
    QVERIFY(bar->actionGeometry(menus.constLast()).right() < main->width());
}

int main(int argc, char *argv[])
{
    // A 1280 x 1024 screen, on which the main window opens at every zoom.
    QTemporaryDir screenDir;
    // The off-screen screen is set up before QApplication is made, since the platform is chosen
    // when the application starts; if it cannot be, the test exits with 1.
    if (!useOffscreenScreen(screenDir, 1280, 1024))
        return 1;
    QApplication app(argc, argv);
    TestReadability test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_readability.moc"
