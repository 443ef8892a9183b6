/*
 * Draws the current device's panel image with one parameter display cell per control laid over it.
 * The GUI controller creates the cells, and a holder keeps them along with their selected set.
 * Clicks, lasso drags and selectAll change that set and publish it through
 * ParameterDisplayComponent::publishSelection. A controlSelectionChanged message reads the
 * controller's set back in, matching cell i to control i. The constructor makes this the first
 * command target. Its static edit-command helpers supply the names, keys, enabled state and next
 * target that the scene row and control list share.
 */
#include "editor/TargetSelectComponent.h"

#include "base/CZQBResource.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "editor/EditorCommands.h"
#include "editor/ParameterDisplayComponent.h"
#include "editor/ParameterDisplayComponentHolder.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DeviceEnvironment.h"
#include "framework/EditorContext.h"
#include "framework/GuiController.h"

TargetSelectComponent::TargetSelectComponent()
{
    setName("TargetSelectComponent");
    setWantsKeyboardFocus(true);
    setMouseClickGrabsKeyboardFocus(true);
    // Without an environment no holder is made, and the mouse, lasso and message handlers all
    // return early.
    if (auto* environment = getCurrentDeviceEnvironment())
    {
        holder = std::make_unique<ParameterDisplayComponentHolder>();
        if (auto* controller = environment->getGuiController())
        {
            juce::Array<ParameterDisplayComponent*> cells;
            controller->createParameterDisplays(cells, holder.get());
            for (auto* cell : cells)
                holder->addCell(cell);
            panelImage = controller->getPanelImage();
        }
        for (int i = 0; i < holder->getNumCells(); ++i)
        {
            auto* cell = holder->getCell(i);
            // Cell positions are relative to the picture; shifting them by the offsets puts them
            // at the initial cellOrigin.
            cell->setTopLeftPosition(cell->getPosition().translated(cellOffsetX, cellOffsetY));
            addAndMakeVisible(cell);
        }
        if (panelImage.isValid())
            setSize(panelImage.getWidth() + 2, panelImage.getHeight() + 35);
        else
            setSize(672, 245);
    }
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
    if (auto* context = EditorCommandContext::get())
        if (auto* commands = context->getCommandManager())
        {
            commands->registerAllCommandsForTarget(this);
            // Being the first target sends the edit keys here before any other target.
            commands->setFirstCommandTarget(this);
        }
}

TargetSelectComponent::~TargetSelectComponent()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
    if (auto* context = EditorCommandContext::get())
        if (auto* commands = context->getCommandManager())
            if (commands->getFirstCommandTarget(0) == this)
                commands->setFirstCommandTarget(nullptr);
    // The lasso is a child only during a drag, and removing a component that is not a child does
    // nothing.
    removeChildComponent(&lasso);
    if (holder != nullptr)
        for (int i = 0; i < holder->getNumCells(); ++i)
            removeChildComponent(holder->getCell(i));
}

juce::Point<int> TargetSelectComponent::pictureOrigin() const
{
    if (!panelImage.isValid())
        return {cellOffsetX, cellOffsetY};
    // The picture is centred horizontally; e.g. width 700 and image width 600 give x = 50.
    return {(getWidth() - panelImage.getWidth()) / 2, cellOffsetY};
}

void TargetSelectComponent::paint(juce::Graphics& g)
{
    if (panelImage.isValid())
        g.drawImageAt(panelImage, pictureOrigin().x, pictureOrigin().y);
}

void TargetSelectComponent::resized()
{
    const auto origin = pictureOrigin();
    // cellOrigin is where the cells were last placed, so only the difference is applied; e.g.
    // moving from (1, 20) to (50, 20) shifts every cell 49 px right.
    if (holder == nullptr || origin == cellOrigin)
        return;
    const auto shift = origin - cellOrigin;
    for (int i = 0; i < holder->getNumCells(); ++i)
        if (auto* cell = holder->getCell(i))
            cell->setTopLeftPosition(cell->getPosition() + shift);
    cellOrigin = origin;
}

void TargetSelectComponent::mouseDown(const juce::MouseEvent& event)
{
    // The flag is reset on every press so mouseUp can tell a plain click from a drag.
    panelDragged = false;
    if (holder == nullptr)
        return;
    addChildComponent(lasso);
    // The lasso is added as a child only for this gesture and is removed again in mouseUp.
    lasso.beginLasso(event, this);
}

void TargetSelectComponent::mouseDrag(const juce::MouseEvent& event)
{
    if (holder == nullptr)
        return;
    panelDragged = true;
    // Passing false brings the lasso above the cells without taking keyboard focus.
    lasso.toFront(false);
    // The lasso works out the new selection from the modifier keys (Shift
    // adds, Command or Option toggle) and writes it to the holder's set.
    lasso.dragLasso(event);
    // The selection is published on each drag step, so the list and other views follow the lasso
    // as it moves.
    ParameterDisplayComponent::publishSelection(holder.get());
}

void TargetSelectComponent::mouseUp(const juce::MouseEvent&)
{
    if (holder == nullptr)
        return;
    lasso.endLasso();
    removeChildComponent(&lasso);
    if (!panelDragged)
    {
        // A click on the picture between the cells deselects everything.
        holder->getSelection().deselectAll();
        ParameterDisplayComponent::publishSelection(holder.get());
    }
}

