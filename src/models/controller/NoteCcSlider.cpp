#include "models/controller/NoteCcSlider.h"

#include "base/CZQBResource.h"

#include <limits>

namespace
{
// The leading integer of text, held within the range of int however many digits it has.
int boundedInt(const juce::String& text)
{
    const auto value = text.getLargeIntValue();
    return (int) juce::jlimit<juce::int64>(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), value);
}
} // namespace

juce::String NoteCcSlider::getTextFromValue(double value)
{
    if (!valueShown)
        return {};
    const int number = (int) value;
    if (number >= offNumber)
        return offText;
    if (noteMode)
        return getMidiNoteName(number);
    const auto plain = ParameterSlider::getTextFromValue(value);
    return plusSign ? "+ " + plain : plain;
}

double NoteCcSlider::getValueFromText(const juce::String& text)
{
    return noteMode ? (double) noteNumberFromText(text) : ParameterSlider::getValueFromText(text);
}

int NoteCcSlider::noteNumberFromText(const juce::String& text)
{
    const auto t = text.trim().toLowerCase();
    if (t.isEmpty())
        return 0;
    const auto first = t[0];
    if (first == '-')
        return offNumber;
    if (juce::CharacterFunctions::isDigit(first))
        return boundedInt(t);
    if (t.length() < 2)
        return 0;
    static constexpr const char* letters = "cdefgab";
    static constexpr int semitones[] = {0, 2, 4, 5, 7, 9, 11};
    const int letter = juce::String(letters).indexOfChar(first);
    if (letter < 0)
        return 0;
    const bool sharp = t[1] == '#';
    const auto octave = t.substring(sharp ? 2 : 1);
    // The octave needs its digits: "c-" names no note.
    const auto digits = octave.startsWithChar('-') ? octave.substring(1) : octave;
    if (digits.isEmpty() || !juce::CharacterFunctions::isDigit(digits[0]))
        return 0;
    // Octaves past the note range are cut, so no arithmetic can overflow; the
    // slider's range limits the result anyway.
    const int octaveNumber = juce::jlimit(-2, 11, boundedInt(octave));
    return semitones[letter] + (sharp ? 1 : 0) + 12 * (octaveNumber + 1);
}
