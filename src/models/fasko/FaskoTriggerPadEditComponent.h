#pragma once

#include "models/controller/ControllerEditPage.h"
#include "models/fasko/FaskoNoteCcSlider.h"

#include <array>

// The page of one or several trigger pads: assign type, channel, both
// gate-arpeggio switches, pad behaviour and the four note/CC/program numbers
// (note names on note pads).
class FaskoTriggerPadEditComponent final : public ControllerEditPage
{
public:
    explicit FaskoTriggerPadEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;

    static constexpr int numNumbers = 4;

private:
    std::array<FaskoNoteCcSlider*, numNumbers> numberSliders{};
};
