#pragma once

#include "models/keyboard/KeyboardEditPage.h"

// Hestra's Common page: the MIDI channel of the scene, laid out as the Dovra's.
class HestraCommonEditComponent : public KeyboardEditPage
{
public:
    explicit HestraCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};
