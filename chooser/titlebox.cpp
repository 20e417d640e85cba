// SPDX-License-Identifier: GPL-3.0-or-later
#include "titlebox.h"

#include "beadmereversion.h"
#include "chooser/clock.h"
#include "recitation/catalogue.h"
#include "recitation/liturgicalseason.h"
#include "recitation/mysteryday.h"
#include "journal/ui/intentionsdialog.h"
#include "widgets/optiongroup.h"
#include "widgets/picturewidget.h"
#include "settings/preferences.h"
#include "widgets/twips.h"
#include "widgets/uifonts.h"
#include "widgets/windowzoom.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

const QString TitlePicture = QStringLiteral(":/pictures/title.svg");
// The day options take one more row, and the window grows by it, when the
// Luminous Mysteries are included; the devotion's row lies below.
constexpr int RowTwips = 360;
constexpr int PrayRowTwips = 4410;

const QString EmblemPicture = QStringLiteral(":/pictures/emblem.svg");

QString chooserWord(MysterySet set)
{
    return Catalogue::mysterySet(set)->chooserWord();
}

QString setTag(MysterySet set)
{
    return Catalogue::mysterySet(set)->tag;
}

template<typename T, typename... Args>
T *control(QWidget *parent, const char *name, const QRect &rect, Args &&...args)
{
    auto *widget = new T(std::forward<Args>(args)..., parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(rect);
    return widget;
}

// The frames of the days and of the seasons at 100 %, before either gives
// the other room.
const QRect kDayFrame = Twips::rect(30, 2160, 2415, 1830);
const QRect kSeasonFrame = Twips::rect(2520, 2625, 1965, 1365);

// An exclusive group refuses to be left empty from code; lift that for the moment.
void deselect(QRadioButton *option)
{
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

} // namespace

TitleBox::TitleBox(const Clock &clock, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_clock(clock)
    , m_zoom(new WindowZoom(this, Preferences::zoomPercent()))
{
    setObjectName(QStringLiteral("titlebox"));
    setWindowTitle(tr("Beadmere     Version %1").arg(QLatin1String(BEADMERE_VERSION)));
    const bool luminous = Preferences::luminousIncluded();
    m_zoom->fixWindow(Twips::rect(3975, 2400, 4515, clientHeightTwips(luminous)));

    // Frames and labels take no focus, and setTabOrder() passes over them; their
    // place in the tab order comes from the order of creation here.
    m_okay = control<QPushButton>(this, "Command1", Twips::rect(3495, 60, 975, 375), tr("O&kay"));
    m_okay->setEnabled(false);
    m_okay->setDefault(true);
    m_exit = control<QPushButton>(this, "Command2", Twips::rect(3495, 525, 975, 375), tr("E&xit"));

    m_days = control<OptionGroup>(this, "Frame1", Twips::rect(30, 2160, 2415, 1830), tr("Please Choose Day"));
    m_joyfulDays = control<QRadioButton>(m_days, "Option3", Twips::rect(135, 240, 1815, 375), tr("Monday or Thursday"));
    m_sorrowfulDays = control<QRadioButton>(m_days, "Option4", Twips::rect(135, 600, 2055, 375), tr("Tuesday or Friday"));
    m_gloriousDays = control<QRadioButton>(m_days, "Option1", Twips::rect(135, 960, 2055, 375), tr("Wednesday or Saturday"));
    m_luminousDay = control<QRadioButton>(m_days, "Option8", Twips::rect(135, 1320, 2055, 375), tr("Thursday"));
    m_sunday = control<QRadioButton>(m_days, "Option2", Twips::rect(135, 1320, 2055, 375), tr("Sunday"));

    m_seasons = control<OptionGroup>(this, "Frame2", kSeasonFrame, tr("Liturgical Season"));
    m_seasons->setEnabled(false);
    m_adventToLent = control<QRadioButton>(m_seasons, "Option5", Twips::rect(120, 240, 1455, 375), tr("Advent to Lent"));
    m_lent = control<QRadioButton>(m_seasons, "Option6", Twips::rect(120, 600, 855, 375), tr("Lent"));
    m_easterToAdvent = control<QRadioButton>(m_seasons, "Option7", Twips::rect(120, 960, 1575, 375), tr("Easter to Advent"));
    for (QRadioButton *season : {m_adventToLent, m_lent, m_easterToAdvent}) {
        season->setEnabled(false);
        m_seasonGeometry << season->geometry();
    }

    m_includeLuminous = control<QCheckBox>(this, "chkLuminous", Twips::rect(45, 4035, 3390, 375),
                                       tr("Include the &Luminous Mysteries"));
    m_includeLuminous->setChecked(luminous);
    m_prayLabel = control<QLabel>(this, "lblPray", Twips::rect(45, PrayRowTwips, 900, 375), tr("&Pray:"));
    m_devotion = control<QComboBox>(this, "cboDevotion", Twips::rect(990, PrayRowTwips, 3480, 375));
    for (Devotion devotion : Devotions::all())
        m_devotion->addItem(Devotions::title(devotion), int(devotion));
    m_devotion->setCurrentIndex(int(Devotions::all().indexOf(Preferences::devotion())));
    m_prayLabel->setBuddy(m_devotion);
    // What the rosary is prayed for, beside the choice of its mysteries.
    m_intentionsButton = control<QPushButton>(this, "cmdIntentions", Twips::rect(3495, 4020, 975, 375),
                                              tr("&Intentions…"));

    setFont(UiFonts::dialog());

    m_todayCaption = control<QLabel>(this, "Label1", Twips::rect(2505, 2160, 2085, 240), tr("Today's Mysteries:"));
    m_todaysSet = control<QLabel>(this, "Label2", Twips::rect(2505, 2385, 2070, 270));
    m_todaysSet->setFont(UiFonts::dialog(true));
    m_emblemPanel = control<QLabel>(this, "Label3", Twips::rect(3555, 1110, 795, 675));
    m_emblemPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_emblemPanel->setAutoFillBackground(false);

    m_picture = control<PictureWidget>(this, "Image1", Twips::rect(45, 45, 3390, 2070), TitlePicture);
    m_picture->setBorder(PictureWidget::Border::Sunken);
    m_emblem = control<PictureWidget>(this, "Image2", Twips::rect(3720, 1215, 480, 480), EmblemPicture);

    QWidget *tabOrder[] = {m_okay, m_exit, m_days, m_gloriousDays, m_sunday, m_joyfulDays, m_sorrowfulDays,
                           m_luminousDay, m_seasons, m_adventToLent, m_lent, m_easterToAdvent, m_includeLuminous,
                           m_intentionsButton, m_devotion, m_todayCaption, m_todaysSet, m_emblemPanel};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Selections made by code must run the same rules as the user's clicks,
    // so the rules hang on toggled rather than clicked; losing a selection runs nothing.
    const auto onSelect = [this](QRadioButton *option, auto rule) {
        connect(option, &QRadioButton::toggled, this, [rule](bool selected) {
            if (selected)
                rule();
        });
    };
    onSelect(m_joyfulDays, [this] { dayChosen(MysterySet::Joyful); });
    onSelect(m_sorrowfulDays, [this] { dayChosen(MysterySet::Sorrowful); });
    onSelect(m_gloriousDays, [this] { dayChosen(MysterySet::Glorious); });
    onSelect(m_luminousDay, [this] { dayChosen(MysterySet::Luminous); });
    onSelect(m_sunday, [this] { sundayChosen(); });
    onSelect(m_adventToLent, [this] { seasonChosen(MysteryDay::ofSeason(Season::AdventToLent)); });
    onSelect(m_lent, [this] { seasonChosen(MysteryDay::ofSeason(Season::Lent)); });
    onSelect(m_easterToAdvent, [this] { seasonChosen(MysteryDay::ofSeason(Season::EasterToAdvent)); });

    for (QRadioButton *option :
         {m_gloriousDays, m_sunday, m_joyfulDays, m_sorrowfulDays, m_luminousDay, m_adventToLent, m_lent, m_easterToAdvent})
        option->installEventFilter(this);

    connect(m_okay, &QPushButton::clicked, this, &TitleBox::okay);
    connect(m_exit, &QPushButton::clicked, this, &TitleBox::exitProgram);
    connect(m_intentionsButton, &QPushButton::clicked, this, &TitleBox::chooseIntentions);
    // The desktop's key to quit, as in the main window.
    auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &TitleBox::exitProgram);
    connect(m_includeLuminous, &QCheckBox::toggled, this, &TitleBox::includeLuminous);
    connect(m_devotion, &QComboBox::currentIndexChanged, this, &TitleBox::devotionChosen);

    m_zoom->apply();
    arrangeDays(luminous);
    load(clock.today());
    showDayRule();
    enableOkay();

    (m_okay->isEnabled() ? m_okay : m_exit)->setFocus();
}

QString TitleBox::tag() const
{
    return m_tag;
}

void TitleBox::closeChooser()
{
    close();
}

void TitleBox::load(const QDate &date)
{
    for (QRadioButton *day : {m_joyfulDays, m_sorrowfulDays, m_gloriousDays, m_luminousDay, m_sunday})
        deselect(day);

    // The caption, then the selection, whose rule runs as a click's would.
    const auto preselect = [this](QRadioButton *option, const QString &caption) {
        m_todaysSet->setText(caption);
        option->setChecked(true);
    };
    const MysterySet set = MysteryDay::ofWeekday(Qt::DayOfWeek(date.dayOfWeek()), m_includeLuminous->isChecked());
    if (set == MysterySet::None)
        preselect(m_sunday, tr("Choose Season"));
    else
        preselect(dayOption(set), chooserWord(set));
    markTodaysSeason(date);
}

QRadioButton *TitleBox::dayOption(MysterySet set) const
{
    switch (set) {
    case MysterySet::Joyful:
        return m_joyfulDays;
    case MysterySet::Sorrowful:
        return m_sorrowfulDays;
    case MysterySet::Luminous:
        return m_luminousDay;
    case MysterySet::Glorious:
    case MysterySet::None:
        break;
    }
    return m_gloriousDays;
}

void TitleBox::markTodaysSeason(const QDate &date)
{
    // Shown, not chosen: on a Sunday the season worked out from the date is
    // set in bold and described to screen readers; selecting it stays the
    // user's choice.
    const bool sunday = date.dayOfWeek() == Qt::Sunday;
    const Season today = LiturgicalSeason::seasonOf(date);
    const std::pair<QRadioButton *, Season> seasons[] = {
        {m_adventToLent, Season::AdventToLent}, {m_lent, Season::Lent}, {m_easterToAdvent, Season::EasterToAdvent}};
    for (std::size_t i = 0; i < std::size(seasons); ++i) {
        QRadioButton *option = seasons[i].first;
        const bool marked = sunday && seasons[i].second == today;
        QFont font = option->font();
        font.setBold(marked);
        option->setFont(font);
        option->setAccessibleDescription(marked ? tr("Today's season") : QString());
        option->setToolTip(marked ? tr("Today's season, worked out from the date") : QString());
        // Bold, or a translation, may need more room than the layout gave
        // the caption.
        m_zoom->setGeometry(option, fitted(option, m_seasonGeometry[qsizetype(i)], m_seasons));
    }
}

int TitleBox::designWidth(QRadioButton *option, bool bold) const
{
    QStyleOptionButton style;
    style.initFrom(option);
    const int indicator = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option).left();
    QFont font = option->font();
    font.setBold(bold);
    // Bold needs a little room to spare as well.
    const int needed = indicator + QFontMetrics(font).horizontalAdvance(option->text()) + (bold ? 4 : 0);
    // Measured at the zoom; the room is given at 100 %.
    return qCeil(needed / m_zoom->factor());
}

