// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/journalentry.h"

#include <QDate>
#include <QDialog>
#include <QList>

class Journal;
class PrintCommands;
class QCalendarWidget;
class QLabel;
class QListWidget;
class QPushButton;

// File > Prayer Journal: a calendar with the days prayed marked, the
// recitations of the chosen day with their intentions, and how many the
// month had; nothing counts days in a row and nothing marks a day missed.
// An entry can be deleted, or all of them after a question; the month can
// be printed and saved as CSV. A journal that cannot be used says why here,
// and the prayers go on.
class JournalWindow : public QDialog
{
    Q_OBJECT

public:
    JournalWindow(Journal &journal, PrintCommands &printing, QWidget *parent = nullptr);

    QCalendarWidget *calendar() const { return m_calendar; }
    QListWidget *entryList() const { return m_entries; }
    // The entries of the month on show, oldest first.
    const QList<JournalEntry> &monthEntries() const { return m_month; }

    // Saves the month on show as CSV at path, readable by its owner alone.
    bool exportMonth(const QString &path, QString *error = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showMonth(int year, int month);
    void showDay();
    // The journal cannot be used, for this reason; empty when it can.
    void showProblem(const QString &problem);
    // A recitation was not kept as it should have been; the journal can still be used.
    void showFailure(const QString &message);
    void deleteEntry();
    void forgetEverything();
    void printMonth();
    void askToExport();
    QDate shownMonth() const;

    Journal &m_journal;
    PrintCommands &m_printing;
    QCalendarWidget *m_calendar;
    QLabel *m_monthCount;
    QLabel *m_dayHeading;
    QListWidget *m_entries;
    QLabel *m_problem;
    QPushButton *m_delete;
    QPushButton *m_forget;
    QPushButton *m_print;
    QPushButton *m_export;
    QPushButton *m_close;
    QList<JournalEntry> m_month;
    QList<QDate> m_marked;
};
