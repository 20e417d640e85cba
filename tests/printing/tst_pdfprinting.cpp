#include "modalwatch.h"
#include "printing/printcommands.h"
#include "printing/qprinterdevice.h"

#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Prints through the real printer device into PDF files and reads them back
// with poppler's pdftotext and pdfinfo.
class TestPdfPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void allPrayersArriveInOrder_data();
    void allPrayersArriveInOrder();
    void longTextContinuesOnNextPage();
    void unwritableFileShowsMessage();

private:
    void printToPdf(const QString &path);
    static QString run(const QString &program, const QStringList &arguments);
    static QStringList words(const QString &text);
    // The right edge of the rightmost word and the page width, in points.
    static QPair<double, double> rightmostWord(const QString &pdf);

    QTemporaryDir m_dir;
    PrintCommands m_commands;
};

void TestPdfPrinting::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
}

void TestPdfPrinting::printToPdf(const QString &path)
{
    m_commands.setDeviceFactory([path] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return std::make_shared<QPrinterDevice>(std::move(printer));
    });
}

QString TestPdfPrinting::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList TestPdfPrinting::words(const QString &text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QPair<double, double> TestPdfPrinting::rightmostWord(const QString &pdf)
{
    const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\""));
    const QRegularExpression word(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\""));
    double right = 0;
    for (const QRegularExpressionMatch &match : word.globalMatch(boxes))
        right = qMax(right, match.captured(1).toDouble());
    return {right, page.match(boxes).captured(1).toDouble()};
}

void TestPdfPrinting::allPrayersArriveInOrder_data()
{
    QTest::addColumn<qint16>("language");
    QTest::newRow("English") << PrayerLanguage::English;
    QTest::newRow("Latin") << PrayerLanguage::Latin;
    QTest::newRow("Spanish") << PrayerLanguage::Spanish;
}

void TestPdfPrinting::allPrayersArriveInOrder()
{
    QFETCH(qint16, language);
    const QString path = m_dir.filePath(QStringLiteral("prayers%1.pdf").arg(language));
    printToPdf(path);
    PrayerTexts slots;
    Catalogue::LoadPrayerTexts(slots, language);
    QVERIFY(m_commands.printAllPrayers(slots));

    QStringList expected;
    const QList<QPair<QString, QString>> sections = {
        {"Hail Mary", slots.HailMaryText},   {"Apostles' Creed", slots.CreedText},
        {"Our Father", slots.OurFatherText}, {"Fatima Prayer", slots.FatimaText},
        {"Hail Holy Queen", slots.HolyQueenText}, {"Glory Be", slots.GloryBeText},
        {"Sign of the Cross", slots.SignOfCrossText},
    };
    for (const auto &[heading, text] : sections)
        expected << words(heading) << words(text) << QStringLiteral("Amen");

    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QCOMPARE(words(text), expected);
    const auto [right, pageWidth] = rightmostWord(path);
    QVERIFY(pageWidth > 0);
    QVERIFY2(right <= pageWidth, qPrintable(QStringLiteral("%1 > %2").arg(right).arg(pageWidth)));
}

void TestPdfPrinting::longTextContinuesOnNextPage()
{
    const QString path = m_dir.filePath(QStringLiteral("long.pdf"));
    printToPdf(path);
    QStringList sent;
    for (int i = 1; i <= 1500; ++i)
        sent << QStringLiteral("word%1").arg(i, 4, 10, QLatin1Char('0'));
    QVERIFY(m_commands.printHelp(sent.join(QLatin1Char(' '))));

    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QCOMPARE(words(text), (QStringList{"Beadmere", "Help"} + sent));
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    QVERIFY2(pages >= 2, qPrintable(info));
    const auto [right, pageWidth] = rightmostWord(path);
    QVERIFY(right <= pageWidth);
}

void TestPdfPrinting::unwritableFileShowsMessage()
{
    const QString path = m_dir.filePath(QStringLiteral("missing/folder/verse.pdf"));
    printToPdf(path);
    auto text = std::make_shared<QString>();
    whenModalOpens(QStringLiteral("PrintFailed"), [text](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        *text = box->text();
        box->accept();
    });
    QVERIFY(!m_commands.printCurrentVerse(QStringLiteral("Jesus wept.")));
    QVERIFY2(text->contains(path), qPrintable(*text));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestPdfPrinting)
#include "tst_pdfprinting.moc"