void TitleBox::arrangeFrames(bool luminous)
{
    // A season that, in bold, needs more room than its frame has takes it
    // from what the days leave spare in theirs: the frame of the seasons
    // grows to the left. Measured in bold whichever season is today's, so
    // that the frames stay where they are from one Sunday to the next.
    int seasons = 0;
    QRadioButton *const seasonOptions[] = {m_adventToLent, m_lent, m_easterToAdvent};
    for (std::size_t i = 0; i < std::size(seasonOptions); ++i)
        seasons = std::max(seasons, m_seasonGeometry[qsizetype(i)].left() + designWidth(seasonOptions[i], true) + 2);
    const int dayLeft = Twips::toPixels(135);
    int days = 0;
    for (QRadioButton *day : {m_joyfulDays, m_sorrowfulDays, m_gloriousDays, m_luminousDay, m_sunday}) {
        if (day != m_luminousDay || luminous)
            days = std::max(days, dayLeft + designWidth(day, false) + 2);
    }
    const int spare = std::max(0, kDayFrame.width() - days - dayLeft);
    const int shift = std::clamp(seasons - kSeasonFrame.width(), 0, spare);
    const int extra = luminous ? Twips::toPixels(RowTwips) : 0;
    m_zoom->setGeometry(m_days, kDayFrame.adjusted(0, 0, -shift, extra));
    m_zoom->setGeometry(m_seasons, kSeasonFrame.adjusted(-shift, 0, 0, 0));
}

