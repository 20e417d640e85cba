// SPDX-License-Identifier: GPL-3.0-or-later
#include "recitationview.h"

#include "widgets/framebox.h"
#include "widgets/picturewidget.h"
#include "widgets/programstyle.h"
#include "recitationaccessibility.h"
#include "widgets/shapewidget.h"
#include "widgets/twips.h"
#include "widgets/verselabel.h"
#include "widgets/viewicon.h"
#include "widgets/windowzoom.h"
#include "widgets/uifonts.h"
#include "widgets/linewidget.h"
#include "recitation/catalogue.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcDisplay, "beadmere.display")

namespace {

// The current-prayer caption's place at 100 %, and the left edge of the room
// it may grow into: up to the decade tracker's block, never over it.
const QRect kCaptionPlace = Twips::rect(4680, 4560, 1095, 255);
const int kCaptionRoomLeft = Twips::toPixels(3690);

constexpr int kRectangle = int(ShapeWidget::Kind::Rectangle);
constexpr int kOval = int(ShapeWidget::Kind::Oval);
constexpr int kRounded = int(ShapeWidget::Kind::RoundedRectangle);

// The prayer and the mystery stand on the colour scheme's paper: white in a
// light one, a dark ground in a dark one, never glaring.
void makePaper(QLabel *label)
{
    label->setBackgroundRole(QPalette::Base);
    label->setForegroundRole(QPalette::Text);
}

void giveSingleBorder(QLabel *label)
{
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
}

QString pictureResource(const QString &control)
{
    // imgAnnunciation -> :/pictures/annunciation.svg
    return QStringLiteral(":/pictures/%1.svg").arg(control.mid(3).toLower());
}


} // namespace

RecitationView::RecitationView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("clientArea"));
    // Widgets created later lie above earlier ones, so the build order is the
    // stacking order, bottom first.
    buildDecadeTrackerBottom();
    buildDrawnControls();
    buildWindowedControls();
    describeForScreenReaders();
}

template<typename T>
T *RecitationView::add(T *widget, const QString &name)
{
    widget->setObjectName(name);
    m_controls.insert(name, widget);
    return widget;
}

QLabel *RecitationView::addLabel(const QString &name, const QRect &geometry, QWidget *parent, QLabel *label)
{
    label = add(label ? label : new QLabel(parent), name);
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    return label;
}

ShapeWidget *RecitationView::addShape(const QString &name, int kind, const QRect &geometry, QWidget *parent)
{
    auto *shape = add(new ShapeWidget(ShapeWidget::Kind(kind), parent), name);
    shape->setGeometry(geometry);
    return shape;
}

void RecitationView::addLine(const QString &name, int x1, int y1, int x2, int y2, QWidget *parent)
{
    add(new LineWidget(Twips::point(x1, y1), Twips::point(x2, y2), parent), name);
}

PictureWidget *RecitationView::addPicture(const QString &name, const QString &resource, const QRect &geometry)
{
    auto *picture = add(new PictureWidget(resource, this), name);
    picture->setGeometry(geometry);
    return picture;
}

void RecitationView::buildDecadeTrackerBottom()
{
    addLine(QStringLiteral("Line10"), 3120, 4785, 3450, 4785, this);
    addShape(QStringLiteral("dec0b"), kRectangle, Twips::rect(3270, 4650, 120, 285), this)->setLit(true);
    addShape(QStringLiteral("dec0"), kRectangle, Twips::rect(3180, 4740, 390, 105), this)->setLit(true);
    addShape(QStringLiteral("Shape1"), kRounded, Twips::rect(2205, 4560, 915, 420), this)->setFilled(false);
}

