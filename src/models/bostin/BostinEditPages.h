#pragma once

#include "models/controller/ControllerEditPage.h"

#include <array>

class NoteCcSlider;

// The Bostin's scene pages with rules of their own; the scene page of the
// name alone is a layout in BostinData.h.

// The page of one or both X-Y pad axes: assign type, CC number, polarity.
class BostinXyEditComponent final : public ControllerEditPage
{
public:
    explicit BostinXyEditComponent(const juce::Array<ParameterInformation*>& selection);
};

// The page of the X-Y pad's common settings: its MIDI channel and the
// message it sends on touch and release.
class BostinXyCommonEditComponent final : public ControllerEditPage
{
public:
    explicit BostinXyCommonEditComponent(const juce::Array<ParameterInformation*>& selection);

    void paint(juce::Graphics& g) override;
};

// The page of one or several trigger pads: assign type, channel, the eight
// CC or note numbers (shown as note names on note pads), pad behaviour,
// off and on values and roll/flam.
class BostinTriggerPadEditComponent final : public ControllerEditPage
{
public:
    explicit BostinTriggerPadEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;

    static constexpr int numNumbers = 8;

private:
    std::array<NoteCcSlider*, numNumbers> numberSliders{};
};
