#include "models/controller/ControllerGuiController.h"

#include "base/ImageResourceManager.h"
#include "base/StringTable.h"
#include "editor/ParameterDisplayComponent.h"

ControllerGuiController::ControllerGuiController(StringTable* stringTable, const ControllerPanel& panelData)
    : GuiController(stringTable), panel(panelData)
{
}

juce::Component*
ControllerGuiController::createEditComponent(int editType, const juce::Array<ParameterInformation*>& selected)
{
    if (editType <= 0 || editType >= (int) panel.pages.size())
        return nullptr;
    auto* make = panel.pages[(size_t) editType];
    return make != nullptr ? make(selected) : nullptr;
}

juce::Image ControllerGuiController::getPanelImage()
{
    return getResourceImage(panel.imageName);
}

void ControllerGuiController::createParameterDisplays(juce::Array<ParameterDisplayComponent*>& cells,
                                                    ParameterDisplayComponentHolder* holder)
{
    // A control without a cell in the model's table gets none; the factory
    // fills the list from a table of the same length.
    const int count = juce::jmin(getNumControllers(), (int) panel.cells.size());
    for (int index = 0; index < count; ++index)
    {
        const auto& cell = panel.cells[(size_t) index];
        cells.add(new ParameterDisplayComponent(cell.x, cell.y, holder, cell.makeOperator(), index));
    }
}

juce::String ControllerGuiController::itemOf(const char* list, int index, int count) const
{
    // The model's count bounds the types, not the length of the list.
    if (getStringTable() == nullptr || index < 0 || index >= count)
        return {};
    return getStringTable()->getString(list, index);
}

juce::String ControllerGuiController::getDisplayTypeName(int index)
{
    return itemOf("ParameterTypes", index, panel.numDisplayTypes);
}

juce::String ControllerGuiController::getEditTypeName(int index)
{
    return itemOf("EditTypes", index, panel.numEditTypes);
}
