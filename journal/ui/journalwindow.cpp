// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalwindow.h"

#include "printing/printcommands.h"
#include "recitation/catalogue.h"
#include "storage/durablefile.h"
#include "journal/journal.h"
#include "journal/journaltext.h"
#include "settings/preferences.h"
#include "widgets/uifonts.h"
#include "widgets/windowzoom.h"

#include <QCalendarWidget>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStandardPaths>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shows the journal a month at a time. The calendar's page drives showMonth, which reads that
// month's entries from the journal once into m_month, marks each prayed day, sets the count and
// the problem line, and then calls showDay to list the selected day from m_month. Deleting and
// forgetting go through the journal and reload the month, printing and exporting use m_month as
// loaded, and the journal's changed signal reloads it too. showProblem and showFailure share one
// label and the enabled state of Forget, Print and Export.
QPushButton *makeButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    // In a QDialog, push buttons are auto-default, so a focused one would take Enter; with this
    // off, none of them becomes the default on focus.
    button->setAutoDefault(false);
    return button;
}

// Wide enough, at the window's zoom and in the language of now, that an
// entry's line is not broken, but within the screen.
int entryListWidth(const QListWidget *list)
{
    // The window's type, which the zoom sets, and the list takes from it.
    const QFontMetrics metrics(list->window()->font());
    int widest = 0;
    // A sample entry whose line is measured in every prayer language and every mystery set, and
    // the widest of these lines sets the width.
    JournalEntry entry;
    entry.started = QDateTime(QDate(2026, 12, 14), QTime(18, 5));
    entry.ended = entry.started.addSecs(20 * 60);
    entry.presses = 74;
    for (PrayerLanguage language : Catalogue::languages()) {
        entry.language = language;
        for (MysterySet set : Catalogue::mysterySets()) {
            entry.set = set;
            widest = std::max(widest, metrics.horizontalAdvance(JournalText::entryLine(entry)));
        }
    }
    // Room is added for both sides of the frame, a vertical scroll bar and four average characters
    // of margin.
    const int chrome = 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                       + 4 * metrics.averageCharWidth();
    const QScreen *screen = list->screen();
    // The cap is two thirds of the screen's available width, so on a screen 1920 pixels wide it is
    // 1280. With no screen, the cap equals the need and the width is not limited.
    const int room = screen ? screen->availableGeometry().width() * 2 / 3 : widest + chrome;
    return std::min(widest + chrome, room);
}

} // namespace

// Every widget is created in the initializer list, so retranslate() in the body can already set
// their texts.
JournalWindow::JournalWindow(Journal &journal, PrintCommands &printing, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_journal(journal)
    , m_printing(printing)
    , m_calendar(new QCalendarWidget(this))
    , m_monthCount(new QLabel(this))
    , m_dayHeading(new QLabel(this))
    , m_entries(new QListWidget(this))
    , m_problem(new QLabel(this))
    , m_delete(makeButton(this, "journalDelete"))
    , m_forget(makeButton(this, "journalForget"))
    , m_print(makeButton(this, "journalPrint"))
    , m_export(makeButton(this, "journalExport"))
    , m_close(makeButton(this, "journalClose"))
{
    setObjectName(QStringLiteral("journalWindow"));
    retranslate();
    setFont(UiFonts::dialog());

    m_calendar->setObjectName(QStringLiteral("journalCalendar"));
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setGridVisible(true);
    // Dates up to one year ahead of today can be shown.
    m_calendar->setMaximumDate(QDate::currentDate().addYears(1));
    m_monthCount->setObjectName(QStringLiteral("journalMonthCount"));
    m_dayHeading->setObjectName(QStringLiteral("journalDay"));
    m_dayHeading->setFont(UiFonts::dialog(true));
    m_dayHeading->setBuddy(m_entries);
    m_entries->setObjectName(QStringLiteral("journalEntries"));
    m_entries->setWordWrap(true);
    m_problem->setObjectName(QStringLiteral("journalProblem"));
    // Plain text, so that a message or path holding < or & is shown as it is rather than read as
    // markup.
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(true);
    m_problem->hide();

    auto *left = new QVBoxLayout;
    left->addWidget(m_calendar);
    left->addWidget(m_monthCount);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(m_dayHeading);
    right->addWidget(m_entries, 1);
    right->addWidget(m_delete, 0, Qt::AlignLeft);
    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_print, m_export, m_forget})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto *column = new QVBoxLayout(this);
    column->addLayout(top, 1);
    column->addWidget(m_problem);
    column->addLayout(buttons);

    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, &JournalWindow::showMonth);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &JournalWindow::showDay);
    // Delete is enabled only on a row whose item carries a nonzero id. The placeholder row has no
    // id, so it reads as 0, and no current row comes as -1.
    connect(m_entries, &QListWidget::currentRowChanged, this,
            [this](int row) { m_delete->setEnabled(row >= 0 && m_entries->item(row)->data(Qt::UserRole).toLongLong() != 0); });
    connect(m_delete, &QPushButton::clicked, this, &JournalWindow::deleteEntry);
    connect(m_forget, &QPushButton::clicked, this, &JournalWindow::forgetEverything);
    connect(m_print, &QPushButton::clicked, this, &JournalWindow::printMonth);
    connect(m_export, &QPushButton::clicked, this, &JournalWindow::askToExport);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    // A recitation recorded while the window is open shows at once, and
    // one that could not be (a full disk, another program holding the
    // file) is told here too.
    connect(&m_journal, &Journal::changed, this, [this] { showMonth(shownMonth().year(), shownMonth().month()); });
    connect(&m_journal, &Journal::failed, this, &JournalWindow::showFailure);

    // Laid out at 100 %, the window grows as a whole with the zoom, as the
    // others do, within the screen.
    m_entries->setMinimumWidth(entryListWidth(m_entries));
    // The size hint at 100 %, taken before the zoom changes the font.
    const QSize plain = sizeHint();
    WindowZoom::follow(this, Preferences::zoomPercent());
    // Measured again, because the zoomed font widens the entry lines.
    m_entries->setMinimumWidth(entryListWidth(m_entries));
    // The 100 % size is scaled by the zoom but never made smaller than the zoomed hint, so 600×400
    // at 150 % becomes 900×600 unless the new hint is larger. The result is then bounded by the
    // screen.
    const QSize zoomed = (plain * WindowZoom::factorOf(this)).expandedTo(sizeHint());
    resize(screen() ? zoomed.boundedTo(screen()->availableGeometry().size()) : zoomed);
    // The first month is loaded after layout and sizing, which also fills the day list and sets
    // the problem line and the buttons.
    showMonth(m_calendar->yearShown(), m_calendar->monthShown());
    m_calendar->setFocus();
}

