#pragma once

#include "models/controller/ControllerEditPage.h"

// Hestra's Common page: the MIDI channel of the scene, laid out as the Dovra's.
class HestraCommonEditComponent : public ControllerEditPage
{
public:
    explicit HestraCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};
