// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpwindow.h"
#include "settings/preferences.h"
#include "journal/journal.h"

#include "widgets/twips.h"
#include "widgets/uifonts.h"
#include "widgets/windowzoom.h"
#include "printing/printcommands.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <iterator>
#include <utility>

namespace {

// From one row of buttons to the next.
constexpr int kRowStep = 480;
// The rows of topics below the first row (Interface, Printing, Preferences).
constexpr int kAddedRows = 3;

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // Only the button with the focus answers Enter (see keyPressEvent); a
    // dialog would otherwise pick a default button for the whole window.
    button->setAutoDefault(false);
    return button;
}

} // namespace

HelpWindow::HelpWindow(PrintCommands &printing, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_printing(printing)
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(tr("Beadmere Help"));
    setModal(true);
    auto *zoom = new WindowZoom(this, Preferences::zoomPercent());
    // Taller than the design's window by the rows of topics added to it.
    zoom->fixWindow(Twips::rect(3165, 2685, 4950, 3480 + kAddedRows * kRowStep));
    setFont(UiFonts::dialog());

    auto *title = new QLabel(tr("Beadmere Help"), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setGeometry(Twips::rect(135, 45, 4695, 495));
    title->setFont(UiFonts::font(18, true, true));
    title->setAlignment(Qt::AlignCenter);
    title->setFrameStyle(QFrame::Box | QFrame::Plain);
    title->setLineWidth(1);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setGeometry(Twips::rect(135, 615, 4725, 1845));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setTabChangesFocus(true);
    showTopic(tr("Beadmere Help"), openingText());

    auto *interfaceButton = makeButton(this, "Command3", tr("&Interface"), Twips::rect(120, 2520, 1455, 375));
    auto *printingButton = makeButton(this, "Command5", tr("Printing"), Twips::rect(1740, 2520, 1530, 375));
    auto *preferencesButton =
        makeButton(this, "Command4", tr("&Preferences"), Twips::rect(3450, 2520, 1380, 375));
    const struct
    {
        const char *name;
        QString caption;
        QString (*text)();
    } topics[] = {
        {"language", tr("Prayer &Language"), &HelpWindow::languageText},
        {"mysteries", tr("Lu&minous, Season"), &HelpWindow::mysteriesText},
        {"readAloud", tr("Read &Aloud"), &HelpWindow::readAloudText},
        {"zoom", tr("&Zoom"), &HelpWindow::zoomText},
        {"back", tr("&Back, Continue"), &HelpWindow::backText},
        {"verses", tr("&Verse Modules"), &HelpWindow::versesText},
        {"journal", tr("Prayer &Journal"), &HelpWindow::journalText},
    };
    static_assert(std::size(topics) <= 3 * kAddedRows);
    // In the columns of the three topics above them.
    const int columns[][2] = {{120, 1455}, {1740, 1530}, {3450, 1380}};
    QList<QPushButton *> topicButtons;
    for (int i = 0; i < int(std::size(topics)); ++i) {
        const auto &topic = topics[i];
        const auto &column = columns[i % 3];
        auto *button = makeButton(this, topic.name, topic.caption,
                                  Twips::rect(column[0], 2520 + kRowStep * (1 + i / 3), column[1], 375));
        // The topic's name is also the name a printed copy is saved under.
        connect(button, &QPushButton::clicked, this, [this, button, text = topic.text] {
            showTopic(QString(button->text()).remove(QLatin1Char('&')), text());
        });
        topicButtons << button;
    }

    const int lastRow = 3000 + kAddedRows * kRowStep;
    auto *printButton = makeButton(this, "Command6", tr("&Print"), Twips::rect(120, lastRow, 1095, 375));
    auto *okayButton = makeButton(this, "Command1", tr("O&kay, It all makes sense now!"),
                                  Twips::rect(1320, lastRow, 3495, 375));

    connect(interfaceButton, &QPushButton::clicked, this,
            [this] { showTopic(tr("Interface Help"), interfaceText()); });
    connect(printingButton, &QPushButton::clicked, this, [this] { showTopic(tr("Printing Help"), printingText()); });
    connect(preferencesButton, &QPushButton::clicked, this,
            [this] { showTopic(tr("Preferences Help"), preferencesText()); });
    connect(printButton, &QPushButton::clicked, this, &HelpWindow::printShownText);
    connect(okayButton, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(okayButton, m_text);
    setTabOrder(m_text, interfaceButton);
    setTabOrder(interfaceButton, preferencesButton);
    setTabOrder(preferencesButton, printingButton);
    QWidget *previous = printingButton;
    for (QPushButton *button : std::as_const(topicButtons)) {
        setTabOrder(previous, button);
        previous = button;
    }
    setTabOrder(previous, printButton);
    okayButton->setFocus();
    zoom->apply();
}

void HelpWindow::run(PrintCommands &printing, QWidget *parent)
{
    HelpWindow window(printing, parent);
    window.exec();
}

QString HelpWindow::openingText()
{
    return tr("Click the button that answers your questions about the program.");
}

QString HelpWindow::interfaceText()
{
    return tr(
        "Beadmere keeps its window as simple as it can while still showing a great deal at once. "
        "When the program starts, pick the day of the week and, on a Sunday, the season of the "
        "church year, then press Okay. From then on the Amen button is the only real command: each "
        "press leads you one step further, through every prayer of the rosary in turn. The two "
        "small icons at the top right switch between the slim window and the full window that "
        "shows every display. In the full window the box at the top names the set of mysteries and "
        "the mystery you are praying, the prayer itself stands below it, and below that the picture "
        "of the mystery sits beside a verse of scripture. The decade tracker shows where you are in "
        "the whole rosary, the current-prayer label names the prayer you are saying, and the bead "
        "tracker along the bottom of the window shows how far through the present decade you have "
        "come, bead by bead.")
        + (Preferences::luminousIncluded() ? QLatin1Char(' ') + luminousText() : QString());
}

QString HelpWindow::luminousText()
{
    return tr(
        "You have included the Luminous Mysteries in the first window, so the days follow the custom of "
        "the four sets: the Joyful Mysteries on Monday and Saturday, the Sorrowful on Tuesday and Friday, "
        "the Glorious on Wednesday and the Luminous on Thursday. On a Sunday the season the date falls in "
        "is shown in bold; the choice stays yours.");
}

QString HelpWindow::printingText()
{
    return tr(
        "Printing is a new feature of Beadmere. The File menu offers three items that you can "
        "print. Current Prayer prints the prayer now on show in all three languages, English, "
        "Latin and Spanish, one after the other. Current Verse prints the scripture verse now on "
        "show, in the single language of the verses you are reading. All Prayers prints every "
        "prayer of the rosary in the language you are praying in now. Each item goes straight to "
        "your default printer, without a print dialog, so a printer is needed for these commands; "
        "when none is set up, Beadmere offers to save the page as a PDF file.")
        + QStringLiteral(" ")
        + tr("For the Divine Mercy Chaplet, All Prayers prints its prayers in the order they are prayed, "
             "each with how many times it is said. It has no verses, so Current Verse cannot be chosen there.");
}

QString HelpWindow::preferencesText()
{
    return tr(
        "The most important new preference is the language of the prayers: English, Latin or "
        "Spanish. Your choice takes effect the next time you press the Amen button, so the prayer "
        "now on show stays as it is until then. A further option decides whether the decade "
        "tracker is visible at all. Some people find the tracker a great help, while others find "
        "that it distracts them from their prayer, so you may hide it, or show it again, whenever "
        "you like, at any point of the rosary.");
}

QString HelpWindow::languageText()
{
    return tr(
        "The prayers can be shown in English, Latin or Spanish. With the mouse, open the Options menu, "
        "point to Prayer Language and click the language you want. With the keyboard, press Alt+O, then L "
        "for Prayer Language, then E for English, L for Latin or S for Spanish. The language in use is "
        "greyed in the menu. The prayer now on show stays as it is; the next press of the Amen button shows "
        "the next prayer in the new language, and Read Aloud speaks it in that language too. Beadmere "
        "remembers your choice for an unfinished rosary.")
        + QStringLiteral("\n\n")
        + tr("Until you choose a prayer language, the prayers are in the language of the menus when Beadmere "
             "has them in it, and in English otherwise.")
        + QStringLiteral("\n\n")
        + tr("The menus, windows and Help can be in English, Spanish, Portuguese, French, Italian, German or "
             "Polish. Open the Options menu and point to Interface Language: Follow the System, the first "
             "choice, uses the language of your computer; or click a language, each shown in its own name. "
             "The windows change at once, and Beadmere remembers your choice.");
}

QString HelpWindow::mysteriesText()
{
    return tr(
        "When Beadmere starts, the first window asks which mysteries to pray and selects those of today. "
        "Below the days is the box Include the Luminous Mysteries: click it, or press Alt+L, to tick or "
        "untick it. Beadmere remembers it from one start to the next. While it is not ticked, the window "
        "offers three sets, as it always has: the Joyful Mysteries on Monday or Thursday, the Sorrowful "
        "on Tuesday or Friday and the Glorious on Wednesday or Saturday. While it is ticked, the days "
        "follow the custom of the four sets: the Joyful Mysteries on Monday or Saturday, the Sorrowful on "
        "Tuesday or Friday, the Glorious on Wednesday and the Luminous on Thursday. On a Sunday, choose the "
        "season of the church year: Advent to Lent brings the Joyful Mysteries, Lent the Sorrowful and "
        "Easter to Advent the Glorious. Beadmere works the season out from the date and shows it in bold, "
        "but the choice stays yours. Click a day or a season, or move to it with Tab and the arrow keys, "
        "then press Okay or Alt+K.")
        + QStringLiteral("\n\n")
        + tr("Below the box, Pray (Alt+P) offers three devotions: The Rosary, as above; All the Mysteries, "
             "every set in one sitting, with the Luminous when the box is ticked; and The Divine Mercy "
             "Chaplet, prayed on the same beads, which needs no day. Beadmere remembers your choice.");
}

QString HelpWindow::readAloudText()
{
    return tr(
        "Read Aloud speaks each prayer after you press the Amen button, in the language it is shown in, "
        "and then the verse, in the language of the verse module. With the mouse, open the Options menu "
        "and click Read Aloud; with the keyboard, press Alt+O and then A. Do the same again to stop it. "
        "Hands-Free, just below it (Alt+O and then H), needs Read Aloud: about a second after a prayer and "
        "its verse have been read, the next prayer comes by itself, through the whole rosary, and it stops "
        "at the last prayer. Any press, key, click or menu pauses it until you choose it again. When the "
        "computer has no speech, both items are greyed; rest the pointer on them to see why. Speaking Rate, "
        "below them (Alt+O, then R), reads Slower, Normal or Faster. Beadmere remembers whether Read Aloud "
        "is on, and the rate.");
}

QString HelpWindow::zoomText()
{
    return tr(
        "Zoom makes the whole window larger, with its text, its buttons and its pictures, for eyes that "
        "find the letters small. Open the Window menu and click Zoom In, Zoom Out or Actual Size, or use "
        "the keys: Ctrl and + (or Ctrl and =) zooms in, Ctrl and - zooms out, and Ctrl and 0 goes back "
        "to the usual size. From the keyboard the menu opens with Alt+W, and then I, O or A chooses. Each step adds a quarter, up to "
        "twice the usual size. Beadmere remembers the zoom, so the first window, this help and the About "
        "box open at it too.");
}

QString HelpWindow::backText()
{
    return tr(
        "If you pressed the Amen button once too often, go back one prayer: open the File menu and click "
        "Back One Prayer, or press the Backspace key (from the menus: Alt+F and then B). The window shows "
        "the prayer before exactly as it was, with its picture, its verse and both trackers, and you can go "
        "back one prayer at a time as far as the start. Beadmere keeps your place after every press. If "
        "you close it before the rosary is finished, the next time it starts within a day it asks whether "
        "to continue where you stopped. Click Yes, or press Enter, to carry on with the same language, "
        "view and verses; click No, or press Escape, to start afresh with the first window. Closing the "
        "question with its close box ends Beadmere and keeps your place for the next time. Beadmere opens "
        "once at a time: starting it again brings its window to the front.");
}

QString HelpWindow::versesText()
{
    return tr(
        "A verse of scripture comes with each press, read from a verse module: a plain text file whose "
        "name ends in bsm. Beadmere comes with the World English Bible and, in Spanish, the Reina-Valera "
        "1909. To read from another module, open the Modules menu and click Open, or press Alt+M and then "
        "Enter, and type the path of the file. The verses go on from the same place of the rosary. Modules "
        "and then Default (Alt+M, the Down arrow key and Enter) goes back to the module Beadmere comes "
        "with. A file that cannot be opened is named in a message, and the verses go on from the module in "
        "use.\n\nVerses from another Bible: open the Modules menu and click From an Installed Bible… (Alt+M, "
        "then B). The window lists every Bible installed for SWORD, the library the desktop's Bible programs "
        "share, with its name, description and language; type in the search field to find one. Choose a Bible "
        "and click Make and Open: Beadmere makes a verse module from it, with a bar that shows how far it has "
        "got (Cancel stops it), and goes on with its verses from the same place. Where the Bible lacks a verse, "
        "its reference stands alone, and the window says how many. The Bibles made this way are listed at the "
        "foot of the Modules menu by name, one click each. With no Bible installed, the window says how to get "
        "one: on Debian or Ubuntu as a package, such as sword-text-kjv, or with the module installer of a Bible "
        "program such as Xiphos or BibleTime.");
}

QString HelpWindow::journalText()
{
    return tr(
        "You may pray for someone or something. Open the File menu and click Intentions… (Alt+F, I, or "
        "Ctrl+I), or click the Intentions button of the first window, and write what the whole rosary is "
        "prayed for and, if you like, an intention for each decade. During a decade its own intention, or the "
        "whole prayer's, is shown below the prayer, and Read Aloud says it as the decade begins. Beadmere "
        "offers the same intentions again the next time. The prayer journal keeps each rosary that reaches "
        "its first decade: when it began and ended, the mysteries, the language, how far you prayed and your "
        "intentions. File and then Prayer Journal… (Alt+F, J) shows a calendar with the days you prayed in "
        "bold; click a day to see its prayers. Delete Entry removes the one chosen, and Forget Everything "
        "removes them all after asking. Print Month prints the month shown, and Export Month saves it as a "
        "CSV file for a spreadsheet. The journal is yours alone: nothing of it leaves this computer, and only "
        "you can read its file, %1, and %2 beside it, where a rosary waits until the journal is next opened. "
        "To delete the journal, click Forget Everything, or close Beadmere and delete those files.")
        .arg(QDir::toNativeSeparators(Journal::shared().path()),
             QFileInfo(Journal::shared().pendingPath()).fileName());
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Enter:
        case Qt::Key_Return:
            if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
                button->click();
            return;
        case Qt::Key_Escape:
            // No button cancels this window; Okay and the close box end it.
            return;
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}

void HelpWindow::showTopic(const QString &topic, const QString &text)
{
    m_topic = topic;
    m_text->setPlainText(text);
}

void HelpWindow::printShownText()
{
    m_printing.printHelp(m_topic, m_text->toPlainText());
}