void RecitationView::buildDrawnControls()
{
    QLabel *prayer = addLabel(QStringLiteral("lblprayer"), Twips::rect(0, 840, 5895, 1695), this);
    makePaper(prayer);
    giveSingleBorder(prayer);

    addLabel(QStringLiteral("lblExtra"), Twips::rect(2040, 2640, 3735, 1695), this, new VerseLabel(this));

    m_expandedIcon = add(new ViewIcon(ViewIcon::Kind::Expanded, this), QStringLiteral("Image1"));
    m_expandedIcon->setGeometry(Twips::rect(5040, 240, 375, 375));
    m_expandedIcon->setBorder(PictureWidget::Border::Single);
    m_smallIcon = add(new ViewIcon(ViewIcon::Kind::Small, this), QStringLiteral("Image2"));
    m_smallIcon->setGeometry(Twips::rect(5400, 240, 375, 375));
    for (PictureWidget *icon : {m_expandedIcon, m_smallIcon})
        icon->setCursor(Qt::SizeVerCursor);

    // Right-aligned, as the prayer's name below it is.
    addLabel(QStringLiteral("Label1"), kCaptionPlace, this)->setAlignment(Qt::AlignRight | Qt::AlignTop);

    QLabel *prayerName = addLabel(QStringLiteral("lblprayerid"), Twips::rect(2850, 4770, 2940, 495), this);
    prayerName->setAutoFillBackground(false);
    prayerName->setAlignment(Qt::AlignRight | Qt::AlignTop);
    prayerName->setFont(UiFonts::font(13.5));

    QLabel *buttonBorder = addLabel(QStringLiteral("Label2"), Twips::rect(90, 90, 915, 645), this);
    buttonBorder->setText(QStringLiteral("Label2"));
    giveSingleBorder(buttonBorder);

    addShape(QStringLiteral("dec2"), kRectangle, Twips::rect(2280, 4515, 360, 105), this);
    addShape(QStringLiteral("dec5"), kRectangle, Twips::rect(2700, 4920, 360, 105), this);
    addShape(QStringLiteral("dec1"), kRectangle, Twips::rect(2700, 4515, 360, 105), this);
    addShape(QStringLiteral("dec4"), kRectangle, Twips::rect(2295, 4920, 360, 105), this);
    addShape(QStringLiteral("dec3"), kRectangle, Twips::rect(2160, 4620, 105, 315), this);
    ShapeWidget *crossCentre = addShape(QStringLiteral("dec0c"), kRectangle, Twips::rect(3285, 4710, 105, 165), this);
    crossCentre->setBorder(ShapeWidget::Border::None);
    crossCentre->setLit(true);

    const QStringList pictures = Catalogue::allPictureControls();
    for (const QString &name : pictures) {
        PictureWidget *picture = addPicture(name, pictureResource(name), Twips::rect(75, 2580, 1815, 2535));
        picture->setBorder(PictureWidget::Border::Single);
        picture->hide();
    }

    addLabel(QStringLiteral("lblblock"), Twips::rect(45, 2535, 1935, 2775), this)->hide();
    addLabel(QStringLiteral("block2"), Twips::rect(2085, 4440, 1545, 675), this)->hide();
}

void RecitationView::buildDecadeFrame()
{
    m_decadeFrame = add(new FrameBox(tr("Decade 0"), this), QStringLiteral("framedecade"));
    m_decadeFrame->setGeometry(Twips::rect(120, 5160, 5655, 615));
    QWidget *frame = m_decadeFrame;

    addLine(QStringLiteral("Line2"), 615, 345, 855, 345, frame);
    static const int links[9][2] = {{1335, 1215}, {5175, 5055}, {4695, 4575}, {4215, 4095}, {3735, 3615},
                                    {3255, 3135}, {2775, 2655}, {2295, 2175}, {1815, 1695}};
    for (int i = 8; i >= 1; --i)
        addLine(QStringLiteral("Line1_%1").arg(i), links[i][0], 345, links[i][1], 345, frame);
    static const int beadLeft[11] = {135, 855, 1335, 1815, 2295, 2775, 3255, 3735, 4215, 4695, 5175};
    for (int n = 10; n >= 2; --n)
        addShape(QStringLiteral("shp%1").arg(n), kOval, Twips::rect(beadLeft[n], 225, 375, 255), frame);
    addLine(QStringLiteral("Line1_0"), links[0][0], 345, links[0][1], 345, frame);
    addShape(QStringLiteral("shp1"), kOval, Twips::rect(beadLeft[1], 225, 375, 255), frame)
        ->setBorder(ShapeWidget::Border::Black);
    addShape(QStringLiteral("shp0"), kOval, Twips::rect(beadLeft[0], 225, 495, 255), frame);
}