QDate JournalWindow::shownMonth() const
{
    return QDate(m_calendar->yearShown(), m_calendar->monthShown(), 1);
}

void JournalWindow::showMonth(int year, int month)
{
    const QDate first(year, month, 1);
    // The last day is the first of the next month less one day, so month 2 of a leap year ends on
    // the 29th.
    const std::optional<QList<JournalEntry>> entries = m_journal.entries(first, first.addMonths(1).addDays(-1));
    // A failed read leaves an empty month, so no days are marked and the day list shows none; the
    // problem is shown below.
    m_month = entries.value_or(QList<JournalEntry>());

    // Only the days marked before are reset, not every format of the calendar.
    for (const QDate &day : std::as_const(m_marked))
        m_calendar->setDateTextFormat(day, QTextCharFormat());
    m_marked.clear();
    QTextCharFormat prayed;
    prayed.setFontWeight(QFont::Bold);
    prayed.setFontUnderline(true);
    // On a light base (lightness over 128) the highlight is lightened by a factor of 190. On a
    // dark one, a factor of 60 darkens it, so the mark stays behind the text colour either way.
    prayed.setBackground(palette().color(QPalette::Highlight).lighter(palette().color(QPalette::Base).lightness() > 128 ? 190 : 60));
    prayed.setForeground(palette().color(QPalette::Text));
    for (const JournalEntry &entry : std::as_const(m_month)) {
        // Each entry is placed on the local day it started, here and in showDay alike.
        const QDate day = entry.started.toLocalTime().date();
        // Only consecutive entries of one day are folded. If a day comes up again after another,
        // it is appended again and given the same format twice.
        if (m_marked.isEmpty() || m_marked.last() != day) {
            m_marked.append(day);
            m_calendar->setDateTextFormat(day, prayed);
        }
    }
    m_monthCount->setText(JournalText::monthCount(first, m_month.size()));
    // The problem line is shown only when the read failed. A successful read hides it and enables
    // the buttons again.
    showProblem(entries ? QString() : m_journal.problem());
    // The selection does not follow a change of page, so a selected day outside the shown month
    // lists no recitation.
    showDay();
}

void JournalWindow::showDay()
{
    const QDate day = m_calendar->selectedDate();
    m_dayHeading->setText(QLocale().toString(day, QLocale::LongFormat));
    m_entries->clear();
    for (const JournalEntry &entry : std::as_const(m_month)) {
        if (entry.started.toLocalTime().date() != day)
            continue;
        QStringList lines{JournalText::entryLine(entry)};
        for (const QString &intention : JournalText::intentionLines(entry.intentions))
            lines << QStringLiteral("    ") + intention;
        auto *item = new QListWidgetItem(lines.join(QLatin1Char('\n')), m_entries);
        // The entry's id is kept on the item for deleteEntry and for the Delete button's check.
        item->setData(Qt::UserRole, entry.id);
    }
    if (m_entries->count() == 0) {
        auto *none = new QListWidgetItem(tr("No recitation recorded on this day."), m_entries);
        // The placeholder is enabled but not selectable and carries no id, so it can never be
        // deleted.
        none->setFlags(Qt::ItemIsEnabled);
    }
    // Delete stays off until a row with an id becomes current.
    m_delete->setEnabled(false);
}

