#pragma once

#include "framework/ParameterDisplayOperator.h"

class SceneData;
class SceneDataAccessor;

// Base of the Pelvoy's panel cells: finds the current scene and turns a
// display type into the lines of the cell.
class PelvoyParameterDisplayOperatorCommon : public ParameterDisplayOperator
{
public:
    void getDisplayStrings(juce::StringArray& lines, int displayType, const ParameterInformation* control,
                           DeviceEnvironment* environment) final;

protected:
    // One control of the current scene.
    struct Cell
    {
        const SceneDataAccessor& accessor;
        const SceneData& scene;
        int group;
        int element;

        int value(int parameter) const;
        // The parameter's value name under a display type; "---" when the
        // display type shows no parameter of the group.
        juce::String valueText(int displayType) const;
        // The parameter the display type shows, -1 for none.
        int shownParameter(int displayType) const;
    };

    static constexpr const char* noValue = "---";
    // "CC#" and the text, "1" standing in for an empty one.
    static void addCcLines(juce::StringArray& lines, const juce::String& text);

    // Cells that show "---" whatever there is to show.
    virtual bool showsNoValues() const { return false; }
    virtual void appendLines(juce::StringArray& lines, int displayType, const Cell& cell) const;
};

class PelvoyCommonParameterDisplayOperator final : public PelvoyParameterDisplayOperatorCommon
{
    bool showsNoValues() const override { return true; }
};

class PelvoyMidiCiParameterDisplayOperator final : public PelvoyParameterDisplayOperatorCommon
{
    bool showsNoValues() const override { return true; }
};

class PelvoyArpParameterDisplayOperator final : public PelvoyParameterDisplayOperatorCommon
{
    bool showsNoValues() const override { return true; }
};

class PelvoyChordParameterDisplayOperator final : public PelvoyParameterDisplayOperatorCommon
{
    bool showsNoValues() const override { return true; }
};

// The keyboard's MIDI channel.
class PelvoyKeyParameterDisplayOperator final : public PelvoyParameterDisplayOperatorCommon
{
    void appendLines(juce::StringArray& lines, int displayType, const Cell& cell) const override;
};

// Channel, CC number, lower and upper value.
class PelvoyWheelParameterDisplayOperator : public PelvoyParameterDisplayOperatorCommon
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const Cell& cell) const override;
};

// As the wheel, for the encoder's "REW" assignment.
class PelvoyEncoderParameterDisplayOperator final : public PelvoyWheelParameterDisplayOperator
{
};

// As the wheel, but a knob always sends the control change of its number.
class PelvoyKnobParameterDisplayOperator final : public PelvoyWheelParameterDisplayOperator
{
    void appendLines(juce::StringArray& lines, int displayType, const Cell& cell) const override;
};

class PelvoyButtonParameterDisplayOperator final : public PelvoyParameterDisplayOperatorCommon
{
    void appendLines(juce::StringArray& lines, int displayType, const Cell& cell) const override;
};

// The knob bank: "Knob" and the range of CC numbers it shows.
class PelvoyKnobSelectParameterDisplayOperator final : public PelvoyParameterDisplayOperatorCommon
{
    void appendLines(juce::StringArray& lines, int displayType, const Cell& cell) const override;
};
