#include "models/controller/ControllerFormPage.h"

#include "editor/WheelSupportedComboBox.h"
#include "models/controller/ControllerItems.h"
#include "models/controller/NoteCcSlider.h"

#include <algorithm>

namespace
{
bool isOneOf(int value, std::span<const int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

ControllerEditPage::Conversion conversion(ControllerFormPage::ValueMap map)
{
    if (map == nullptr)
        return {};
    return map;
}
} // namespace

ControllerFormPage::ControllerFormPage(const juce::Array<ParameterInformation*>& selection,
                                       const Layout& layout)
    : ControllerEditPage(selection), noteModeOnlyWhileCommon(layout.noteModeOnlyWhileCommon)
{
    const auto justification =
        layout.labelsLeftAligned ? juce::Justification::centredLeft : juce::Justification::centredRight;
    for (const auto& caption : layout.captions)
        addLabel(caption.text, caption.area.toRectangle(),
                 caption.align == Align::asPage  ? justification
                 : caption.align == Align::left ? juce::Justification::centredLeft
                                                : juce::Justification::centredRight,
                 caption.fontHeight);

    const int gateIndex = layout.gatedOnFirstField ? 0 : layout.gateField;
    WheelSupportedComboBox* gateBox = nullptr;
    std::vector<std::pair<juce::Component*, const Field*>> ruled;
    for (const auto& field : layout.fields)
    {
        const auto bounds = field.bounds.toRectangle();
        WheelSupportedComboBox* box = nullptr;
        juce::Component* widget = nullptr;
        switch (field.kind)
        {
        case FieldKind::channel:
            box = &addComboBox(field.name, field.parameter, numberItems(1, 16), bounds);
            break;
        case FieldKind::channelOrGlobal:
            box = &addComboBox(field.name, field.parameter, channelItems(true), bounds, conversion(field.toShown),
                               conversion(field.toValue));
            break;
        case FieldKind::choice:
        {
            juce::StringArray items;
            for (const auto* item : field.items)
                items.add(item);
            box = &addComboBox(field.name, field.parameter, items, bounds, conversion(field.toShown),
                               conversion(field.toValue));
            break;
        }
        case FieldKind::value:
            widget = &addSlider(field.name, field.parameter, 0.0, 127.0, 1.0, bounds, field.textBoxHeight);
            break;
        case FieldKind::number:
        case FieldKind::noteNumber:
        {
            std::unique_ptr<ParameterSlider> made;
            if (field.kind == FieldKind::noteNumber)
                made = std::make_unique<NoteCcSlider>(field.name);
            else if (field.slider != nullptr)
                made = field.slider(field.name);
            else
                made = std::make_unique<ParameterSlider>(field.name);
            auto& slider = addSlider(std::move(made), field.parameter, field.minimum, field.maximum, 1.0, bounds,
                                     field.textBoxHeight, conversion(field.toShown), conversion(field.toValue));
            if (field.suffix != nullptr)
                slider.setTextValueSuffix(field.suffix);
            if (field.kind == FieldKind::noteNumber && !field.noteGateValues.empty())
                noteFields.push_back({static_cast<NoteCcSlider*>(&slider), &field});
            widget = &slider;
            break;
        }
        }
        if (box != nullptr && field.separatorAfterItems)
            box->addSeparator();
        if (box != nullptr)
            widget = box;
        if (&field - layout.fields.data() == gateIndex)
            gateBox = box;
        else if (field.enabled != EnableRule::whileGateSends)
            ruled.emplace_back(widget, &field);
    }
    if (gateBox != nullptr)
    {
        if (layout.gatedOnFirstField)
            gateOnAssignType(*gateBox);
        else
            gateOnAssignType(*gateBox, layout.fields[(size_t) gateIndex].parameter, layout.mixedGate);
    }
    for (const auto& [widget, field] : ruled)
    {
        const auto values = field->gateValues;
        switch (field->enabled)
        {
        case EnableRule::always:
            enableWhen(*widget, [](int) { return true; });
            break;
        case EnableRule::whenGateIn:
            enableWhen(*widget, [values](int value) { return isOneOf(value, values); });
            break;
        case EnableRule::unlessGateIn:
            enableWhen(*widget, [values](int value) { return !isOneOf(value, values); });
            break;
        case EnableRule::whileGateSends:
            break;
        }
    }
    finishConstruction(layout.width, layout.height);
}

void ControllerFormPage::refresh()
{
    ControllerEditPage::refresh();
    for (const auto& [slider, field] : noteFields)
    {
        if (noteModeOnlyWhileCommon && !isParameterCommon(field->parameter))
            continue;
        slider->noteMode = isOneOf(getGateValue(), field->noteGateValues);
        slider->updateText();
    }
}
