// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpwindow.h"
#include "journal/journal.h"
#include "settings/preferences.h"
#include "modalwatch.h"
#include "fakeprinters.h"
#include "printing/printcommands.h"
#include "mainwindow/mainmenu.h"

#include <QProcess>

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

class TestHelpWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void window();
    void topics_data();
    void topics();
    void printsShownText_data();
    void printsShownText();
    void keyboard();
    void luminousWhenIncluded_data();
    void luminousWhenIncluded();
    void topicsNameTheRealMenus_data();
    void topicsNameTheRealMenus();
    void closing_data();
    void closing();

private:
    QPushButton *button(const char *name) const;
    QString shownText() const;

    FakePrinters m_printers;
    PrintCommands m_commands{m_printers};
    std::unique_ptr<HelpWindow> m_help;
};

void TestHelpWindow::init()
{
    cancelModalWatches();
    m_printers = FakePrinters();
    m_printers.printer = QStringLiteral("Office");
    m_help = std::make_unique<HelpWindow>(m_commands);
    m_help->show();
    QVERIFY(QTest::qWaitForWindowActive(m_help.get()));
}

void TestHelpWindow::cleanup()
{
    m_help.reset();
}

QPushButton *TestHelpWindow::button(const char *name) const
{
    return m_help->findChild<QPushButton *>(QString::fromLatin1(name));
}

QString TestHelpWindow::shownText() const
{
    return m_help->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->toPlainText();
}

void TestHelpWindow::window()
{
    QCOMPARE(m_help->objectName(), QStringLiteral("Help"));
    QCOMPARE(m_help->windowTitle(), QStringLiteral("Beadmere Help"));
    QVERIFY(m_help->isModal());
    QCOMPARE(m_help->size(), QSize(330, 328));
    QCOMPARE(shownText(), QStringLiteral("Click the button that answers your questions about the program."));
    QCOMPARE(QApplication::focusWidget(), button("Command1"));
    for (QPushButton *each : m_help->findChildren<QPushButton *>())
        QVERIFY2(!each->isDefault(), qPrintable(each->objectName()));

    const struct
    {
        const char *name;
        QString text;
    } buttons[] = {
        {"Command3", "&Interface"},
        {"Command5", "Printing"},
        {"Command4", "&Preferences"},
        {"Command6", "&Print"},
        {"Command1", "O&kay, It all makes sense now!"},
        {"language", "Prayer &Language"},
        {"mysteries", "Lu&minous, Season"},
        {"readAloud", "Read &Aloud"},
        {"zoom", "&Zoom"},
        {"back", "&Back, Continue"},
        {"verses", "&Verse Modules"},
        {"journal", "Prayer &Journal"},
    };
    // The three topics of old keep their places; the others are added below
    // them, above Print and Okay.
    QCOMPARE(button("Command3")->geometry(), QRect(8, 168, 97, 25));
    QCOMPARE(button("Command5")->geometry(), QRect(116, 168, 102, 25));
    QCOMPARE(button("Command4")->geometry(), QRect(230, 168, 92, 25));
    QRect topics;
    for (const char *name : {"language", "mysteries", "readAloud", "zoom", "back", "verses"})
        topics |= button(name)->geometry();
    QCOMPARE(topics, QRect(8, 200, 314, 57));
    // The Prayer Journal in a row of its own.
    QCOMPARE(button("journal")->geometry(), QRect(8, 264, 97, 25));
    QCOMPARE(button("Command6")->geometry().top(), 296);
    QCOMPARE(button("Command1")->geometry().bottom(), 320);
    for (const auto &expected : buttons) {
        QPushButton *found = button(expected.name);
        QVERIFY2(found, expected.name);
        QCOMPARE(found->text(), expected.text);
        // Every caption fits its button.
        QVERIFY2(found->fontMetrics().horizontalAdvance(QString(found->text()).remove(QLatin1Char('&')))
                     < found->width(),
                 expected.name);
    }
}

void TestHelpWindow::topics_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scrolls");

    QTest::newRow("Interface") << "Command3" << HelpWindow::interfaceText() << true;
    QTest::newRow("Printing") << "Command5" << HelpWindow::printingText() << true;
    QTest::newRow("Preferences") << "Command4" << HelpWindow::preferencesText() << false;
    QTest::newRow("Prayer Language") << "language" << HelpWindow::languageText() << true;
    QTest::newRow("Luminous, Season") << "mysteries" << HelpWindow::mysteriesText() << true;
    QTest::newRow("Read Aloud") << "readAloud" << HelpWindow::readAloudText() << true;
    QTest::newRow("Zoom") << "zoom" << HelpWindow::zoomText() << true;
    QTest::newRow("Back, Continue") << "back" << HelpWindow::backText() << true;
    QTest::newRow("Verse Modules") << "verses" << HelpWindow::versesText() << true;
    QTest::newRow("Prayer Journal") << "journal" << HelpWindow::journalText() << true;
}

