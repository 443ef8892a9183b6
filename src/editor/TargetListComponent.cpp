/*
 * Shows one list row per control of the current GUI controller, with text taken from the current
 * scene's names and labels. The rows are kept in step with the controller's selected set in both
 * directions. A user's change rewrites the set, keeping only selectable controls, and tells the
 * controller with this list as the source. A controlSelectionChanged message from any other source
 * reads the set back into the rows. The edit commands are delegated to TargetSelectComponent's
 * shared helpers, so they act on the selected controls' parameters.
 */
#include "editor/TargetListComponent.h"

#include "base/CZQBResource.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "editor/TargetSelectComponent.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GuiController.h"
#include "framework/SceneDataAccessor.h"

namespace
{
GuiController* currentController()
{
    // Returns null when there is no current device environment, and every caller then falls back
    // to an empty or zero result.
    auto* environment = getCurrentDeviceEnvironment();
    return environment != nullptr ? environment->getGuiController() : nullptr;
}

// A control the model hides from the panel just now (a mode or a bank of
// the model) cannot be chosen in the list either.
bool rowIsSelectable(GuiController& controller, int row)
{
    // An index with no control counts as not selectable.
    auto* control = controller.getController(row);
    return control != nullptr && controller.isSelectable(*control);
}
} // namespace

TargetListComponent::TargetListComponent()
{
    list = std::make_unique<juce::ListBox>("ControllerList", this);
    list->setRowHeight(20);
    // Scrolling steps match the 20 px row height, so one step moves exactly one row.
    list->getViewport()->setSingleStepSizes(20, 20);
    list->setMultipleSelectionEnabled(true);
    list->setColour(juce::ListBox::backgroundColourId, juce::Colour(0xff2d2d2d));
    addAndMakeVisible(*list);
    // If a selection already exists, it is shown as soon as the list is built.
    updateSelection();
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
}

TargetListComponent::~TargetListComponent()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
    // The list is detached before it is destroyed so this component never holds a dangling child.
    removeChildComponent(list.get());
    list.reset();
}

void TargetListComponent::resized()
{
    list->setBounds(0, 0, getWidth(), getHeight());
}

int TargetListComponent::getNumRows()
{
    auto* controller = currentController();
    // Without a controller the list has no rows.
    return controller != nullptr ? controller->getNumControllers() : 0;
}

juce::String TargetListComponent::getRowText(int row) const
{
    auto* environment = getCurrentDeviceEnvironment();
    auto* controller = currentController();
    // Empty text makes paintListBoxItem draw only the background for that row.
    if (environment == nullptr || controller == nullptr || environment->getSceneDataAccessor() == nullptr)
        return {};
    auto* control = controller->getController(row);
    if (control == nullptr)
        return {};
    const auto* scene = DataCenter::getCurrentSceneData(environment->getDataCenter());
    auto* accessor = environment->getSceneDataAccessor();
    // The name comes from the control's group and the label from its group and element; e.g. name
    // "Knob" and label "A" give "Knob - A".
    auto text = accessor->getControllerName(scene, control->group);
    const auto label = accessor->getElementLabel(scene, control->group, control->element);
    if (label.isNotEmpty())
        text << " - " << label;
    return text;
}

void TargetListComponent::paintListBoxItem(int row, juce::Graphics& g, int width, int height,
                                           bool rowIsSelected)
{
    // The background is filled first, so rows without text are still painted.
    g.fillAll(juce::Colour(0xff2d2d2d));
    const auto text = getRowText(row);
    if (text.isEmpty())
        return;
    auto* controller = currentController();
    const bool selectable = controller != nullptr && rowIsSelectable(*controller, row);
    // A selected row that is not selectable is drawn in the not-selectable colour, not the
    // selected one.
    g.setColour(rowIsSelected && selectable ? juce::Colour(0xffdce442)
                : selectable                ? juce::Colour(0xff646464)
                                            : juce::Colour(0xff3c3c3c));
    g.setFont(getLocalisedFont("Font_TargetList", juce::Font::bold, 16.5f));
    g.drawText(text, 0, 0, width, height - 1, juce::Justification::centred, true);
}

void TargetListComponent::selectedRowsChanged(int)
{
    auto* controller = currentController();
    if (controller == nullptr)
        return;
    auto& chosen = controller->getSelection();
    // The set is rebuilt from scratch: indices beyond the controller's count and rows that are not
    // selectable never enter it.
    chosen.clear();
    const auto rows = list->getSelectedRows();
    for (int i = 0; i < controller->getNumControllers(); ++i)
        if (rows.contains(i) && rowIsSelectable(*controller, i))
            chosen.insert(i);
    // Passing this lets handleMessage skip its own selection message.
    controller->selectionChanged(this);
}

void TargetListComponent::updateSelection()
{
    auto* controller = currentController();
    if (controller == nullptr)
        return;
    juce::SparseSet<int> rows;
    // Each selected control index becomes a one-row range [i, i + 1).
    for (int i = 0; i < controller->getNumControllers(); ++i)
        if (controller->getSelection().contains(i))
            rows.addRange({i, i + 1});
    // The row count is refreshed before selecting, because the list box drops selected rows at or
    // beyond its current row count.
    list->updateContent();
    // The notification runs selectedRowsChanged, which writes the rows back into the controller's
    // set, filtered to selectable controls.
    list->setSelectedRows(rows, juce::sendNotification);
    if (!rows.isEmpty())
        list->scrollToEnsureRowIsOnscreen(rows[0]);
}

void TargetListComponent::handleMessage(const juce::Message& message)
{
    auto* m = Message4Param::from(message);
    if (m == nullptr)
        return;
    if (m->id == Message4Param::deselectAllControls)
    {
        // When rows were selected, this reports through selectedRowsChanged, which also empties
        // the controller's set.
        list->deselectAllRows();
    }
    else if (m->id == Message4Param::controlSelectionChanged)
    {
        // Messages this list caused are skipped so its own change is not read back in again.
        if (m->p != this)
            updateSelection();
    }
    else if (m->id == Message4Param::deviceEnvironmentChanged)
    {
        // A new environment can change the number of rows, so the content is re-counted before
        // repainting.
        list->updateContent();
        list->repaint();
    }
    else if (m->id == Message4Param::dataChanged)
    {
        // Row texts follow the scene (names and labels).
        list->repaint();
    }
}

juce::ApplicationCommandTarget* TargetListComponent::getNextCommandTarget()
{
    return TargetSelectComponent::nextEditCommandTarget();
}

void TargetListComponent::getAllCommands(juce::Array<juce::CommandID>& commands)
{
    TargetSelectComponent::getEditCommands(commands);
}

void TargetListComponent::getCommandInfo(juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    TargetSelectComponent::fillEditCommandInfo(commandID, result);
}

bool TargetListComponent::perform(const InvocationInfo& info)
{
    // This acts on the selected controls' parameters, the same action the panel picture performs.
    return TargetSelectComponent::performEditCommand(info.commandID);
}