QRect TitleBox::fitted(QRadioButton *option, QRect geometry, QWidget *frame) const
{
    const int room = m_zoom->designGeometry(frame).width() - geometry.left() - 2;
    geometry.setWidth(std::min(std::max(geometry.width(), designWidth(option, option->font().bold())), room));
    return geometry;
}

int TitleBox::clientHeightTwips(bool luminous)
{
    return 4455 + RowTwips + (luminous ? RowTwips : 0);
}

void TitleBox::chooseIntentions()
{
    if (const std::optional<Intentions> chosen = IntentionsDialog::ask(m_intentions, this))
        m_intentions = *chosen;
}

void TitleBox::arrangeDays(bool luminous)
{
    const int extra = luminous ? RowTwips : 0;
    m_joyfulDays->setText(luminous ? tr("Monday or Saturday") : tr("Monday or Thursday"));
    m_gloriousDays->setText(luminous ? tr("Wednesday") : tr("Wednesday or Saturday"));
    m_luminousDay->setVisible(luminous);
    arrangeFrames(luminous);
    m_zoom->setGeometry(m_joyfulDays, fitted(m_joyfulDays, Twips::rect(135, 240, 1815, 375), m_days));
    m_zoom->setGeometry(m_gloriousDays, fitted(m_gloriousDays, Twips::rect(135, 960, 2055, 375), m_days));
    m_zoom->setGeometry(m_sunday, fitted(m_sunday, Twips::rect(135, 1320 + extra, 2055, 375), m_days));
    m_zoom->setGeometry(m_includeLuminous, Twips::rect(45, 4035 + extra, 3390, 375));
    // A longer word for Pray takes its room from the list beside it.
    const QRect pray = Twips::rect(45, PrayRowTwips + extra, 900, 375);
    const QString prayCaption = QString(m_prayLabel->text()).remove(QLatin1Char('&'));
    const int prayWidth = qCeil(m_prayLabel->fontMetrics().horizontalAdvance(prayCaption) / m_zoom->factor()) + 2;
    const int grow = std::max(0, prayWidth - pray.width());
    m_zoom->setGeometry(m_prayLabel, pray.adjusted(0, 0, grow, 0));
    m_zoom->setGeometry(m_devotion, Twips::rect(990, PrayRowTwips + extra, 3480, 375).adjusted(grow, 0, 0, 0));
    m_zoom->setGeometry(m_intentionsButton, Twips::rect(3495, 4020 + extra, 975, 375));
    setFixedSize(m_zoom->scaled(Twips::rect(0, 0, 4515, clientHeightTwips(luminous)).size()));
}

