#include "models/controller/ControllerFormPage.h"

#include "editor/WheelSupportedComboBox.h"

ControllerFormPage::ControllerFormPage(const juce::Array<ParameterInformation*>& selection,
                                       const Layout& layout)
    : ControllerEditPage(selection)
{
    const auto justification =
        layout.labelsLeftAligned ? juce::Justification::centredLeft : juce::Justification::centredRight;
    for (const auto& caption : layout.captions)
        addLabel(caption.text, caption.area.toRectangle(), justification, caption.fontHeight);

    WheelSupportedComboBox* assignType = nullptr;
    for (const auto& field : layout.fields)
    {
        const auto bounds = field.bounds.toRectangle();
        WheelSupportedComboBox* box = nullptr;
        switch (field.kind)
        {
        case FieldKind::channel:
            box = &addComboBox(field.name, field.parameter, numberItems(1, 16), bounds);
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
            addSlider(field.name, field.parameter, 0.0, 127.0, 1.0, bounds, field.textBoxHeight);
            break;
        }
        if (box != nullptr && field.separatorAfterItems)
            box->addSeparator();
        if (layout.gatedOnFirstField && &field == layout.fields.data())
            assignType = box;
    }
    if (assignType != nullptr)
        gateOnAssignType(*assignType);
    finishConstruction(layout.width, layout.height);
}
