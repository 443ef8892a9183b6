#pragma once

#include "models/controller/ControlDisplayOperator.h"

// The Mod Button and the Sustain Button of the Elvint. Its display types
// order the button's parameters differently from the other models and add
// the switch speed.
class ElvintCcKeysParameterDisplayOperator final : public ControlDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};

// The Elvint's pitch button: only its pitch-bend speed, under "Switch Speed".
class ElvintPitchParameterDisplayOperator final : public ControlDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
    // The speed has a word for 0, so the cell shows one even before a scene exists.
    bool readsWithoutScene() const override { return true; }
};