void TitleBox::includeLuminous(bool included)
{
    Preferences::setLuminousIncluded(included);
    arrangeDays(included);
    // The pre-selection runs again, with the rules its selection raises.
    load(m_clock.today());
    enableOkay();
}

Devotion TitleBox::chosenDevotion() const
{
    return Devotion(m_devotion->currentData().toInt());
}

void TitleBox::devotionChosen()
{
    Preferences::setDevotion(chosenDevotion());
    showDayRule();
    enableOkay();
}

bool TitleBox::dayRuleApplies() const
{
    return Devotions::followsTheDay(chosenDevotion());
}

void TitleBox::showDayRule()
{
    // The options keep their selection and their own enabled state beneath
    // the frames', so the rosary finds them again as it left them.
    const bool applies = dayRuleApplies();
    m_days->setEnabled(applies);
    m_days->setTitle(applies ? tr("Please Choose Day") : tr("Prayed on any day"));
    m_seasons->setEnabled(applies && m_sunday->isChecked());
    m_seasons->setTitle(applies ? tr("Liturgical Season") : tr("In any season"));
    // Today's set names nothing this devotion prays.
    m_todayCaption->setEnabled(applies);
    m_todaysSet->setEnabled(applies);
}

void TitleBox::enableOkay()
{
    if (!dayRuleApplies()) {
        m_okay->setEnabled(true);
        return;
    }
    const bool seasonChosen = m_adventToLent->isChecked() || m_lent->isChecked() || m_easterToAdvent->isChecked();
    m_okay->setEnabled(!m_sunday->isChecked() || seasonChosen);
}

void TitleBox::dayChosen(MysterySet set)
{
    m_todaysSet->setText(chooserWord(set));
    // The seasons keep their selection; they only stop counting.
    m_seasons->setEnabled(false);
    for (QRadioButton *season : {m_adventToLent, m_lent, m_easterToAdvent})
        season->setEnabled(false);
    m_okay->setEnabled(true);
}

void TitleBox::sundayChosen()
{
    m_todaysSet->setText(tr("Choose Season"));
    m_seasons->setEnabled(dayRuleApplies());
    for (QRadioButton *season : {m_adventToLent, m_lent, m_easterToAdvent})
        season->setEnabled(true);
    enableOkay();
}

