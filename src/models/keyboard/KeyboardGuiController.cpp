#include "models/keyboard/KeyboardGuiController.h"

#include "base/ImageResourceManager.h"
#include "base/StringTable.h"
#include "editor/ParameterDisplayComponent.h"

KeyboardGuiController::KeyboardGuiController(StringTable* stringTable, const KeyboardPanel& panelData)
    : GuiController(stringTable), panel(panelData)
{
}

juce::Component*
KeyboardGuiController::createEditComponent(int editType, const juce::Array<ParameterInformation*>& selected)
{
    if (editType <= 0 || editType >= (int) panel.pages.size())
        return nullptr;
    auto* make = panel.pages[(size_t) editType];
    return make != nullptr ? make(selected) : nullptr;
}

juce::Image KeyboardGuiController::getPanelImage()
{
    return getResourceImage(panel.imageName);
}

void KeyboardGuiController::createParameterDisplays(juce::Array<ParameterDisplayComponent*>& cells,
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

juce::String KeyboardGuiController::itemOf(const char* list, int index, int count) const
{
    // The model's count bounds the types, not the length of the list.
    if (getStringTable() == nullptr || index < 0 || index >= count)
        return {};
    return getStringTable()->getString(list, index);
}

juce::String KeyboardGuiController::getDisplayTypeName(int index)
{
    return itemOf("ParameterTypes", index, panel.numDisplayTypes);
}

juce::String KeyboardGuiController::getEditTypeName(int index)
{
    return itemOf("EditTypes", index, panel.numEditTypes);
}
