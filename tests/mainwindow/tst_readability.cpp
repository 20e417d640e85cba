// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the windows show, laid out in the real control that shows it,
// in its real font and width: nothing cut off, no caption broken in two, and
// the prayer's name clear of the trackers. Captions are measured at every
// zoom step.

#include "offscreenscreen.h"
#include "chooser/clock.h"
#include "chooser/titlebox.h"
#include "fakeprinters.h"
#include "mainwindowfixture.h"
#include "help/aboutbox.h"
#include "help/helpwindow.h"
#include "widgets/framebox.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/recitationview.h"
#include "widgets/uifonts.h"
#include "modulefixture.h"
#include "printing/printcommands.h"
#include "recitation/catalogue.h"
#include "verses/versemodule.h"
#include "widgets/interfacelanguage.h"
#include "widgets/preferences.h"
#include "widgets/verselabel.h"
#include "widgets/windowzoom.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QScopeGuard>
#include <QScrollBar>
#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace {

// The lines of a shipped module that a recitation shows, read as the
// program reads them.
QStringList shownVerses(const QString &name)
{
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
    return verses;
}

// How high a word-wrapping label needs to be for text at its own width.
int neededHeight(QLabel *label, const QString &text)
{
    const QString before = label->text();
    label->setText(text);
    const int height = label->heightForWidth(label->width());
    label->setText(before);
    return height;
}

// The room a check box or option button leaves for its caption.
int captionRoom(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton *>(button);
    return button->style()
        ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button)
        .width();
}

} // namespace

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
    };

    QLabel *label(const char *name) const;
    // The windows as they open in a language ("en", or a translation's code).
    QWidget *captionWidget(const QString &window, const QString &name, int percent, const QString &language);

    QTemporaryDir m_dir;
    FakePrinters m_printers;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<TitleBox> m_chooser;
    std::unique_ptr<PrintCommands> m_printing;
    std::unique_ptr<HelpWindow> m_help;
    std::unique_ptr<AboutBox> m_about;
    std::map<std::pair<QString, int>, Windows> m_zoomed;
};

void TestReadability::initTestCase()
{
    QVERIFY(writeNumberedModule(m_dir.filePath(QStringLiteral("default.bsm")), 205));
    m_main = makeMainWindow(m_printers, m_dir.path(), QStringLiteral("joyful"));
    m_main->show();
    m_clock = std::make_unique<FixedClock>(QDate(2026, 12, 16));
    m_chooser = std::make_unique<TitleBox>(*m_clock);
    m_chooser->show();
    m_printing = std::make_unique<PrintCommands>(m_printers);
    m_help = std::make_unique<HelpWindow>(*m_printing);
    m_help->show();
    m_about = std::make_unique<AboutBox>();
    m_about->show();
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
            QTest::addRow("%s, language %d", qPrintable(Catalogue::displayName(slot)), int(language))
                << Catalogue::prayerText(language, slot);
        }
    }
}

void TestReadability::prayersFitTheirLabel()
{
    QFETCH(QString, text);
    QLabel *prayer = label("lblprayer");
    QVERIFY2(neededHeight(prayer, text) <= prayer->height(),
             qPrintable(QStringLiteral("%1 px needed, %2 there").arg(neededHeight(prayer, text)).arg(prayer->height())));
}

void TestReadability::prayerNamesClearTheTrackers_data()
{
    QTest::addColumn<QString>("name");
    for (PrayerSlot slot : Catalogue::prayerSlots())
        QTest::newRow(qPrintable(Catalogue::displayName(slot))) << Catalogue::displayName(slot);
}

void TestReadability::prayerNamesClearTheTrackers()
{
    QFETCH(QString, name);
    QLabel *prayerName = label("lblprayerid");
    const int width = QFontMetrics(prayerName->font()).horizontalAdvance(name);
    QVERIFY(width <= prayerName->contentsRect().width());
    QCOMPARE(neededHeight(prayerName, name), QFontMetrics(prayerName->font()).height());

    // Right-aligned, it starts this far from the window's left.
    const int textLeft = prayerName->x() + prayerName->contentsRect().right() + 1 - width;
    int trackerRight = 0;
    for (const char *part : {"Shape1", "dec0", "dec0b", "dec0c", "dec1", "dec2", "dec3", "dec4", "dec5", "Line10",
                             "block2"}) {
        trackerRight = qMax(trackerRight, m_main->view()->control(QLatin1String(part))->geometry().right());
    }
    QVERIFY2(textLeft > trackerRight, qPrintable(QStringLiteral("%1 reaches %2").arg(textLeft).arg(trackerRight)));
}

void TestReadability::mysteryTitlesFitOneLine_data()
{
    QTest::addColumn<QString>("title");
    for (MysterySet set : Catalogue::mysterySets()) {
        for (int decade = 1; decade <= 5; ++decade)
            QTest::newRow(qPrintable(Catalogue::mystery(set, decade)->title())) << Catalogue::mystery(set, decade)->title();
    }
}