void RecitationView::buildIntroFrame()
{
    m_introFrame = add(new FrameBox(tr("Decade 0"), this), QStringLiteral("frameintro"));
    m_introFrame->setGeometry(Twips::rect(120, 5160, 5670, 615));
    QWidget *frame = m_introFrame;

    addShape(QStringLiteral("shpa1"), kOval, Twips::rect(1125, 240, 495, 255), frame);
    addShape(QStringLiteral("shpa2"), kOval, Twips::rect(1845, 240, 375, 255), frame);
    addShape(QStringLiteral("shpa3"), kOval, Twips::rect(2325, 240, 375, 255), frame);
    addShape(QStringLiteral("shpa4"), kOval, Twips::rect(2805, 240, 375, 255), frame);
    for (const char *name : {"shpa2", "shpa3", "shpa4"})
        static_cast<ShapeWidget *>(m_controls.value(QLatin1String(name)))->setBorder(ShapeWidget::Border::Black);

    addLine(QStringLiteral("Line3"), 2205, 360, 2325, 360, frame);
    addLine(QStringLiteral("Line4"), 2790, 360, 2670, 360, frame);
    addLine(QStringLiteral("Line5"), 1605, 360, 1845, 360, frame);
    addLine(QStringLiteral("Line6"), 885, 360, 1125, 360, frame);

    addShape(QStringLiteral("shpcv"), kRectangle, Twips::rect(660, 180, 135, 375), frame)
        ->setBorder(ShapeWidget::Border::None);
    addShape(QStringLiteral("shpch"), kRectangle, Twips::rect(405, 300, 495, 135), frame)
        ->setBorder(ShapeWidget::Border::None);

    // The outline of the crucifix, over its two filled bars.
    struct Segment { const char *name; int x1, y1, x2, y2; };
    static const Segment outline[] = {
        {"Line8", 780, 300, 870, 300},  {"Line9", 765, 420, 765, 540},  {"Line14", 390, 405, 660, 405},
        {"Line15", 390, 300, 390, 420}, {"Line16", 765, 195, 765, 315}, {"Line17", 660, 180, 660, 300},
        {"Line18", 660, 180, 780, 180}, {"Line19", 870, 300, 870, 420}, {"Line20", 765, 525, 645, 525},
        {"Line21", 765, 405, 885, 405}, {"Line23", 660, 525, 660, 390}, {"Line7", 660, 300, 390, 300},
    };
    for (const Segment &s : outline)
        addLine(QLatin1String(s.name), s.x1, s.y1, s.x2, s.y2, frame);
}

void RecitationView::buildWindowedControls()
{
    buildDecadeFrame();

    m_stepButton = add(new QPushButton(tr("&Begin"), this), QStringLiteral("Command1"));
    m_stepButton->setGeometry(Twips::rect(120, 120, 855, 585));
    m_stepButton->setAutoDefault(false);
    // Space and Enter press it from the start: the focus shows there before any Tab.
    ProgramStyle::showFocusAlways(m_stepButton);

    auto *mysteryFrame = add(new FrameBox(tr("Current Mystery"), this), QStringLiteral("Frame2"));
    mysteryFrame->setAccessibleName(mysteryFrame->title());
    mysteryFrame->setGeometry(Twips::rect(1080, 0, 3735, 735));
    QLabel *mystery = addLabel(QStringLiteral("lblmystery"), Twips::rect(120, 240, 3495, 375), mysteryFrame);
    makePaper(mystery);
    giveSingleBorder(mystery);
    mystery->setFont(UiFonts::font(9.75));

    buildIntroFrame();

    PictureWidget *start = addPicture(QStringLiteral("imgGuadalupe"), QStringLiteral(":/pictures/guadalupe.svg"),
                                      Twips::rect(60, 2610, 1890, 2505));
    start->setBorder(PictureWidget::Border::Sunken);
    start->setFocusPolicy(Qt::TabFocus);

    setTabOrder(m_stepButton, start);
}

