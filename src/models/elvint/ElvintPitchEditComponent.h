#pragma once

#include "models/keyboard/KeyboardEditPage.h"

// Elvint's page for the Pitch Button: how fast the pitch bend responds.
class ElvintPitchEditComponent : public KeyboardEditPage
{
public:
    explicit ElvintPitchEditComponent(const juce::Array<ParameterInformation*>& selection);
};
