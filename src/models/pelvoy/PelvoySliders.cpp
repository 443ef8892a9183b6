#include "models/pelvoy/PelvoySliders.h"

#include "base/CZQBResource.h"
#include "models/pelvoy/PelvoyAccessors.h"
#include "models/pelvoy/PelvoyImages.h"
#include "models/pelvoy/PelvoyParameterTables.h"

#include <array>

juce::String PelvoyArpGateSlider::getTextFromValue(double value)
{
    if (!valueShown)
        return {};
    const auto plain = juce::Slider::getTextFromValue(value);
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

juce::String PelvoyNoteCcSlider::getTextFromValue(double value)
{
    if (!valueShown)
        return {};
    const int n = (int) value;
    if (n >= 128)
        return "---";
    return noteMode ? getMidiNoteName(n) : juce::Slider::getTextFromValue(value);
}

double PelvoyNoteCcSlider::getValueFromText(const juce::String& text)
{
    return noteMode ? (double) readNoteName(text) : juce::Slider::getValueFromText(text);
}

int PelvoyNoteCcSlider::readNoteName(const juce::String& typed)
{
    const auto text = typed.trim().toLowerCase();
    if (text.isEmpty())
        return 0;
    const auto first = text[0];
    if (first == '-')
        return 128;
    if (juce::CharacterFunctions::isDigit(first))
        return text.getIntValue();
    if (text.length() == 1)
        return 0;
    static const juce::String letters = "cdefgab";
    static constexpr std::array<int, 7> semitones{0, 2, 4, 5, 7, 9, 11};
    const int letter = letters.indexOfChar(first);
    if (letter < 0)
        return 0;
    int value = semitones[(size_t) letter];
    int octaveStart = 1;
    if (text[1] == '#')
    {
        ++value;
        octaveStart = 2;
    }
    const auto octave = text.substring(octaveStart);
    if (octave.isEmpty() || (octave[0] != '-' && !juce::CharacterFunctions::isDigit(octave[0])))
        return 0;
    return value + 12 * octave.getIntValue() + 12;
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
    if (attemptedValue > 95 && attemptedValue < 102)
        return getValue() > attemptedValue ? 95.0 : 102.0;
    return attemptedValue;
}
