/*
 * Turns a Galden control's values into the text lines of its panel cell. Each appendLines first
 * asks the ControlValues which parameter the display type shows, and a negative answer gives the
 * noValue line. The Solo, Mute, Rec and transport operators share appendButtonLines, which reads
 * the assign type from parameter 0 and chooses lines by it. The transport operator first checks
 * the scene's control mode and shows noValue outside CC mode.
 */
#include "models/galden/GaldenParameterDisplayOperators.h"

#include "base/CZQBResource.h"
#include "models/galden/GaldenModelSpec.h"

namespace
{

// Display types of the Galden's panel.
enum DisplayType
{
    midiChannel = 0,
    assignType = 1,
    behaviour = 2,
    number = 3,
    lowerLeft = 4,
    upperRight = 5,
    offValue = 6,
    onValue = 7,
};

using galden::assignControlChange;
using galden::assignNone;
using galden::assignNote;

// The control modes as short as a cell needs them.
constexpr const char* controlModeTexts[galden::numControlModes] = {"CC", "Cubase", "DP", "Live", "PT", "SONAR"};

} // namespace

void GaldenDisplayOperator::appendButtonLines(juce::StringArray& lines, int displayType,
                                              const ControlValues& values, const char* noteCaption)
{
    const int parameter = values.shownParameter(displayType);
    if (parameter < 0)
    {
        lines.add(noValue);
        return;
    }
    // Parameter 0 is the assign type, and every case below branches on it; an assign type other
    // than none, note or CC adds no line at all in the assignType, number, offValue and onValue
    // cases.
    const int type = values.value(0);
    const int value = values.value(parameter);
    switch (displayType)
    {
    case assignType:
        if (type == assignNote)
            lines.add(noteCaption);
        else if (type == assignControlChange)
            lines.add("CC");
        else if (type == assignNone)
            lines.addArray({"No", "Assign"});
        return;
    case behaviour:
        // With a value of 1 the cell shows "Tgl", and with 0 it shows "Momt"; an unassigned button
        // shows noValue whatever the value.
        lines.add(type == assignNone ? noValue : value != 0 ? "Tgl" : "Momt");
        return;
    case number:
        if (type == assignNote)
            lines.addArray({"Note", getMidiNoteName(value)});
        else if (type == assignControlChange)
            lines.addArray({"CC#", values.text(parameter)});
        else if (type == assignNone)
            lines.add(noValue);
        return;
    case offValue:
        // Only a CC button has an off value, so a note button shows noValue here, as an unassigned
        // one does.
        if (type == assignControlChange)
            lines.addArray({"Off", values.text(parameter)});
        else if (type == assignNone || type == assignNote)
            lines.add(noValue);
        return;
    case onValue:
        if (type == assignControlChange || type == assignNote)
            lines.addArray({"On", values.text(parameter)});
        else if (type == assignNone)
            lines.add(noValue);
        return;
    default:
        lines.add(noValue);
        return;
    }
}

void GaldenCommonParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                       const ControlValues& values) const
{
    const int parameter = values.shownParameter(displayType);
    // The channel is stored from 0, so a stored 0 shows as "1" and 15 shows as "16".
    if (parameter >= 0 && displayType == midiChannel)
        lines.add(juce::String(values.value(parameter) + 1));
    else if (parameter >= 0 && displayType == assignType)
    {
        // A mode the device does not know gives no line.
        const int mode = values.value(galden::controlModeParameter);
        // A stored mode of 0 to 5 shows its short name, for example 1 as "Cubase"; any other value
        // adds nothing, leaving the cell empty.
        if (mode >= 0 && mode < galden::numControlModes)
            lines.add(controlModeTexts[mode]);
    }
    else
        lines.add(noValue);
}

void GaldenSWParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                   const ControlValues& values) const
{
    // The strip buttons name a note assignment "Note", while the transport buttons use "NOTE".
    appendButtonLines(lines, displayType, values, "Note");
}

void GaldenTransportParameterDisplayOperator::appendLines(juce::StringArray& lines, int displayType,
                                                          const ControlValues& values) const
{
    // In a music-program mode the program decides what the button does; a
    // stored mode the device does not know shows no assignment either.
    if (values.sceneValue(galden::commonGroup, 0, galden::controlModeParameter) != galden::modeCc)
    {
        lines.add(noValue);
        return;
    }
    const int type = values.value(0);
    // Without this check, an unknown assign type would give no number line at all; here it gets
    // noValue instead, as an unassigned button does.
    if (displayType == number && type != assignControlChange && type != assignNote)
    {
        lines.add(noValue);
        return;
    }
    appendButtonLines(lines, displayType, values, "NOTE");
}
