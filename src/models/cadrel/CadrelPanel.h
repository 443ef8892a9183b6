#pragma once

#include "models/cadrel/CadrelModelSpec.h"
#include "models/controller/ControlDisplayOperator.h"

// The texts of the Cadrel's panel cells, one operator per kind of control;
// the transport channel's cell reads as a strip's (CadrelData.h).

// The scene's MIDI channel, shown from 1 like the channel it sends on.
class CadrelCommonParameterDisplayOperator final : public ControlDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};

// A strip's or the transport buttons' channel.
using CadrelBlockCommonParameterDisplayOperator = ChannelDisplayOperator;

// A knob or a slider; any enable but 1 reads "Disable".
namespace cadrel
{
inline constexpr KnobSliderDisplayTypes knobSliderDisplayTypes{.assignType = 1,
                                                               .number = 2,
                                                               .lowerLeft = 3,
                                                               .upperRight = 4,
                                                               .knobGroup = knobGroup,
                                                               .onlyKnownEnables = false};
} // namespace cadrel
using CadrelKnobSliderParameterDisplayOperator =
    ModelKnobSliderDisplayOperator<cadrel::knobSliderDisplayTypes>;

// One of a strip's two buttons.
class CadrelSWParameterDisplayOperator final : public ControlDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};

// One of the six transport buttons.
class CadrelTransportParameterDisplayOperator final : public ControlDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};
