#pragma once

#include "framework/ParameterInformation.h"
#include "models/controller/ControllerGlobalTab.h"
#include "models/fasko/FaskoData.h"

#include <array>

// The user scale: its length, twelve offsets above the root and the scale
// spelled from C; an offset past the length is disabled.
class FaskoUserScaleEditComponent final : public ControllerGlobalTab
{
public:
    explicit FaskoUserScaleEditComponent(const ParameterInformation* tabInformation);

    void refresh() override;

    juce::String getScaleText() const { return scale.getText(); }

    // The name of an offset of 0 to 12 semitones above C; offsets outside are
    // held to that range, as the sliders hold them.
    static juce::String noteName(int offset);

private:
    juce::Slider* length = nullptr;
    std::array<FaskoNoteCcSlider*, ::fasko::userScaleNotes> offsets{};
    juce::TextEditor scale{"text"};
};
