#pragma once

#include "models/controller/ControllerEditPage.h"

// The page of the X-Y pad's common settings: its MIDI channel and the
// message it sends on touch and release.
class BostinXyCommonEditComponent final : public ControllerEditPage
{
public:
    explicit BostinXyCommonEditComponent(const juce::Array<ParameterInformation*>& selection);

    void paint(juce::Graphics& g) override;
};
