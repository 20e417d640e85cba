// SPDX-License-Identifier: GPL-3.0-or-later
// The interface in another language: a window switched while open looks as
// one opened in that language, down to Back; English comes back exactly;
// the choice is remembered; the main captions are translated in every
// language; no two items of a menu or window share an accelerator, and the
// keys Help names reach something.

#include "chooser/clock.h"
#include "chooser/titlebox.h"
#include "displayfaults.h"
#include "help/aboutbox.h"
#include "help/helpwindow.h"
#include "verses/ui/bibledialog.h"
#include "journal/ui/journalwindow.h"
#include "fakeprinters.h"
#include "mainwindow/mainwindow.h"
#include "mainwindowfixture.h"
#include "modulefixture.h"
#include "printing/printcommands.h"
#include "settings/interfacelanguage.h"
#include "journal/ui/intentionsdialog.h"
#include "settings/preferences.h"
#include "windowstate.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

QStringList translationCodes()
{
    QStringList codes;
    for (const InterfaceLanguage::Translation &translation : InterfaceLanguage::translations()) {
        if (translation.code != QLatin1String("en"))
            codes << translation.code;
    }
    return codes;
}

void useLanguage(const QString &code)
{
    InterfaceLanguage::apply(code);
    // The windows hear of it through posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Every item of the menu bar, with the menus it is in, and its caption.
QStringList menuCaptions(QMenuBar *bar)
{
    QStringList captions;
    const std::function<void(const QList<QAction *> &, const QString &)> walk = [&](const QList<QAction *> &items,
                                                                                    const QString &path) {
        for (QAction *item : items) {
            if (item->isSeparator())
                continue;
            captions << path + item->objectName() + QLatin1Char('=') + item->text();
            if (QMenu *menu = item->menu())
                walk(menu->actions(), path + item->objectName() + QLatin1Char('/'));
        }
    };
    walk(bar->actions(), QString());
    return captions;
}

// The accelerator letter of a caption, lower-cased; none for none.
QChar accelerator(const QString &caption)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("(?<!&)&([^&\\s])")).match(caption);
    return match.hasMatch() ? match.captured(1).at(0).toLower() : QChar();
}

// The captions among texts whose accelerators another one has.
QStringList clashes(const QStringList &texts)
{
    QMultiHash<QChar, QString> byLetter;
    for (const QString &text : texts) {
        if (const QChar letter = accelerator(text); !letter.isNull())
            byLetter.insert(letter, text);
    }
    QStringList clashing;
    for (const QChar &letter : byLetter.uniqueKeys()) {
        if (byLetter.count(letter) > 1)
            clashing << QStringList(byLetter.values(letter)).join(QStringLiteral(" / "));
    }
    return clashing;
}

// The captions of a window's labels that lead to a control, its buttons and
// boxes, and its frames.
QStringList windowCaptions(QWidget *window)
{
    QStringList captions;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
            captions << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            captions << button->text();
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            captions << group->title();
    }
    return captions;
}

// Every topic of Help, in the language of now.
QStringList helpTexts()
{
    return {HelpWindow::openingText(),   HelpWindow::interfaceText(), HelpWindow::luminousText(),
            HelpWindow::printingText(),  HelpWindow::preferencesText(), HelpWindow::languageText(),
            HelpWindow::mysteriesText(), HelpWindow::readAloudText(), HelpWindow::zoomText(),
            HelpWindow::backText(),      HelpWindow::versesText(),    HelpWindow::journalText()};
}

QStringList texts(const QList<QAction *> &items)
{
    QStringList result;
    for (QAction *item : items)
        result << item->text();
    return result;
}

} // namespace

class TestInterfaceLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void switchingLooksAsIfOpenedInIt_data();
    void switchingLooksAsIfOpenedInIt();
    void choiceIsRememberedAndMarked();
    void mainCaptionsTranslated_data();
    void mainCaptionsTranslated();
    void acceleratorsDoNotClash_data();
    void acceleratorsDoNotClash();

private:
    std::unique_ptr<MainWindow> pressed(const QString &tag, int presses);

    QTemporaryDir m_dir;
    FakePrinters m_printers;
    PrintCommands m_printing{m_printers};
};

void TestInterfaceLanguage::initTestCase()
{
    failOnDisplayFaults();
    QVERIFY(writeNumberedModule(m_dir.filePath(QStringLiteral("default.bsm")), 273));
}

void TestInterfaceLanguage::cleanup()
{
    useLanguage(QStringLiteral("en"));
}

