#pragma once

#include "models/controller/ControlDisplayOperator.h"

// The Elvint's pitch button: only its pitch-bend speed, under "Switch Speed".
class ElvintPitchParameterDisplayOperator : public ControlDisplayOperator
{
public:
    ElvintPitchParameterDisplayOperator();

protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
    // The speed has a word for 0, so the cell shows one even before a scene exists.
    bool readsWithoutScene() const override { return true; }
};
