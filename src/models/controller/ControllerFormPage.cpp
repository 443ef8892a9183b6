#include "models/controller/ControllerFormPage.h"

#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "models/controller/ControllerItems.h"
#include "models/controller/NoteCcSlider.h"

namespace
{
juce::Justification justificationOf(ControllerFormPage::Align align, bool leftByLayout)
{
    switch (align)
    {
    case ControllerFormPage::Align::left:
        return juce::Justification::centredLeft;
    case ControllerFormPage::Align::right:
        return juce::Justification::centredRight;
    case ControllerFormPage::Align::centred:
        return juce::Justification::centred;
    case ControllerFormPage::Align::layout:
        break;
    }
    return leftByLayout ? juce::Justification::centredLeft : juce::Justification::centredRight;
}
} // namespace

ControllerFormPage::ControllerFormPage(const juce::Array<ParameterInformation*>& selection,
                                       const Layout& layout, bool finish)
    : ControllerEditPage(selection), dividers(layout.dividers), dividerColour(layout.dividerColour),
      noteGate(layout.noteGate)
{
    if (layout.shownWhile != nullptr)
        showWhile(layout.shownWhile);
    for (const auto& caption : layout.captions)
    {
        const auto justification = justificationOf(caption.align, layout.labelsLeftAligned);
        const auto style = caption.bold ? juce::Font::bold : juce::Font::plain;
        if (caption.typeface != nullptr)
            addLabel(caption.text, caption.area.toRectangle(), justification,
                     juce::Font(caption.typeface, caption.fontHeight, style));
        else if (caption.bold)
            addLabel(caption.text, caption.area.toRectangle(), justification,
                     juce::Font(caption.fontHeight, style));
        else
            addLabel(caption.text, caption.area.toRectangle(), justification, caption.fontHeight);
    }

    WheelSupportedComboBox* assignType = nullptr;
    int gateOn = 0;
    for (const auto& field : layout.fields)
    {
        const auto bounds = field.bounds.toRectangle();
        const int index = (int) (&field - layout.fields.data());
        WheelSupportedComboBox* box = nullptr;
        juce::Component* widget = nullptr;
        switch (field.kind)
        {
        case FieldKind::channel:
            box = &addComboBox(field.name, field.parameter, numberItems(1, 16), bounds);
            break;
        case FieldKind::channelOrGlobal:
            box = &addComboBox(field.name, field.parameter, channelItems(true), bounds);
            break;
        case FieldKind::choice:
        {
            juce::StringArray items;
            for (const auto* item : field.items)
                items.add(item);
            box = &addComboBox(field.name, field.parameter, items, bounds);
            break;
        }
        case FieldKind::value:
        {
            auto& slider = addSlider(field.name, field.parameter, 0.0, (double) field.maximum, 1.0, bounds,
                                     field.textBoxHeight);
            if (field.textBoxWidth != 50)
                slider.setTextBoxStyle(juce::Slider::TextBoxLeft, false, field.textBoxWidth,
                                       field.textBoxHeight);
            widget = &slider;
            break;
        }
        case FieldKind::number:
        {
            auto& slider = addSlider(std::make_unique<NoteCcSlider>(field.name), field.parameter, 0.0,
                                     (double) field.maximum, 1.0, bounds, field.textBoxHeight);
            numbers.push_back(static_cast<NoteCcSlider*>(&slider));
            widget = &slider;
            break;
        }
        }
        if (box != nullptr)
            widget = box;
        if (box != nullptr && field.separatorAfterItems)
            box->addSeparator();
        if (layout.gatedOnFirstField && index == 0)
            assignType = box;
        if (index == layout.gateField)
        {
            assignType = box;
            gateOn = field.parameter;
        }
        if (box != nullptr && field.showsFirstSelected)
            firstSelectedBoxes.emplace_back(box, field.parameter);
        if (field.enabledForGates == anyGate)
            enableWhen(*widget, [](int) { return true; });
        else if (field.enabledForGates != 0)
            enableWhen(*widget, [rule = field.enabledForGates](int value)
                       { return value >= 0 && value < 32 && (rule & gateIs(value)) != 0; });
        else if (field.disabledForGates != 0)
            enableWhen(*widget, [rule = field.disabledForGates](int value)
                       { return value < 0 || value >= 32 || (rule & gateIs(value)) == 0; });
        if (field.blankWhileMixed)
            box != nullptr ? clearWhileMixed(*box) : blankWhileMixed(*static_cast<ParameterSlider*>(widget));
    }
    if (assignType != nullptr)
        gateOnAssignType(*assignType, gateOn);
    if (finish)
        finishConstruction(layout.width, layout.height);
}

void ControllerFormPage::paint(juce::Graphics& g)
{
    ControllerEditPage::paint(g);
    if (dividers.empty())
        return;
    g.setColour(juce::Colour(dividerColour));
    for (const auto& divider : dividers)
        g.fillRect(divider.toRectangle());
}

void ControllerFormPage::refresh()
{
    ControllerEditPage::refresh();
    for (auto* number : numbers)
    {
        number->noteMode = getGateValue() == noteGate;
        number->updateText();
    }
    for (auto [box, parameter] : firstSelectedBoxes)
        box->setSelectedItemIndex(getParameter(parameter), juce::dontSendNotification);
}
