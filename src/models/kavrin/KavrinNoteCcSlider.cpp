/*
 * Converts between slider values and text, showing note names in note mode and parsing typed names
 * back into note numbers.
 */
#include "models/kavrin/KavrinNoteCcSlider.h"

#include "base/CZQBResource.h"

juce::String KavrinNoteCcSlider::getTextFromValue(double value)
{
    if (!valueShown)
        return {};
    const int number = (int) value;
    if (number >= noNote)
        return "---";
    if (noteMode)
        return getMidiNoteName(number);
    return ParameterSlider::getTextFromValue(value);
}

double KavrinNoteCcSlider::getValueFromText(const juce::String& text)
{
    if (!noteMode)
        return ParameterSlider::getValueFromText(text);
    return parseNoteName(text);
}

// Traced: "C#3" lowers to "c#3", c gives 0, # adds 1 and moves the octave to index 2, so 1 + 36 +
// 12 = 49; "a-1" gives 9 - 12 + 12 = 9; "60x" gives 60 from its leading digits.
int KavrinNoteCcSlider::parseNoteName(const juce::String& typed)
{
    const auto text = typed.trim().toLowerCase();
    if (text.isEmpty())
        return 0;
    const auto first = text[0];
    if (first == '-')
        return noNote;
    if (juce::CharacterFunctions::isDigit(first))
        return text.initialSectionContainingOnly("0123456789").getIntValue();
    if (text.length() == 1)
        return 0;

    static constexpr int pitchClasses[] = {9, 11, 0, 2, 4, 5, 7}; // a to g
    if (first < 'a' || first > 'g')
        return 0;
    int value = pitchClasses[first - 'a'];
    int octaveStart = 1;
    if (text[1] == '#')
    {
        ++value;
        octaveStart = 2;
    }
    const auto octaveText = text.substring(octaveStart);
    if (octaveText.isEmpty() || (octaveText[0] != '-' && !juce::CharacterFunctions::isDigit(octaveText[0])))
        return 0;
    // Keeps a silly octave from overflowing; the slider limits the result.
    const int octave = juce::jlimit(-100, 100, octaveText.getIntValue());
    return value + 12 * octave + 12;
}
