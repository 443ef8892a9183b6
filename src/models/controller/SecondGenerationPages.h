#pragma once

#include "models/controller/ControllerEditPage.h"

#include <initializer_list>

class NoteCcSlider;

// What the scene pages of the second-generation controllers share: the MIDI
// channel chooser ("1" to "16", then "Global") and the test of a deciding value.
class SecondGenerationEditPage : public ControllerEditPage
{
public:
    using ControllerEditPage::ControllerEditPage;

protected:
    static juce::StringArray channelItems();
    // Whether the selection agrees on the parameter and it holds value.
    bool commonValueIs(int parameter, int value) const;
    void addRightLabel(const juce::String& text, juce::Rectangle<int> area);
    void addTitle(const juce::String& text, juce::Rectangle<int> area);
    // Null widgets are skipped.
    static void enableAll(std::initializer_list<juce::Component*> widgets, bool enabled);
};

// Knobs and sliders: channel, enable, CC number and the two ends.
class SecondGenerationKnobSliderPage : public SecondGenerationEditPage
{
public:
    void refresh() override;

protected:
    // The captions of channel, enable, CC number and the two ends, and where
    // the enable caption stands.
    struct Captions
    {
        const char* text[5];
        juce::Rectangle<int> enableArea;
    };
    SecondGenerationKnobSliderPage(const juce::Array<ParameterInformation*>& selection,
                                   const Captions& captions);
};

// Buttons: channel, assign type, number, off and on values and the behaviour.
class SecondGenerationButtonPage : public SecondGenerationEditPage
{
public:
    void refresh() override;

protected:
    // With noteNames the number shows and takes note names while the buttons
    // send notes (buttons that disagree count as sending control changes).
    SecondGenerationButtonPage(const juce::Array<ParameterInformation*>& selection, const char* numberCaption,
                               const char* behaviourName, bool noteNames);

private:
    NoteCcSlider* noteNumber = nullptr;
    juce::Component* behaviour = nullptr;
};
