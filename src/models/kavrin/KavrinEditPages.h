#pragma once

#include "models/controller/ControllerSceneNamePage.h"
#include "models/controller/SecondGenerationPages.h"

class NoteCcSlider;
class WheelSupportedComboBox;

// The scene name.
class KavrinCommonEditComponent : public ControllerSceneNamePage
{
public:
    explicit KavrinCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};

// A MIDI channel and nothing else: the keyboard and the chord scale.
class KavrinChannelEditComponent : public SecondGenerationEditPage
{
public:
    explicit KavrinChannelEditComponent(const juce::Array<ParameterInformation*>& selection);
};

class KavrinKeyboardEditComponent : public KavrinChannelEditComponent
{
public:
    using KavrinChannelEditComponent::KavrinChannelEditComponent;
};

class KavrinChordScaleEditComponent : public KavrinChannelEditComponent
{
public:
    using KavrinChannelEditComponent::KavrinChannelEditComponent;
};

// Trigger pads: note, control change or program change, up to three further
// notes while the pad plays notes.
class KavrinTriggerPadEditComponent : public SecondGenerationEditPage
{
public:
    explicit KavrinTriggerPadEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;

    static constexpr int storedNoNote = 255;

private:
    NoteCcSlider* numbers[4] = {};
    juce::Component* channel = nullptr;
    juce::Component* behaviour = nullptr;
};

// Knobs: enable, CC number and the two ends.
class KavrinKnobSliderEditComponent : public SecondGenerationKnobSliderPage
{
public:
    explicit KavrinKnobSliderEditComponent(const juce::Array<ParameterInformation*>& selection);
};

// The touch pad as X-Y pad: touch, X axis and Y axis, each its own control change.
class KavrinTouchPadMIDIEditComponent : public SecondGenerationEditPage
{
public:
    explicit KavrinTouchPadMIDIEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;
};

class KavrinTouchPadPitchModEditComponent : public SecondGenerationEditPage
{
public:
    explicit KavrinTouchPadPitchModEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;
};

class KavrinTouchPadTouchScaleEditComponent : public SecondGenerationEditPage
{
public:
    explicit KavrinTouchPadTouchScaleEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;
};

// The sustain button.
class KavrinButtonEditComponent : public SecondGenerationButtonPage
{
public:
    explicit KavrinButtonEditComponent(const juce::Array<ParameterInformation*>& selection);
};
