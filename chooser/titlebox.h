// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recitation/catalogue.h"
#include "recitation/devotion.h"
#include "journal/journalentry.h"

#include <QDialog>
#include <QList>
#include <QRect>
#include <QString>

class Clock;
class QDate;
class OptionGroup;
class PictureWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class WindowZoom;

// The first window: asks for the day, and on a Sunday for the liturgical
// season, pre-selecting the day from the clock and marking the season the
// date falls in. Including the Luminous Mysteries, a choice kept between runs,
// adds their day and follows the custom of the five sets. Okay leaves the
// chosen set's tag in Tag; whoever shows the main window reads it and closes
// the chooser.
class TitleBox : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString Tag READ tag)

public:
    explicit TitleBox(const Clock &clock, QWidget *parent = nullptr);

    // Empty until Okay is pressed.
    QString tag() const;
    // What to pray, as chosen when Okay was pressed.
    DevotionChoice choice() const { return m_choice; }
    // What the rosary is prayed for, as Intentions chose it; none until then.
    const Intentions &intentions() const { return m_intentions; }

    // Closes the chooser without ending the program.
    void closeChooser();

Q_SIGNALS:
    // The tag has just been written.
    void okayPressed();
    // Exit or the close box: the program is to end at once.
    void exitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // geometry (at 100 %), widened within frame when option's caption needs it.
    QRect fitted(QRadioButton *option, QRect geometry, QWidget *frame) const;
    // The width at 100 % that option's caption needs, bold or not.
    int designWidth(QRadioButton *option, bool bold) const;
    // The frames of the days and seasons, the one giving the other room.
    void arrangeFrames(bool luminous);
    // The client area's height in twips, with or without the Luminous row.
    static int clientHeightTwips(bool luminous);
    Devotion chosenDevotion() const;
    void devotionChosen();
    // The days and seasons choose only for a devotion that follows the day;
    // for any other they are disabled, their frames saying why, and they
    // come back as they were.
    void showDayRule();
    bool dayRuleApplies() const;
    // Okay waits for a set of mysteries only when the devotion needs one.
    void enableOkay();

    void load(const QDate &date);
    void markTodaysSeason(const QDate &date);
    // The day's option that chooses the set.
    QRadioButton *dayOption(MysterySet set) const;
    void arrangeDays(bool luminous);
    void includeLuminous(bool included);
    void dayChosen(MysterySet set);
    void sundayChosen();
    void seasonChosen(MysterySet set);
    void okay();
    void exitProgram();
    void chooseIntentions();
    // The option a group is entered at: its selected one, or its first in
    // the tab order.
    QRadioButton *groupStop(const QList<QRadioButton *> &tabbed) const;
    // An arrow key in a group selects the option before or after.
    void moveSelection(QRadioButton *from, bool forward);

    const Clock &m_clock;
    QString m_tag;
    DevotionChoice m_choice;
    WindowZoom *m_zoom;

    PictureWidget *m_picture;
    QPushButton *m_okay;
    QPushButton *m_exit;
    QLabel *m_emblemPanel;
    PictureWidget *m_emblem;
    QLabel *m_todayCaption;
    QLabel *m_todaysSet;
    OptionGroup *m_days;
    QRadioButton *m_joyfulDays;
    QRadioButton *m_sorrowfulDays;
    QRadioButton *m_gloriousDays;
    QRadioButton *m_luminousDay;
    QRadioButton *m_sunday;
    OptionGroup *m_seasons;
    QRadioButton *m_adventToLent;
    QRadioButton *m_lent;
    QRadioButton *m_easterToAdvent;
    // Where the layout puts the season options at 100 %, before one is
    // widened for bold.
    QList<QRect> m_seasonGeometry;
    QCheckBox *m_includeLuminous;
    QLabel *m_prayLabel;
    QComboBox *m_devotion;
    QPushButton *m_intentionsButton;
    Intentions m_intentions;
};
