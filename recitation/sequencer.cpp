// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequencer.h"

#include "prayerlanguages.h"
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

bool showsPicture(const StepAction &action)
{
    return action.kind == StepAction::Kind::Show && Catalogue::allPictureControls().contains(action.control);
}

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
    , m_steps(&Devotions::steps(m_choice))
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
    for (const QString &picture : Catalogue::allPictureControls())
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

void Sequencer::startRecitation(const DevotionChoice &choice)
{
    m_record = Record();
    m_translated.clear();
    m_shown = lookAtStart();
    m_history.clear();
    m_choice = choice;
    m_steps = &Devotions::steps(choice);
    const MysterySet set = m_steps->isEmpty() ? MysterySet::None : m_steps->first().set;
    if (const MysterySetInfo *info = Catalogue::mysterySet(set)) {
        m_record.verseSet = set;
        setCaption(QStringLiteral("Frame2"), translated([info] { return info->frameCaption(); }));
        m_module.skipLines(info->verseOffset);
    } else if (choice.devotion != Devotion::Rosary) {
        const Devotion devotion = choice.devotion;
        setCaption(QStringLiteral("Frame2"), translated([devotion] { return Devotions::title(devotion); }));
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
    const MysterySetInfo *info = Catalogue::mysterySet(m_record.verseSet);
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
    const int index = m_record.presses++;
    if (index >= m_steps->size())
        return StepResult::EndProgram;

    const DevotionStep &step = m_steps->at(index);
    for (const StepAction &action : step.actions)
        act(action);
    if (step.verseSet != MysterySet::None) {
        setVisible(QStringLiteral("imgGuadalupe"), false);
        moveVersesTo(step);
        ++m_record.versesShown;
        m_shown.verseModule = m_module.path();
        setCaption(QStringLiteral("lblExtra"), m_module.readNextVerse());
    }
    return StepResult::Continue;
}

void Sequencer::moveVersesTo(const DevotionStep &step)
{
    if (step.verseSet == m_record.verseSet && step.verse == m_record.versesShown)
        return;
    // The module reads forward only; a block before the one it stands in is
    // reached from its start.
    const auto lineOf = [](MysterySet set, int verse) {
        const MysterySetInfo *info = Catalogue::mysterySet(set);
        return (info ? info->verseOffset : 0) + verse;
    };
    const int now = lineOf(m_record.verseSet, m_record.versesShown);
    const int wanted = lineOf(step.verseSet, step.verse);
    if (wanted >= now) {
        m_module.skipLines(wanted - now);
    } else if (m_module.rewind()) {
        m_module.skipLines(wanted);
    }
    m_record.verseSet = step.verseSet;
    m_record.versesShown = step.verse;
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

Place Sequencer::placeAfter(const DevotionChoice &choice, int presses)
{
    NoDisplay display;
    VerseModule module;
    Sequencer sequencer(display, module);
    sequencer.startRecitation(choice);
    for (int p = 0; p < presses && sequencer.advanceStep() == StepResult::Continue; ++p) {
    }
    return sequencer.place();
}

void Sequencer::act(const StepAction &action)
{
    using Kind = StepAction::Kind;
    switch (action.kind) {
    case Kind::Light:
        light(action.control);
        break;
    case Kind::Unlight:
        unlight(action.control);
        break;
    case Kind::Show:
        setVisible(action.control, true);
        break;
    case Kind::Hide:
        setVisible(action.control, false);
        break;
    case Kind::Prayer:
        showPrayer(action.prayer, action.named);
        break;
    case Kind::MysteryTitle:
        if (const MysteryInfo *mystery = Catalogue::mystery(action.set, action.decade))
            setCaption(action.control, translated([mystery] { return mystery->title(); }));
        break;
    case Kind::NoMystery:
        setCaption(action.control, QString());
        break;
    case Kind::DecadeCaption: {
        // The number is written as a non-negative number is converted to
        // text, with a leading blank: "Decade  1".
        const int decade = action.decade;
        setCaption(action.control, translated([decade] {
                       return tr("Decade %1").arg((decade >= 0 ? QStringLiteral(" ") : QString()) + QString::number(decade));
                   }));
        break;
    }
    case Kind::FrameCaption:
        if (const MysterySetInfo *info = Catalogue::mysterySet(action.set))
            setCaption(action.control, translated([info] { return info->frameCaption(); }));
        break;
    }
}

void Sequencer::showPrayer(PrayerSlot slot, bool withName)
{
    m_shown.prayerLanguage = PrayerLanguages::textLanguage(m_record.language, slot);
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
    place.presses = m_record.presses;
    place.language = m_record.language;
    place.versesShown = m_record.versesShown;
    place.lastPress = int(m_steps->size());
    if (m_steps->isEmpty())
        return place;
    if (place.presses <= 0) {
        place.set = m_steps->first().set;
        return place;
    }
    // After the press that ends the program, the last prayer stays.
    const DevotionStep &step = m_steps->at(qMin(place.presses, int(m_steps->size())) - 1);
    place.stage = step.stage;
    place.decade = step.decade;
    place.prayer = step.prayer;
    place.bead = step.bead;
    place.beads = step.beads;
    place.set = step.set;
    return place;
}

QStringList Sequencer::pictures() const
{
    QStringList shown;
    for (const DevotionStep &step : *m_steps) {
        for (const StepAction &action : step.actions) {
            if (showsPicture(action))
                shown << action.control;
        }
    }
    return shown;
}

QString Sequencer::comingPicture() const
{
    for (qsizetype s = m_record.presses; s < m_steps->size(); ++s) {
        for (const StepAction &action : m_steps->at(s).actions) {
            if (showsPicture(action))
                return action.control;
        }
    }
    return QString();
}
