#pragma once

#include "models/keyboard/KeyboardEditPage.h"

// Elvint's Common page: the MIDI channel of the scene.
class ElvintCommonEditComponent : public KeyboardEditPage
{
public:
    explicit ElvintCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};
