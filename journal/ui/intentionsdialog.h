// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/journalentry.h"

#include <QDialog>

#include <array>
#include <optional>

class QLineEdit;

// File > Intentions, also in the chooser: one line for the whole prayer and
// one for each decade. It opens with the intentions in use, or, before any
// are chosen, with those chosen last time, which the journal keeps.
class IntentionsDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxLength = 200;

    explicit IntentionsDialog(const Intentions &intentions, QWidget *parent = nullptr);

    Intentions intentions() const;
    void setIntentions(const Intentions &intentions);

    // Asks, over parent: the intentions chosen, kept for next time, or
    // nothing when the question was cancelled.
    static std::optional<Intentions> ask(const Intentions &current, QWidget *parent);

private:
    QLineEdit *m_whole;
    std::array<QLineEdit *, Intentions::Decades> m_decades;
};
