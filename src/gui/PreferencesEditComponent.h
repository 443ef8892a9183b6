#pragma once

#include "editor/WheelSupportedComboBox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class CZQBMidi;

// The preferences page: manual MIDI ports with the two port names, automatic
// receive and the warning before writing. Values are read once when it is
// built and stored in PreferencesData only by OK; OK ends the enclosing
// dialog with 0, Cancel with 1.
class PreferencesEditComponent : public juce::Component,
                                 public juce::Button::Listener,
                                 public juce::ComboBox::Listener,
                                 private juce::FocusChangeListener
{
public:
    // Lists the ports of the host's MIDI client, or of a client of the
    // process's MIDI service when there is no host.
    PreferencesEditComponent();
    // Lists the ports of the given client (not owned).
    explicit PreferencesEditComponent(const CZQBMidi* client);
    ~PreferencesEditComponent() override;

    void paint(juce::Graphics& g) override;
    void paintOverChildren(juce::Graphics& g) override;
    void resized() override;
    // Space presses the focused button or toggle.
    bool keyPressed(const juce::KeyPress& key) override;
    // The focus frame follows the focus from one control to the next.
    void globalFocusChanged(juce::Component* focused) override;
    void buttonClicked(juce::Button* button) override;
    void comboBoxChanged(juce::ComboBox* box) override;

    static constexpr int pageWidth = 480;
    static constexpr int pageHeight = 345;
    static constexpr juce::uint32 backgroundColour = 0xff232323;
    static constexpr juce::uint32 focusFrameColour = 0xffdce442;
    static constexpr const char* notConnectedSuffix = " (Not Connected)";

    // The names behind the combo items, in item order.
    const juce::StringArray& getInputPortNames() const { return inputPortNames; }
    const juce::StringArray& getOutputPortNames() const { return outputPortNames; }

private:
    void build();
    void load(const CZQBMidi& client);
    void store() const;
    void endDialog(int result);
    // The child that holds the keyboard focus, or null.
    juce::Component* focusedChild() const;

    juce::StringArray inputPortNames;
    juce::StringArray outputPortNames;
    std::unique_ptr<juce::GroupComponent> otherGroup;
    std::unique_ptr<juce::GroupComponent> midiPortGroup;
    std::unique_ptr<juce::ToggleButton> manualPortToggle;
    std::unique_ptr<juce::TextButton> okButton;
    std::unique_ptr<juce::TextButton> cancelButton;
    std::unique_ptr<WheelSupportedComboBox> inputPortCombo;
    std::unique_ptr<juce::Label> inputPortLabel;
    std::unique_ptr<WheelSupportedComboBox> outputPortCombo;
    std::unique_ptr<juce::Label> outputPortLabel;
    std::unique_ptr<juce::ToggleButton> autoReceiveToggle;
    std::unique_ptr<juce::ToggleButton> warningToggle;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PreferencesEditComponent)
};
