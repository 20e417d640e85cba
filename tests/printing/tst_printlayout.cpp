// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingprintdevice.h"
#include "printing/textlayout.h"

#include <QTest>

class TestTextLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitFirstWord_data();
    void splitFirstWord();
    void printWrapped_data();
    void printWrapped();
    void printHeading();
};

void TestTextLayout::splitFirstWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("rest");

    // The rest starts one character after the word, so a second blank, or the second half of a
    // longer separator, stays in it: "a  b" keeps " b", and "a--b" split at "--" keeps "-b".
    const QString blank = QStringLiteral(" ");
    QTest::newRow("two words") << "Hail Mary" << blank << "Hail" << "Mary";
    QTest::newRow("three words") << "Hail Mary full" << blank << "Hail" << "Mary full";
    QTest::newRow("no blank") << "Hail" << blank << "Hail" << "";
    QTest::newRow("empty") << "" << blank << "" << "";
    QTest::newRow("leading blank") << " Hail" << blank << "" << "Hail";
    QTest::newRow("trailing blank") << "Hail " << blank << "Hail" << "";
    QTest::newRow("double blank keeps one") << "a  b" << blank << "a" << " b";
    QTest::newRow("only a blank") << " " << blank << "" << "";
    QTest::newRow("one character dropped") << "a--b" << "--" << "a" << "-b";
}

void TestTextLayout::splitFirstWord()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QString, word);
    QFETCH(QString, rest);

    // The leading :: reaches the free function, which the test slot of the same name would
    // otherwise hide.
    const SplitWord split = ::splitFirstWord(text, separator);
    QCOMPARE(split.word, word);
    QCOMPARE(split.rest, rest);
}

// Characters are 100 twips wide on a 2000-twip page, so the eight-Z margin
// leaves 1200 twips: a word may end at most 12 characters from the left.
void TestTextLayout::printWrapped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("startX");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<double>("endX");

    // Each word is printed behind a blank, so "Hail" from x 0 becomes " Hail", five characters,
    // ending at 500. Empty text prints nothing and leaves x where it was.
    QTest::newRow("empty text") << "" << 300.0 << QStringList() << 300.0;
    QTest::newRow("no blank") << "Hail" << 0.0 << QStringList{" Hail"} << 500.0;
    // "Hail  Mary" splits into "Hail" and " Mary", then into an empty word and "Mary". The empty
    // word prints as a lone blank: " Hail" + " " + " Mary" is 11 characters, ending at 1100.
    // Leading and trailing blanks go through empty words the same way.
    QTest::newRow("double blank survives") << "Hail  Mary" << 0.0 << QStringList{" Hail  Mary"} << 1100.0;
    QTest::newRow("one trailing blank dropped") << "Hail " << 0.0 << QStringList{" Hail"} << 500.0;
    QTest::newRow("two trailing blanks leave one") << "Hail  " << 0.0 << QStringList{" Hail "} << 600.0;
    QTest::newRow("leading blank") << " Hail" << 0.0 << QStringList{"  Hail"} << 600.0;
    // " aaaa bbbb" ends at 1000. " cccc" would end at 1400 even without its blank, past 1200, so
    // it starts a new line and ends at 500.
    QTest::newRow("wraps before the word") << "aaaa bbbb cccc" << 0.0
                                           << QStringList{" aaaa bbbb", " cccc"} << 500.0;
    // The blank before bbbbbb is not counted, so the line ends one blank past the limit.
    QTest::newRow("word ending exactly on the limit stays")
        << "aaaaa bbbbbb c" << 0.0 << QStringList{" aaaaa bbbbbb", " c"} << 200.0;
    // Without the blank that is not counted, " aaaaa bbbbbbb" would end at 1300, past 1200, so the
    // second word moves down and ends at 800.
    QTest::newRow("one character over the limit wraps")
        << "aaaaa bbbbbbb" << 0.0 << QStringList{" aaaaa", " bbbbbbb"} << 800.0;
    // A word wider than the whole line still starts a fresh line, and is then
    // broken at the margin, each piece behind a blank, so nothing runs off the sheet.
    QTest::newRow("too wide first word leaves an empty line and is broken")
        << "aaaaaaaaaaaaa" << 0.0 << QStringList{"", " aaaaaaaaaaaa", " a"} << 200.0;
    // Thirteen a's and a b start a new line after " a". Twelve characters fill that line, and the
    // leftover "ab" goes on with " b" on the third line, ending at 500.
    QTest::newRow("too wide word inside the text")
        << "a aaaaaaaaaaaaab b" << 0.0 << QStringList{" a", " aaaaaaaaaaaa", " ab b"} << 500.0;
    // Thirty x's break into pieces of 12, 12 and 6, and the last piece with its blank ends at 700.
    // The emoji row follows the same count in UTF-16 units: a sixth emoji after "a" and five would
    // need 13 units, and the last piece, a blank and two emoji, ends at 500.
    QTest::newRow("very long word in many pieces")
        << QString(30, QLatin1Char('x')) << 0.0
        << QStringList{"", " " + QString(12, QLatin1Char('x')), " " + QString(12, QLatin1Char('x')),
                       " " + QString(6, QLatin1Char('x'))}
        << 700.0;
    // Each emoji takes two UTF-16 units; a piece never ends between them.
    QTest::newRow("broken between characters, never inside one")
        << QStringLiteral("a😀😀😀😀😀😀😀") << 0.0
        << QStringList{"", QStringLiteral(" a😀😀😀😀😀"), QStringLiteral(" 😀😀")} << 500.0;
    // From 1000, " ab" ends at 1200 once its blank is left out, so it stays on the started line,
    // and " cd" then wraps. "abc" would end at 1300, so it wraps and leaves the started line
    // recorded as empty.
    QTest::newRow("continues a started line") << "ab cd" << 1000.0 << QStringList{" ab", " cd"} << 300.0;
    QTest::newRow("first word wraps off a started line")
        << "abc" << 1000.0 << QStringList{"", " abc"} << 400.0;
}

