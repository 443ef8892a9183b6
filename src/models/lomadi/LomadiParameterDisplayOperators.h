#pragma once

#include "models/controller/SecondGenerationDisplayOperators.h"

// The Lomadi panel cells. Knob, slider and button cells read as the
// second-generation knob and button cells, except that an unassigned control
// (assign type 2) shows "---" for its channel.
using LomadiParameterDisplayOperatorCommon = SecondGenerationDisplayOperator;

// The Common cell: always "---".
class LomadiCommonParameterDisplayOperator final : public SecondGenerationCommonDisplayOperator
{
};

class LomadiKnobSliderParameterDisplayOperator final : public SecondGenerationControlChangeDisplayOperator
{
public:
    LomadiKnobSliderParameterDisplayOperator()
        : SecondGenerationControlChangeDisplayOperator("Min", "Max", true)
    {
    }

protected:
    void appendLines(juce::StringArray& lines, const Cell& cell) const override;
};

class LomadiButtonParameterDisplayOperator final : public SecondGenerationButtonDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, const Cell& cell) const override;
};

// The jog wheel's settings show only on its page: "---" while there is a scene.
class LomadiJogDialParameterDisplayOperator final : public SecondGenerationDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, const Cell& cell) const override;
};
