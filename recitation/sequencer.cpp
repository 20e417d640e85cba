// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequencer.h"

#include "recitationdisplay.h"
#include "verses/versemodule.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <functional>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Sequencer", text);
}

// The controls whose captions are the program's own words, not prayers or
// verses.
const QStringList kTranslatedControls = {QStringLiteral("Command1"), QStringLiteral("framedecade"),
                                         QStringLiteral("Frame2"), QStringLiteral("lblmystery"),
                                         QStringLiteral("lblprayerid")};

QString beadName(int n)
{
    return QStringLiteral("shp%1").arg(n);
}

QString decadeBarName(int n)
{
    return QStringLiteral("dec%1").arg(n);
}

// Takes every write and shows nothing.
class NoDisplay : public RecitationDisplay
{
public:
    void setCaption(const QString &, const QString &) override { }
    void setVisible(const QString &, bool) override { }
    void setLit(const QString &, bool) override { }
};

// The value of control before this press's first write to it.
template<typename T>
void remember(QList<std::pair<QString, std::optional<T>>> &before, const QHash<QString, T> &shown,
              const QString &control)
{
    for (const auto &entry : before) {
        if (entry.first == control)
            return;
    }
    const auto it = shown.constFind(control);
    before.append({control, it == shown.cend() ? std::nullopt : std::optional<T>(*it)});
}

// Puts back what a press changed, telling the display only what differs.
template<typename T>
void putBack(const QList<std::pair<QString, std::optional<T>>> &before, QHash<QString, T> &shown,
             const std::function<void(const QString &, const T &)> &write)
{
    for (const auto &[control, value] : before) {
        if (!value) {
            shown.remove(control);
        } else if (shown.value(control) != *value) {
            shown.insert(control, *value);
            write(control, *value);
        }
    }
}

} // namespace

Sequencer::Sequencer(RecitationDisplay &display, VerseModule &module)
    : m_display(display)
    , m_module(module)
{
}

Sequencer::Shown Sequencer::lookAtStart()
{
    // The main window as it is built, for each property the recitation
    // writes after its start, so that Back can reach the start again.
    Shown shown;
    shown.captions.insert(QStringLiteral("Command1"), translated([] { return tr("&Begin"); }));
    shown.captions.insert(QStringLiteral("framedecade"), translated([] { return tr("Decade 0"); }));
    // Written only when a set is prayed; the sequencer names it even so,
    // to keep it in the interface's language.
    shown.captions.insert(QStringLiteral("Frame2"), translated([] { return tr("Current Mystery"); }));
    for (const char *label : {"lblmystery", "lblprayer", "lblprayerid", "lblExtra"})
        shown.captions.insert(QLatin1String(label), QString());
    for (const char *frame : {"imgGuadalupe", "frameintro", "framedecade"})
        shown.visible.insert(QLatin1String(frame), true);
    for (const QString &picture : Catalogue::pictureControls())
        shown.visible.insert(picture, false);
    for (const char *shape : {"shpcv", "shpch", "shpa1", "shpa2", "shpa3", "shpa4"})
        shown.lit.insert(QLatin1String(shape), false);
    for (int n = 0; n <= 10; ++n)
        shown.lit.insert(beadName(n), false);
    for (const char *cross : {"dec0", "dec0b", "dec0c"})
        shown.lit.insert(QLatin1String(cross), true);
    for (int n = 1; n <= 5; ++n)
        shown.lit.insert(decadeBarName(n), false);
    return shown;
}

void Sequencer::startRecitation(MysterySet set)
{
    m_record = Record();
    m_translated.clear();
    m_shown = lookAtStart();
    m_history.clear();
    if (const MysterySetInfo *info = Catalogue::mysterySet(set)) {
        m_record.set = set;
        setCaption(QStringLiteral("Frame2"), translated([info] { return info->frameCaption(); }));
        m_module.skipLines(info->verseOffset);
    }
    m_record.prayers = Catalogue::prayerTexts(PrayerLanguage::English);
}

void Sequencer::setLanguage(PrayerLanguage language)
{
    m_record.language = language;
    m_record.prayers = Catalogue::prayerTexts(language);
}

void Sequencer::repositionVerses()
{
    const MysterySetInfo *info = Catalogue::mysterySet(m_record.set);
    m_module.repositionVerseModule(info ? info->verseOffset : 0, m_record.versesShown);
}

