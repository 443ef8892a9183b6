#pragma once

#include "editor/GlobalEditComponent.h"
#include "editor/OverlayComponentLookAndFeel.h"
#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"

// The Bostin's global page, shown over the editor: global MIDI channel,
// velocity curve and constant velocity, written at once (not undoable), and
// the buttons that receive, write, open and save the global data.
class BostinGlobalEditComponent final : public GlobalEditComponent,
                                        public juce::Button::Listener,
                                        public juce::ComboBox::Listener,
                                        public juce::Slider::Listener
{
public:
    BostinGlobalEditComponent();
    ~BostinGlobalEditComponent() override;

    void refresh() override;
    void paint(juce::Graphics& g) override;
    void buttonClicked(juce::Button* button) override;
    void comboBoxChanged(juce::ComboBox* box) override;
    void sliderValueChanged(juce::Slider* slider) override;

private:
    OverlayComponentLookAndFeel buttonLook;
    juce::TextButton receiveButton{"Receive"}, writeButton{"Write"}, openButton{"Open"}, saveButton{"Save"},
        closeButton{"Close"};
    WheelSupportedComboBox midiChannel{"MidiChannel"};
    WheelSupportedComboBox velocityCurve{"VelocityCurve"};
    ParameterSlider constVelocity{"ConstVelocityValue"};
};
