/*
 * Draws one control's cell using the lines its display operator returns. Keeps the cells' shared
 * selection and the GUI controller's selection in step. Edits the control through the editor's
 * undo manager: a wheel step moves the control's wheel parameter by one within its range. Steps
 * made within a short window join one undo transaction, and a file-level record of the last step
 * decides whether a step may join. Dropping one cell on another of the same edit type swaps their
 * controller blocks, or copies the source's block when Alt is held.
 */
#include "editor/ParameterDisplayComponent.h"

#include "base/CZQBResource.h"
#include "editor/ParameterDisplayComponentHolder.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/EditorContext.h"
#include "framework/GuiController.h"
#include "framework/ParameterDisplayOperator.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SetBlockDataAction.h"
#include "framework/SetParameterAction.h"

namespace
{
// Wheel transactions carry this name, and mayJoinLastStep compares it with the current
// transaction's name to tell them apart from other edits.
constexpr const char* wheelActionName = "SetParameterByParamDisplay";

// The transaction the last wheel step went into. A step only joins it while
// nothing else has touched the undo manager since: no other transaction, no
// further action in it, no undo.
struct LastWheelStep
{
    // cell is the cell whose step went last, and undoManager is the manager it used. actionsAfter
    // is the number of actions in the transaction just after that step.
    const ParameterDisplayComponent* cell = nullptr;
    juce::UndoManager* undoManager = nullptr;
    int actionsAfter = 0;
};

LastWheelStep& lastWheelStep()
{
    static LastWheelStep step;
    return step;
}

// Example: a step leaves one action in its transaction, so actionsAfter is 1. If any other action
// is then performed, the count becomes 2 and the next step opens a new transaction. An undo makes
// canRedo true, which also refuses the join.
bool mayJoinLastStep(const ParameterDisplayComponent* cell, juce::UndoManager& undo)
{
    const auto& last = lastWheelStep();
    return last.cell == cell && last.undoManager == &undo && !undo.canRedo() &&
           undo.getNumActionsInCurrentTransaction() == last.actionsAfter &&
           undo.getCurrentTransactionName() == wheelActionName;
}

} // namespace

ParameterDisplayComponent::ParameterDisplayComponent(int x, int y, ParameterDisplayComponentHolder* owner,
                                                     ParameterDisplayOperator* textOperator, int controlIndex)
    : holder(owner), displayOperator(textOperator), index(controlIndex)
{
    setName("ParameterDisplayComponent " + juce::String(index));
    setWantsKeyboardFocus(true);
    setMouseClickGrabsKeyboardFocus(true);
    setSize(cellWidth, cellHeight);
    setTopLeftPosition(x, y);
    // The timer runs for the whole life of the cell; it only counts the wheel join window down.
    startTimer(timerIntervalMs);
}

ParameterDisplayComponent::~ParameterDisplayComponent()
{
    stopTimer();
    // Clearing the record stops a later cell created at the same address from joining a
    // transaction that a deleted cell opened.
    if (lastWheelStep().cell == this)
        lastWheelStep() = {};
}

void ParameterDisplayComponent::timerCallback()
{
    // Each tick takes one timer interval off, stopping at 0. The window therefore closes about
    // wheelJoinMs divided by timerIntervalMs ticks after the last step.
    wheelJoinWindowMs = juce::jmax(0, wheelJoinWindowMs - timerIntervalMs);
}

// Returns null for a null cell or when there is no environment or GUI controller. Otherwise
// returns the controller at the cell's index.
ParameterInformation* ParameterDisplayComponent::getInformationOf(const ParameterDisplayComponent* cell)
{
    auto* environment = getCurrentDeviceEnvironment();
    if (cell == nullptr || environment == nullptr || environment->getGuiController() == nullptr)
        return nullptr;
    return environment->getGuiController()->getController(cell->index);
}

juce::StringArray ParameterDisplayComponent::getDisplayStrings() const
{
    juce::StringArray lines;
    auto* environment = getCurrentDeviceEnvironment();
    // Without an environment or an operator, the list stays empty and the cell shows only its
    // background.
    if (environment != nullptr && displayOperator != nullptr)
        displayOperator->getDisplayStrings(lines, environment->getDisplayType(), getInformationOf(this),
                                           environment);
    return lines;
}

void ParameterDisplayComponent::paint(juce::Graphics& g)
{
    // Without an editor context or a current device, nothing is painted, not even the background.
    if (EditorContext::get() == nullptr || getCurrentDeviceEnvironment() == nullptr)
        return;

    const auto lines = getDisplayStrings();
    const bool selected = holder != nullptr && holder->getSelection().isSelected(this);
    g.setColour(selected ? juce::Colour(0xffdce442) : juce::Colour(0xff8e8e8e));
    g.fillRoundedRectangle(0.0f, 0.0f, (float) getWidth(), (float) getHeight(), 2.0f);

    g.setColour(juce::Colour(0xff000000));
    layOutLines(lines, getLocalBounds()).draw(g);
}

