#pragma once

#include "models/controller/ControllerEditPage.h"

// Elvint's page for the Pitch Button: how fast the pitch bend responds.
class ElvintPitchEditComponent : public ControllerEditPage
{
public:
    explicit ElvintPitchEditComponent(const juce::Array<ParameterInformation*>& selection);
};
