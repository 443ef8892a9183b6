/*
 * Produces the text lines shown in the Bostin panel's cells and defines a second copy of the panel
 * layout, which also has a global page maker and is copied into bostin::panel. Each display
 * operator's appendLines picks lines from the requested display type and from the control's stored
 * values. When a parameter does not apply under the current assign type, the operator writes
 * noValue instead.
 */
#include "models/bostin/BostinPanel.h"

#include "base/CZQBResource.h"
#include "models/bostin/BostinData.h"
#include "models/bostin/BostinEditPages.h"
#include "models/bostin/BostinGlobalEditComponent.h"

#include <array>

namespace
{
// Display types of the Bostin's panel.
enum DisplayType
{
    midiChannel = 0,
    assignType = 1,
    // Display types 2 to 13 equal the pad parameter indices: numbers 1 to 8 at 2 to 9, behaviour
    // at 10, off at 11, on at 12 and roll/flam at 13. The trigger pad operator relies on this when
    // it reads values by display type.
    firstNumber = 2,
    lastNumber = 9,
    padBehavior = 10,
    offValue = 11,
    onValue = 12,
    rollFlam = 13,
    // Attack time, release time and polarity are used only by the two X-Y pad operators.
    attackTime = 14,
    releaseTime = 15,
    polarity = 16,
    numDisplayTypes = 17,
};

using bostin::assignControlChange;
using bostin::assignSecond;
using bostin::numberOff;

// Type 2 writes the caller's name for the second assign type and type 1 writes "CC"; any other
// value, including one out of range, writes the two lines "No" and "Assign".
void appendAssignType(juce::StringArray& lines, int type, const char* secondName)
{
    if (type == assignSecond)
        lines.add(secondName);
    else if (type == assignControlChange)
        lines.add("CC");
    else
        lines.addArray({"No", "Assign"});
}

constexpr int fixedCells = 4;
constexpr int padsPerRow = 6;

// In control order: scene, X-Y pad common, X axis, Y axis, pads 1 to 12.
constexpr std::array<ControllerPanelCell, fixedCells + bostin::numPads> makeCells()
{
    std::array<ControllerPanelCell, fixedCells + bostin::numPads> cells{{
        {24, 50, makeDisplayOperator<BostinCommonParameterDisplayOperator>},
        {114, 52, makeDisplayOperator<BostinXyCommonParameterDisplayOperator>},
        {149, 107, makeDisplayOperator<BostinXyPadParameterDisplayOperator>},
        {197, 68, makeDisplayOperator<BostinXyPadParameterDisplayOperator>},
    }};
    // Same grid as in BostinGuiController: pad 0 at (279, 38), pad 6 at (279, 109).
    for (int pad = 0; pad < bostin::numPads; ++pad)
        cells[(size_t) (fixedCells + pad)] = {279 + 65 * (pad % padsPerRow), 38 + 71 * (pad / padsPerRow),
                                              makeDisplayOperator<BostinTriggerPadsParameterDisplayOperator>};
    return cells;
}

constexpr auto cells = makeCells();

// By edit type: none, Common, X-Y Pad, X-Y Pad Common, Trigger Pad.
constexpr ControllerPanel::PageMaker pages[] = {
    nullptr,
    makeEditPage<BostinCommonEditComponent>,
    makeEditPage<BostinXyEditComponent>,
    makeEditPage<BostinXyCommonEditComponent>,
    makeEditPage<BostinTriggerPadEditComponent>,
};

// Picture, display types, edit types, the display type shown first, cells,
// pages and the global page.
constexpr ControllerPanel panelData{
    "bostinPanel", numDisplayTypes, 5, firstNumber, cells, pages, makeGlobalPage<BostinGlobalEditComponent>,
};
} // namespace

// Copied from the anonymous namespace: names in this initialiser would be
// looked up in the model's namespace first.
const ControllerPanel bostin::panel = panelData;

void BostinXyCommonParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                         const ControlValues& values) const
{
    // Display type, caption and parameter of the values shown while the
    // touch/release message is enabled.
    struct Shown
    {
        int displayType;
        const char* caption;
        int parameter;
    };
    // For each value shown while touch/release is enabled: the display type that requests it, its
    // caption, and its X-Y common parameter (CC number 2, off 3, on 4, attack 5, release 6).
    static constexpr Shown touchValues[] = {
        {firstNumber, "CC#", 2}, {offValue, "Off", 3}, {onValue, "On", 4}, {attackTime, "Atk", 5},
        {releaseTime, "Rel", 6},
    };
    // For the channel and assign type, the display type equals the parameter index, so the text is
    // read directly.
    if (displayType == midiChannel || displayType == assignType)
    {
        lines.add(values.text(displayType));
        return;
    }
    // Only a stored 1 counts as enabled; any other value hides all five values.
    const bool enabled = values.value(1) == 1;
    for (const auto& shown : touchValues)
        if (shown.displayType == displayType && enabled)
        {
            lines.addArray({shown.caption, values.text(shown.parameter)});
            return;
        }
    lines.add(noValue);
}

void BostinXyPadParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                      const ControlValues& values) const
{
    // Parameter 0 is the axis's assign type; 0 means no assignment.
    const int type = values.value(0);
    if (displayType == assignType)
        appendAssignType(lines, type, "Pitch");
    else if (displayType == firstNumber && type == assignControlChange)
        lines.addArray({"CC", values.text(1)});
    else if (displayType == polarity && type != 0)
        lines.add(values.value(2) != 0 ? "Rev" : "Normal");
    else
        lines.add(noValue);
}

void BostinTriggerPadsParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                            const ControlValues& values) const
{
    // Parameter 1 is the pad's assign type; every branch below depends on it.
    const int type = values.value(1);
    const bool assigned = type != 0;
    if (displayType == assignType)
    {
        appendAssignType(lines, type, "Note");
        return;
    }
    if (displayType >= firstNumber && displayType <= lastNumber)
    {
        const int number = values.value(displayType);
        // A number of 128 (numberOff) sends nothing, so it shows noValue even on an assigned pad.
        if (assigned && number < numberOff)
        {
            if (type == assignSecond)
                lines.addArray({"Note", getMidiNoteName(number)});
            else
                lines.addArray({"CC#", values.text(displayType)});
            return;
        }
    }
    else if (displayType == midiChannel && assigned)
    {
        lines.add(values.text(0));
        return;
    }
    else if (displayType == padBehavior && assigned)
    {
        lines.add(values.value(padBehavior) != 0 ? "Tgl" : "Momt");
        return;
    }
    else if ((displayType == offValue || displayType == onValue) && type == assignControlChange)
    {
        lines.addArray({displayType == offValue ? "Off" : "On", values.text(displayType)});
        return;
    }
    else if (displayType == rollFlam && type == assignSecond)
    {
        lines.add(values.text(rollFlam));
        return;
    }
    lines.add(noValue);
}
