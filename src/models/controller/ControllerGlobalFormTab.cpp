/*
 * A global tab laid out as a form: the subclass constructor adds choosers, sliders and labels by
 * call instead of from a table, then calls finishConstruction. The base gets an empty layout, so
 * it builds nothing and does not finish construction itself. Each widget record ties a component
 * to a parameter, a group and optional conversions. refresh copies the stored values into the
 * widgets without notification. The listener callbacks find the record and write the new value at
 * once through the base's readValue and writeValue. Labels are kept as data and painted; they are
 * not child components.
 */
#include "models/controller/ControllerGlobalFormTab.h"

#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GlobalParameterDataAccessor.h"
#include "framework/ParameterInformation.h"

namespace
{
// Defined at namespace scope so it outlives every tab, because the base keeps a reference to its
// layout. With zero size and no widgets, the base makes nothing and the form adds its own.
const ControllerGlobalTab::Layout noRows{0, 0, {}, {}};
} // namespace


// finish is false so the base neither sizes nor refreshes before the subclass has added its
// widgets; width and height wait for finishConstruction.
ControllerGlobalFormTab::ControllerGlobalFormTab(const ParameterInformation* tabInformation, int tabWidth, int tabHeight)
    : ControllerGlobalTab(tabInformation, noRows, false), width(tabWidth), height(tabHeight)
{
}

ControllerGlobalFormTab::~ControllerGlobalFormTab()
{
    // Widgets go first, while the tab still listens.
    for (auto& widget : widgets)
        widget.component.reset();
}

WheelSupportedComboBox& ControllerGlobalFormTab::addChooser(const juce::String& name, int parameter,
                                                        const juce::StringArray& items, juce::Rectangle<int> bounds,
                                                        int group)
{
    auto chooser = std::make_unique<WheelSupportedComboBox>(name);
    addAndMakeVisible(*chooser);
    chooser->setEditableText(false);
    chooser->setJustificationType(juce::Justification::centredLeft);
    chooser->setTextWhenNothingSelected({});
    chooser->setTextWhenNoChoicesAvailable("(no choices)");
    // Item IDs start at 1 because JUCE reserves 0 for no selection; the parameter value is the
    // item's position, not its ID.
    chooser->addItemList(items, 1);
    chooser->addListener(this);
    chooser->setBounds(bounds);
    // The reference is taken before the move: the vector holds the unique_ptr, and the chooser
    // itself never moves, so the reference survives any reallocation of widgets.
    auto& result = *chooser;
    widgets.push_back({std::move(chooser), group, parameter, {}, {}});
    return result;
}

ParameterSlider& ControllerGlobalFormTab::addSlider(const juce::String& name, int parameter, double minimum,
                                                double maximum, juce::Rectangle<int> bounds, int textBoxWidth,
                                                int group, Conversion toShown, Conversion toValue)
{
    // The other overload pushes the record with group -1 and no conversions; widgets.back() is
    // that record, and it is completed here.
    auto& slider = addSlider(std::make_unique<ParameterSlider>(name), parameter, minimum, maximum, bounds,
                             textBoxWidth);
    auto& widget = widgets.back();
    widget.group = group;
    widget.toShown = std::move(toShown);
    widget.toValue = std::move(toValue);
    return slider;
}

ParameterSlider& ControllerGlobalFormTab::addSlider(std::unique_ptr<ParameterSlider> slider, int parameter,
                                                double minimum, double maximum, juce::Rectangle<int> bounds,
                                                int textBoxWidth)
{
    addAndMakeVisible(*slider);
    slider->setSliderStyle(juce::Slider::IncDecButtons);
    slider->setIncDecButtonsMode(juce::Slider::incDecButtonsDraggable_Vertical);
    slider->setTextBoxStyle(juce::Slider::TextBoxLeft, false, textBoxWidth, 20);
    // A step of 1 keeps the slider on whole numbers, which sliderValueChanged truncates to int.
    slider->setRange(minimum, maximum, 1);
    slider->addListener(this);
    slider->setBounds(bounds);
    auto& result = *slider;
    widgets.push_back({std::move(slider), -1, parameter, {}, {}});
    return result;
}

void ControllerGlobalFormTab::addItemLabel(const juce::String& text, juce::Rectangle<int> area, float textHeight)
{
    addLabel(text, area, juce::Justification::centredRight, juce::Font(textHeight, juce::Font::plain));
}

void ControllerGlobalFormTab::addHeading(const juce::String& text, juce::Rectangle<int> area, float textHeight)
{
    addLabel(text, area, juce::Justification::centredLeft, juce::Font(textHeight, juce::Font::plain));
}

void ControllerGlobalFormTab::addLabel(const juce::String& text, juce::Rectangle<int> area,
                                   juce::Justification justification, const juce::Font& font)
{
    // Labels are only stored here; paint draws them, so they take no mouse input.
    labels.push_back({text, area, justification, font});
}

void ControllerGlobalFormTab::finishConstruction()
{
    // The form's own size is used because the base layout is 0 by 0; refresh resolves to the
    // form's override, which reads the widgets added so far.
    setSize(width, height);
    refresh();
}


void ControllerGlobalFormTab::paint(juce::Graphics& g)
{
    // No background: the tab's colour shows through.
    g.setColour(juce::Colours::white);
    for (const auto& label : labels)
    {
        g.setFont(label.font);
        g.drawText(label.text, label.area, label.justification, true);
    }
}



void ControllerGlobalFormTab::refresh()
{
    for (const auto& widget : widgets)
    {
        // A parameter of -1 leaves the widget for the subclass to fill.
        if (widget.parameter < 0)
            continue;
        // Group -1 reads the tab's own group; without global data this is 0, so a chooser shows
        // its first item.
        const int stored = readValue(widget.parameter, widget.group);
        // With plusOne as toShown, a stored 0 is shown as 1.
        const int shown = widget.toShown ? widget.toShown(stored) : stored;
        // A component that is neither a ComboBox nor a Slider is left alone.
        if (auto* chooser = dynamic_cast<juce::ComboBox*>(widget.component.get()))
            // A position with no item clears the chooser.
            chooser->setSelectedItemIndex(shown, juce::dontSendNotification);
        else if (auto* slider = dynamic_cast<juce::Slider*>(widget.component.get()))
            // The slider keeps the value within its range; nothing is written back.
            slider->setValue(shown, juce::dontSendNotification);
    }
}

const ControllerGlobalFormTab::Widget* ControllerGlobalFormTab::widgetFor(const juce::Component* component) const
{
    for (const auto& widget : widgets)
        if (widget.component.get() == component)
            return &widget;
    return nullptr;
}

void ControllerGlobalFormTab::comboBoxChanged(juce::ComboBox* chooser)
{
    const auto* widget = widgetFor(chooser);
    // Index -1 means nothing is selected, and then nothing is written.
    const int index = chooser != nullptr ? chooser->getSelectedItemIndex() : -1;
    if (widget != nullptr && widget->parameter >= 0 && index >= 0)
        writeValue(widget->parameter, index, widget->group);
}

void ControllerGlobalFormTab::sliderValueChanged(juce::Slider* slider)
{
    const auto* widget = widgetFor(slider);
    if (widget == nullptr || widget->parameter < 0)
        return;
    const int shown = (int) slider->getValue();
    // toValue undoes toShown: with minusOne, a shown 1 is stored as 0.
    writeValue(widget->parameter, widget->toValue ? widget->toValue(shown) : shown, widget->group);
}
