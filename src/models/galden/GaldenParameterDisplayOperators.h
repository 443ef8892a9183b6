#pragma once

#include "models/controller/ControlDisplayOperator.h"
#include "models/galden/GaldenModelSpec.h"

// The texts of the Galden's panel cells, one operator per kind of control.

// What the button cells share.
class GaldenDisplayOperator : public ControlDisplayOperator
{
protected:
    // The lines of a Solo, Mute, Rec or transport button; noteCaption names
    // a note button's assign type.
    static void appendButtonLines(juce::StringArray& lines, int displayType, const ControlValues& values,
                                  const char* noteCaption);
};

// The scene channel (from 1) and the control mode.
class GaldenCommonParameterDisplayOperator final : public ControlDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};

// A strip's or the transport buttons' channel.
using GaldenChannelParameterDisplayOperator = ChannelDisplayOperator;

// A knob or a slider; an enable other than 0 and 1 shows no line.
namespace galden
{
inline constexpr KnobSliderDisplayTypes knobSliderDisplayTypes{.assignType = 1,
                                                               .number = 3,
                                                               .lowerLeft = 4,
                                                               .upperRight = 5,
                                                               .knobGroup = knobGroup,
                                                               .onlyKnownEnables = true};
} // namespace galden
using GaldenKnobSliderParameterDisplayOperator =
    ModelKnobSliderDisplayOperator<galden::knobSliderDisplayTypes>;

// A Solo, Mute or Rec button.
class GaldenSWParameterDisplayOperator final : public GaldenDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};

// A transport button: a plain button in control mode 0, fixed ("---") in the
// music-program modes.
class GaldenTransportParameterDisplayOperator final : public GaldenDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};
