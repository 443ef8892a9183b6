/*
 * Turns fixed-size byte fields of program records and unit headers into JUCE strings, with
 * programNameText choosing by record state what a list shows.
 */
#include "quarro/gui/QuarroTexts.h"

namespace tessary_editor::quarro::texts
{
juce::String fieldText(const uint8_t* bytes, int fieldSize)
{
    juce::String text;
    // The bound is checked before the byte, so a field with no zero stops after fieldSize bytes,
    // and a fieldSize of 0 or less gives an empty string.
    for (int i = 0; i < fieldSize && bytes[i] != 0; ++i)
        text += juce::juce_wchar(bytes[i]);
    return text;
}

juce::String programName(const data::Quarro_ProgramData& record)
{
    return fieldText(record.body.data() + image::name, image::nameSize);
}

juce::String programNameText(const data::Quarro_ProgramData& record)
{
    if (record.state == data::Quarro_ProgramData::invalid)
        return "---";
    if (record.state == data::Quarro_ProgramData::inStep || record.state == data::Quarro_ProgramData::notOnDevice)
        return programName(record);
    return {};
}

juce::String unitName(const uint8_t* header)
{
    return fieldText(header + header::name, header::nameSize);
}
} // namespace tessary_editor::quarro::texts
