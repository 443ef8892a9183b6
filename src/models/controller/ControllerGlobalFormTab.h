#pragma once

#include "models/controller/ControllerGlobalTab.h"

#include <functional>
#include <memory>
#include <vector>

class ParameterSlider;
class WheelSupportedComboBox;


// A global tab whose constructor places its widgets (until every model has
// its tabs as tables): a tab of a model's global page as a form: painted labels, choosers standing
// for their parameter by item position and sliders by value (each with an
// optional conversion), refreshed without notification and written at once.
class ControllerGlobalFormTab : public ControllerGlobalTab
{
public:
    ControllerGlobalFormTab(const ParameterInformation* tabInformation, int width, int height);
    ~ControllerGlobalFormTab() override;

    void paint(juce::Graphics&) override;
    void refresh() override;
    void comboBoxChanged(juce::ComboBox*) override;
    void sliderValueChanged(juce::Slider*) override;

protected:
    using Conversion = std::function<int(int)>;

    // group -1: the tab's own group; parameter -1: shown and written by the tab class.
    WheelSupportedComboBox& addChooser(const juce::String& name, int parameter, const juce::StringArray& items,
                                       juce::Rectangle<int> bounds, int group = -1);
    ParameterSlider& addSlider(const juce::String& name, int parameter, double minimum, double maximum,
                               juce::Rectangle<int> bounds, int textBoxWidth = 45, int group = -1,
                               Conversion toShown = {}, Conversion toValue = {});
    // The same for a slider of the tab's own kind (its name already set).
    ParameterSlider& addSlider(std::unique_ptr<ParameterSlider> slider, int parameter, double minimum,
                               double maximum, juce::Rectangle<int> bounds, int textBoxWidth = 45);
    void addItemLabel(const juce::String& text, juce::Rectangle<int> area, float height = 15.0f);
    void addHeading(const juce::String& text, juce::Rectangle<int> area, float height = 15.0f);
    void addLabel(const juce::String& text, juce::Rectangle<int> area, juce::Justification justification,
                  const juce::Font& font);
    // Sizes the tab and shows the stored values; the last step of a tab's constructor.
    void finishConstruction();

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
        juce::Font font;
    };
    const Widget* widgetFor(const juce::Component* component) const;

    const int width;
    const int height;
    std::vector<Widget> widgets;
    std::vector<Label> labels;
};
