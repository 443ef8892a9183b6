#pragma once

#include "models/keyboard/KeyboardEditPage.h"

// The page of the X-Y pad's common settings: its MIDI channel and the
// message it sends on touch and release.
class BostinXyCommonEditComponent final : public KeyboardEditPage
{
public:
    explicit BostinXyCommonEditComponent(const juce::Array<ParameterInformation*>& selection);

    void paint(juce::Graphics& g) override;
};