void TitleBox::seasonChosen(MysterySet set)
{
    m_okay->setEnabled(true);
    m_todaysSet->setText(chooserWord(set));
}

void TitleBox::okay()
{
    QString chosen;
    if (m_joyfulDays->isChecked())
        chosen = setTag(MysterySet::Joyful);
    if (m_sorrowfulDays->isChecked())
        chosen = setTag(MysterySet::Sorrowful);
    if (m_gloriousDays->isChecked())
        chosen = setTag(MysterySet::Glorious);
    if (m_luminousDay->isChecked() && m_luminousDay->isVisible())
        chosen = setTag(MysterySet::Luminous);
    if (m_sunday->isChecked() && m_adventToLent->isChecked())
        chosen = setTag(MysterySet::Joyful);
    if (m_sunday->isChecked() && m_lent->isChecked())
        chosen = setTag(MysterySet::Sorrowful);
    if (m_sunday->isChecked() && m_easterToAdvent->isChecked())
        chosen = setTag(MysterySet::Glorious);
    m_tag = chosen;
    const MysterySetInfo *set = Catalogue::mysterySetByTag(chosen);
    m_choice = {chosenDevotion(), set ? set->set : MysterySet::None, m_includeLuminous->isChecked()};

    // The receiver shows the main window, which closes this chooser before
    // the signal returns; nothing may follow it here.
    Q_EMIT okayPressed();
}

void TitleBox::exitProgram()
{
    Q_EMIT exitRequested();
}

void TitleBox::closeEvent(QCloseEvent *event)
{
    // Only the window system's close box ends the program; closeChooser() is
    // the main window taking over.
    if (event->spontaneous()) {
        event->ignore();
        Q_EMIT exitRequested();
        return;
    }
    event->accept();
}

void TitleBox::keyPressEvent(QKeyEvent *event)
{
    // There is no cancel button, so Escape must not reject the dialog.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QRadioButton *TitleBox::groupStop(const QList<QRadioButton *> &tabbed) const
{
    for (QRadioButton *option : tabbed) {
        if (option->isChecked())
            return option;
    }
    return tabbed.constFirst();
}

bool TitleBox::focusNextPrevChild(bool next)
{
    // Each option group is one stop, entered at its selected option, as in
    // any dialog; the stops follow the tab order of the controls.
    const QList<QRadioButton *> days = {m_gloriousDays, m_sunday, m_joyfulDays, m_sorrowfulDays, m_luminousDay};
    const QList<QRadioButton *> seasons = {m_adventToLent, m_lent, m_easterToAdvent};
    const QList<QWidget *> stops = {m_okay,    m_exit,         groupStop(days), groupStop(seasons),
                                    m_includeLuminous, m_intentionsButton, m_devotion};

    QWidget *current = focusWidget();
    if (auto *option = qobject_cast<QRadioButton *>(current))
        current = days.contains(option) ? stops[2] : stops[3];
    qsizetype at = stops.indexOf(current);
    for (qsizetype tried = 0; tried < stops.size(); ++tried) {
        at = at < 0 ? (next ? 0 : stops.size() - 1) : (at + (next ? 1 : stops.size() - 1)) % stops.size();
        QWidget *stop = stops[at];
        if (stop->isEnabled() && stop->isVisible() && (stop->focusPolicy() & Qt::TabFocus)) {
            stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

bool TitleBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *option = qobject_cast<QRadioButton *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (option && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Left:
                moveSelection(option, false);
                return true;
            case Qt::Key_Down:
            case Qt::Key_Right:
                moveSelection(option, true);
                return true;
            default:
                break;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TitleBox::moveSelection(QRadioButton *from, bool forward)
{
    // Top to bottom, as the options are seen, round at either end.
    const QList<QRadioButton *> days = {m_joyfulDays, m_sorrowfulDays, m_gloriousDays, m_luminousDay, m_sunday};
    const QList<QRadioButton *> seasons = {m_adventToLent, m_lent, m_easterToAdvent};
    const QList<QRadioButton *> &group = days.contains(from) ? days : seasons;
    qsizetype at = group.indexOf(from);
    for (qsizetype tried = 1; tried < group.size(); ++tried) {
        at = (at + (forward ? 1 : group.size() - 1)) % group.size();
        QRadioButton *option = group[at];
        if (option->isEnabled() && !option->isHidden()) {
            // The focus moved by a key: styles show it.
            setAttribute(Qt::WA_KeyboardFocusChange);
            option->setFocus(Qt::TabFocusReason);
            // As a mouse click: selecting it runs its rule.
            option->click();
            return;
        }
    }
}
