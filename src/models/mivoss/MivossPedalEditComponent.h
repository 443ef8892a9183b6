#pragma once

#include "models/keyboard/KeyboardEditPage.h"

// Mivoss's page for the pedal input (Assignable Switch): the CC number it
// sends and the pedal's polarity.
class MivossPedalEditComponent : public KeyboardEditPage
{
public:
    explicit MivossPedalEditComponent(const juce::Array<ParameterInformation*>& selection);
};