std::unique_ptr<MainWindow> TestInterfaceLanguage::pressed(const QString &tag, int presses)
{
    auto window = makeMainWindow(m_printers, m_dir.path(), tag);
    window->show();
    // English prayers chosen in every window, or a window opened in Spanish
    // would pray in Spanish: only the interface is compared.
    QAction *english = window->menuItem(QStringLiteral("mnuEnglish"));
    english->setEnabled(true);
    english->trigger();
    for (int p = 0; p < presses; ++p)
        QTest::keyClick(window->view()->stepButton(), Qt::Key_Space);
    return window;
}

void TestInterfaceLanguage::switchingLooksAsIfOpenedInIt_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("presses");

    for (const QString &code : translationCodes()) {
        QTest::addRow("%s, before the first press", qPrintable(code)) << code << "joyful" << 0;
        QTest::addRow("%s, in the third decade", qPrintable(code)) << code << "glorious" << 33;
        QTest::addRow("%s, at the last prayer", qPrintable(code)) << code << "luminous" << 73;
    }
    QTest::addRow("es, without mysteries") << "es" << "" << 12;
}

void TestInterfaceLanguage::switchingLooksAsIfOpenedInIt()
{
    QFETCH(QString, code);
    QFETCH(QString, tag);
    QFETCH(int, presses);

    const auto english = pressed(tag, presses);
    const QStringList englishState = windowState(*english);
    const QStringList englishMenus = menuCaptions(english->menuBar());
    const QString englishTitle = english->windowTitle();

    useLanguage(code);
    const auto translated = pressed(tag, presses);
    QCOMPARE(windowState(*english), windowState(*translated));
    QCOMPARE(menuCaptions(english->menuBar()), menuCaptions(translated->menuBar()));
    QCOMPARE(english->windowTitle(), translated->windowTitle());
    QVERIFY(windowState(*english) != englishState);
    QVERIFY(menuCaptions(english->menuBar()) != englishMenus);

    // Back shows the press before in the language of now.
    if (presses > 0) {
        english->menuItem(QStringLiteral("mnuBack"))->trigger();
        const auto before = pressed(tag, presses - 1);
        QCOMPARE(windowState(*english), windowState(*before));
        QTest::keyClick(english->view()->stepButton(), Qt::Key_Space);
    }

    useLanguage(QStringLiteral("en"));
    QCOMPARE(windowState(*english), englishState);
    QCOMPARE(menuCaptions(english->menuBar()), englishMenus);
    QCOMPARE(english->windowTitle(), englishTitle);
}

void TestInterfaceLanguage::choiceIsRememberedAndMarked()
{
    const auto window = pressed(QStringLiteral("joyful"), 3);
    QAction *follow = window->menuItem(QStringLiteral("mnuFollowSystem"));
    QAction *spanish = window->menuItem(QStringLiteral("mnuInterface_es"));
    QCOMPARE(follow->text(), QStringLiteral("Follow the System"));
    QCOMPARE(spanish->text(), QStringLiteral("Español"));
    QVERIFY(!follow->isEnabled());
    QVERIFY(spanish->isEnabled());

    spanish->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(Preferences::interfaceLanguage(), QStringLiteral("es"));
    QVERIFY(follow->isEnabled());
    QVERIFY(!spanish->isEnabled());
    // The languages keep their own names.
    QCOMPARE(spanish->text(), QStringLiteral("Español"));
    QCOMPARE(window->menuItem(QStringLiteral("mnuInterface_en"))->text(), QStringLiteral("English"));
    QCOMPARE(window->view()->stepButton()->text(), QCoreApplication::translate("Sequencer", "&Amen"));
    QVERIFY(window->view()->stepButton()->text() != QLatin1String("&Amen"));

    follow->trigger();
    QCOMPARE(Preferences::interfaceLanguage(), QString());
    QVERIFY(!follow->isEnabled());
}

void TestInterfaceLanguage::mainCaptionsTranslated_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : translationCodes())
        QTest::newRow(qPrintable(code)) << code;
}

