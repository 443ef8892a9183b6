#pragma once

#include "editor/ParameterEditComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

class ParameterSlider;
class WheelSupportedComboBox;

// The edit pages of the controller models are forms: painted captions and one
// widget per parameter of the selected controls. A page class only lists its
// widgets and captions; showing, enabling and writing are the same for all.
//
// A combo box stands for its parameter by item position and a slider by its
// value, unless the widget is given conversions. Refresh sets every widget
// without notification, so it never writes. A parameter the selection does
// not agree on blanks its slider's text (the slider keeps its value) and
// leaves its box as it was, unless the box is to clear.
class ControllerEditPage : public ParameterEditComponent,
                         public juce::ComboBox::Listener,
                         public juce::Slider::Listener
{
public:
    // A rectangle that page layouts can hold in constexpr tables.
    struct Box
    {
        int x, y, width, height;
        juce::Rectangle<int> toRectangle() const { return {x, y, width, height}; }
    };

    // Stored value -> what the widget shows, and back.
    using Conversion = std::function<int(int)>;

    explicit ControllerEditPage(const juce::Array<ParameterInformation*>& selection);
    ~ControllerEditPage() override;

    void paint(juce::Graphics&) override;
    void resized() override;
    void refresh() override;
    void comboBoxChanged(juce::ComboBox*) override;
    void sliderValueChanged(juce::Slider*) override;

    // The widget named name, or null.
    juce::Component* findWidget(const juce::String& name) const;

    static constexpr const char* noChoicesText = "(no choices)";

protected:
    // "first" to "last" as decimal texts: the items of channel boxes and the like.
    static juce::StringArray numberItems(int first, int last);

    // Widgets are added in field order. parameter -1 leaves showing and
    // writing to the page class.
    WheelSupportedComboBox& addComboBox(const juce::String& name, int parameter,
                                        const juce::StringArray& items, juce::Rectangle<int> bounds,
                                        Conversion toPosition = {}, Conversion toValue = {});
    ParameterSlider& addSlider(const juce::String& name, int parameter, double minimum, double maximum,
                               double interval, juce::Rectangle<int> bounds, int textBoxHeight = 20,
                               Conversion toShown = {}, Conversion toValue = {});
    // The same for a slider of the page's own kind (its name already set).
    ParameterSlider& addSlider(std::unique_ptr<ParameterSlider> slider, int parameter, double minimum,
                               double maximum, double interval, juce::Rectangle<int> bounds,
                               int textBoxHeight = 20, Conversion toShown = {}, Conversion toValue = {});
    void addLabel(const juce::String& text, juce::Rectangle<int> area, juce::Justification justification,
                  float fontHeight = 15.0f, juce::Colour colour = juce::Colours::white);
    void addLabel(const juce::String& text, juce::Rectangle<int> area, juce::Justification justification,
                  const juce::Font& font, juce::Colour colour = juce::Colours::white);

    // Every other widget is enabled only while the selection agrees on the
    // box's parameter other than 0 (the control sends something). While the
    // selection disagrees the gate counts as valueWhileMixed.
    void gateOnAssignType(WheelSupportedComboBox& box, int parameter, int valueWhileMixed)
    {
        gate = &box;
        gateParameter = parameter;
        gateWhileMixed = valueWhileMixed;
    }
    // A widget that applies to other values of the gate than "not 0"; the
    // rule is asked with the mixed value while the selection disagrees on the gate.
    void enableWhen(const juce::Component& widget, std::function<bool(int gateValue)> rule);
    // The box (the gate too) shows no item while the selection disagrees on its parameter.
    void clearWhileMixed(const WheelSupportedComboBox& box);
    // Widgets and captions added after this call are shown only while rule
    // holds, asked at every refresh; an empty rule shows them always.
    void showWhile(std::function<bool()> rule) { currentShowRule = std::move(rule); }
    // The gate's value as the last refresh saw it: the mixed value while the selection disagrees.
    int getGateValue() const { return gateValue; }

    // Sizes the page and shows the stored values; the last step of a page's
    // constructor.
    void finishConstruction(int width, int height);

private:
    struct Widget
    {
        std::unique_ptr<juce::Component> component;
        int parameter;
        juce::Rectangle<int> bounds;
        Conversion toShown;
        Conversion toValue;
        std::function<bool(int)> enabledFor; // none: while the gate is not 0
        bool clearWhileMixed = false;        // a box: no item while mixed
        std::function<bool()> shownWhile;
    };
    struct Label
    {
        juce::String text;
        juce::Rectangle<int> area;
        juce::Justification justification;
        juce::Font font;
        juce::Colour colour;
        std::function<bool()> shownWhile;
        bool shown = true;
    };

    void show(const Widget& widget, int value);
    void showOrHide();
    const Widget* widgetFor(const juce::Component* component) const;
    Widget* widgetFor(const juce::Component* component);

    std::vector<Widget> widgets;
    std::vector<Label> labels;
    WheelSupportedComboBox* gate = nullptr;
    int gateParameter = 0;
    int gateValue = 0;
    int gateWhileMixed = 0;
    std::function<bool()> currentShowRule;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ControllerEditPage)
};
