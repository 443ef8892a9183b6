#pragma once

#include "framework/ParameterDisplayOperator.h"

class SceneData;
class SceneDataAccessor;

// The panel cells of the Kavrin. Every cell but Common reads its control's
// assign type and the value the display type stands for (the wheel
// parameter) from the current scene; a cell without a scene stays empty.
class KavrinParameterDisplayOperatorCommon : public ParameterDisplayOperator
{
public:
    void getDisplayStrings(juce::StringArray& lines, int displayType, const ParameterInformation* control,
                           DeviceEnvironment* environment) override;

    // The value text of the display type's parameter, "---" when there is none.
    static juce::String getParameterText(int displayType, const ParameterInformation* control,
                                         DeviceEnvironment* environment);

    static constexpr const char* noValue = "---";

protected:
    struct Cell
    {
        int displayType;
        int assignType;
        juce::String text; // T: the value text of the display type
        juce::String note; // N: the note name of that value
    };

    // Which parameter holds the control's assign type.
    virtual int assignParameter() const { return 1; }
    virtual void appendLines(juce::StringArray& lines, const Cell& cell) const = 0;
};

class KavrinCommonParameterDisplayOperator : public ParameterDisplayOperator
{
public:
    void getDisplayStrings(juce::StringArray& lines, int, const ParameterInformation*, DeviceEnvironment*) override;
};

class KavrinKeyboardParameterDisplayOperator : public KavrinParameterDisplayOperatorCommon
{
protected:
    void appendLines(juce::StringArray& lines, const Cell& cell) const override;
};

class KavrinChordScaleParameterDisplayOperator : public KavrinKeyboardParameterDisplayOperator
{
};

class KavrinTriggerPadsParameterDisplayOperator : public KavrinParameterDisplayOperatorCommon
{
protected:
    void appendLines(juce::StringArray& lines, const Cell& cell) const override;
};

// Knobs, X-Y touch, touch scale and pitch/modulation: 0 sends control
// changes, 1 is off; the captions of the three values differ.
class KavrinControlChangeDisplayOperator : public KavrinParameterDisplayOperatorCommon
{
protected:
    KavrinControlChangeDisplayOperator(const char* lowCaption, const char* highCaption, bool hasChannel);
    void appendLines(juce::StringArray& lines, const Cell& cell) const override;

private:
    const char* captions[3];
    bool hasChannel;
};

class KavrinKnobsParameterDisplayOperator : public KavrinControlChangeDisplayOperator
{
public:
    KavrinKnobsParameterDisplayOperator() : KavrinControlChangeDisplayOperator("Min", "Max", true) {}
};

class KavrinTouchPadMIDIParameterDisplayOperator : public KavrinControlChangeDisplayOperator
{
public:
    KavrinTouchPadMIDIParameterDisplayOperator() : KavrinControlChangeDisplayOperator("Off", "On", true) {}
};

class KavrinTouchPadTouchScaleParameterDisplayOperator : public KavrinControlChangeDisplayOperator
{
public:
    KavrinTouchPadTouchScaleParameterDisplayOperator() : KavrinControlChangeDisplayOperator("Min", "Max", true) {}
};

class KavrinTouchPadPitchModParameterDisplayOperator : public KavrinControlChangeDisplayOperator
{
public:
    KavrinTouchPadPitchModParameterDisplayOperator() : KavrinControlChangeDisplayOperator("Min", "Max", false) {}

protected:
    int assignParameter() const override { return 0; }
};

class KavrinButtonParameterDisplayOperator : public KavrinParameterDisplayOperatorCommon
{
protected:
    void appendLines(juce::StringArray& lines, const Cell& cell) const override;
};