void TestHelpWindow::topics()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, scrolls);

    // From another topic first, so the text is replaced rather than added to.
    QTest::mouseClick(button(name == QLatin1String("Command3") ? "Command4" : "Command3"), Qt::LeftButton);
    QTest::mouseClick(button(qPrintable(name)), Qt::LeftButton);
    QCOMPARE(shownText(), text);

    auto *edit = m_help->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(edit->isReadOnly());
    QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The longer topics are more than the box shows at once.
    if (scrolls)
        QTRY_VERIFY(edit->verticalScrollBar()->maximum() > 0);
    else
        QTRY_COMPARE(edit->verticalScrollBar()->maximum(), 0);
}

void TestHelpWindow::printsShownText_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("opening text") << QString() << HelpWindow::openingText() << "Beadmere Help.pdf";
    QTest::newRow("Interface") << "Command3" << HelpWindow::interfaceText() << "Interface Help.pdf";
    QTest::newRow("Printing") << "Command5" << HelpWindow::printingText() << "Printing Help.pdf";
    QTest::newRow("Preferences") << "Command4" << HelpWindow::preferencesText() << "Preferences Help.pdf";
    // The topics of the lower rows were once printed under the name of the
    // topic shown before them.
    QTest::newRow("Prayer Language") << "language" << HelpWindow::languageText() << "Prayer Language.pdf";
    QTest::newRow("Verse Modules") << "verses" << HelpWindow::versesText() << "Verse Modules.pdf";
}

void TestHelpWindow::printsShownText()
{
    QFETCH(QString, topic);
    QFETCH(QString, text);
    QFETCH(QString, fileName);

    if (!topic.isEmpty())
        QTest::mouseClick(button(qPrintable(topic)), Qt::LeftButton);
    QTest::mouseClick(button("Command6"), Qt::LeftButton);

    // The layout of the page itself is the help document's own test.
    QCOMPARE(m_printers.submitted.size(), 1);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-"), QStringLiteral("-")});
    pdftotext.write(m_printers.submitted.constFirst().pdf);
    pdftotext.closeWriteChannel();
    QVERIFY(pdftotext.waitForFinished());
    QCOMPARE(QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified(),
             QStringLiteral("Beadmere Help ") + text.simplified());
    // Printing leaves the text on show.
    QCOMPARE(shownText(), text);

    // Without a printer, the PDF file offered instead is named after the topic.
    m_printers.printer.clear();
    whenModalOpens(QStringLiteral("NoPrinter"), [](QWidget *box) {
        static_cast<QMessageBox *>(box)->button(QMessageBox::Save)->click();
    });
    auto offered = std::make_shared<QString>();
    whenModalOpens(QStringLiteral("SavePdf"), [offered](QWidget *widget) {
        auto *dialog = static_cast<QFileDialog *>(widget);
        *offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->reject();
    });
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    QCOMPARE(*offered, fileName);
}

// "&Preferences" and "&Print" share Alt+P: the key moves the focus between
// them and presses neither.
void TestHelpWindow::keyboard()
{
    QStringList order;
    for (int i = 0; i < 13; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"Text1", "Command3", "Command4", "Command5", "language", "mysteries", "readAloud",
                                 "zoom", "back", "verses", "journal", "Command6", "Command1"}));

    QTest::keyClick(m_help.get(), Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), button("Command4"));
    QTest::keyClick(m_help.get(), Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), button("Command6"));
    QCOMPARE(shownText(), HelpWindow::openingText());
    QVERIFY(m_printers.submitted.isEmpty());

    QTest::keyClick(m_help.get(), Qt::Key_I, Qt::AltModifier);
    QTRY_COMPARE(shownText(), HelpWindow::interfaceText());
    // Each added topic has an access key of its own.
    for (const auto &[key, text] : {std::pair{Qt::Key_L, HelpWindow::languageText()},
                                    std::pair{Qt::Key_M, HelpWindow::mysteriesText()},
                                    std::pair{Qt::Key_A, HelpWindow::readAloudText()},
                                    std::pair{Qt::Key_Z, HelpWindow::zoomText()},
                                    std::pair{Qt::Key_B, HelpWindow::backText()},
                                    std::pair{Qt::Key_V, HelpWindow::versesText()}}) {
        QTest::keyClick(m_help.get(), key, Qt::AltModifier);
        QTRY_COMPARE(shownText(), text);
    }

    // Enter presses the button with the focus and nothing else: there is no
    // default button, and no button cancels the window.
    button("Command4")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(shownText(), HelpWindow::preferencesText());
    m_help->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(shownText(), HelpWindow::preferencesText());
    QVERIFY(m_help->isVisible());
    QVERIFY(m_printers.submitted.isEmpty());
}

