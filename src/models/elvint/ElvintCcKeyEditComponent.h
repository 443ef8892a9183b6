#pragma once

#include "models/controller/ControllerEditPage.h"

// Elvint's page for the Mod and Sustain buttons when they send control
// changes: assign type, CC number, off and on values, button behaviour and
// how fast the value switches.
class ElvintCcKeyEditComponent : public ControllerEditPage
{
public:
    explicit ElvintCcKeyEditComponent(const juce::Array<ParameterInformation*>& selection);
};
