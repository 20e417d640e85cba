#include "sequencer.h"

#include "recitationdisplay.h"
#include "verses/versemodule.h"

namespace {

QString beadName(int n)
{
    return QStringLiteral("shp%1").arg(n);
}

QString decadeBarName(int n)
{
    return QStringLiteral("dec%1").arg(n);
}

} // namespace

Sequencer::Sequencer(RecitationDisplay &display, VerseModule &module)
    : m_display(display)
    , m_module(module)
{
}

QString Sequencer::defaultModulePath() const
{
    return m_state.AppDir + QStringLiteral("default.bsm");
}

void Sequencer::StartRecitation(const QString &appDir, const QString &tag,
                                const std::function<void()> &closeChooser)
{
    m_state.VersesShown = 0;
    m_state.VerseShown = 0;
    m_state.StepCount = -8;
    m_state.Phase = 0;
    m_state.Decade = 1;
    m_state.ClosingStep = 0;
    m_state.BeadStep = -8;

    m_state.AppDir = appDir;
    if (!m_state.AppDir.endsWith(QLatin1Char('/')))
        m_state.AppDir += QLatin1Char('/');

    // A missing default module is not fatal: the prayers go on without
    // verses, and the caller tells the user why from the module's error.
    m_module.OpenVerseModule(defaultModulePath());

    if (m_state.ChoiceTaken != 5) {
        if (const MysterySetInfo *set = Catalogue::mysterySetByTag(tag)) {
            m_state.MysterySet = set->code;
            m_display.setCaption(QStringLiteral("Frame2"), set->frameCaption);
            m_module.SkipLines(VerseModule::setOffset(set->code));
        }
        if (closeChooser)
            closeChooser();
        m_state.ChoiceTaken = 5;
    }

    Catalogue::LoadPrayerTexts(m_state.prayers, PrayerLanguage::English);
}

Sequencer::StepResult Sequencer::AdvanceStep()
{
    m_display.setCaption(QStringLiteral("Command1"), QStringLiteral("&Amen"));
    ++m_state.StepCount;

    if (m_state.Phase == 5) {
        const qint16 m = m_state.ClosingStep;
        ++m_state.ClosingStep;
        if (m == 0) {
            unlight(beadName(10));
            light(beadName(0));
            m_display.setCaption(QStringLiteral("lblmystery"), QString());
            showPrayer(PrayerSlot::HolyQueen);
        } else if (m == 1) {
            showPrayer(PrayerSlot::SignOfCross);
        } else {
            return StepResult::EndProgram;
        }
    } else {
        const qint16 s = m_state.BeadStep;
        ++m_state.BeadStep;
        actOnBeadStep(s);
    }

    if (m_state.MysterySet >= 1 && m_state.MysterySet <= 3 && m_state.StepCount >= 0) {
        m_display.setVisible(QStringLiteral("imgGuadalupe"), false);
        m_state.VerseShown = 1;
        ++m_state.VersesShown;
        m_display.setCaption(QStringLiteral("lblExtra"), m_module.ReadNextVerse());
    }
    return StepResult::Continue;
}

void Sequencer::actOnBeadStep(qint16 s)
{
    switch (s) {
    case -8:
        light(QStringLiteral("shpcv"));
        light(QStringLiteral("shpch"));
        showPrayer(PrayerSlot::SignOfCross);
        break;
    case -7:
        showPrayer(PrayerSlot::Creed);
        break;
    case -6:
        unlight(QStringLiteral("shpcv"));
        unlight(QStringLiteral("shpch"));
        light(QStringLiteral("shpa1"));
        showPrayer(PrayerSlot::OurFather);
        break;
    case -5:
    case -4:
    case -3: {
        // The three introductory Hail Marys, on beads shpa2 to shpa4.
        const int bead = s + 7;
        unlight(QStringLiteral("shpa%1").arg(bead - 1));
        light(QStringLiteral("shpa%1").arg(bead));
        showPrayer(PrayerSlot::HailMary, s == -5);
        break;
    }
    case -2:
        m_display.setVisible(QStringLiteral("frameintro"), false);
        m_display.setVisible(QStringLiteral("framedecade"), true);
        light(beadName(0));
        showPrayer(PrayerSlot::GloryBe);
        break;
    case -1:
        unlight(beadName(10));
        light(beadName(0));
        announceMystery();
        break;
    case 0:
        unlight(beadName(0));
        light(beadName(1));
        showPrayer(PrayerSlot::HailMary);
        break;
    case 10:
        unlight(beadName(10));
        light(beadName(0));
        showPrayer(PrayerSlot::GloryBe);
        break;
    case 11:
        light(beadName(0));
        showPrayer(PrayerSlot::Fatima);
        m_state.BeadStep = -1;
        if (m_state.Decade++ == 5)
            m_state.Phase = 5;
        break;
    default:
        if (s >= 1 && s <= 9) {
            unlight(beadName(s));
            light(beadName(s + 1));
            showPrayer(PrayerSlot::HailMary, false);
        }
        break;
    }
}

void Sequencer::announceMystery()
{
    const qint16 set = m_state.MysterySet;
    const qint16 decade = m_state.Decade;
    if (const MysteryInfo *mystery = Catalogue::mystery(set, decade)) {
        m_display.setCaption(QStringLiteral("lblmystery"), mystery->title);
        if (decade >= 2)
            m_display.setVisible(Catalogue::mystery(set, decade - 1)->pictureControl, false);
        m_display.setVisible(mystery->pictureControl, true);
    }
    showPrayer(PrayerSlot::OurFather);

    // The number is written as a non-negative number is converted to text,
    // with a leading blank: "Decade  1".
    m_display.setCaption(QStringLiteral("framedecade"),
                         QStringLiteral("Decade ")
                             + (decade >= 0 ? QStringLiteral(" ") : QString())
                             + QString::number(decade));

    if (decade == 1) {
        unlight(QStringLiteral("dec0c"));
        unlight(QStringLiteral("dec0b"));
        unlight(QStringLiteral("dec0"));
        light(decadeBarName(1));
    } else if (decade >= 2 && decade <= 5) {
        light(decadeBarName(decade));
        unlight(decadeBarName(decade - 1));
    }
}

void Sequencer::showPrayer(PrayerSlot slot, bool withName)
{
    m_display.setCaption(QStringLiteral("lblprayer"), m_state.prayers.text(slot));
    if (withName)
        m_display.setCaption(QStringLiteral("lblprayerid"), Catalogue::displayName(slot));
}

void Sequencer::light(const QString &control)
{
    m_display.setLit(control, true);
}

void Sequencer::unlight(const QString &control)
{
    m_display.setLit(control, false);
}
