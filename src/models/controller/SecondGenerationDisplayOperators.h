#pragma once

#include "framework/ParameterDisplayOperator.h"

// The panel cells of the second-generation controllers. Every cell but
// Common reads its control's assign type and the value the display type
// stands for (the wheel parameter) from the current scene; a cell without a
// scene stays empty.
class SecondGenerationDisplayOperator : public ParameterDisplayOperator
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

    // The display types of the panel.
    static constexpr int channelDisplay = 0;
    static constexpr int assignDisplay = 1;
    static constexpr int behaviourDisplay = 2;
    static constexpr int numberDisplay = 3;
    static constexpr int lowDisplay = 4;
    static constexpr int highDisplay = 5;

    static void addNoValue(juce::StringArray& lines) { lines.add(noValue); }
    static void addNoAssign(juce::StringArray& lines);

    // Which parameter holds the control's assign type.
    virtual int assignParameter() const { return 1; }
    virtual void appendLines(juce::StringArray& lines, const Cell& cell) const = 0;
};

// The Common cell: always "---".
class SecondGenerationCommonDisplayOperator : public ParameterDisplayOperator
{
public:
    void getDisplayStrings(juce::StringArray& lines, int, const ParameterInformation*,
                           DeviceEnvironment*) override;
};

// Controls that send control changes: 0 sends, 1 is off; the captions of the
// number and the two values are the model's.
class SecondGenerationControlChangeDisplayOperator : public SecondGenerationDisplayOperator
{
protected:
    SecondGenerationControlChangeDisplayOperator(const char* lowCaption, const char* highCaption,
                                                 bool hasChannel);
    void appendLines(juce::StringArray& lines, const Cell& cell) const override;

private:
    const char* captions[3];
    bool hasChannel;
};

// Buttons: control change, note or no assign.
class SecondGenerationButtonDisplayOperator : public SecondGenerationDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, const Cell& cell) const override;
};
