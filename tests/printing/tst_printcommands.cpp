#include "modalwatch.h"
#include "printing/printcommands.h"
#include "printing/recordingprintdevice.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Answer
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QWidget *parent = nullptr;
};

// Reads the message box of that name when it opens and presses its button.
std::shared_ptr<Answer> answerMessage(const QString &name, QMessageBox::StandardButton press)
{
    auto answer = std::make_shared<Answer>();
    whenModalOpens(name, [answer, press](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box)
            return;
        *answer = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                   box->parentWidget()};
        box->button(press)->click();
    });
    return answer;
}

} // namespace

class TestPrintCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void emptyVerseOnlyShowsMessage();
    void verseIsPrinted();
    void currentPrayerRestoresMenuLanguage();
    void failureShowsMessage();
    void noDefaultPrinterOffersPdf();
    void noDefaultPrinterCancelled();

private:
    std::shared_ptr<RecordingPrintDevice> recordingFactory();

    QWidget m_window;
    std::unique_ptr<PrintCommands> m_commands;
    QList<std::shared_ptr<RecordingPrintDevice>> m_devices;
    QString m_failure;
};

void TestPrintCommands::init()
{
    m_devices.clear();
    m_failure.clear();
    m_commands = std::make_unique<PrintCommands>(&m_window);
    m_commands->setDeviceFactory([this] { return recordingFactory(); });
}

std::shared_ptr<RecordingPrintDevice> TestPrintCommands::recordingFactory()
{
    auto device = std::make_shared<RecordingPrintDevice>();
    if (!m_failure.isEmpty())
        device->failWith(m_failure);
    m_devices << device;
    return device;
}

void TestPrintCommands::emptyVerseOnlyShowsMessage()
{
    const auto answer = answerMessage(QStringLiteral("NoVerse"), QMessageBox::Ok);
    QVERIFY(!m_commands->printCurrentVerse(QString()));

    QCOMPARE(answer->text, QStringLiteral("There is no current verse"));
    QCOMPARE(answer->title, QStringLiteral("Ooops!"));
    QCOMPARE(answer->icon, QMessageBox::Information);
    QCOMPARE(answer->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(answer->parent, &m_window);
    QVERIFY(m_devices.isEmpty());
}

void TestPrintCommands::verseIsPrinted()
{
    // A verse of blanks is still a verse: only an empty caption counts as none.
    QVERIFY(m_commands->printCurrentVerse(QStringLiteral("Jesus wept.")));
    QVERIFY(m_commands->printCurrentVerse(QStringLiteral(" ")));
    QCOMPARE(m_devices.size(), 2);
    QVERIFY(m_devices[0]->ended());
    QCOMPARE(m_devices[0]->lines(), (QStringList{"", "Bible Verse", "", " Jesus wept."}));
    QCOMPARE(m_devices[1]->lines(), (QStringList{"", "Bible Verse", "", " "}));
}

void TestPrintCommands::currentPrayerRestoresMenuLanguage()
{
    PrayerTexts slots;
    Catalogue::LoadPrayerTexts(slots, PrayerLanguage::Latin);
    QVERIFY(m_commands->printCurrentPrayer(slots.GloryBeText, slots, PrayerLanguage::Latin));

    PrayerTexts latin;
    Catalogue::LoadPrayerTexts(latin, PrayerLanguage::Latin);
    QVERIFY(slots == latin);
    QCOMPARE(m_devices.size(), 1);
    QVERIFY(m_devices[0]->lines().contains(QStringLiteral("Glory Be")));
}

void TestPrintCommands::failureShowsMessage()
{
    m_failure = QStringLiteral("The printer is out of paper.");
    const auto answer = answerMessage(QStringLiteral("PrintFailed"), QMessageBox::Ok);
    PrayerTexts slots;
    Catalogue::LoadPrayerTexts(slots, PrayerLanguage::English);
    QVERIFY(!m_commands->printAllPrayers(slots));

    QCOMPARE(answer->icon, QMessageBox::Warning);
    QVERIFY2(answer->text.contains(m_failure), qPrintable(answer->text));
    QCOMPARE(answer->parent, &m_window);
}

void TestPrintCommands::noDefaultPrinterOffersPdf()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("This machine has a default printer");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("verse"));

    PrintCommands commands(&m_window);
    const auto answer = answerMessage(QStringLiteral("NoPrinter"), QMessageBox::Save);
    auto dialogSeen = std::make_shared<bool>(false);
    whenModalOpens(QStringLiteral("SavePdf"), [dialogSeen, path](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (!dialog)
            return;
        *dialogSeen = dialog->acceptMode() == QFileDialog::AcceptSave;
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QVERIFY(commands.printCurrentVerse(QStringLiteral("Jesus wept.")));

    QVERIFY2(answer->text.contains(QStringLiteral("no default printer")), qPrintable(answer->text));
    QVERIFY(*dialogSeen);
    // The dialog supplies the .pdf ending.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path + QStringLiteral(".pdf"), QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished());
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY2(text.contains(QStringLiteral("Bible Verse")) && text.contains(QStringLiteral("Jesus wept.")),
             qPrintable(text));
}

void TestPrintCommands::noDefaultPrinterCancelled()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("This machine has a default printer");
    PrintCommands commands(&m_window);
    const auto answer = answerMessage(QStringLiteral("NoPrinter"), QMessageBox::Cancel);
    auto dialogOpened = std::make_shared<bool>(false);
    whenModalOpens(QStringLiteral("SavePdf"), [dialogOpened](QWidget *dialog) {
        *dialogOpened = true;
        dialog->close();
    });
    PrayerTexts slots;
    Catalogue::LoadPrayerTexts(slots, PrayerLanguage::Spanish);
    const PrayerTexts before = slots;
    QVERIFY(!commands.printCurrentPrayer(slots.HailMaryText, slots, PrayerLanguage::Spanish));

    QVERIFY(!answer->text.isEmpty());
    QVERIFY(slots == before);
    QVERIFY(!*dialogOpened);
}

QTEST_MAIN(TestPrintCommands)
#include "tst_printcommands.moc"
