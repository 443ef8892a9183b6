#pragma once

#include "models/kavrin/KavrinParameterDisplayOperators.h"

// The Lomadi panel cells. Knob, slider and button cells read as the Kavrin's
// knob and button cells, except that an unassigned control (assign type 2)
// shows "---" for its channel.
using LomadiParameterDisplayOperatorCommon = KavrinParameterDisplayOperatorCommon;

// The Common cell: always "---".
class LomadiCommonParameterDisplayOperator final : public KavrinCommonParameterDisplayOperator
{
};

class LomadiKnobSliderParameterDisplayOperator final : public KavrinKnobsParameterDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, const Cell& cell) const override;
};

class LomadiButtonParameterDisplayOperator final : public KavrinButtonParameterDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, const Cell& cell) const override;
};

// The jog wheel's settings show only on its page: "---" while there is a scene.
class LomadiJogDialParameterDisplayOperator final : public KavrinParameterDisplayOperatorCommon
{
protected:
    void appendLines(juce::StringArray& lines, const Cell& cell) const override;
};
