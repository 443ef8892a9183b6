#pragma once

#include "framework/ParameterInformation.h"
#include "models/controller/ControllerGlobalEditor.h"
#include "models/controller/ControllerGlobalFormTab.h"
#include "models/fasko/FaskoData.h"

#include <array>

// The Fasko's global tabs are the layer's tabs at the Fasko's size, with the
// title in bold.
class FaskoGlobalTab : public ControllerGlobalFormTab
{
public:
    FaskoGlobalTab(const ParameterInformation* tabInformation, const juce::String& title, int titleWidth);

    static constexpr int width = 480;
    static constexpr int height = 250;
};

// Global MIDI channel, velocity curve and constant velocity, tempo, MIDI clock.
class FaskoGlobalCommonEditComponent final : public FaskoGlobalTab
{
public:
    explicit FaskoGlobalCommonEditComponent(const ParameterInformation* tabInformation);

    void refresh() override;
    void sliderValueChanged(juce::Slider*) override;

private:
    ParameterSlider* tempo = nullptr;
};

// What the X and Y axes send, the pad's channel and its touch message.
class FaskoGlobalXYPadEditComponent final : public FaskoGlobalTab
{
public:
    explicit FaskoGlobalXYPadEditComponent(const ParameterInformation* tabInformation);

    void refresh() override;

private:
    // Four choosers share the name "AssignType", so the polarities are kept.
    juce::Component* xPolarity = nullptr;
    juce::Component* yPolarity = nullptr;
};

// The touch scale's velocity, Y-axis control change, channel and gate speed.
class FaskoGlobalTouchScaleEditComponent final : public FaskoGlobalTab
{
public:
    explicit FaskoGlobalTouchScaleEditComponent(const ParameterInformation* tabInformation);

    void refresh() override;
};

// The user scale: its length, twelve offsets above the root and the scale
// spelled from C.
class FaskoUserScaleEditComponent final : public FaskoGlobalTab
{
public:
    explicit FaskoUserScaleEditComponent(const ParameterInformation* tabInformation);

    void refresh() override;

    juce::String getScaleText() const { return scale.getText(); }

    // The name of an offset of 0 to 12 semitones above C; offsets outside are
    // held to that range, as the sliders hold them.
    static juce::String noteName(int offset);

private:
    ParameterSlider* length = nullptr;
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