juce::GlyphArrangement ParameterDisplayComponent::layOutLines(const juce::StringArray& lines,
                                                              juce::Rectangle<int> bounds)
{
    juce::GlyphArrangement glyphs;
    const auto font = getLocalisedFont("Font_TargetSelectItem", juce::Font::plain, 14.0f);
    // One line is centred in the whole cell. Two or more lines split the cell into halves, and
    // lines after the second are not drawn. Example: a height of 41 gives halves of 20, so the
    // bottom row of pixels stays unused.
    if (lines.size() == 1)
    {
        layOutLine(glyphs, font, lines[0], bounds);
    }
    else if (lines.size() >= 2)
    {
        const int half = bounds.getHeight() / 2;
        layOutLine(glyphs, font, lines[0], bounds.withHeight(half));
        layOutLine(glyphs, font, lines[1], bounds.withTrimmedTop(half).withHeight(half));
    }
    return glyphs;
}

void ParameterDisplayComponent::layOutLine(juce::GlyphArrangement& glyphs, juce::Font font,
                                           const juce::String& text, juce::Rectangle<int> area)
{
    // A word wider than the narrow cell ("Immediate") gets a smaller and
    // then narrower font, so it stays whole and readable.
    const float room = (float) area.getWidth() - 2.0f;
    // Example: an area 50 wide leaves a room of 48. A text 96 wide at height 14 shrinks to height
    // 7, unless minimumFontHeight is larger. addFittedText may then squeeze the text down to 0.7
    // of its width.
    const float width = font.getStringWidthFloat(text);
    if (width > room)
        font.setHeight(juce::jmax(minimumFontHeight, font.getHeight() * room / width));
    // Empty text or an empty area adds no glyphs.
    if (text.isEmpty() || area.isEmpty())
        return;
    glyphs.addFittedText(font, text, (float) area.getX(), (float) area.getY(), (float) area.getWidth(),
                         (float) area.getHeight(), juce::Justification::centred, 1, 0.7f);
}

void ParameterDisplayComponent::mouseUp(const juce::MouseEvent& event)
{
    // A release after a drag belongs to the drag that mouseDrag started, so it leaves the
    // selection alone.
    if (holder == nullptr || event.mouseWasDraggedSinceMouseDown())
        return;
    auto& selection = holder->getSelection();
    // Shift adds to the selection and Command toggles, as in the control list.
    if (event.mods.isCommandDown())
    {
        if (selection.isSelected(this))
            selection.deselect(this);
        else
            selection.addToSelection(this);
    }
    else if (event.mods.isShiftDown())
    {
        selection.addToSelection(this);
    }
    else
    {
        selection.selectOnly(this);
    }
    publishSelection(holder);
}

void ParameterDisplayComponent::mouseDrag(const juce::MouseEvent&)
{
    // mouseDrag fires on every move; isDragAndDropActive makes only the first call select the cell
    // and start the drag.
    if (holder == nullptr || isDragAndDropActive())
        return;
    holder->getSelection().selectOnly(this);
    publishSelection(holder);
    // This description marks cell drags; itemDropped acts only on drops that carry it.
    startDragging(dragDescription, this, juce::ScaledImage(), true);
}

void ParameterDisplayComponent::publishSelection(ParameterDisplayComponentHolder* cells)
{
    auto* environment = getCurrentDeviceEnvironment();
    if (cells == nullptr || EditorContext::get() == nullptr || environment == nullptr ||
        environment->getGuiController() == nullptr)
        return;
    auto* controller = environment->getGuiController();
    auto& chosen = controller->getSelection();
    // The controller's selection is replaced with the selected cells' indexes, not merged with
    // them.
    chosen.clear();
    for (auto* cell : cells->getSelection())
        chosen.insert(cell->getIndex());
    // The holder is no component; the panel that shows the cells stands for it.
    juce::Component* sender = nullptr;
    // With no cells, the sender stays null.
    if (auto* first = cells->getCell(0))
        sender = first->getParentComponent();
    controller->selectionChanged(sender);
    // Every cell repaints, since any cell's highlight may have changed.
    for (int i = 0; i < cells->getNumCells(); ++i)
        cells->getCell(i)->repaint();
}

void ParameterDisplayComponent::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    stepValue(wheel.deltaY);
}

