// SPDX-License-Identifier: GPL-3.0-or-later
// Intentions as the windows take them: the dialog from the File menu and
// from the chooser, offering what was kept last time, and the main window's
// line, there only during a decade that has one.
#include "fakeprinters.h"
#include "mainwindowfixture.h"
#include "modalwatch.h"
#include "modulefixture.h"
#include "chooser/clock.h"
#include "chooser/titlebox.h"
#include "mainwindow/recitationview.h"
#include "journal/journal.h"
#include "journal/ui/intentionsdialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Sets the whole-prayer text and, when decade is 1 or more, stores own in that decade counted from
// 1, so decade 2 fills decades[1]. The default decade of 0 leaves every decade empty.
Intentions make(const QString &whole, int decade = 0, const QString &own = QString())
{
    Intentions intentions;
    intentions.whole = whole;
    if (decade >= 1)
        intentions.decades[size_t(decade - 1)] = own;
    return intentions;
}

// Fills the open dialog and ends it with button.
void fillDialog(const Intentions &intentions, QDialogButtonBox::StandardButton button,
                Intentions *offered = nullptr)
{
    // The handler must be registered before the action that opens the dialog. The tests read their
    // results right after that action, so the dialog is filled and closed before it returns.
    whenModalOpens(QStringLiteral("intentionsDialog"), [=](QWidget *window) {
        auto *dialog = qobject_cast<IntentionsDialog *>(window);
        // Reads what the dialog was opened with before overwriting it; this is how the tests see
        // which intentions were offered.
        if (offered)
            *offered = dialog->intentions();
        dialog->setIntentions(intentions);
        dialog->findChild<QDialogButtonBox *>()->button(button)->click();
    });
}

} // namespace

class TestIntentions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void lineOnlyDuringADecadeWithOne_data();
    void lineOnlyDuringADecadeWithOne();
    void fileMenuOffersWhatWasKept_data();
    void fileMenuOffersWhatWasKept();
    void chooserAsksToo();

private:
    QTemporaryDir m_dir;
    FakePrinters m_printers;
};

void TestIntentions::initTestCase()
{
    // Every main window made below is pointed at this directory, and this writes default.bsm into
    // it for them to load.
    QVERIFY(writeNumberedModule(m_dir.filePath(QStringLiteral("default.bsm")), 205));
}

void TestIntentions::cleanup()
{
    // Drops any handler a failed test left unused, so it cannot answer a dialog in the next test.
    cancelModalWatches();
}

void TestIntentions::lineOnlyDuringADecadeWithOne_data()
{
    QTest::addColumn<Intentions>("intentions");
    // The line at presses 7 (the introduction's end), 8 and 20 (the first
    // decade), 21 (the second), 60 (the fifth) and 73 (the closing).
    QTest::addColumn<QStringList>("lines");

    // Six expected lines, one for each press in the checked list. An empty string means the line
    // must be hidden.
    QTest::newRow("none") << Intentions() << QStringList{{}, {}, {}, {}, {}, {}};
    QTest::newRow("the whole prayer's") << make(QStringLiteral("For my family"))
                                        << QStringList{{}, "For my family", "For my family", "For my family",
                                                       "For my family", {}};
    QTest::newRow("the second decade's, and the whole's")
        << make(QStringLiteral("For my family"), 2, QStringLiteral("For the sick"))
        << QStringList{{}, "For my family", "For my family", "For the sick", "For my family", {}};
    // With no whole-prayer text, only presses inside the second decade (press 21 here) show a
    // line.
    QTest::newRow("the second decade's alone") << make(QString(), 2, QStringLiteral("For the sick"))
                                               << QStringList{{}, {}, {}, "For the sick", {}, {}};
}

