#pragma once

#include "models/controller/ControllerEditPage.h"

// Mivoss's Common page: the MIDI channel of the scene.
class MivossCommonEditComponent : public ControllerEditPage
{
public:
    explicit MivossCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};