void TestTextLayout::printWrapped()
{
    QFETCH(QString, text);
    QFETCH(double, startX);
    QFETCH(QStringList, lines);
    QFETCH(double, endX);

    RecordingPrintDevice device({100, 2000, 240});
    // The start x stands for text already on the line, and it counts against the 1200-twip limit.
    device.moveTo(startX, 0);
    ::printWrapped(device, text);

    QCOMPARE(device.lines(), lines);
    QCOMPARE(device.currentX(), endX);
    // Never ends the line after the last word.
    QVERIFY(!device.operations().contains(QStringLiteral("end")));
    // When anything was printed, the last call is a text one, so the device is left mid-line for
    // the next caller.
    if (!device.operations().isEmpty())
        QVERIFY(device.operations().constLast().startsWith(QStringLiteral("text ")));
}

void TestTextLayout::printHeading()
{
    // The expected operations begin with endline and bold on, matching the two calls made here
    // before printHeading. The heading text itself gets no leading blank, unlike printWrapped.
    RecordingPrintDevice device;
    device.endLine();
    device.setBold(true);
    ::printHeading(device, QStringLiteral("Hail Mary"));

    // The rule is drawn with width 5 at y 480, two line ends down, from 0 to 12240. One more line
    // end then leaves x at 0 and y at 720, and bold ends off even though it was on before the
    // call.
    const QStringList expected = {
        "endline", "bold on", "text 'Hail Mary'", "endline", "linewidth 5", "line 0,480-12240,480",
        "endline", "bold off",
    };
    QCOMPARE(device.operations(), expected);
    // The first empty line is the one ended before the heading, and the last is the line holding
    // the rule, which has no text.
    QCOMPARE(device.lines(), (QStringList{"", "Hail Mary", ""}));
    QCOMPARE(device.currentX(), 0.0);
    QCOMPARE(device.currentY(), 720.0);
}

QTEST_GUILESS_MAIN(TestTextLayout)
#include "tst_printlayout.moc"
