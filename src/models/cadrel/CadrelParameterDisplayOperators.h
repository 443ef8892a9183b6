#pragma once

#include "models/controller/ControlDisplayOperator.h"

// The texts of the Cadrel's panel cells, one operator per kind of control.

// The scene's MIDI channel, shown from 1 like the channel it sends on.
class CadrelCommonParameterDisplayOperator final : public ControlDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};

// A strip's or the transport buttons' channel, or the scene's.
class CadrelChannelParameterDisplayOperator final : public ControlDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};

// A knob or a slider.
class CadrelKnobSliderParameterDisplayOperator final : public ControlDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};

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
