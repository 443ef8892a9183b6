/*
 * An edit page for the selected controls, made of combo boxes and sliders that are each bound to
 * one parameter. Optional conversions turn a value into a box position or a shown number, and back
 * again. Labels are stored and painted rather than added as children. A page class adds its
 * widgets and labels, sets any rules, then calls finishConstruction. refresh pulls the values the
 * selection shares into the widgets and lets an optional gate box enable the rest. Edits are
 * written back through setParameter.
 */
#include "models/controller/ControllerEditPage.h"

#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "models/controller/ControllerItems.h"

ControllerEditPage::ControllerEditPage(const juce::Array<ParameterInformation*>& selection)
    : ParameterEditComponent(selection)
{
}

ControllerEditPage::~ControllerEditPage()
{
    // Widgets go first, in field order, while the page still listens.
    for (auto& widget : widgets)
        widget.component.reset();
}

// The item at position 0 holds the first item, and toPosition maps a value to that position.
WheelSupportedComboBox& ControllerEditPage::addComboBox(const juce::String& name, int parameter,
                                                      const juce::StringArray& items,
                                                      juce::Rectangle<int> bounds, Conversion toPosition,
                                                      Conversion toValue)
{
    auto box = std::make_unique<WheelSupportedComboBox>(name);
    addAndMakeVisible(*box);
    box->setEditableText(false);
    box->setJustificationType(juce::Justification::centredLeft);
    box->setTextWhenNothingSelected({});
    box->setTextWhenNoChoicesAvailable(noChoicesText);
    // Ids start at 1 because a combo box uses id 0 for no selection.
    int id = 1;
    for (const auto& item : items)
        box->addItem(item, id++);
    box->addListener(this);
    box->setBounds(bounds);
    auto& result = *box;
    // The show rule in force when the widget is added stays with it. The empty rule and the false
    // flag are filled in later by enableWhen and clearWhileMixed.
    widgets.push_back({std::move(box), parameter, bounds, std::move(toPosition), std::move(toValue), {}, false,
                       currentShowRule});
    // The box is owned through a unique_ptr, so this reference stays valid as the widget list
    // grows.
    return result;
}

juce::StringArray ControllerEditPage::numberItems(int first, int last)
{
    return ::numberItems(first, last);
}

ParameterSlider& ControllerEditPage::addSlider(const juce::String& name, int parameter, double minimum,
                                             double maximum, double interval, juce::Rectangle<int> bounds,
                                             int textBoxHeight, Conversion toShown, Conversion toValue)
{
    return addSlider(std::make_unique<ParameterSlider>(name), parameter, minimum, maximum, interval, bounds,
                     textBoxHeight, std::move(toShown), std::move(toValue));
}

ParameterSlider& ControllerEditPage::addSlider(std::unique_ptr<ParameterSlider> slider, int parameter,
                                             double minimum, double maximum, double interval,
                                             juce::Rectangle<int> bounds, int textBoxHeight, Conversion toShown,
                                             Conversion toValue)
{
    addAndMakeVisible(*slider);
    slider->setSliderStyle(juce::Slider::IncDecButtons);
    // The text box is 50 pixels wide, to the left of the buttons.
    slider->setTextBoxStyle(juce::Slider::TextBoxLeft, false, 50, textBoxHeight);
    slider->setRange(minimum, maximum, interval);
    slider->addListener(this);
    slider->setBounds(bounds);
    auto& result = *slider;
    widgets.push_back({std::move(slider), parameter, bounds, std::move(toShown), std::move(toValue), {}, false,
                       currentShowRule});
    return result;
}

void ControllerEditPage::addLabel(const juce::String& text, juce::Rectangle<int> area,
                                juce::Justification justification, float fontHeight, juce::Colour colour)
{
    addLabel(text, area, justification, juce::Font(fontHeight, juce::Font::plain), colour);
}

void ControllerEditPage::addLabel(const juce::String& text, juce::Rectangle<int> area,
                                juce::Justification justification, const juce::Font& font,
                                juce::Colour colour)
{
    // A new label counts as shown until showOrHide first runs.
    labels.push_back({text, area, justification, font, colour, currentShowRule, true});
}

// The rule receives the gate's value; a widget that was never added here is ignored.
void ControllerEditPage::enableWhen(const juce::Component& widget, std::function<bool(int)> rule)
{
    if (auto* found = widgetFor(&widget))
        found->enabledFor = std::move(rule);
}

void ControllerEditPage::clearWhileMixed(const WheelSupportedComboBox& box)
{
    if (auto* found = widgetFor(&box))
        found->clearWhileMixed = true;
}

// Call this after every widget and rule has been added, because refresh loads the first values and
// visibility.
void ControllerEditPage::finishConstruction(int width, int height)
{
    setSize(width, height);
    refresh();
}