void TestReadability::mysteryTitlesFitOneLine()
{
    QFETCH(QString, title);
    QLabel *mystery = label("lblmystery");
    QVERIFY(neededHeight(mystery, title) <= mystery->height());
    QVERIFY(QFontMetrics(mystery->font()).horizontalAdvance(title) <= mystery->contentsRect().width());
}

void TestReadability::versesFitTheVerseLabel_data()
{
    QTest::addColumn<QString>("module");
    QTest::newRow("World English Bible") << "default.bsm";
    QTest::newRow("Reina-Valera 1909") << "spanish.bsm";
}

void TestReadability::versesFitTheVerseLabel()
{
    QFETCH(QString, module);
    const QStringList verses = shownVerses(module);
    QVERIFY(verses.size() >= 201);
    QLabel *verse = label("lblExtra");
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
    longVerse = longVerse + QLatin1Char(' ') + longVerse + QStringLiteral(" (Esther 8:9)");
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

    auto *label = qobject_cast<VerseLabel *>(captionWidget(QStringLiteral("Form1"), QStringLiteral("lblExtra"), percent, QStringLiteral("en")));
    QVERIFY(label);
    const QRect place = label->geometry();
    RecitationView *view = m_zoomed[{QStringLiteral("en"), percent}].main->view();
    view->setCaption(QStringLiteral("lblExtra"), verse);
    const auto restore = qScopeGuard([view] { view->setCaption(QStringLiteral("lblExtra"), QString()); });
    QCOMPARE(label->geometry(), place);
    QScrollBar *bar = label->scrollBar();
    QCOMPARE(bar->isVisible(), scrolls);
    if (scrolls) {
        QVERIFY(label->contentsRect().contains(bar->geometry()));
        // Scrolled to its end, the last line is in view.
        QVERIFY2(bar->maximum() + label->contentsRect().height() >= label->textHeight(),
                 qPrintable(QStringLiteral("%1 + %2 < %3").arg(bar->maximum()).arg(label->contentsRect().height()).arg(label->textHeight())));
        bar->setValue(bar->maximum());
        label->grab();
    } else {
        QVERIFY(label->textHeight() <= label->contentsRect().height());
    }
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), verse);
    // A new verse starts at its top.
    view->setCaption(QStringLiteral("lblExtra"), verse + QLatin1Char(' '));
    QCOMPARE(bar->value(), 0);
}

void TestReadability::captionsStayOnOneLine_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("percent");
    // Wrapped onto lines of its own width; the others stay on one.
    QTest::addColumn<bool>("paragraph");
    QTest::addColumn<QString>("language");

    // English first, then each translation, each language's windows made
    // while it is the interface's.
    QStringList languages = {QStringLiteral("en")};
    for (const InterfaceLanguage::Translation &translation : InterfaceLanguage::translations()) {
        if (translation.code != QLatin1String("en"))
            languages << translation.code;
    }
    for (const QString &language : std::as_const(languages)) {
    const auto add = [&language](const char *window, std::initializer_list<const char *> names, bool paragraph = false) {
        for (int percent : WindowZoom::Steps) {
            for (const char *name : names)
                QTest::addRow("%s %s %s %d %%", qPrintable(language), window, name, percent)
                    << QString::fromLatin1(window) << QString::fromLatin1(name) << percent << paragraph << language;
        }
    };
    add("titlebox", {"Command1", "Command2", "Frame1", "Frame2", "Option1", "Option2", "Option3", "Option4", "Option5",
                     "Option6", "Option7", "chkLuminous", "Label1", "Label2"});
    add("Form1", {"Command1", "Frame2", "frameintro", "framedecade", "Label1"});
    add("Help", {"Label1", "Command1", "Command3", "Command4", "Command5", "Command6", "language", "mysteries",
                 "readAloud", "zoom", "back", "verses"});
    add("About", {"licence", "Command1"});
    add("About", {"Label3", "Label2"}, true);
    }
}

QWidget *TestReadability::captionWidget(const QString &window, const QString &name, int percent,
                                       const QString &language)
{
    Windows &windows = m_zoomed[{language, percent}];
    if (!windows.main) {
        if (InterfaceLanguage::current() != QLocale(language).language())
            InterfaceLanguage::apply(language);
        Preferences::setZoomPercent(percent);
        windows.main = makeMainWindow(m_printers, m_dir.path(), QStringLiteral("joyful"));
        windows.chooser = std::make_unique<TitleBox>(*m_clock);
        windows.help = std::make_unique<HelpWindow>(*m_printing);
        windows.about = std::make_unique<AboutBox>();
        Preferences::setZoomPercent(100);
        for (QWidget *top : {static_cast<QWidget *>(windows.main.get()), static_cast<QWidget *>(windows.chooser.get()),
                             static_cast<QWidget *>(windows.help.get()), static_cast<QWidget *>(windows.about.get())})
            top->show();
    }
    if (window == QLatin1String("Form1"))
        return windows.main->zoomPercent() == percent ? windows.main->view()->control(name) : nullptr;
    QWidget *top = window == QLatin1String("titlebox") ? static_cast<QWidget *>(windows.chooser.get())
                   : window == QLatin1String("Help")   ? static_cast<QWidget *>(windows.help.get())
                                                       : static_cast<QWidget *>(windows.about.get());
    return top->findChild<QWidget *>(name);
}

