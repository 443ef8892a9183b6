/*
 * Display texts and drag snapping for the Pelvoy's sliders. Each text override returns an empty
 * string while valueShown is false, and otherwise falls back to the Slider's own text for any
 * value it does not name. The user chord slider reads the current global data through the Pelvoy
 * global accessor, so a drag skips notes already in its chord.
 */
#include "models/pelvoy/PelvoySliders.h"

#include "base/CZQBResource.h"
#include "models/pelvoy/PelvoyAccessors.h"
#include "models/pelvoy/PelvoyModelSpec.h"
#include "models/pelvoy/PelvoyParameterTables.h"

juce::String PelvoyArpGateSlider::getTextFromValue(double value)
{
    if (!valueShown)
        return {};
    const auto plain = juce::Slider::getTextFromValue(value);
    // 5 shows "+5"; 0 and -3 keep their plain text.
    return value > 0 ? "+" + plain : plain;
}

juce::String PelvoyArpVelocitySlider::getTextFromValue(double value)
{
    if (!valueShown)
        return {};
    return (int) value == 0 ? juce::String("Enable") : juce::Slider::getTextFromValue(value);
}

juce::String PelvoyUserPageSlider::getTextFromValue(double value)
{
    if (!valueShown)
        return {};
    return (int) value >= 128 ? juce::String("NoAssign") : juce::Slider::getTextFromValue(value);
}

PelvoyUserChordSlider::PelvoyUserChordSlider(const juce::String& name, int chordSet, int chordKey, int note)
    : chordSetIndex(chordSet), chordKeyIndex(chordKey), noteIndex(note)
{
    setName(name);
    noteMode = true;
}

juce::String PelvoyUserChordSlider::getTextFromValue(double value)
{
    if (!valueShown)
        return {};
    const int n = (int) value;
    if (n <= 0)
        return "---";
    return noteMode ? getMidiNoteName(n) : juce::Slider::getTextFromValue(value);
}

double PelvoyUserChordSlider::snapValue(double attemptedValue, DragMode)
{
    int v = (int) attemptedValue;
    GlobalData* global = nullptr;
    const auto* accessor = PelvoyGlobalParameterDataAccessor::findCurrent(global);
    if (accessor == nullptr)
        return v;
    const int chord = pelvoy::chordsPerSet * chordSetIndex + chordKeyIndex;
    // The step follows the drag direction against the current value. Example: dragging from 60
    // toward 61 while 61 and 62 are in the chord gives 63.
    const int step = v > (int) getValue() ? 1 : -1;
    // Eight notes can be in use, so at most nine values are tried.
    for (int tries = 0; tries <= 8; ++tries)
    {
        bool used = false;
        for (int note = 1; note <= 8 && !used; ++note)
            used = accessor->getValue(global, PelvoyGlobalDataParameterTable::chordGroup, chord, note) == v;
        if (!used)
            break;
        v += step;
    }
    return v;
}

double PelvoyPedalCcSlider::snapValue(double attemptedValue, DragMode)
{
    // Example: dragging up from 95 to 98 lands on 102, and dragging down from 102 to 99 lands on
    // 95.
    if (attemptedValue > 95 && attemptedValue < 102)
        return getValue() > attemptedValue ? 95.0 : 102.0;
    return attemptedValue;
}