void TestInterfaceLanguage::mainCaptionsTranslated()
{
    QFETCH(QString, code);
    QTranslator translation;
    QVERIFY(translation.load(QStringLiteral(":/translations/beadmere_%1.qm").arg(code)));
    useLanguage(code);
    const auto window = pressed(QStringLiteral("joyful"), 8);
    const FixedClock clock(QDate(2026, 12, 13));
    TitleBox chooser(clock);

    struct Caption
    {
        QString shown;
        const char *context;
        const char *source;
    };
    const auto item = [&window](const char *name) { return window->menuItem(QLatin1String(name))->text(); };
    const auto label = [&window](const char *name) {
        return qobject_cast<QLabel *>(window->view()->control(QLatin1String(name)))->text();
    };
    const auto inChooser = [&chooser](const char *name) {
        QWidget *widget = chooser.findChild<QWidget *>(QLatin1String(name));
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            return button->text();
        return qobject_cast<QGroupBox *>(widget)->title();
    };
    const Caption captions[] = {
        {item("mnuFile"), "MainMenu", "&File"},
        {item("mnuoptions"), "MainMenu", "&Options"},
        {item("mnulanguage"), "MainMenu", "Prayer &Language"},
        {item("mnuInterfaceLanguage"), "MainMenu", "&Interface Language"},
        {item("mnuLatin"), "PrayerLanguages", "&Latin"},
        {label("Label1"), "RecitationView", "Current Prayer:"},
        {label("lblprayerid"), "Catalogue", "Our Father"},
        {label("lblmystery"), "Catalogue", "The Annunciation"},
        {window->view()->stepButton()->text(), "Sequencer", "&Amen"},
        {inChooser("Command1"), "TitleBox", "O&kay"},
        {inChooser("Frame1"), "TitleBox", "Please Choose Day"},
        {inChooser("Option6"), "TitleBox", "Lent"},
    };
    for (const Caption &caption : captions) {
        const QString expected = translation.translate(caption.context, caption.source);
        QVERIFY2(!expected.isEmpty(), caption.source);
        QCOMPARE(caption.shown, expected);
    }
}

void TestInterfaceLanguage::acceleratorsDoNotClash_data()
{
    QTest::addColumn<QString>("code");
    for (const InterfaceLanguage::Translation &translation : InterfaceLanguage::translations())
        QTest::newRow(qPrintable(translation.code)) << translation.code;
}

void TestInterfaceLanguage::acceleratorsDoNotClash()
{
    QFETCH(QString, code);
    useLanguage(code);
    const auto window = pressed(QStringLiteral("joyful"), 1);

    // Alt and a letter reach every label, button, box and frame of a window
    // alike, and in the main window the menus of the bar too.
    QStringList top = texts(window->menuBar()->actions());
    top << windowCaptions(window->view());
    QStringList faults = clashes(top);
    for (QMenu *menu : window->menuBar()->findChildren<QMenu *>())
        faults << clashes(texts(menu->actions()));

    const FixedClock clock(QDate(2026, 12, 13));
    TitleBox chooser(clock);
    window->menuItem(QStringLiteral("mnuJournal"))->trigger();
    QVERIFY(window->journalWindow());
    IntentionsDialog intentions{Intentions()};
    HelpWindow help(m_printing);
    AboutBox about;
    BibleDialog bible;
    const QList<QWidget *> others = {&chooser, window->journalWindow(), &intentions, &help, &about, &bible};
    for (QWidget *other : others) {
        QStringList clashing = clashes(windowCaptions(other));
        // English Help keeps the original's Alt+P for both Preferences and
        // Print, which moves between them (tst_helpwindow); no translation
        // copies it.
        if (code == QLatin1String("en") && other == &help)
            clashing.removeIf([](const QString &clash) {
                const QStringList pair = clash.split(QStringLiteral(" / "));
                return QSet<QString>(pair.begin(), pair.end())
                       == QSet<QString>{QStringLiteral("&Preferences"), QStringLiteral("&Print")};
            });
        faults << clashing;
    }
    window->journalWindow()->close();

    // Help names the keys that work: each Alt and a letter it tells of opens
    // a menu of the bar or reaches a control of the first window.
    QStringList reachable = top + windowCaptions(&chooser);
    QSet<QChar> keys;
    for (const QString &caption : std::as_const(reachable)) {
        if (const QChar letter = accelerator(caption); !letter.isNull())
            keys.insert(letter);
    }
    const QRegularExpression named(QStringLiteral("Alt\\+(\\w)\\b"));
    for (const QString &text : helpTexts()) {
        for (const QRegularExpressionMatch &match : named.globalMatch(text)) {
            if (!keys.contains(match.captured(1).at(0).toLower()))
                faults << QStringLiteral("Help names %1, which reaches nothing").arg(match.captured(0));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestInterfaceLanguage)
#include "tst_interfacelanguage.moc"
