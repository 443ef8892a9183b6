#pragma once

#include "midi/DeviceId.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

class OverlayComponentLookAndFeel;

// The page on which the user chooses the device to edit: the current device,
// the devices of the last scan, and a not-connected row for every model
// without one. Shown over the classic main component; the choice leaves as
// message 14 (or 12 when nothing changes).
class DeviceSelectComponent : public juce::Component,
                              public juce::ListBoxModel,
                              public juce::MessageListener,
                              public juce::Button::Listener
{
public:
    static constexpr int pageWidth = 421;
    static constexpr int pageHeight = 486;
    static constexpr int rowHeight = 85;

    DeviceSelectComponent();
    ~DeviceSelectComponent() override;

    void paint(juce::Graphics&) override;
    void resized() override;
    void handleMessage(const juce::Message&) override;
    int getNumRows() override;
    void paintListBoxItem(int rowNumber, juce::Graphics&, int width, int height, bool rowIsSelected) override;
    void selectedRowsChanged(int lastRowSelected) override;
    void listBoxItemDoubleClicked(int row, const juce::MouseEvent&) override;
    void buttonClicked(juce::Button*) override;
    // Keyboard: the list moves with Up and Down, Return presses OK and Escape
    // presses Cancel while Cancel is enabled.
    void returnKeyPressed(int lastRowSelected) override;
    bool keyPressed(const juce::KeyPress&) override;

    // Gives the keyboard focus to the list; called once the page is on screen.
    void focusList();

    // Rebuilds the rows and the states of the toggle and Cancel.
    void updateDeviceList();
    // Sends the choice of the selected row.
    void chooseDevice();

    const std::vector<DeviceId>& getRows() const { return rows; }
    const DeviceId& getChosenDevice() const { return chosenDevice; }
    juce::ListBox& getDeviceList() { return *deviceList; }
    juce::ToggleButton& getOnlyConnectedToggle() { return *onlyConnectedToggle; }
    juce::TextButton& getCancelButton() { return *cancelButton; }
    juce::TextButton& getOkButton() { return *okButton; }
    juce::ImageButton& getBundleSoftwareButton() { return *bundleSoftwareButton; }
    juce::Label& getHeadingLabel() { return *headingLabel; }

    // Same model, both port names and online flag.
    static bool isSameDevice(const DeviceId& a, const DeviceId& b);
    // The version text of a row, by model index.
    static juce::String formatVersion(const DeviceId& device);

private:
    std::vector<DeviceId> rows;
    DeviceId chosenDevice;
    std::unique_ptr<OverlayComponentLookAndFeel> lookAndFeel;
    std::unique_ptr<juce::ListBox> deviceList;
    std::unique_ptr<juce::ToggleButton> onlyConnectedToggle;
    std::unique_ptr<juce::Label> headingLabel;
    std::unique_ptr<juce::TextButton> cancelButton;
    std::unique_ptr<juce::TextButton> okButton;
    std::unique_ptr<juce::ImageButton> bundleSoftwareButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DeviceSelectComponent)
};
