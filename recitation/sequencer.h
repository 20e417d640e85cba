#pragma once

#include "catalogue.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class RecitationDisplay;
class VerseModule;

// The recitation record of the main window, in the order it declares it.
struct RecitationState
{
    qint16 VersesShown = 0;
    qint16 StepCount = -8;
    QString AppDir;
    qint16 ViewHeight = 0;
    qint16 ClosingStep = 0;
    qint16 Phase = 0;
    qint16 VerseShown = 0;
    qint16 ChoiceTaken = 0;
    qint16 MysterySet = 0;
    qint16 Decade = 1;
    qint16 BeadStep = -8;
    PrayerTexts prayers;
};

// Turns each press of the step button into the next prayer on the display.
class Sequencer
{
public:
    enum class StepResult { Continue, EndProgram };

    Sequencer(RecitationDisplay &display, VerseModule &module);

    // Runs once, when the main window loads. tag is the chooser's Tag;
    // closeChooser is called once the choice has been taken over.
    void StartRecitation(const QString &appDir, const QString &tag,
                         const std::function<void()> &closeChooser = {});
    // EndProgram means: end the program at once; nothing else of this
    // press has run and nothing more may.
    StepResult AdvanceStep();

    RecitationState &state() { return m_state; }
    const RecitationState &state() const { return m_state; }
    // The default module's path, as StartRecitation opened it.
    QString defaultModulePath() const;

private:
    void actOnBeadStep(qint16 s);
    void announceMystery();
    void showPrayer(PrayerSlot slot, bool withName = true);
    void light(const QString &control);
    void unlight(const QString &control);

    RecitationDisplay &m_display;
    VerseModule &m_module;
    RecitationState m_state;
};
