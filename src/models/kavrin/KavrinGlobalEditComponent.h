#pragma once

#include "editor/GlobalEditComponent.h"
#include "editor/GlobalParameterEditComponent.h"
#include "framework/ParameterInformation.h"
#include "models/controller/ControllerGlobalEditor.h"
#include "models/kavrin/KavrinData.h"

#include <memory>

class OverlayComponentLookAndFeel;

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

    std::unique_ptr<ParameterInformation> calibrationInformation;
};
