// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verses/biblesource.h"

#include <QDialog>

class BibleMaking;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

// Modules > From an Installed Bible: every Bible SWORD finds, by name,
// description and language, with a search field. Choosing one makes a verse
// module from it, with a progress bar and Cancel, and hands the module's
// path over to be opened at once. The work runs in a process of its own
// (BibleMaking), so nothing here waits for it.
class BibleDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BibleDialog(QWidget *parent = nullptr);

    BibleMaking &making() const { return *m_making; }
    QTreeWidget *list() const { return m_list; }
    QLabel *status() const { return m_status; }
    QPushButton *makeButton() const { return m_make; }

    // Makes the module of the Bible chosen in the list.
    void makeChosen();

Q_SIGNALS:
    // A module was made and saved at path, to be opened now.
    void moduleMade(const QString &path);

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showBibles(const QList<BibleDetails> &bibles);
    void filter(const QString &text);
    void madeModule(const QString &path, int emptyLines);
    void showFailure(const QString &reason);
    void showStatus(const QString &text);
    void updateButtons();

    BibleMaking *m_making;
    QLineEdit *m_search;
    QTreeWidget *m_list;
    QLabel *m_status;
    QProgressBar *m_progress;
    QPushButton *m_make;
    QPushButton *m_close;
    bool m_done = false;
};