void RecitationView::describeForScreenReaders()
{
    // The view icons are commands for the mouse; screen readers are told
    // they are buttons and may press them.
    for (PictureWidget *icon : {m_expandedIcon, m_smallIcon})
        RecitationAccessibility::markCommandPicture(icon);
    for (const QString &name : Catalogue::allPictureControls())
        RecitationAccessibility::markPicture(control(name));
    RecitationAccessibility::markPicture(control(QStringLiteral("imgGuadalupe")));
    for (QWidget *tracker : {static_cast<QWidget *>(m_decadeFrame), static_cast<QWidget *>(m_introFrame),
                             control(QStringLiteral("Shape1"))})
        RecitationAccessibility::markTracker(tracker);
    RecitationAccessibility::markClientArea(this);
    retranslate();

    // Enter presses the step button too, without making it the default
    // button: that would change its look.
    m_stepButton->installEventFilter(this);
}

void RecitationView::retranslate()
{
    // The captions the recitation writes are the sequencer's to translate.
    static_cast<QLabel *>(control(QStringLiteral("Label1")))->setText(tr("Current Prayer:"));
    fitCaption();
    fitButtonCaption(m_stepButton);
    m_introFrame->setTitle(tr("Decade 0"));
    for (const QString &name : Catalogue::allPictureControls())
        control(name)->setAccessibleName(Catalogue::titleOfPicture(name));
    control(QStringLiteral("imgGuadalupe"))->setAccessibleName(tr("A picture of Mary"));
    m_expandedIcon->setAccessibleName(tr("Expanded view"));
    m_expandedIcon->setAccessibleDescription(tr("Makes the window tall again, with the pictures and the scripture verse"));
    m_smallIcon->setAccessibleName(tr("Small view"));
    m_smallIcon->setAccessibleDescription(tr("Makes the window short, with only the prayer and the trackers"));

    control(QStringLiteral("lblprayer"))->setAccessibleDescription(tr("Prayer"));
    control(QStringLiteral("lblmystery"))->setAccessibleDescription(tr("Current mystery"));
    control(QStringLiteral("lblExtra"))->setAccessibleDescription(tr("Scripture verse"));
    m_decadeFrame->setAccessibleName(tr("Bead tracker"));
    m_introFrame->setAccessibleName(tr("Bead tracker"));
    control(QStringLiteral("Shape1"))->setAccessibleName(tr("Decade tracker"));
}

void RecitationView::fitCaption()
{
    // A translation longer than "Current Prayer:" grows the caption to the
    // left, on one line.
    auto *caption = static_cast<QLabel *>(control(QStringLiteral("Label1")));
    const QFontMetrics metrics(caption->font());
    const int needed = metrics.horizontalAdvance(caption->text()) + 2 * (caption->margin() + caption->frameWidth());
    // Measured at the zoom; the place is given at 100 %.
    const int width = int(std::ceil(needed / WindowZoom::factorOf(caption)));
    QRect place = kCaptionPlace;
    place.setLeft(std::max(kCaptionRoomLeft, std::min(place.left(), place.right() + 1 - width)));
    WindowZoom *zoom = window()->findChild<WindowZoom *>(QString(), Qt::FindDirectChildrenOnly);
    if (zoom)
        zoom->setGeometry(caption, place);
    else
        caption->setGeometry(place);
}

void RecitationView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The zoom's type measures the caption anew.
    else if (event->type() == QEvent::FontChange) {
        fitCaption();
        fitButtonCaption(m_stepButton);
    }
    QWidget::changeEvent(event);
}

