#pragma once

#include "models/keyboard/KeyboardEditPage.h"

// Mivoss's Common page: the MIDI channel of the scene.
class MivossCommonEditComponent : public KeyboardEditPage
{
public:
    explicit MivossCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};
