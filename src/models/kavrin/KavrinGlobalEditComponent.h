#pragma once

#include "editor/GlobalEditComponent.h"
#include "editor/GlobalParameterEditComponent.h"
#include "framework/ParameterInformation.h"

#include <functional>
#include <memory>
#include <vector>

class OverlayComponentLookAndFeel;
class ParameterSlider;
class WheelSupportedComboBox;

// What the Kavrin global tabs share: painted labels, choosers standing for
// their parameter by item position and sliders by value (each with an
// optional conversion), refreshed without notification and written at once.
class KavrinGlobalTab : public GlobalParameterEditComponent,
                        public juce::ComboBox::Listener,
                        public juce::Slider::Listener
{
public:
    explicit KavrinGlobalTab(const ParameterInformation* tabInformation);
    ~KavrinGlobalTab() override;

    void paint(juce::Graphics&) override;
    void resized() override {}
    void refresh() override;
    void comboBoxChanged(juce::ComboBox*) override;
    void sliderValueChanged(juce::Slider*) override;

    juce::Component* findWidget(const juce::String& name) const;

    static constexpr int width = 540;
    static constexpr int height = 300;

protected:
    using Conversion = std::function<int(int)>;

    // group -1: the tab's own group.
    WheelSupportedComboBox& addChooser(const juce::String& name, int parameter, const juce::StringArray& items,
                                       juce::Rectangle<int> bounds, int group = -1);
    ParameterSlider& addSlider(const juce::String& name, int parameter, double minimum, double maximum,
                               juce::Rectangle<int> bounds, int textBoxWidth = 45, int group = -1,
                               Conversion toShown = {}, Conversion toValue = {});
    void addItemLabel(const juce::String& text, juce::Rectangle<int> area, float height = 15.0f);
    void addHeading(const juce::String& text, juce::Rectangle<int> area, float height = 15.0f);
    void finishConstruction();

    // The tab's group unless given.
    int readValue(int parameter, int group = -1) const;
    void writeValue(int parameter, int value, int group = -1);

private:
    struct Widget
    {
        std::unique_ptr<juce::Component> component;
        int group;
        int parameter;
        Conversion toShown;
        Conversion toValue;
    };
    struct Label
    {
        juce::String text;
        juce::Rectangle<int> area;
        juce::Justification justification;
        float height;
    };
    const Widget* widgetFor(const juce::Component* component) const;

    std::vector<Widget> widgets;
    std::vector<Label> labels;
};

// Global MIDI channel, wireless device name, clock source, tempo, battery type.
class KavrinGlobalCommonEditComponent : public KavrinGlobalTab, public juce::TextEditor::Listener
{
public:
    explicit KavrinGlobalCommonEditComponent(const ParameterInformation* tabInformation);
    ~KavrinGlobalCommonEditComponent() override;

    void refresh() override;
    void sliderValueChanged(juce::Slider*) override;
    void textEditorTextChanged(juce::TextEditor&) override;
    void textEditorReturnKeyPressed(juce::TextEditor&) override;
    void textEditorEscapeKeyPressed(juce::TextEditor&) override {}
    void textEditorFocusLost(juce::TextEditor&) override {}

private:
    std::unique_ptr<juce::TextEditor> nameBox;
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
class KavrinGlobalEditComponent : public GlobalEditComponent, public juce::Button::Listener
{
public:
    // Reads the modifier keys once to decide on the Calibration tab.
    KavrinGlobalEditComponent();
    explicit KavrinGlobalEditComponent(bool withCalibration);
    ~KavrinGlobalEditComponent() override;

    void paint(juce::Graphics&) override;
    void resized() override;
    void refresh() override {}
    void handleOtherMessage(const juce::Message&) override;
    void buttonClicked(juce::Button*) override;

    juce::TabbedComponent& getTabs() { return *tabs; }
    juce::Button* getButton(const juce::String& name) const;

    // Ctrl, Alt and Shift held together.
    static bool isCalibrationGesture(juce::ModifierKeys keys);

private:
    void updateButtons();

    std::unique_ptr<OverlayComponentLookAndFeel> lookAndFeel;
    ParameterInformation commonInformation{1, 0, 0};
    ParameterInformation controllerInformation{3, 2, 0};
    ParameterInformation powerInformation{5, 4, 0};
    std::unique_ptr<ParameterInformation> calibrationInformation;
    std::unique_ptr<juce::TabbedComponent> tabs;
    std::vector<std::unique_ptr<juce::TextButton>> buttons;
};
