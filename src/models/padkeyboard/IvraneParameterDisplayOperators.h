#pragma once

#include "framework/ParameterDisplayOperator.h"

#include <array>

// The lines of the Ivrane panel cells. Each kind of control names the
// parameter that holds its assign type ("mode") and a table of lines by
// display type and mode; the last column of a row serves modes past the
// table. A line pattern holds lines separated by '|', where %T is the value
// text of the display type's parameter, %N its note name and %L / %H the
// low and high captions of the control; an empty pattern adds no line.
class IvraneParameterDisplayOperatorCommon : public ParameterDisplayOperator
{
public:
    static constexpr int numDisplayTypes = 6;
    static constexpr int maxColumns = 6;
    using Row = std::array<const char*, maxColumns>;

    struct Rules
    {
        int modeParameter;
        int numModes; // columns 0 .. numModes - 1; column numModes: any other mode
        std::array<Row, numDisplayTypes> rows;
        const char* low = "";
        const char* high = "";
    };

    void getDisplayStrings(juce::StringArray& lines, int displayType, const ParameterInformation* control,
                           DeviceEnvironment* environment) override;

    static constexpr const char* noValue = "---";

protected:
    virtual const Rules& rulesFor(int group) const = 0;
};

// Always "---".
class IvraneCommonParameterDisplayOperator : public ParameterDisplayOperator
{
public:
    void getDisplayStrings(juce::StringArray& lines, int, const ParameterInformation*, DeviceEnvironment*) override;
};

// "ivrane", then "25" or "49" for the model variant.
class IvraneModelParameterDisplayOperator : public ParameterDisplayOperator
{
public:
    void getDisplayStrings(juce::StringArray& lines, int, const ParameterInformation*,
                           DeviceEnvironment* environment) override;
};

#define IVRANE_DISPLAY_OPERATOR(name)                                                                              \
    class name : public IvraneParameterDisplayOperatorCommon                                                       \
    {                                                                                                              \
    protected:                                                                                                     \
        const Rules& rulesFor(int group) const override;                                                           \
    };

IVRANE_DISPLAY_OPERATOR(IvraneKeyboardParameterDisplayOperator)
IVRANE_DISPLAY_OPERATOR(IvraneScaledChordParameterDisplayOperator)
IVRANE_DISPLAY_OPERATOR(IvraneModParameterDisplayOperator)
IVRANE_DISPLAY_OPERATOR(IvraneTriggerPadsParameterDisplayOperator)
IVRANE_DISPLAY_OPERATOR(IvraneTouchPadParameterDisplayOperator)
IVRANE_DISPLAY_OPERATOR(IvraneTouchScaleParameterDisplayOperator)
IVRANE_DISPLAY_OPERATOR(IvraneKnobSliderParameterDisplayOperator)
IVRANE_DISPLAY_OPERATOR(IvraneTrackButtonParameterDisplayOperator)
IVRANE_DISPLAY_OPERATOR(IvraneTransportParameterDisplayOperator)
IVRANE_DISPLAY_OPERATOR(IvraneSwPedalParameterDisplayOperator)
IVRANE_DISPLAY_OPERATOR(IvraneExpPedalParameterDisplayOperator)

#undef IVRANE_DISPLAY_OPERATOR
