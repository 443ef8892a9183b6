#pragma once

#include "models/controller/ControlDisplayOperator.h"

// The Mod Button and the Sustain Button of the Elvint. Its display types
// order the button's parameters differently from the other models and add
// the switch speed.
class ElvintCcKeysParameterDisplayOperator : public ControlDisplayOperator
{
public:
    ElvintCcKeysParameterDisplayOperator();

protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};
