#pragma once

#include "models/dovra/DovraCommonEditComponent.h"

// Hestra's Common page is Dovra's: the MIDI channel of the scene, laid out alike.
class HestraCommonEditComponent : public DovraCommonEditComponent
{
public:
    explicit HestraCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};
