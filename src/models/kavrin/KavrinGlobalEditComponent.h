#pragma once

#include "editor/GlobalEditComponent.h"
#include "editor/GlobalParameterEditComponent.h"
#include "framework/ParameterInformation.h"
#include "models/controller/ControllerGlobalEditor.h"
#include "models/controller/ControllerGlobalTab.h"

#include <functional>
#include <memory>
#include <vector>

class OverlayComponentLookAndFeel;
class ParameterSlider;
class WheelSupportedComboBox;

// The Kavrin's tabs are the layer's global tabs at the Kavrin's size.
class KavrinGlobalTab : public ControllerGlobalTab
{
public:
    explicit KavrinGlobalTab(const ParameterInformation* tabInformation)
        : ControllerGlobalTab(tabInformation, width, height)
    {
    }

    static constexpr int width = 540;
    static constexpr int height = 300;

protected:
    // The USB and battery columns of LED and power settings, by parameter.
    struct PowerParameters
    {
        int usbAutoLedOff, usbBrightness, usbIllumination;
        int batteryPowerSave, batteryAutoLedOff, batteryBrightness, batteryIllumination;
        const char* powerSaveCaption;
    };
    void addPowerColumns(const PowerParameters& parameters);
    // "1" to "16": the global channel has no "Global" item.
    static juce::StringArray channelItems();
};

// A tab with the wireless device name: every change of the text is one
// "SetDeviceName" step; the field then shows what was stored.
class KavrinDeviceNameTab : public KavrinGlobalTab, public juce::TextEditor::Listener
{
public:
    using KavrinGlobalTab::KavrinGlobalTab;
    ~KavrinDeviceNameTab() override;

    void refresh() override;
    void textEditorTextChanged(juce::TextEditor&) override;
    void textEditorReturnKeyPressed(juce::TextEditor&) override;
    void textEditorEscapeKeyPressed(juce::TextEditor&) override {}
    void textEditorFocusLost(juce::TextEditor&) override {}

protected:
    // The field "DeviceName"; the tab listens to it from here on.
    void addDeviceNameField(juce::Rectangle<int> bounds);
    // Sizes and refreshes the tab, then puts the text cursor at the name's start.
    void finishConstruction();

private:
    std::unique_ptr<juce::TextEditor> nameBox;
};

// Global MIDI channel, wireless device name, clock source, tempo, battery type.
class KavrinGlobalCommonEditComponent : public KavrinDeviceNameTab
{
public:
    explicit KavrinGlobalCommonEditComponent(const ParameterInformation* tabInformation);

    void refresh() override;
    void sliderValueChanged(juce::Slider*) override;

private:
    ParameterSlider* tempo = nullptr;
};

// Velocity curves and constant velocities, pad sensitivity, touch settings
// and the two octave offsets.
class KavrinGlobalControllerEditComponent : public KavrinGlobalTab
{
public:
    explicit KavrinGlobalControllerEditComponent(const ParameterInformation* tabInformation);

    void refresh() override;
};

// LED and power settings for USB and battery operation.
class KavrinGlobalPowerManagementEditComponent : public KavrinGlobalTab
{
public:
    explicit KavrinGlobalPowerManagementEditComponent(const ParameterInformation* tabInformation);
};

// The hidden touch-pad calibration tab.
class KavrinGlobalCalibrationEditComponent : public GlobalParameterEditComponent, public juce::Button::Listener
{
public:
    explicit KavrinGlobalCalibrationEditComponent(const ParameterInformation* tabInformation);
    ~KavrinGlobalCalibrationEditComponent() override;

    void paint(juce::Graphics&) override;
    void resized() override {}
    void refresh() override {}
    void handleOtherMessage(const juce::Message&) override;
    void buttonClicked(juce::Button*) override;

    void refreshFromState();

    juce::Button& getStartButton() { return *startButton; }
    juce::Button& getCancelButton() { return *cancelButton; }
    juce::String getDescription(int line) const;

private:
    std::unique_ptr<OverlayComponentLookAndFeel> lookAndFeel;
    juce::Image padPicture, topLeftMarker, bottomRightMarker;
    std::unique_ptr<juce::TextButton> startButton, cancelButton;
    std::unique_ptr<juce::Label> title, description1, description2;
};

// The global page: Receive, Write, Open, Save and Close under the tabs
// "Common", "Controller", "Power Management" and, when the gesture was held
// while the page was built, "Calibration".
class KavrinGlobalEditComponent : public ControllerGlobalEditor
{
public:
    // Reads the modifier keys once to decide on the Calibration tab.
    KavrinGlobalEditComponent();
    explicit KavrinGlobalEditComponent(bool withCalibration);

    void handleOtherMessage(const juce::Message&) override;

    // Ctrl, Alt and Shift held together.
    static bool isCalibrationGesture(juce::ModifierKeys keys);

private:
    void updateButtons();

    ParameterInformation commonInformation{1, 0, 0};
    ParameterInformation controllerInformation{3, 2, 0};
    ParameterInformation powerInformation{5, 4, 0};
    std::unique_ptr<ParameterInformation> calibrationInformation;
};