Sequencer::StepResult Sequencer::advanceStep()
{
    // Back puts back what the press gave the display, rather than replaying
    // the presses before: what comes back is what was shown, whatever
    // language, view or module changed since.
    m_history.append({m_record, {}, {}, {}, m_shown.prayerLanguage, m_shown.verseModule});
    m_inPress = true;
    const auto pressEnds = qScopeGuard([this] { m_inPress = false; });
    setCaption(QStringLiteral("Command1"), translated([] { return tr("&Amen"); }));
    ++m_record.stepCount;

    if (m_record.phase == 5) {
        const qint16 m = m_record.closingStep;
        ++m_record.closingStep;
        if (m == 0) {
            unlight(beadName(10));
            light(beadName(0));
            setCaption(QStringLiteral("lblmystery"), QString());
            showPrayer(PrayerSlot::HolyQueen);
        } else if (m == 1) {
            showPrayer(PrayerSlot::SignOfCross);
        } else {
            return StepResult::EndProgram;
        }
    } else {
        const qint16 s = m_record.beadStep;
        ++m_record.beadStep;
        actOnBeadStep(s);
    }

    if (m_record.set != MysterySet::None && m_record.stepCount >= 0) {
        setVisible(QStringLiteral("imgGuadalupe"), false);
        ++m_record.versesShown;
        m_shown.verseModule = m_module.path();
        setCaption(QStringLiteral("lblExtra"), m_module.readNextVerse());
    }
    return StepResult::Continue;
}

bool Sequencer::stepBack()
{
    if (m_history.isEmpty())
        return false;
    Undo undo = m_history.takeLast();
    putBack<QString>(undo.captions, m_shown.captions,
                     [this](const QString &control, const QString &caption) { m_display.setCaption(control, caption); });
    putBack<bool>(undo.visible, m_shown.visible,
                  [this](const QString &control, bool visible) { m_display.setVisible(control, visible); });
    putBack<bool>(undo.lit, m_shown.lit,
                  [this](const QString &control, bool lit) { m_display.setLit(control, lit); });
    m_shown.prayerLanguage = undo.prayerLanguage;
    m_shown.verseModule = undo.verseModule;
    undo.record.language = m_record.language;
    undo.record.prayers = m_record.prayers;
    m_record = undo.record;
    return true;
}

QString Sequencer::shownPrayer() const
{
    return m_shown.captions.value(QStringLiteral("lblprayer"));
}

QString Sequencer::shownVerse() const
{
    return m_shown.captions.value(QStringLiteral("lblExtra"));
}

Place Sequencer::placeAfter(MysterySet set, int presses)
{
    NoDisplay display;
    VerseModule module;
    Sequencer sequencer(display, module);
    sequencer.startRecitation(set);
    for (int p = 0; p < presses && sequencer.advanceStep() == StepResult::Continue; ++p) {
    }
    return sequencer.place();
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
        setVisible(QStringLiteral("frameintro"), false);
        setVisible(QStringLiteral("framedecade"), true);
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
        m_record.beadStep = -1;
        if (m_record.decade++ == 5)
            m_record.phase = 5;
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
    const qint16 decade = m_record.decade;
    if (const MysteryInfo *mystery = Catalogue::mystery(m_record.set, decade)) {
        setCaption(QStringLiteral("lblmystery"), translated([mystery] { return mystery->title(); }));
        if (decade >= 2)
            setVisible(Catalogue::mystery(m_record.set, decade - 1)->pictureControl, false);
        setVisible(mystery->pictureControl, true);
    }
    showPrayer(PrayerSlot::OurFather);

    // The number is written as a non-negative number is converted to text,
    // with a leading blank: "Decade  1".
    setCaption(QStringLiteral("framedecade"), translated([decade] {
                   return tr("Decade %1").arg((decade >= 0 ? QStringLiteral(" ") : QString()) + QString::number(decade));
               }));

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
    m_shown.prayerLanguage = m_record.language;
    setCaption(QStringLiteral("lblprayer"), m_record.prayers.text(slot));
    if (withName)
        setCaption(QStringLiteral("lblprayerid"), translated([slot] { return Catalogue::displayName(slot); }));
}

