#pragma once

#include "framework/ParameterInformation.h"
#include "models/controller/ControllerGlobalEditor.h"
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

// The Fasko's global page: Common, X-Y Pad, Touch Scale and User Scale.
class FaskoGlobalEditComponent final : public ControllerGlobalEditor
{
public:
    FaskoGlobalEditComponent();

private:
    ParameterInformation commonInformation{2, ::fasko::commonGroup, 0};
    ParameterInformation xyPadInformation{3, ::fasko::xyPadGroup, 0};
    ParameterInformation touchScaleInformation{4, ::fasko::touchScaleGroup, 0};
    ParameterInformation userScaleInformation{5, ::fasko::userScaleGroup, 0};
};
