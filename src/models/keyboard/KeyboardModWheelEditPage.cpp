/*
 * Builds a mod-wheel page. It adds four captions from the layout, an enable combo box on parameter
 * 0, and 0 to 127 sliders on parameters 1 to 3 for CC number, bottom and top value.
 */
#include "models/keyboard/KeyboardModWheelEditPage.h"

#include "editor/WheelSupportedComboBox.h"

KeyboardModWheelEditPage::KeyboardModWheelEditPage(const juce::Array<ParameterInformation*>& selection,
                                                   const Layout& layout)
    : ControllerEditPage(selection)
{
    for (const auto* row : {&layout.assignType, &layout.ccNumber, &layout.bottomValue, &layout.topValue})
        addLabel(row->label, row->labelArea, layout.labelJustification);

    auto& assignType = addComboBox("AssignType", 0, {"Disable", "Enable"}, layout.assignType.bounds);
    addSlider("CcNumber", 1, 0, 127, 1, layout.ccNumber.bounds, layout.textBoxHeight);
    addSlider("BottomValue", 2, 0, 127, 1, layout.bottomValue.bounds, layout.textBoxHeight);
    addSlider("TopValue", 3, 0, 127, 1, layout.topValue.bounds, layout.textBoxHeight);
    // Gating is set after all three sliders exist, so it applies to them.
    gateOnAssignType(assignType);
    finishConstruction(layout.width, layout.height);
}
