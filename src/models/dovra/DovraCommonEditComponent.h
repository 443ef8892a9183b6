#pragma once

#include "models/controller/ControllerEditPage.h"

// Dovra's Common page: the MIDI channel of the scene.
class DovraCommonEditComponent : public ControllerEditPage
{
public:
    explicit DovraCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};