void TargetSelectComponent::findLassoItemsInArea(juce::Array<ParameterDisplayComponent*>& items,
                                                 const juce::Rectangle<int>& area)
{
    // An empty area selects nothing.
    if (holder == nullptr || area.isEmpty())
        return;
    for (int i = 0; i < holder->getNumCells(); ++i)
        if (auto* cell = holder->getCell(i);
            !cell->getBounds().isEmpty() && cell->getBounds().intersects(area))
            items.add(cell);
}

juce::SelectedItemSet<ParameterDisplayComponent*>& TargetSelectComponent::getLassoSelection()
{
    // Only reached while a holder exists (the lasso starts only then).
    return holder->getSelection();
}

void TargetSelectComponent::selectAll()
{
    if (holder == nullptr)
        return;
    auto& selection = holder->getSelection();
    // Clearing first drops hidden cells that were selected before, so only visible cells remain
    // selected.
    selection.deselectAll();
    for (int i = 0; i < holder->getNumCells(); ++i)
        if (auto* cell = holder->getCell(i); cell->isVisible())
            selection.addToSelection(cell);
    ParameterDisplayComponent::publishSelection(holder.get());
}

void TargetSelectComponent::handleMessage(const juce::Message& message)
{
    auto* m = Message4Param::from(message);
    // Non-engine messages are ignored, as are all messages when the panel was built without a
    // holder.
    if (m == nullptr || holder == nullptr)
        return;
    auto* environment = getCurrentDeviceEnvironment();
    auto* controller = environment != nullptr ? environment->getGuiController() : nullptr;

    if (m->id == Message4Param::controlSelectionChanged)
    {
        if (controller != nullptr)
            for (int i = 0; i < controller->getNumControllers(); ++i)
                if (auto* cell = holder->getCell(i))
                {
                    const bool wanted = controller->getSelection().contains(i);
                    // Only cells whose state differs from the controller's set are changed; cells
                    // that already match are left alone.
                    if (wanted != holder->getSelection().isSelected(cell))
                    {
                        if (wanted)
                            holder->getSelection().addToSelection(cell);
                        else
                            holder->getSelection().deselect(cell);
                    }
                }
    }
    else if (m->id != Message4Param::dataChanged)
    {
        // Only controlSelectionChanged and dataChanged reach the repaint loop below.
        return;
    }

    for (int i = 0; i < holder->getNumCells(); ++i)
    {
        auto* cell = holder->getCell(i);
        cell->repaint();
        // Visibility is updated only on dataChanged: a cell is shown exactly when control i exists
        // and is selectable at the moment.
        if (m->id == Message4Param::dataChanged && controller != nullptr)
        {
            auto* control = controller->getController(i);
            cell->setVisible(control != nullptr && controller->isSelectable(*control));
        }
    }
}

// ---- edit commands ----

juce::ApplicationCommandTarget* TargetSelectComponent::nextEditCommandTarget()
{
    // Without an editor command context, commands pass on to the application object.
    if (auto* context = EditorCommandContext::get())
        return context->getApplicationCommandTarget();
    return juce::JUCEApplication::getInstance();
}

void TargetSelectComponent::getEditCommands(juce::Array<juce::CommandID>& commands)
{
    commands.addArray({EditCommands::cut, EditCommands::copy, EditCommands::paste,
                       EditCommands::clear});
}

void TargetSelectComponent::fillEditCommandInfo(juce::CommandID commandID,
                                                juce::ApplicationCommandInfo& result)
{
    // commandModifier gives Cmd-X, Cmd-C and Cmd-V on macOS and Ctrl elsewhere, while Clear has no
    // key.
    const auto command = juce::ModifierKeys::commandModifier;
    switch (commandID)
    {
    case EditCommands::cut:
        EditCommands::setCommandInfo(result, "Menu_Edit_Cut", "Menu_Category_Edit", 'x', command);
        break;
    case EditCommands::copy:
        EditCommands::setCommandInfo(result, "Menu_Edit_Copy", "Menu_Category_Edit", 'c', command);
        break;
    case EditCommands::paste:
        EditCommands::setCommandInfo(result, "Menu_Edit_Paste", "Menu_Category_Edit", 'v', command);
        break;
    case EditCommands::clear:
        EditCommands::setCommandInfo(result, "Menu_Edit_Clear", "Menu_Category_Edit", 0, {});
        break;
    default:
        // For an unknown id, the result is left untouched, including its active state.
        return;
    }
    // Without a context, the active state is left as setCommandInfo set it.
    if (auto* context = EditorCommandContext::get())
        result.setActive(!context->areCommandsBlocked());
}

juce::ApplicationCommandTarget* TargetSelectComponent::getNextCommandTarget()
{
    return nextEditCommandTarget();
}

void TargetSelectComponent::getAllCommands(juce::Array<juce::CommandID>& commands)
{
    getEditCommands(commands);
}

void TargetSelectComponent::getCommandInfo(juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    fillEditCommandInfo(commandID, result);
}

bool TargetSelectComponent::perform(const InvocationInfo& info)
{
    return performEditCommand(info.commandID);
}

bool TargetSelectComponent::performEditCommand(juce::CommandID commandID)
{
    auto* environment = getCurrentDeviceEnvironment();
    // With no editor context or device environment, the command reports false and nothing changes.
    if (EditorContext::get() == nullptr || environment == nullptr)
        return false;
    switch (commandID)
    {
    case EditCommands::cut:
        environment->cutParameters();
        return true;
    case EditCommands::copy:
        environment->copyParameters();
        return true;
    case EditCommands::paste:
        environment->pasteParameters();
        return true;
    case EditCommands::clear:
        environment->clearParameters();
        return true;
    default:
        return false;
    }
}