QString Sequencer::translated(const std::function<QString()> &make)
{
    QString text = make();
    m_translated.insert(text, make);
    return text;
}

void Sequencer::retranslate()
{
    // Captions are kept as text, for Back to put back as they were; the
    // program's own are found by their text in the language they were
    // written in, and made again in the language of now.
    QHash<QString, QString> renamed;
    QHash<QString, std::function<QString()>> translatedNow;
    for (auto it = m_translated.cbegin(); it != m_translated.cend(); ++it) {
        const QString text = it.value()();
        renamed.insert(it.key(), text);
        translatedNow.insert(text, it.value());
    }
    m_translated = translatedNow;
    const auto rename = [&renamed](const QString &control, QString &caption) {
        if (!kTranslatedControls.contains(control))
            return false;
        const auto found = renamed.constFind(caption);
        if (found == renamed.cend() || *found == caption)
            return false;
        caption = *found;
        return true;
    };
    for (auto it = m_shown.captions.begin(); it != m_shown.captions.end(); ++it) {
        if (rename(it.key(), it.value()))
            m_display.setCaption(it.key(), it.value());
    }
    for (Undo &undo : m_history) {
        for (auto &[control, caption] : undo.captions) {
            if (caption)
                rename(control, *caption);
        }
    }
}

void Sequencer::setCaption(const QString &control, const QString &caption)
{
    if (m_inPress)
        remember(m_history.last().captions, m_shown.captions, control);
    m_shown.captions.insert(control, caption);
    m_display.setCaption(control, caption);
}

void Sequencer::setVisible(const QString &control, bool visible)
{
    if (m_inPress)
        remember(m_history.last().visible, m_shown.visible, control);
    m_shown.visible.insert(control, visible);
    m_display.setVisible(control, visible);
}

void Sequencer::light(const QString &control)
{
    if (m_inPress)
        remember(m_history.last().lit, m_shown.lit, control);
    m_shown.lit.insert(control, true);
    m_display.setLit(control, true);
}

void Sequencer::unlight(const QString &control)
{
    if (m_inPress)
        remember(m_history.last().lit, m_shown.lit, control);
    m_shown.lit.insert(control, false);
    m_display.setLit(control, false);
}

Place Sequencer::place() const
{
    Place place;
    place.presses = m_record.stepCount + 8;
    place.set = m_record.set;
    place.language = m_record.language;
    place.versesShown = m_record.versesShown;
    if (place.presses <= 0)
        return place;

    const auto at = [&](Stage stage, int decade, PrayerSlot prayer, int bead = 0, int beads = 0) {
        place.stage = stage;
        place.decade = decade;
        place.prayer = prayer;
        place.bead = bead;
        place.beads = beads;
        return place;
    };
    if (m_record.phase == 5) {
        // The last Fatima Prayer moves the record to the closing before the
        // closing prayers are shown.
        if (m_record.closingStep == 0)
            return at(Stage::Decade, 5, PrayerSlot::Fatima);
        return at(Stage::Closing, 5, m_record.closingStep == 1 ? PrayerSlot::HolyQueen : PrayerSlot::SignOfCross);
    }

    // beadStep already names the next press; the Fatima Prayer sets it back
    // to -1 and counts the decade on.
    const int shown = m_record.beadStep - 1;
    const int decade = m_record.decade;
    switch (shown) {
    case -8:
        return at(Stage::Introduction, 0, PrayerSlot::SignOfCross);
    case -7:
        return at(Stage::Introduction, 0, PrayerSlot::Creed);
    case -6:
        return at(Stage::Introduction, 0, PrayerSlot::OurFather);
    case -5:
    case -4:
    case -3:
        return at(Stage::Introduction, 0, PrayerSlot::HailMary, shown + 6, 3);
    case -2:
        if (decade >= 2)
            return at(Stage::Decade, decade - 1, PrayerSlot::Fatima);
        return at(Stage::Introduction, 0, PrayerSlot::GloryBe);
    case -1:
        return at(Stage::Decade, decade, PrayerSlot::OurFather);
    case 10:
        return at(Stage::Decade, decade, PrayerSlot::GloryBe);
    default:
        return at(Stage::Decade, decade, PrayerSlot::HailMary, shown + 1, 10);
    }
}