void ParameterDisplayComponent::stepValue(float deltaY)
{
    auto* environment = getCurrentDeviceEnvironment();
    auto* undo = getEditorUndoManager();
    // A wheel event with no vertical movement does nothing.
    if (deltaY == 0.0f || environment == nullptr || undo == nullptr)
        return;
    auto* dataCenter = environment->getDataCenter();
    auto* scene = DataCenter::getCurrentSceneData(dataCenter);
    auto* accessor = environment->getSceneDataAccessor();
    auto* control = getInformationOf(this);
    if (scene == nullptr || accessor == nullptr || control == nullptr)
        return;

    int parameter = 0;
    // Only controls for which the accessor names a wheel parameter for this display type react,
    // and only while that parameter is enabled.
    if (!accessor->getWheelParameter(parameter, scene, control->group, control->element,
                                     environment->getDisplayType()))
        return;
    if (!accessor->isEnabled(scene, control->group, control->element, parameter))
        return;

    const int current = accessor->getValue(scene, control->group, control->element, parameter);
    const int minimum = accessor->getMin(scene, control->group, control->element, parameter);
    const int maximum = accessor->getMax(scene, control->group, control->element, parameter);
    int next = current;
    // Any negative delta steps down by one and any positive delta steps up by one, whatever its
    // size, clamped to the range. Example: a value of 10 in the range 0 to 127 steps down to 9. A
    // value of 0 stays at 0, and the method returns without making an undo entry.
    if (deltaY < 0.0f)
        next = current <= minimum ? minimum : current - 1;
    else
        next = current >= maximum ? maximum : current + 1;
    if (next == current)
        return;

    auto* action = new SetParameterAction(getCurrentDeviceEnvironment(), dataCenter->getCurrentScene(),
                                          control->group, control->element, parameter, next);
    // A step joins the open window's transaction only when that transaction
    // is still this cell's own; a step never folds into another edit.
    if (wheelJoinWindowMs == 0 || !mayJoinLastStep(this, *undo))
        undo->beginNewTransaction();
    // Each step restarts the window, so continuous wheel turns keep joining the same transaction.
    wheelJoinWindowMs = wheelJoinMs;
    undo->perform(action, wheelActionName);
    // The record is written after perform, so actionsAfter includes this step's own action.
    lastWheelStep() = {this, undo, undo->getNumActionsInCurrentTransaction()};
}

bool ParameterDisplayComponent::isInterestedInDragSource(const SourceDetails& details)
{
    const auto description = details.description.toString();
    // List drags are accepted while hovering, but itemDropped ignores them; only drops of cells
    // change anything.
    return description == dragDescription || description == listDragDescription;
}

void ParameterDisplayComponent::itemDropped(const SourceDetails& details)
{
    if (details.description.toString() != dragDescription)
        return;
    auto* source = dynamic_cast<ParameterDisplayComponent*>(details.sourceComponent.get());
    auto* from = getInformationOf(source);
    auto* to = getInformationOf(this);
    // from is null when the source is not a cell. A different edit type, or the same group and
    // element, leaves both controls unchanged.
    if (from == nullptr || to == nullptr || from->editType != to->editType ||
        (from->group == to->group && from->element == to->element))
        return;

    // Alt is read at the moment of the drop, not when the drag started.
    if (juce::ModifierKeys::getCurrentModifiers().isAltDown())
        source->copyControllerTo(*this);
    else
        source->swapControllerWith(*this);

    // After the change, the target becomes the only selected cell.
    if (holder != nullptr)
    {
        holder->getSelection().selectOnly(this);
        publishSelection(holder);
    }
}

void ParameterDisplayComponent::copyControllerTo(ParameterDisplayComponent& target)
{
    auto* environment = getCurrentDeviceEnvironment();
    auto* undo = getEditorUndoManager();
    auto* from = getInformationOf(this);
    auto* to = getInformationOf(&target);
    if (environment == nullptr || undo == nullptr || from == nullptr || to == nullptr)
        return;
    auto* scene = DataCenter::getCurrentSceneData(environment->getDataCenter());
    auto* accessor = environment->getSceneDataAccessor();
    if (scene == nullptr || accessor == nullptr)
        return;
    // The source block is read first, then written onto the target in a transaction of its own, so
    // one undo reverts the copy.
    const auto block = accessor->getBlock(scene, from);
    undo->beginNewTransaction("DragCopyController");
    undo->perform(
        new SetBlockDataAction(environment, environment->getDataCenter()->getCurrentScene(), block, *to),
        "DragCopyController");
}

void ParameterDisplayComponent::swapControllerWith(ParameterDisplayComponent& target)
{
    auto* environment = getCurrentDeviceEnvironment();
    auto* undo = getEditorUndoManager();
    auto* from = getInformationOf(this);
    auto* to = getInformationOf(&target);
    if (environment == nullptr || undo == nullptr || from == nullptr || to == nullptr)
        return;
    auto* scene = DataCenter::getCurrentSceneData(environment->getDataCenter());
    auto* accessor = environment->getSceneDataAccessor();
    if (scene == nullptr || accessor == nullptr)
        return;
    const int sceneIndex = environment->getDataCenter()->getCurrentScene();
    // Both blocks are read before either write, so the second action gets the target's original
    // data. Both actions share one transaction, so one undo restores both controls.
    const auto sourceBlock = accessor->getBlock(scene, from);
    const auto targetBlock = accessor->getBlock(scene, to);
    undo->beginNewTransaction();
    undo->perform(new SetBlockDataAction(environment, sceneIndex, sourceBlock, *to), "DragSwapController1");
    undo->perform(new SetBlockDataAction(environment, sceneIndex, targetBlock, *from), "DragSwapController2");
}