void TestHelpWindow::luminousWhenIncluded_data()
{
    QTest::addColumn<bool>("included");
    QTest::newRow("left out, as by default") << false;
    QTest::newRow("included") << true;
}

void TestHelpWindow::luminousWhenIncluded()
{
    QFETCH(bool, included);
    Preferences::setLuminousIncluded(included);
    const QString text = HelpWindow::interfaceText();
    const QString topic = HelpWindow::mysteriesText();
    Preferences::setLuminousIncluded(false);
    // The topic of its own explains the option ticked and not, either way.
    QCOMPARE(topic, HelpWindow::mysteriesText());
    QCOMPARE(text.contains(QLatin1String("Luminous")), included);
    QCOMPARE(text.endsWith(HelpWindow::luminousText()), included);
    QVERIFY(text.startsWith(QLatin1String("Beadmere keeps its window as simple as it can")));
}

void TestHelpWindow::topicsNameTheRealMenus_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("Prayer Language") << HelpWindow::languageText()
                                     << QStringList{"mnulanguage", "mnuEnglish", "mnuLatin", "mnuSpanish"}
                                     << QStringList{"Alt+O"};
    QTest::newRow("Read Aloud") << HelpWindow::readAloudText() << QStringList{"mnuReadAloud", "mnuHandsFree"}
                                << QStringList{"Alt+O"};
    QTest::newRow("Zoom") << HelpWindow::zoomText() << QStringList{"mnuZoomIn", "mnuZoomOut", "mnuActualSize"}
                          << QStringList{"Alt+W", "Ctrl and +", "Ctrl and =", "Ctrl and -", "Ctrl and 0"};
    QTest::newRow("Back, Continue") << HelpWindow::backText() << QStringList{"mnuBack"}
                                    << QStringList{"Alt+F", "Backspace", "Yes", "No", "Enter", "Escape"};
    QTest::newRow("Verse Modules") << HelpWindow::versesText() << QStringList{"mnuopen", "mnudscript", "mnuBible"}
                                   << QStringList{"Alt+M"};
    QTest::newRow("Prayer Journal") << HelpWindow::journalText() << QStringList{"mnuIntentions", "mnuJournal"}
                                    << QStringList{"Alt+F", "Ctrl+I", "Intentions button", "Delete Entry",
                                                   "Forget Everything", "Print Month", "Export Month",
                                                   QDir::toNativeSeparators(Journal::shared().path())};
    QTest::newRow("Luminous, Season") << HelpWindow::mysteriesText() << QStringList()
                                      << QStringList{"Alt+L", "Include the Luminous Mysteries", "ticked",
                                                     "not ticked", "Monday or Thursday", "Monday or Saturday",
                                                     "Advent to Lent", "Lent", "Easter to Advent"};
}

// Each topic names its items as the menus caption them, with their access
// keys, so the help cannot drift from the menus it describes.
void TestHelpWindow::topicsNameTheRealMenus()
{
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    QFETCH(QStringList, keys);

    QMenuBar bar;
    MainMenu menu(&bar);
    for (const QString &name : items) {
        auto *item = bar.findChild<QAction *>(name);
        QVERIFY2(item, qPrintable(name));
        QString caption = item->text();
        const qsizetype amp = caption.indexOf(QLatin1Char('&'));
        if (amp >= 0) {
            caption.remove(amp, 1);
            const QString key = caption.at(amp).toUpper();
            QVERIFY2(text.contains(QStringLiteral(" %1 ").arg(key)) || text.contains(QStringLiteral(" %1.").arg(key))
                         || text.contains(QStringLiteral(" %1)").arg(key)) || text.contains(QStringLiteral(" %1,").arg(key)),
                     qPrintable(QStringLiteral("%1's key %2").arg(name, key)));
        }
        QVERIFY2(text.contains(caption), qPrintable(caption));
    }
    for (const QString &key : keys)
        QVERIFY2(text.contains(key), qPrintable(key));
}

void TestHelpWindow::closing_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Okay button") << false;
    QTest::newRow("close box") << true;
}

void TestHelpWindow::closing()
{
    QFETCH(bool, closeBox);

    m_help.reset();
    QWidget mainWindow;
    mainWindow.show();
    auto modal = std::make_shared<QPointer<QWidget>>();
    auto opened = std::make_shared<bool>(false);
    whenModalOpens(QStringLiteral("Help"), [modal, opened, closeBox](QWidget *help) {
        *opened = true;
        *modal = help;
        if (closeBox)
            help->close();
        else
            QTest::mouseClick(help->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    });
    HelpWindow::run(m_commands, &mainWindow);

    // It was modal over the main window, and is gone now.
    QVERIFY(*opened);
    QVERIFY(*modal == nullptr);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(mainWindow.findChildren<HelpWindow *>().isEmpty());
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
