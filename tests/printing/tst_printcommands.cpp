// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeprinters.h"
#include "modalwatch.h"
#include "printing/printcommands.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Record of the message box a test expects, filled in by the answerMessage callback; seen stays
// false when no box of that name opened or the widget was not a QMessageBox, and the other fields
// then keep their defaults.
struct Answer
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
    QWidget *parent = nullptr;
    bool seen = false;
};

// Reads the message box of that name when it opens and presses its button.
std::shared_ptr<Answer> answerMessage(const QString &name, QMessageBox::StandardButton press)
{
    // Shared so the callback, which outlives this call, and the test read and write one record.
    auto answer = std::make_shared<Answer>();
    whenModalOpens(name, [answer, press](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box)
            return;
        *answer = {box->windowTitle(), box->text(),         box->icon(), box->standardButtons(),
                   box->textFormat(),  box->parentWidget(), true};
        // Clicking the chosen button ends the box's modal loop, so the print command resumes as if
        // the user had given that answer.
        box->button(press)->click();
    });
    return answer;
}

// Answers the save dialog with path.
std::shared_ptr<bool> answerSaveDialog(const QString &path)
{
    // Becomes true only for a dialog in save mode; a dialog opened for reading is still answered
    // but leaves it false.
    auto seen = std::make_shared<bool>(false);
    whenModalOpens(QStringLiteral("SavePdf"), [seen, path](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (!dialog)
            return;
        *seen = dialog->acceptMode() == QFileDialog::AcceptSave;
        dialog->selectFile(path);
        // Called through the meta-object because accept is a slot; it ends the dialog's exec as a
        // confirmed choice of path.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    return seen;
}

// Runs the external pdftotext with "-" for input and output, piping the PDF in on stdin and
// reading text from stdout. It returns empty if the process has not finished within Qt's default
// wait of 30 seconds. simplified() turns line breaks into single blanks, so a heading and body
// compare as one line, e.g. "Bible Verse Jesus wept.".
QString pdfText(const QByteArray &pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-"), QStringLiteral("-")});
    pdftotext.write(pdf);
    pdftotext.closeWriteChannel();
    if (!pdftotext.waitForFinished())
        return QString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

// An unreadable or absent file gives an empty string, so the comparison fails instead of the test
// crashing.
QString pdfFileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? pdfText(file.readAll()) : QString();
}

} // namespace

class TestPrintCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void emptyVerseOnlyShowsMessage();
    void verseGoesToTheDefaultPrinter();
    void currentPrayerInAllLanguages();
    void devotionPrayers_data();
    void devotionPrayers();
    void printerFailures_data();
    void printerFailures();
    void printingSystemNotAnswering();
    void noDefaultPrinterOffersPdf();
    void noDefaultPrinterCancelled();
    void pdfTargetFailures_data();
    void pdfTargetFailures();
    void pdfNameSaysWhatIsPrinted_data();
    void pdfNameSaysWhatIsPrinted();

private:
    // Expected parent of every message box the commands show.
    QWidget m_window;
    FakePrinters m_printers;
    std::unique_ptr<PrintCommands> m_commands;
    // Created once per test object and shared by all test functions, so each test picks its own
    // file name inside it.
    QTemporaryDir m_dir;
};

// Runs before every test function. Watches left by an earlier test are dropped first, so a stale
// callback cannot answer this test's dialogs. The fake printers are reset before the commands are
// built from them, with "Office" as the default printer.
void TestPrintCommands::init()
{
    cancelModalWatches();
    m_printers = FakePrinters();
    m_printers.printer = QStringLiteral("Office");
    m_commands = std::make_unique<PrintCommands>(m_printers, &m_window);
}

