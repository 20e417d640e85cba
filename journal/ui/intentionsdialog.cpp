// SPDX-License-Identifier: GPL-3.0-or-later
#include "intentionsdialog.h"

#include "settings/preferences.h"
#include "widgets/uifonts.h"
#include "widgets/windowzoom.h"
#include "journal/journal.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a dialog with one line edit for the whole prayer and one for each decade, fills them from
// the intentions it is given, and reads them back with their whitespace tidied. ask() opens it
// over parent, seeded with the current intentions or, when those are empty, with the ones the
// shared journal keeps. On OK it hands the chosen intentions to the journal to keep and returns
// them; on Cancel it returns nothing. Clear All only empties the fields, and nothing reaches the
// journal until OK.
IntentionsDialog::IntentionsDialog(const Intentions &intentions, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("intentionsDialog"));
    setWindowTitle(tr("Intentions"));
    setFont(UiFonts::dialog());

    auto *column = new QVBoxLayout(this);
    auto *about = new QLabel(tr("What do you pray for? A decade without an intention of its own prays for "
                                "the whole prayer's. Leave them all empty to pray without."),
                             this);
    about->setObjectName(QStringLiteral("intentionsAbout"));
    about->setWordWrap(true);
    column->addWidget(about);

    auto *form = new QFormLayout;
    // Each edit is parented to the dialog, which then owns it. It is capped at MaxLength
    // characters and given room for about 40 average characters of the dialog's font, and it is
    // added as a labelled row so that the label's & mnemonic moves focus to it.
    const auto line = [this, form](const char *name, const QString &label) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(MaxLength);
        edit->setClearButtonEnabled(true);
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 40);
        form->addRow(label, edit);
        return edit;
    };
    m_whole = line("intentionWhole", tr("The &whole prayer:"));
    const QString decades[] = {tr("&First decade:"), tr("&Second decade:"), tr("&Third decade:"),
                               tr("F&ourth decade:"), tr("Fift&h decade:")};
    // Object names count from one, intentionDecade1 upward. The Latin-1 buffer only has to last
    // until setObjectName copies it, which happens within this full expression.
    for (int d = 0; d < Intentions::Decades; ++d)
        m_decades[size_t(d)] = line(QStringLiteral("intentionDecade%1").arg(d + 1).toLatin1().constData(), decades[d]);
    column->addLayout(form);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("intentionsButtons"));
    QPushButton *clear = buttons->addButton(tr("C&lear All"), QDialogButtonBox::ResetRole);
    clear->setObjectName(QStringLiteral("intentionsClear"));
    // Every field is set from a default Intentions, and the dialog stays open; the kept intentions
    // stay as they were unless OK follows.
    connect(clear, &QPushButton::clicked, this, [this] { setIntentions(Intentions()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);

    // The fields are filled only after all the edits exist, since setIntentions writes to each of
    // them.
    setIntentions(intentions);
    WindowZoom::follow(this, Preferences::zoomPercent());
}

Intentions IntentionsDialog::intentions() const
{
    Intentions chosen;
    // simplified() trims both ends and collapses inner runs of whitespace, so "  for   peace "
    // becomes "for peace" and a line of only spaces becomes empty.
    chosen.whole = m_whole->text().simplified();
    for (int d = 0; d < Intentions::Decades; ++d)
        chosen.decades[size_t(d)] = m_decades[size_t(d)]->text().simplified();
    return chosen;
}

void IntentionsDialog::setIntentions(const Intentions &intentions)
{
    m_whole->setText(intentions.whole);
    for (int d = 0; d < Intentions::Decades; ++d)
        m_decades[size_t(d)]->setText(intentions.decades[size_t(d)]);
}

std::optional<Intentions> IntentionsDialog::ask(const Intentions &current, QWidget *parent)
{
    // An empty current means none are chosen yet, so the ones the journal kept last time are
    // offered instead.
    IntentionsDialog dialog(current.isEmpty() ? Journal::shared().keptIntentions() : current, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const Intentions chosen = dialog.intentions();
    // Offered again next time; a journal that cannot keep them still lets
    // them be prayed for now.
    Journal::shared().keepIntentions(chosen);
    return chosen;
}
