#pragma once

#include "models/controller/ControllerEditPage.h"

// Nembra's Common page: the MIDI channel of the scene.
class NembraCommonEditComponent : public ControllerEditPage
{
public:
    explicit NembraCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};
