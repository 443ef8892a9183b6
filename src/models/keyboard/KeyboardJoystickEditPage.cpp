/*
 * Builds a joystick-style edit page from a model's layout. Each row adds its caption and then a
 * combo box or a 0 to 127 slider bound to the row's parameter, in row order. The assign-type box
 * is kept, and the page is finished at the fixed 480 by 250 size.
 */
#include "models/keyboard/KeyboardJoystickEditPage.h"

#include "editor/WheelSupportedComboBox.h"

KeyboardJoystickEditPage::KeyboardJoystickEditPage(const juce::Array<ParameterInformation*>& selection,
                                                   const Layout& layout)
    : ControllerEditPage(selection)
{
    const auto justification =
        layout.labelsLeftAligned ? juce::Justification::centredLeft : juce::Justification::centredRight;
    WheelSupportedComboBox* assignTypeBox = nullptr;
    for (const auto& row : layout.rows)
    {
        addLabel(row.label, row.labelBox.toRectangle(), justification);
        const auto bounds = row.widgetBox.toRectangle();
        switch (row.kind)
        {
        case WidgetKind::assignType:
            // If several rows are assignType, the box of the last one is kept.
            assignTypeBox =
                &addComboBox(row.widgetName, row.parameter, {layout.noAssignText, layout.assignText}, bounds);
            break;
        case WidgetKind::buttonBehavior:
            addComboBox(row.widgetName, row.parameter, {"Momentary", "Toggle"}, bounds);
            break;
        case WidgetKind::value:
            addSlider(row.widgetName, row.parameter, 0.0, 127.0, 1.0, bounds);
            break;
        }
    }
    // This runs after the loop, so every row's widget already exists. A layout without an
    // assignType row gets no gating.
    if (assignTypeBox != nullptr)
        gateOnAssignType(*assignTypeBox);
    finishConstruction(pageWidth, pageHeight);
}
