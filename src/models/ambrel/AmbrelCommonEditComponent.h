#pragma once

#include "models/controller/ControllerEditPage.h"

// Ambrel's Common page: the global and CC-mode MIDI channels and the pitch
// bend speed of the scene.
class AmbrelCommonEditComponent : public ControllerEditPage
{
public:
    explicit AmbrelCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};