QList<QWidget *> RecitationView::spokenControls() const
{
    // In reading order: what can be seen, each once (hidden meaning hidden
    // by the recitation or the view, not by a window not yet shown). A picture shows only
    // where the picture area is not covered; the start picture lies above
    // the mystery pictures.
    QList<QWidget *> shown = {m_stepButton, control(QStringLiteral("Frame2")), m_expandedIcon, m_smallIcon,
                              control(QStringLiteral("lblprayer"))};
    if (control(QStringLiteral("lblblock"))->isHidden()) {
        QWidget *start = control(QStringLiteral("imgGuadalupe"));
        if (!start->isHidden()) {
            shown << start;
        } else {
            for (const QString &name : Catalogue::allPictureControls()) {
                if (!control(name)->isHidden())
                    shown << control(name);
            }
        }
    }
    if (!control(QStringLiteral("lblExtra"))->isHidden())
        shown << control(QStringLiteral("lblExtra"));
    if (control(QStringLiteral("block2"))->isHidden())
        shown << control(QStringLiteral("Shape1"));
    shown << control(QStringLiteral("Label1")) << control(QStringLiteral("lblprayerid"));
    // The introduction's frame lies over the decade's until it is hidden.
    shown << beadTracker();
    return shown;
}

QWidget *RecitationView::beadTracker() const
{
    return m_introFrame->isHidden() ? static_cast<QWidget *>(m_decadeFrame) : m_introFrame;
}

bool RecitationView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_stepButton && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // Like Space, a held key says one prayer, not many.
            if (!key->isAutoRepeat() && m_stepButton->isEnabled())
                m_stepButton->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QWidget *RecitationView::control(const QString &name) const
{
    return m_controls.value(name);
}

void RecitationView::setCaption(const QString &name, const QString &caption)
{
    QWidget *widget = control(name);
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setText(caption);
        if (auto *verse = qobject_cast<VerseLabel *>(label))
            verse->fitText();
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        button->setText(caption);
        fitButtonCaption(button);
    } else if (auto *frame = qobject_cast<FrameBox *>(widget)) {
        frame->setTitle(caption);
        // The mystery frame is named by its caption; the trackers keep their names.
        if (frame->objectName() == QLatin1String("Frame2"))
            frame->setAccessibleName(caption);
    } else {
        qCWarning(lcDisplay, "no control %s takes a caption", qUtf8Printable(name));
    }
}

void RecitationView::fitButtonCaption(QPushButton *button)
{
    // The step button keeps its size; a caption a translation makes wider
    // than it, as "Commencer", is set condensed rather than cut.
    QFont font = button->font();
    font.setStretch(QFont::Unstretched);
    QStyleOptionButton style;
    style.initFrom(button);
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &style, button).width();
    const int needed = QFontMetrics(font).horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
    const int stretch = button->font().stretch();
    if (needed <= room && (stretch == QFont::AnyStretch || stretch == QFont::Unstretched))
        return;
    if (needed > room)
        font.setStretch(std::max(int(QFont::ExtraCondensed), room * 100 / needed));
    button->setFont(font);
}

void RecitationView::setVisible(const QString &name, bool visible)
{
    if (QWidget *widget = control(name))
        widget->setVisible(visible);
    else
        qCWarning(lcDisplay, "no control %s to show or hide", qUtf8Printable(name));
}

void RecitationView::setLit(const QString &name, bool lit)
{
    if (auto *shape = qobject_cast<ShapeWidget *>(control(name)))
        shape->setLit(lit);
    else
        qCWarning(lcDisplay, "no shape %s to light", qUtf8Printable(name));
}

void RecitationView::prepareFonts() const
{
    QList<QFont> loaded;
    for (const QLabel *label : findChildren<QLabel *>()) {
        const QFont font = label->font();
        if (loaded.contains(font))
            continue;
        loaded << font;
        QFontMetrics(font).horizontalAdvance(QLatin1Char('x'));
    }
}