// An empty caption is refused before the printing system is asked anything: no status query and no
// submission.
void TestPrintCommands::emptyVerseOnlyShowsMessage()
{
    const auto answer = answerMessage(QStringLiteral("NoVerse"), QMessageBox::Ok);
    QVERIFY(!m_commands->printCurrentVerse(QString()));

    QCOMPARE(answer->text, QStringLiteral("There is no current verse"));
    QCOMPARE(answer->title, QStringLiteral("Ooops!"));
    QCOMPARE(answer->icon, QMessageBox::Information);
    QCOMPARE(answer->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(answer->parent, &m_window);
    QVERIFY(m_printers.submitted.isEmpty());
    QCOMPARE(m_printers.statusAsked, 0);
}

void TestPrintCommands::verseGoesToTheDefaultPrinter()
{
    // A verse of blanks is still a verse: only an empty caption counts as none.
    QVERIFY(m_commands->printCurrentVerse(QStringLiteral("Jesus wept.")));
    // pdfText collapses the lone blank away, so only the heading "Bible Verse" is left.
    QVERIFY(m_commands->printCurrentVerse(QStringLiteral(" ")));
    QCOMPARE(m_printers.submitted.size(), 2);
    QCOMPARE(m_printers.submitted[0].printer, QStringLiteral("Office"));
    QCOMPARE(m_printers.submitted[0].title, QStringLiteral("Beadmere"));
    QCOMPARE(pdfText(m_printers.submitted[0].pdf), QStringLiteral("Bible Verse Jesus wept."));
    QCOMPARE(pdfText(m_printers.submitted[1].pdf), QStringLiteral("Bible Verse"));
    // Nothing of the document stays behind in the temporary folder.
    QVERIFY(QDir::temp().entryList({QStringLiteral("beadmere-*.pdf")}).isEmpty());
}

void TestPrintCommands::currentPrayerInAllLanguages()
{
    // Latin texts loaded, yet the heading comes out in English.
    const PrayerTexts slots = Catalogue::prayerTexts(PrayerLanguage::Latin);
    QVERIFY(m_commands->printCurrentPrayer(slots.gloryBe, slots));
    QCOMPARE(m_printers.submitted.size(), 1);
    // Only the start is checked, since the other languages' texts follow it.
    QVERIFY(pdfText(m_printers.submitted[0].pdf).startsWith(QStringLiteral("Glory Be Glory be to the Father")));
}

void TestPrintCommands::devotionPrayers_data()
{
    QTest::addColumn<DevotionChoice>("choice");
    // Empty: the rosary's sheet, as Print All Prayers has always printed it.
    QTest::addColumn<QString>("begins");

    // An empty begins makes the test compare this devotion's sheet with Print All Prayers' sheet.
    QTest::newRow("the rosary") << DevotionChoice{Devotion::Rosary, MysterySet::Joyful} << QString();
    QTest::newRow("all the mysteries") << DevotionChoice{Devotion::AllMysteries, MysterySet::None, true} << QString();
    // The chaplet has a sheet of its own, checked by its opening and its counted headings.
    QTest::newRow("the chaplet") << DevotionChoice{Devotion::Chaplet}
                                 << "The Divine Mercy Chaplet Sign of the Cross In the name of the Father";
}

void TestPrintCommands::devotionPrayers()
{
    QFETCH(DevotionChoice, choice);
    QFETCH(QString, begins);

    const PrayerTexts slots = Catalogue::prayerTexts(PrayerLanguage::English);
    QVERIFY(m_commands->printDevotionPrayers(slots, choice));
    // Second submission, used only as the reference sheet for rows with an empty begins.
    QVERIFY(m_commands->printAllPrayers(slots));
    QCOMPARE(m_printers.submitted.size(), 2);
    const QString printed = pdfText(m_printers.submitted[0].pdf);
    if (begins.isEmpty()) {
        QCOMPARE(printed, pdfText(m_printers.submitted[1].pdf));
        return;
    }
    QVERIFY2(printed.startsWith(begins), qPrintable(printed));
    // Reached only by the chaplet row; the other rows return above.
    for (const char *counted : {"5 × Decade", "10 × Sorrowful Passion", "3 × Holy God"})
        QVERIFY2(printed.contains(QString::fromUtf8(counted)), counted);
}

void TestPrintCommands::printerFailures_data()
{
    // ready and reason set the fake queue status; jobId 0 with jobError makes submission fail;
    // submits says whether a PDF reached the fake; told is the phrase the message must carry.
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("jobId");
    QTest::addColumn<QString>("jobError");
    QTest::addColumn<bool>("submits");
    QTest::addColumn<QString>("told");

    QTest::newRow("queue rejects jobs") << false << "it is not accepting jobs (Out for repair)" << 7 << ""
                                        << false << "cannot take it: it is not accepting jobs (Out for repair)";
    QTest::newRow("queue stopped") << false << "it is stopped" << 7 << "" << false << "cannot take it: it is stopped";
    // For a missing printer the reason stands alone, without the "cannot take it:" lead-in.
    QTest::newRow("queue gone") << false << "there is no such printer" << 7 << "" << false
                                << "there is no such printer";
    QTest::newRow("submission refused") << true << "" << 0 << "Forbidden" << true << "did not take it: Forbidden";
    QTest::newRow("no job without a word") << true << "" << 0 << "" << true << "no print job was created";
    // With plain-text format the tags must reach the user as typed, not as bold text.
    QTest::newRow("markup in the reason") << false << "<b>busy</b>" << 7 << "" << false << "<b>busy</b>";
}

void TestPrintCommands::printerFailures()
{
    QFETCH(bool, ready);
    QFETCH(QString, reason);
    QFETCH(int, jobId);
    QFETCH(QString, jobError);
    QFETCH(bool, submits);
    QFETCH(QString, told);

    // Angle brackets in the name check that it is quoted literally, not read as markup.
    m_printers.printer = QStringLiteral("Hall <printer>");
    m_printers.nextStatus.ready = ready;
    m_printers.nextStatus.reason = reason;
    m_printers.nextJob = {jobId, jobError};
    const auto answer = answerMessage(QStringLiteral("PrintFailed"), QMessageBox::Ok);
    const PrayerTexts slots = Catalogue::prayerTexts(PrayerLanguage::English);
    // Every row fails, whether the queue refuses the job or the submission does.
    QVERIFY(!m_commands->printAllPrayers(slots));

    QVERIFY(answer->seen);
    QCOMPARE(answer->icon, QMessageBox::Warning);
    QCOMPARE(answer->format, Qt::PlainText);
    QCOMPARE(answer->parent, &m_window);
    QVERIFY2(answer->text.startsWith(QStringLiteral("The document could not be printed.")), qPrintable(answer->text));
    QVERIFY2(answer->text.contains(QStringLiteral("\"Hall <printer>\"")), qPrintable(answer->text));
    QVERIFY2(answer->text.contains(told), qPrintable(answer->text));
    QCOMPARE(m_printers.submitted.size(), submits ? 1 : 0);
}

void TestPrintCommands::printingSystemNotAnswering()
{
    // No printer name but a lookup error: the printing system failed to answer, which gives the
    // failure message rather than the offer to save a PDF.
    m_printers.printer.clear();
    m_printers.lookupError = QStringLiteral("Connection timed out");
    const auto answer = answerMessage(QStringLiteral("PrintFailed"), QMessageBox::Ok);
    QVERIFY(!m_commands->printCurrentVerse(QStringLiteral("Jesus wept.")));
    QVERIFY(answer->seen);
    QVERIFY2(answer->text.contains(QStringLiteral("Connection timed out")), qPrintable(answer->text));
    QVERIFY(m_printers.submitted.isEmpty());
}

void TestPrintCommands::noDefaultPrinterOffersPdf()
{
    m_printers.printer.clear();
    const QString path = m_dir.filePath(QStringLiteral("verse"));
    const auto answer = answerMessage(QStringLiteral("NoPrinter"), QMessageBox::Save);
    const auto dialogSeen = answerSaveDialog(path);
    // Saving the PDF counts as success, though nothing reaches a printer.
    QVERIFY(m_commands->printCurrentVerse(QStringLiteral("Jesus wept.")));

    QVERIFY2(answer->text.contains(QStringLiteral("no default printer")), qPrintable(answer->text));
    QVERIFY(*dialogSeen);
    QVERIFY(m_printers.submitted.isEmpty());
    // The dialog supplies the .pdf ending.
    QCOMPARE(pdfFileText(path + QStringLiteral(".pdf")), QStringLiteral("Bible Verse Jesus wept."));
}

void TestPrintCommands::noDefaultPrinterCancelled()
{
    m_printers.printer.clear();
    const auto answer = answerMessage(QStringLiteral("NoPrinter"), QMessageBox::Cancel);
    // A watch of its own, because answerSaveDialog would accept the dialog; this one only notes
    // whether it opened.
    auto dialogOpened = std::make_shared<bool>(false);
    whenModalOpens(QStringLiteral("SavePdf"), [dialogOpened](QWidget *dialog) {
        *dialogOpened = true;
        dialog->close();
    });
    const PrayerTexts slots = Catalogue::prayerTexts(PrayerLanguage::Spanish);
    // Cancel in the no-printer box returns false before any save dialog is shown.
    QVERIFY(!m_commands->printCurrentPrayer(slots.hailMary, slots));

    QVERIFY(!answer->text.isEmpty());
    QVERIFY(!*dialogOpened);
}

void TestPrintCommands::pdfTargetFailures_data()
{
    QTest::addColumn<QString>("change");
    // What can happen to the chosen place between the dialog and the writing.
    QTest::newRow("its folder is removed") << "remove folder";
    QTest::newRow("a folder takes the file's name") << "folder in the way";
}

void TestPrintCommands::pdfTargetFailures()
{
    QFETCH(QString, change);
    m_printers.printer.clear();
    const QString folder = m_dir.filePath(QStringLiteral("chosen"));
    // The folder must exist when the dialog opens so that it accepts the path.
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/verse.pdf");

    answerMessage(QStringLiteral("NoPrinter"), QMessageBox::Save);
    whenModalOpens(QStringLiteral("SavePdf"), [=](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        // The change is made once the dialog has finished, after the path is chosen but before the
        // commands write to it. The lambdas copy change, folder and path.
        QObject::connect(dialog, &QDialog::finished, [=] {
            if (change == QLatin1String("remove folder"))
                QDir(folder).removeRecursively();
            else
                QDir().mkpath(path);
        });
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const auto failure = answerMessage(QStringLiteral("PrintFailed"), QMessageBox::Ok);
    QVERIFY(!m_commands->printCurrentVerse(QStringLiteral("Jesus wept.")));

    QVERIFY(failure->seen);
    QCOMPARE(failure->format, Qt::PlainText);
    QVERIFY2(failure->text.contains(QDir::toNativeSeparators(path)), qPrintable(failure->text));
    QVERIFY2(failure->text.contains(QStringLiteral("could not be written")), qPrintable(failure->text));
    QVERIFY(!QFileInfo(path).isFile());
    // No file is left behind, hidden ones included; when the folder was removed, the list is empty
    // as well.
    QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestPrintCommands::pdfNameSaysWhatIsPrinted_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("proposed");

    const PrayerTexts slots = Catalogue::prayerTexts(PrayerLanguage::Latin);
    QTest::newRow("current prayer") << "prayer" << slots.gloryBe << "Glory Be.pdf";
    // Then only "Amen" is printed.
    QTest::newRow("prayer not among the loaded") << "prayer" << "Ave" << "Prayer.pdf";
    QTest::newRow("all prayers") << "all" << "" << "All Prayers.pdf";
    // The reference in brackets names the file, and its colon becomes a dot: "John 11:35" gives
    // "John 11.35".
    QTest::newRow("verse by its reference") << "verse" << "Jesus wept. (John 11:35)" << "John 11.35.pdf";
    QTest::newRow("verse without a reference") << "verse" << "Jesus wept." << "Jesus wept.pdf";
    // The verse is cut at a word boundary, never inside a word.
    QTest::newRow("verse cut at a word")
        << "verse" << "In the beginning was the Word, and the Word was with God"
        << "In the beginning was the Word, and the.pdf";
    // Leading dots, slashes, the question mark, quotes, angle brackets, tab, bar, star, backslash
    // and colon are dropped or turned into blanks, and runs of blanks collapse to one: the result
    // is "Who what Me or you us them".
    QTest::newRow("characters a file name cannot hold")
        << "verse" << "..Who/what? \"Me\" <or>\tyou|us*\\them: " << "Who what Me or you us them.pdf";
    QTest::newRow("verse with nothing to name it by") << "verse" << " " << "Bible Verse.pdf";
    QTest::newRow("help topic") << "help" << "Printing Help" << "Printing Help.pdf";
}

void TestPrintCommands::pdfNameSaysWhatIsPrinted()
{
    QFETCH(QString, command);
    QFETCH(QString, argument);
    QFETCH(QString, proposed);

    m_printers.printer.clear();
    answerMessage(QStringLiteral("NoPrinter"), QMessageBox::Save);
    auto name = std::make_shared<QString>();
    // The proposed name is read from the dialog's preselected file; the dialog is then rejected,
    // so nothing is written and the commands' return values are not checked.
    whenModalOpens(QStringLiteral("SavePdf"), [name](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (!dialog)
            return;
        *name = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->reject();
    });
    const PrayerTexts slots = Catalogue::prayerTexts(PrayerLanguage::Latin);
    // Picks the command from the row; any other value prints the help topic with a fixed body
    // text.
    if (command == QLatin1String("prayer"))
        m_commands->printCurrentPrayer(argument, slots);
    else if (command == QLatin1String("all"))
        m_commands->printAllPrayers(slots);
    else if (command == QLatin1String("verse"))
        m_commands->printCurrentVerse(argument);
    else
        m_commands->printHelp(argument, QStringLiteral("Click the button."));
    QCOMPARE(*name, proposed);
}

QTEST_MAIN(TestPrintCommands)
#include "tst_printcommands.moc"
