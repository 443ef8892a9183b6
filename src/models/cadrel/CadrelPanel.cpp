/*
 * Builds the Cadrel's panel: 53 cells that each place a display operator on a control, edit-page
 * factories indexed by edit type, and the text each operator writes into its cell for the chosen
 * display type. The strip-button and transport operators get the shown parameter from
 * shownParameter and the assign type from parameter 0. They then add short lines, or noValue where
 * nothing applies, choosing the text first by assign type and then by display type.
 */
#include "models/cadrel/CadrelPanel.h"

#include "base/CZQBResource.h"
#include "base/StringTable.h"
#include "models/cadrel/CadrelData.h"
#include "models/cadrel/CadrelEditPages.h"

#include <array>

namespace
{
// Display types of the Cadrel's panel.
enum DisplayType
{
    midiChannel = 0,
    assignType = 1,
    number = 2,
    lowerLeft = 3,
    upperRight = 4,
    behaviour = 5,
    offValue = 6,
    onValue = 7,
    attackTime = 8,
    releaseTime = 9,
    // This is the last display type; panelData passes mmcCommand + 1, which is eleven, as the
    // count.
    mmcCommand = 10,
};

using cadrel::assignControlChange;
using cadrel::assignNone;
using cadrel::assignSecond;

const char* behaviourText(int value)
{
    // Any non-zero behaviour byte reads as toggle, and 0 reads as momentary.
    return value != 0 ? "Tgl" : "Momt";
}

// This matches what makeCells fills: 1 + 45 + 1 + 6 = 53.
constexpr int numCells = 1 + 5 * cadrel::numStrips + 1 + cadrel::numTransportButtons;
constexpr int stripPitch = 60;

// In control order: scene, the strips' channels, knobs, sliders, first and
// second buttons, the transport channel and the transport buttons.
constexpr std::array<ControllerPanelCell, numCells> makeCells()
{
    std::array<ControllerPanelCell, numCells> cells{};
    std::size_t i = 0;
    cells[i++] = {21, 3, makeDisplayOperator<CadrelCommonParameterDisplayOperator>};
    for (int k = 0; k < cadrel::numStrips; ++k)
        cells[i++] = {149 + stripPitch * k, 3,
                      makeDisplayOperator<CadrelBlockCommonParameterDisplayOperator>};
    for (int k = 0; k < cadrel::numStrips; ++k)
        cells[i++] = {161 + stripPitch * k, 72, makeDisplayOperator<CadrelKnobSliderParameterDisplayOperator>};
    for (int k = 0; k < cadrel::numStrips; ++k)
        cells[i++] = {161 + stripPitch * k, 208, makeDisplayOperator<CadrelKnobSliderParameterDisplayOperator>};
    for (int row : {128, 176})
        for (int k = 0; k < cadrel::numStrips; ++k)
            cells[i++] = {137 + stripPitch * k, row, makeDisplayOperator<CadrelSWParameterDisplayOperator>};
    // The transport channel cell sits at x 60 beside the scene cell and is filled after all the
    // strip cells.
    cells[i++] = {60, 3, makeDisplayOperator<CadrelTransportCommonParameterDisplayOperator>};
    for (int j = 0; j < cadrel::numTransportButtons; ++j)
        cells[i++] = {21 + 39 * (j % 3), j < 3 ? 104 : 176,
                      makeDisplayOperator<CadrelTransportParameterDisplayOperator>};
    return cells;
}

constexpr auto cells = makeCells();

// By edit type: none, Common, Group Common, Knob/Slider, Button, Transport
// Common, Transport.
constexpr ControllerPanel::PageMaker pages[] = {
    nullptr,
    makeEditPage<CadrelCommonEditComponent>,
    makeEditPage<CadrelBlockCommonEditComponent>,
    makeEditPage<CadrelKnobSliderEditComponent>,
    makeEditPage<CadrelSwitchEditComponent>,
    makeEditPage<CadrelTransportCommonEditComponent>,
    makeEditPage<CadrelTransportEditComponent>,
};

// Picture, display types, edit types, the display type shown first, cells, pages.
constexpr ControllerPanel panelData{"cadrelPanel", mmcCommand + 1, 7, number, cells, pages};
} // namespace

// Copied from the anonymous namespace: names in this initialiser would be
// looked up in the model's namespace first.
const ControllerPanel cadrel::panel = panelData;

void CadrelCommonParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                       const ControlValues& values) const
{
    const int parameter = values.shownParameter(displayType);
    // A channel stored as 0 to 15 shows as 1 to 16, so a stored 9 shows as 10. Every other display
    // type, and a negative parameter, gives noValue.
    if (displayType == midiChannel && parameter >= 0)
        lines.add(juce::String(values.value(parameter) + 1));
    else
        lines.add(noValue);
}

void CadrelSWParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                   const ControlValues& values) const
{
    const int parameter = values.shownParameter(displayType);
    // Parameter 0 of a strip button is its assign type.
    const int mode = values.value(0);
    if (parameter < 0)
    {
        lines.add(noValue);
        return;
    }
    // For types above 2, the behaviour still shows, the assign type, number and on value add no
    // line, and the rest show noValue.
    if (mode > assignSecond)
    {
        // An assign type the device does not know: no value to name.
        if (displayType == behaviour)
            lines.add(behaviourText(values.value(parameter)));
        else if (displayType != assignType && displayType != number && displayType != onValue)
            lines.add(noValue);
        return;
    }
    // With no assign, the assign-type cell shows "No" and "Assign" on two lines, and every other
    // display type shows noValue.
    if (mode == assignNone)
    {
        if (displayType == assignType)
            lines.addArray({"No", "Assign"});
        else
            lines.add(noValue);
        return;
    }
    // From here on, the mode is 1 (control change) or 2 (note).
    const bool note = mode == assignSecond;
    const int value = values.value(parameter);
    switch (displayType)
    {
    case assignType:
        lines.add(note ? "Note" : "CC");
        return;
    case number:
        // A note shows its name from getMidiNoteName, while a control change shows its number as
        // the parameter's text.
        if (note)
            lines.addArray({"Note", getMidiNoteName(value)});
        else
            lines.addArray({"CC#", values.text(parameter)});
        return;
    case behaviour:
        lines.add(behaviourText(value));
        return;
    // A note stored with on value 0 shows "Vel" and the text of 1, leaving the stored byte
    // unchanged.
    case onValue:
        // A note is never sent with velocity 0: the device sends 1.
        lines.addArray({note ? "Vel" : "On", note && value == 0 ? values.textOf(parameter, 1)
                                                               : values.text(parameter)});
        return;
    case offValue:
    case attackTime:
    case releaseTime:
        // The off value, attack time and release time show only for control changes.
        if (note)
            lines.add(noValue);
        else
            lines.addArray({displayType == offValue ? "Off" : displayType == attackTime ? "Atk" : "Rel",
                            values.text(parameter)});
        return;
    default:
        lines.add(noValue);
        return;
    }
}

void CadrelTransportParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                          const ControlValues& values) const
{
    const int parameter = values.shownParameter(displayType);
    // Parameter 0 of a transport button is its assign type: 0 none, 1 CC or 2 MMC.
    const int mode = values.value(0);
    if (parameter < 0)
    {
        lines.add(noValue);
        return;
    }
    // For an unknown type, the assign-type cell gets no line and every other display type shows
    // noValue.
    if (mode > assignSecond)
    {
        if (displayType != assignType)
            lines.add(noValue);
        return;
    }
    // The assign-type cell shows "MMC", "CC", or "No" and "Assign" on two lines.
    if (displayType == assignType)
    {
        if (mode == assignSecond)
            lines.add("MMC");
        else if (mode == assignControlChange)
            lines.add("CC");
        else
            lines.addArray({"No", "Assign"});
    }
    else if (displayType == number && mode == assignSecond)
        lines.add("MMC");
    else if (displayType == number && mode == assignControlChange)
        lines.addArray({"CC#", values.text(parameter)});
    else if (displayType == behaviour && mode == assignControlChange)
        lines.add(behaviourText(values.value(parameter)));
    else if (displayType == mmcCommand && mode == assignSecond)
    {
        // The short command names are one word a line; an item the table
        // lacks gives no line.
        juce::StringArray words;
        // The stored command, 0 to 12, is looked up in MmcCommandShort and split at spaces, tabs
        // and line breaks. Without a string table, words stays empty.
        if (const auto* strings = values.strings())
            words.addTokens(strings->getString("MmcCommandShort", values.value(parameter)), " \t\r\n", "");
        words.removeEmptyStrings();
        lines.addArray(words);
    }
    else
        lines.add(noValue);
}
