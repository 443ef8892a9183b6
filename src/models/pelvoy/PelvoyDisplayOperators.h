#pragma once

#include "models/controller/ControlDisplayOperator.h"

// Base of the Pelvoy's panel cells: the layer's cell with the Pelvoy's texts.
class PelvoyParameterDisplayOperatorCommon : public ControlDisplayOperator
{
protected:
    // The text of the parameter a display type shows; "---" when the display
    // type shows no parameter of the group.
    static juce::String valueText(const ControlValues& values, int displayType);
    // "CC#" and the text, "1" standing in for an empty one.
    static void addCcLines(juce::StringArray& lines, const juce::String& text);
};

// Cells that show "---" whatever there is to show, with a scene or without.
class PelvoyNoValuesDisplayOperator : public PelvoyParameterDisplayOperatorCommon
{
    bool readsWithoutScene() const override { return true; }
    void appendLines(juce::StringArray& lines, int, const ControlValues&) const override
    {
        lines.add(noValue);
    }
};

class PelvoyCommonParameterDisplayOperator final : public PelvoyNoValuesDisplayOperator
{
};

class PelvoyMidiCiParameterDisplayOperator final : public PelvoyNoValuesDisplayOperator
{
};

class PelvoyArpParameterDisplayOperator final : public PelvoyNoValuesDisplayOperator
{
};

class PelvoyChordParameterDisplayOperator final : public PelvoyNoValuesDisplayOperator
{
};

// The keyboard's MIDI channel.
class PelvoyKeyParameterDisplayOperator final : public PelvoyParameterDisplayOperatorCommon
{
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};

// Channel, CC number, lower and upper value.
class PelvoyWheelParameterDisplayOperator : public PelvoyParameterDisplayOperatorCommon
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};

// As the wheel, for the encoder's "REW" assignment.
class PelvoyEncoderParameterDisplayOperator final : public PelvoyWheelParameterDisplayOperator
{
};

// As the wheel, but a knob always sends the control change of its number.
class PelvoyKnobParameterDisplayOperator final : public PelvoyWheelParameterDisplayOperator
{
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};

class PelvoyButtonParameterDisplayOperator final : public PelvoyParameterDisplayOperatorCommon
{
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};

// The knob bank: "Knob" and the range of CC numbers it shows.
class PelvoyKnobSelectParameterDisplayOperator final : public PelvoyParameterDisplayOperatorCommon
{
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};