// The first child with the name is returned.
juce::Component* ControllerEditPage::findWidget(const juce::String& name) const
{
    // Every widget is a child, and so are widgets a page class adds itself.
    for (auto* child : getChildren())
        if (child->getName() == name)
            return child;
    return nullptr;
}

void ControllerEditPage::paint(juce::Graphics& g)
{
    // No background: the edit area shows through.
    for (const auto& label : labels)
    {
        if (!label.shown)
            continue;
        g.setColour(label.colour);
        g.setFont(label.font);
        g.drawText(label.text, label.area, label.justification, true);
    }
}

void ControllerEditPage::resized()
{
    // Each widget is put back to the bounds recorded when it was added.
    for (const auto& widget : widgets)
        widget.component->setBounds(widget.bounds);
}

void ControllerEditPage::show(const Widget& widget, int value)
{
    const int shown = widget.toShown ? widget.toShown(value) : value;
    if (auto* box = dynamic_cast<juce::ComboBox*>(widget.component.get()))
        // A position with no item clears the box, which then shows nothing.
        box->setSelectedItemIndex(shown, juce::dontSendNotification);
    else if (auto* slider = dynamic_cast<juce::Slider*>(widget.component.get()))
        // The slider limits the value to its range; nothing is written back.
        slider->setValue(shown, juce::dontSendNotification);
}

void ControllerEditPage::showOrHide()
{
    // Widgets without a rule keep whatever visibility their page gave them.
    for (const auto& widget : widgets)
        if (widget.shownWhile)
            widget.component->setVisible(widget.shownWhile());
    // A label with no rule is always shown.
    for (auto& label : labels)
        label.shown = !label.shownWhile || label.shownWhile();
    repaint();
}

void ControllerEditPage::refresh()
{
    showOrHide();
    // With no gate, or a gate the selection disagrees on, the other widgets are enabled from
    // gateWhileMixed.
    gateValue = gateWhileMixed;
    if (gate != nullptr && isParameterCommon(gateParameter))
    {
        gateValue = getParameter(gateParameter);
        // The gate's value is used as its item index directly, without its toPosition conversion.
        gate->setSelectedItemIndex(gateValue, juce::dontSendNotification);
    }
    else if (const auto* gateWidget = widgetFor(gate); gateWidget != nullptr && gateWidget->clearWhileMixed)
    {
        gate->setSelectedId(0, juce::dontSendNotification);
    }
    for (const auto& widget : widgets)
    {
        // The gate is handled above and is never disabled by its own value.
        if (widget.component.get() == gate)
            continue;
        if (gate != nullptr)
            widget.component->setEnabled(widget.enabledFor ? widget.enabledFor(gateValue) : gateValue != 0);
        // A widget with no parameter only follows the gate.
        if (widget.parameter < 0)
            continue;
        const bool common = isParameterCommon(widget.parameter);
        if (common)
            show(widget, getParameter(widget.parameter));
        // A number the selection disagrees on is shown as none: any value the
        // slider kept would be one that some selected controls do not hold.
        if (auto* slider = dynamic_cast<ParameterSlider*>(widget.component.get()))
        {
            slider->valueShown = common;
            slider->updateText();
        }
        else if (auto* box = dynamic_cast<juce::ComboBox*>(widget.component.get());
                 box != nullptr && widget.clearWhileMixed && !common)
        {
            box->setSelectedId(0, juce::dontSendNotification);
        }
    }
}

// A linear search that gives null for a component never added as a widget.
const ControllerEditPage::Widget* ControllerEditPage::widgetFor(const juce::Component* component) const
{
    for (const auto& widget : widgets)
        if (widget.component.get() == component)
            return &widget;
    return nullptr;
}

ControllerEditPage::Widget* ControllerEditPage::widgetFor(const juce::Component* component)
{
    for (auto& widget : widgets)
        if (widget.component.get() == component)
            return &widget;
    return nullptr;
}

void ControllerEditPage::comboBoxChanged(juce::ComboBox* box)
{
    const auto* widget = widgetFor(box);
    // A cleared box has position -1 and writes nothing.
    const int position = box != nullptr ? box->getSelectedItemIndex() : -1;
    if (widget == nullptr || widget->parameter < 0 || position < 0)
        return;
    // For example, with toValue adding 1, position 0 writes 1.
    setParameter(widget->parameter, widget->toValue ? widget->toValue(position) : position);
}

void ControllerEditPage::sliderValueChanged(juce::Slider* slider)
{
    const auto* widget = widgetFor(slider);
    if (widget == nullptr || widget->parameter < 0)
        return;
    const int shown = (int) slider->getValue(); // the fraction is cut off
    setParameter(widget->parameter, widget->toValue ? widget->toValue(shown) : shown);
}
