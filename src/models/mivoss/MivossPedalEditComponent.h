#pragma once

#include "models/controller/ControllerEditPage.h"

// Mivoss's page for the pedal input (Assignable Switch): the CC number it
// sends and the pedal's polarity.
class MivossPedalEditComponent : public ControllerEditPage
{
public:
    explicit MivossPedalEditComponent(const juce::Array<ParameterInformation*>& selection);
};