void TestIntentions::lineOnlyDuringADecadeWithOne()
{
    QFETCH(Intentions, intentions);
    QFETCH(QStringList, lines);

    // One window as it is today, one given the intentions.
    const auto plain = makeMainWindow(m_printers, m_dir.path(), QStringLiteral("sorrowful"));
    const auto window = makeMainWindow(m_printers, m_dir.path(), QStringLiteral("sorrowful"));
    window->setIntentions(intentions);
    plain->show();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *line = window->findChild<QLabel *>(QStringLiteral("lblIntention"));
    const QList<int> checked{7, 8, 20, 21, 60, 73};
    // Both windows receive the same clicks, so they stand at the same step whenever they are
    // compared.
    for (int press = 1; press <= 73; ++press) {
        QTest::mouseClick(plain->view()->stepButton(), Qt::LeftButton);
        QTest::mouseClick(window->view()->stepButton(), Qt::LeftButton);
        const qsizetype at = checked.indexOf(press);
        if (at < 0)
            continue;
        const QString expected = lines.at(at);
        QCOMPARE(line->isVisible(), !expected.isEmpty());
        // Empty label text and an empty expectation both map to a null QString before comparing. A
        // shown line reads "Praying for: " followed by the intention.
        QCOMPARE(line->text().isEmpty() ? QString() : line->text(), expected.isEmpty() ? QString() : QStringLiteral("Praying for: ") + expected);
        // The view keeps its size and place; the window grows by the line only.
        QCOMPARE(window->view()->geometry(), plain->view()->geometry());
        if (expected.isEmpty()) {
            QCOMPARE(window->size(), plain->size());
        } else {
            QVERIFY(window->height() > plain->height());
            QCOMPARE(window->width(), plain->width());
            // The step button's accessible description also carries the intention, so it is
            // announced without the label.
            QVERIFY(window->view()->stepButton()->accessibleDescription().contains(expected));
        }
    }
    // Back into a decade shows its line again.
    QTest::keyClick(window.get(), Qt::Key_Backspace);
    // One Backspace from press 73 must land back where press 60's row (index 4, the fifth decade)
    // applies.
    QCOMPARE(line->isVisible(), !lines.at(4).isEmpty());
}

void TestIntentions::fileMenuOffersWhatWasKept_data()
{
    QTest::addColumn<QDialogButtonBox::StandardButton>("button");
    QTest::newRow("Okay") << QDialogButtonBox::Ok;
    QTest::newRow("Cancel") << QDialogButtonBox::Cancel;
}

void TestIntentions::fileMenuOffersWhatWasKept()
{
    QFETCH(QDialogButtonBox::StandardButton, button);
    const Intentions kept = make(QStringLiteral("For peace"), 5, QStringLiteral("For the dead"));
    // Stores intentions that differ from the ones chosen below, so the check can tell what the
    // dialog was opened with.
    QVERIFY(Journal::shared().keepIntentions(kept));

    const auto window = makeMainWindow(m_printers, m_dir.path());
    QSignalSpy changed(window.get(), &MainWindow::intentionsChanged);
    QAction *item = window->menuItem(QStringLiteral("mnuIntentions"));
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    const Intentions chosen = make(QStringLiteral("For Anna"), 1, QStringLiteral("For Tom"));
    Intentions offered;
    fillDialog(chosen, button, &offered);
    item->trigger();

    // Whichever button ends it, the dialog opens with the kept intentions.
    QCOMPARE(offered, kept);
    const bool okay = button == QDialogButtonBox::Ok;
    // Ok applies the chosen intentions, emits intentionsChanged once and replaces the kept ones.
    // Cancel leaves the window with none and the kept ones untouched.
    QCOMPARE(window->intentions(), okay ? chosen : Intentions());
    QCOMPARE(changed.count(), okay ? 1 : 0);
    QCOMPARE(Journal::shared().keptIntentions(), okay ? chosen : kept);

    // Once chosen, the dialog offers the ones in use.
    if (okay) {
        // Cancel here changes nothing, so what is offered can only be the intentions now in use.
        fillDialog(chosen, QDialogButtonBox::Cancel, &offered);
        item->trigger();
        QCOMPARE(offered, chosen);
    }
}

void TestIntentions::chooserAsksToo()
{
    // Clears the kept intentions so that what the chooser ends with can only come from the dialog.
    QVERIFY(Journal::shared().keepIntentions(Intentions()));
    // A fixed clock lets the chooser see the same day on every run.
    const FixedClock monday(QDate(2026, 12, 14));
    TitleBox chooser(monday);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    auto *button = chooser.findChild<QPushButton *>(QStringLiteral("cmdIntentions"));
    QVERIFY(button->isVisible());
    const Intentions chosen = make(QStringLiteral("For my mother"));
    fillDialog(chosen, QDialogButtonBox::Ok);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(chooser.intentions(), chosen);
}

QTEST_MAIN(TestIntentions)
#include "tst_intentions.moc"
