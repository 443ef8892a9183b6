#pragma once

#include "editor/GlobalEditComponent.h"
#include "editor/GlobalParameterEditComponent.h"
#include "framework/ParameterInformation.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class OverlayComponentLookAndFeel;
class ParameterSlider;
class PelvoyUserChordSlider;
class WheelSupportedComboBox;

// A tab of the global page as a form: painted captions and one widget per
// parameter of the tab's group, written at once (no undo).
class PelvoyGlobalTabPage : public GlobalParameterEditComponent,
                            public juce::ComboBox::Listener,
                            public juce::Slider::Listener
{
public:
    using Conversion = std::function<int(int)>;

    explicit PelvoyGlobalTabPage(const ParameterInformation* tab);
    ~PelvoyGlobalTabPage() override;

    void paint(juce::Graphics&) override;
    void refresh() override;
    void comboBoxChanged(juce::ComboBox*) override;
    void sliderValueChanged(juce::Slider*) override;

    juce::Component* findWidget(const juce::String& name) const;

protected:
    WheelSupportedComboBox& addComboBox(const juce::String& name, int parameter,
                                        const juce::StringArray& items, juce::Rectangle<int> bounds);
    ParameterSlider& addSlider(std::unique_ptr<ParameterSlider> slider, int parameter, double minimum,
                               double maximum, juce::Rectangle<int> bounds, Conversion toShown = {},
                               Conversion toValue = {});
    void addCaption(const juce::String& text, juce::Rectangle<int> area,
                    juce::Justification justification = juce::Justification::centredRight);
    // The global value of the tab's group; 0 without global data.
    int readValue(int group, int element, int parameter) const;

private:
    struct Widget
    {
        std::unique_ptr<juce::Component> component;
        int parameter;
        Conversion toShown;
        Conversion toValue;
    };
    struct Caption
    {
        juce::String text;
        juce::Rectangle<int> area;
        juce::Justification justification;
    };
    const Widget* widgetFor(const juce::Component* component) const;

    std::vector<Widget> widgets;
    std::vector<Caption> captions;
};

class PelvoyGlobalGeneralEditComponent final : public PelvoyGlobalTabPage
{
public:
    explicit PelvoyGlobalGeneralEditComponent(const ParameterInformation* tab);
};

class PelvoyGlobalKeyboardEditComponent final : public PelvoyGlobalTabPage
{
public:
    explicit PelvoyGlobalKeyboardEditComponent(const ParameterInformation* tab);
};

// The two pedals; a pedal's CC number applies only in its CC mode.
class PelvoyGlobalPedalEditComponent final : public PelvoyGlobalTabPage
{
public:
    explicit PelvoyGlobalPedalEditComponent(const ParameterInformation* tab);
    void refresh() override;
};

// One of the 32 user chord sets at a time: its name (an undo step per
// change) and the chords of its twelve keys.
class PelvoyGlobalUserChordSetEditComponent final : public PelvoyGlobalTabPage,
                                                    public juce::TextEditor::Listener
{
public:
    explicit PelvoyGlobalUserChordSetEditComponent(const ParameterInformation* tab);
    ~PelvoyGlobalUserChordSetEditComponent() override;

    void refresh() override;
    void comboBoxChanged(juce::ComboBox*) override;
    void sliderValueChanged(juce::Slider*) override;
    void textEditorTextChanged(juce::TextEditor&) override;
    void textEditorReturnKeyPressed(juce::TextEditor&) override;

    int getCurrentSet() const { return currentSet; }
    PelvoyUserChordSlider* getNoteSlider(int set, int key, int note) const;

private:
    int currentSet = 0;
    WheelSupportedComboBox* setSelector = nullptr;
    std::unique_ptr<juce::TextEditor> nameEditor;
    std::vector<std::unique_ptr<PelvoyUserChordSlider>> noteSliders; // [set][key][note]
};

// The global page shown over the editor: four tabs and the transfer, file
// and close buttons.
class PelvoyGlobalEditComponent final : public GlobalEditComponent, public juce::Button::Listener
{
public:
    PelvoyGlobalEditComponent();
    ~PelvoyGlobalEditComponent() override;

    void paint(juce::Graphics&) override;
    void resized() override;
    void refresh() override {}
    void buttonClicked(juce::Button*) override;

    juce::TabbedComponent& getTabs() { return *tabs; }

private:
    std::unique_ptr<OverlayComponentLookAndFeel> lookAndFeel;
    std::array<ParameterInformation, 4> tabRecords;
    std::unique_ptr<juce::TabbedComponent> tabs;
    std::unique_ptr<juce::Viewport> userChordArea;
    std::array<std::unique_ptr<juce::TextButton>, 5> buttons;
};
