#pragma once

#include "editor/GlobalEditComponent.h"
#include "editor/GlobalParameterEditComponent.h"
#include "framework/ParameterInformation.h"
#include "models/controller/ControllerGlobalEditor.h"
#include "models/controller/SecondGenerationGlobalTabs.h"

#include <functional>
#include <memory>
#include <vector>

class OverlayComponentLookAndFeel;
class ParameterSlider;
class WheelSupportedComboBox;

// Global MIDI channel, wireless device name, clock source, tempo, battery type.
class KavrinGlobalCommonEditComponent : public DeviceNameGlobalTab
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
class KavrinGlobalControllerEditComponent : public SecondGenerationGlobalTab
{
public:
    explicit KavrinGlobalControllerEditComponent(const ParameterInformation* tabInformation);

    void refresh() override;
};

// LED and power settings for USB and battery operation.
class KavrinGlobalPowerManagementEditComponent : public SecondGenerationGlobalTab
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
