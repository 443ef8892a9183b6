#pragma once

#include "models/keyboard/KeyboardEditPage.h"

// Dovra's Common page: the MIDI channel of the scene.
class DovraCommonEditComponent : public KeyboardEditPage
{
public:
    explicit DovraCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};