void JournalWindow::showFailure(const QString &message)
{
    // The journal itself can still be read and written.
    m_problem->setText(message);
    m_problem->show();
    // Unlike a problem in reading, a failure to record leaves these buttons usable.
    for (QPushButton *button : {m_forget, m_print, m_export})
        button->setEnabled(true);
}

void JournalWindow::showProblem(const QString &problem)
{
    if (problem.isEmpty()) {
        m_problem->hide();
    } else {
        m_problem->setText(tr("The prayer journal cannot be used: %1.\n%2\nThe prayers go on without it.")
                               .arg(problem, QDir::toNativeSeparators(m_journal.path())));
        m_problem->show();
    }
    // The buttons that need the journal are usable only while no problem is shown.
    for (QPushButton *button : {m_forget, m_print, m_export})
        button->setEnabled(problem.isEmpty());
}

void JournalWindow::deleteEntry()
{
    const QListWidgetItem *item = m_entries->currentItem();
    // No current item, or the placeholder, gives id 0, and nothing is asked.
    const qint64 id = item ? item->data(Qt::UserRole).toLongLong() : 0;
    if (id == 0)
        return;
    QMessageBox question(QMessageBox::Question, tr("Prayer Journal"),
                         tr("Delete this entry from the journal?\n\n%1").arg(item->text()),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setObjectName(QStringLiteral("journalDeleteQuestion"));
    question.setTextFormat(Qt::PlainText);
    question.setDefaultButton(QMessageBox::No);
    WindowZoom::follow(&question, Preferences::zoomPercent());
    if (question.exec() != QMessageBox::Yes)
        return;
    // When the journal gives no reason, a general one is shown. On success the month is reloaded,
    // which drops the entry and clears its day's mark if it was the last one.
    if (!m_journal.remove(id))
        showProblem(m_journal.problem().isEmpty() ? tr("the entry could not be deleted") : m_journal.problem());
    else
        showMonth(shownMonth().year(), shownMonth().month());
}

void JournalWindow::forgetEverything()
{
    QMessageBox question(QMessageBox::Warning, tr("Prayer Journal"),
                         tr("Delete every entry of the journal, and the intentions kept for next time?\n\n"
                            "This cannot be undone."),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setObjectName(QStringLiteral("journalForgetQuestion"));
    question.setDefaultButton(QMessageBox::No);
    WindowZoom::follow(&question, Preferences::zoomPercent());
    if (question.exec() != QMessageBox::Yes)
        return;
    if (!m_journal.removeAll())
        showProblem(m_journal.problem().isEmpty() ? tr("the journal could not be emptied") : m_journal.problem());
    // The month is reloaded whether or not emptying succeeded, so whatever remains is shown.
    showMonth(shownMonth().year(), shownMonth().month());
}

void JournalWindow::printMonth()
{
    const QDate month = shownMonth();
    // The standalone month name is the form used on its own, not inside a date.
    const QString title =
        tr("Prayer Journal, %1 %2").arg(QLocale().standaloneMonthName(month.month())).arg(month.year());
    // Prints m_month as it was last loaded, not a fresh read.
    m_printing.printJournal(title, JournalText::monthText(month, m_month));
}

bool JournalWindow::exportMonth(const QString &path, QString *error)
{
    // The CSV is made from m_month as loaded. The outcome and any error text come from
    // DurableFile::replace.
    return DurableFile::replace(path, JournalText::csv(m_month), error);
}

void JournalWindow::askToExport()
{
    const QDate month = shownMonth();
    // Suggests a file in the user's documents folder, named with the year and the month as digits.
    const QString suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                  .filePath(tr("Prayer Journal %1.csv").arg(month.toString(QStringLiteral("yyyy-MM"))));
    const QString path = QFileDialog::getSaveFileName(this, tr("Export Month"), suggested, tr("CSV files (*.csv)"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    QString error;
    if (!exportMonth(path, &error)) {
        QMessageBox box(QMessageBox::Warning, tr("Prayer Journal"),
                        tr("The month could not be saved in \"%1\": %2.").arg(QDir::toNativeSeparators(path), error),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("journalExportFailed"));
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

void JournalWindow::retranslate()
{
    setWindowTitle(tr("Prayer Journal"));
    m_entries->setAccessibleName(tr("Recitations of the chosen day"));
    m_delete->setText(tr("&Delete Entry"));
    m_forget->setText(tr("&Forget Everything…"));
    m_print->setText(tr("&Print Month"));
    m_export->setText(tr("&Export Month…"));
    m_close->setText(tr("&Close"));
}

void JournalWindow::changeEvent(QEvent *event)
{
    // The calendar, the dates and the counts follow a change of the
    // interface's language while the window is open.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The calendar is given the new default locale, which sets its month and day names.
        m_calendar->setLocale(QLocale());
        // The entry lines change with the language, so the list's width is measured again.
        m_entries->setMinimumWidth(entryListWidth(m_entries));
        showMonth(shownMonth().year(), shownMonth().month());
    }
    // The base handler still gets every change event, including this one.
    QDialog::changeEvent(event);
}
