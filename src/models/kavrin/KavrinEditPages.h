#pragma once

#include "models/controller/ControllerEditPage.h"
#include "models/controller/ControllerSceneNamePage.h"

class NoteCcSlider;
class WheelSupportedComboBox;

// What the Kavrin scene pages share: the MIDI channel chooser ("1" to "16",
// then "Global") and the test of a deciding value.
class KavrinEditPage : public ControllerEditPage
{
public:
    using ControllerEditPage::ControllerEditPage;

protected:
    static juce::StringArray channelItems();
    // Whether the selection agrees on the parameter and it holds value.
    bool commonValueIs(int parameter, int value) const;
    void addRightLabel(const juce::String& text, juce::Rectangle<int> area);
    void addTitle(const juce::String& text, juce::Rectangle<int> area);
};

// The scene name.
class KavrinCommonEditComponent : public ControllerSceneNamePage
{
public:
    explicit KavrinCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};

// A MIDI channel and nothing else: the keyboard and the chord scale.
class KavrinChannelEditComponent : public KavrinEditPage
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
class KavrinTriggerPadEditComponent : public KavrinEditPage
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

// Knobs (and sliders of other models): enable, CC number and the two ends.
class KavrinKnobSliderEditComponent : public KavrinEditPage
{
public:
    explicit KavrinKnobSliderEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;

protected:
    // The captions of channel, enable, CC number and the two ends, and where
    // the enable caption stands.
    struct Captions
    {
        const char* text[5];
        juce::Rectangle<int> enableArea;
    };
    KavrinKnobSliderEditComponent(const juce::Array<ParameterInformation*>& selection,
                                  const Captions& captions);
};

// The touch pad as X-Y pad: touch, X axis and Y axis, each its own control change.
class KavrinTouchPadMIDIEditComponent : public KavrinEditPage
{
public:
    explicit KavrinTouchPadMIDIEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;
};

class KavrinTouchPadPitchModEditComponent : public KavrinEditPage
{
public:
    explicit KavrinTouchPadPitchModEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;
};

class KavrinTouchPadTouchScaleEditComponent : public KavrinEditPage
{
public:
    explicit KavrinTouchPadTouchScaleEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;
};

// The sustain button (and the buttons of other models).
class KavrinButtonEditComponent : public KavrinEditPage
{
public:
    explicit KavrinButtonEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;

protected:
    // With noteNames the number shows and takes note names while the buttons
    // send notes (buttons that disagree count as sending control changes).
    KavrinButtonEditComponent(const juce::Array<ParameterInformation*>& selection, const char* numberCaption,
                              const char* behaviourName, bool noteNames);

private:
    NoteCcSlider* noteNumber = nullptr;
    juce::Component* behaviour = nullptr;
};
