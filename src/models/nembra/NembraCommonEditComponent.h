#pragma once

#include "models/keyboard/KeyboardEditPage.h"

// Nembra's Common page: the MIDI channel of the scene.
class NembraCommonEditComponent : public KeyboardEditPage
{
public:
    explicit NembraCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};