void TestReadability::captionsStayOnOneLine()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, percent);
    QFETCH(bool, paragraph);
    QFETCH(QString, language);
    QWidget *widget = captionWidget(window, control, percent, language);
    QVERIFY(widget);
    const QFontMetrics metrics(widget->font());

    // Nothing of it is cut off by the edge of its window: a control, or the
    // text a label draws where its alignment puts it.
    QRect drawn = widget->rect();
    if (auto *text = qobject_cast<QLabel *>(widget)) {
        const int wrap = text->wordWrap() ? int(Qt::TextWordWrap) : 0;
        drawn = metrics.boundingRect(text->contentsRect(), int(text->alignment()) | wrap, text->text());
    }
    const QRect inWindow = drawn.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
    QVERIFY2(widget->window()->rect().contains(inWindow),
             qPrintable(QStringLiteral("%1 px to %2 in a window %3 px wide")
                            .arg(inWindow.left()).arg(inWindow.right()).arg(widget->window()->width())));

    if (paragraph) {
        auto *text = qobject_cast<QLabel *>(widget);
        QVERIFY(text && text->wordWrap());
        const QRect room = text->contentsRect();
        const QRect needed = metrics.boundingRect(room, int(text->alignment()) | Qt::TextWordWrap, text->text());
        QVERIFY2(room.contains(needed), qPrintable(QStringLiteral("%1 x %2 needed, %3 x %4 there")
                                                       .arg(needed.width()).arg(needed.height())
                                                       .arg(room.width()).arg(room.height())));
    } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
        const QString shown = QString(check->text()).remove(QLatin1Char('&'));
        QVERIFY2(metrics.horizontalAdvance(shown) <= captionRoom(check), qPrintable(shown));
    } else if (auto *option = qobject_cast<QRadioButton *>(widget)) {
        QVERIFY2(metrics.horizontalAdvance(option->text()) <= captionRoom(option), qPrintable(option->text()));
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QStyleOptionButton style;
        style.initFrom(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &style, button);
        const QString shown = QString(button->text()).remove(QLatin1Char('&'));
        QVERIFY2(metrics.horizontalAdvance(shown) <= room.width(), qPrintable(shown));
    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        QVERIFY2(metrics.horizontalAdvance(group->title()) <= group->width() - 16, qPrintable(group->title()));
    } else if (auto *frame = qobject_cast<FrameBox *>(widget)) {
        QVERIFY2(metrics.horizontalAdvance(frame->title()) <= frame->width() - 16, qPrintable(frame->title()));
    } else if (auto *text = qobject_cast<QLabel *>(widget)) {
        // The chooser's word can be any of the set words or "Choose Season".
        QStringList captions = {text->text()};
        if (window == QLatin1String("titlebox") && control == QLatin1String("Label2")) {
            captions = {TitleBox::tr("Choose Season")};
            for (MysterySet set : Catalogue::mysterySets())
                captions << Catalogue::mysterySet(set)->chooserWord();
        }
        for (const QString &caption : captions) {
            QVERIFY2(metrics.horizontalAdvance(caption) <= text->contentsRect().width(), qPrintable(caption));
            if (text->wordWrap())
                QCOMPARE(neededHeight(text, caption), metrics.height() + 2 * text->frameWidth());
        }
    } else {
        QFAIL("no caption to measure");
    }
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
    QWidget *view = captionWidget(QStringLiteral("Form1"), QStringLiteral("Label1"), 100, language);
    QVERIFY(view);
    auto *main = qobject_cast<MainWindow *>(view->window());
    QMenuBar *bar = main->menuBar();
    const QList<QAction *> menus = bar->actions();
    QVERIFY(!menus.isEmpty());
    for (QAction *menu : menus)
        QCOMPARE(bar->actionGeometry(menu).top(), bar->actionGeometry(menus.constFirst()).top());
    QVERIFY(bar->actionGeometry(menus.constLast()).right() < main->width());
}

int main(int argc, char *argv[])
{
    // A 1280 x 1024 screen, on which the main window opens at every zoom.
    QTemporaryDir screenDir;
    if (!useOffscreenScreen(screenDir, 1280, 1024))
        return 1;
    QApplication app(argc, argv);
    TestReadability test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_readability.moc"
