#pragma once

#include "models/controller/ControllerEditPage.h"

// Elvint's Common page: the MIDI channel of the scene.
class ElvintCommonEditComponent : public ControllerEditPage
{
public:
    explicit ElvintCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};
