#pragma once

#include "models/controller/ControllerEditPage.h"

#include <array>

class NoteCcSlider;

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
