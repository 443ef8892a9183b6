/*
 * Keeps the model's panel controls in an owning list, where a control's position is its controller
 * index, next to a set of selected indexes. Selection producers rewrite that set and then call
 * selectionChanged. That call works out the shared edit type, stores it in the current
 * environment, asks the editor context for the matching edit page and broadcasts the change.
 */
#include "framework/GuiController.h"

#include "base/MessageEngine.h"
#include "framework/DeviceEnvironment.h"
#include "framework/EditorContext.h"

GuiController::GuiController(StringTable* stringTable)
    : selection(std::make_unique<ControllerSelectedSet>()), strings(stringTable)
{
}

GuiController::~GuiController()
{
    for (auto& control : controllers)
        control.reset();
    selection.reset();
}

juce::Image GuiController::getPanelImage()
{
    return {};
}

bool GuiController::isSelectable(const ParameterInformation&)
{
    return true;
}

void GuiController::addParameterInformation(ParameterInformation* control)
{
    if (control != nullptr)
        controllers.emplace_back(control);
}

ParameterInformation* GuiController::getController(int index) const
{
    if (index < 0 || index >= (int) controllers.size())
        return nullptr;
    return controllers[(size_t) index].get();
}

juce::Array<ParameterInformation*> GuiController::getSelectedControllers() const
{
    juce::Array<ParameterInformation*> selected;
    for (int index : *selection)
        if (auto* control = getController(index))
            selected.add(control);
    return selected;
}

int GuiController::computeCommonEditType() const
{
    int common = 0;
    bool seen = false;
    // Walks the list rather than the set, so selected indexes outside the list never count.
    // Example: selected types 4 and 4 give 4; 4 then 6 returns 0 at the second; an empty selection
    // leaves seen false and gives 0.
    for (int index = 0; index < (int) controllers.size(); ++index)
    {
        if (!selection->contains(index))
            continue;
        const int type = controllers[(size_t) index]->editType;
        if (!seen)
        {
            common = type;
            seen = true;
        }
        else if (type != common)
            return 0;
    }
    return common;
}

void GuiController::selectionChanged(juce::Component* sender)
{
    auto* context = EditorContext::get();
    auto* environment = context != nullptr ? context->getCurrentEnvironment() : nullptr;
    // Without an editor context or a current environment, nothing is stored, shown or broadcast.
    if (environment == nullptr)
        return;

    const int common = computeCommonEditType();
    environment->setCommonEditType(common);
    context->showEditPage(*this, common, getSelectedControllers());

    postBroadcastMessage(Message4Param::controlSelectionChanged, 0, 0, sender);
}
