/*
 * Shows the current GUI controller's controls as a multi-select list box and keeps its selection
 * in step with the controller's selection set. The row count and row text are asked of the current
 * device environment on every call, so they follow environment changes. A user selection is
 * written into the controller's set and announced through selectionChanged. Selection,
 * deselect-all and environment-change messages re-read that set through updateSelection. The
 * updating flag stops those re-reads from being written back as user changes.
 */
#include "framework/TargetListComponent.h"

#include "app/Message4Param.h"
#include "app/MessageEngine.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GuiController.h"
#include "framework/SceneDataAccessor.h"

namespace
{
// Null when there is no current environment or it has no GUI controller; callers treat that as an
// empty list.
GuiController* currentController()
{
    auto* environment = getCurrentDeviceEnvironment();
    return environment != nullptr ? environment->getGuiController() : nullptr;
}
} // namespace

TargetListComponent::TargetListComponent()
{
    list = std::make_unique<juce::ListBox>("ControllerList", this);
    list->setRowHeight(20);
    list->setMultipleSelectionEnabled(true);
    list->setColour(juce::ListBox::backgroundColourId, juce::Colour(0xff2d2d2d));
    addAndMakeVisible(*list);
    // Takes over whatever selection the controller already has when the list is built.
    updateSelection();
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
}

TargetListComponent::~TargetListComponent()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
}

void TargetListComponent::resized()
{
    list->setBounds(getLocalBounds());
}

int TargetListComponent::getNumRows()
{
    auto* controller = currentController();
    return controller != nullptr ? controller->getNumControllers() : 0;
}

juce::String TargetListComponent::getRowText(int row) const
{
    auto* environment = getCurrentDeviceEnvironment();
    auto* controller = currentController();
    // Any missing piece gives an empty row text instead of a partial one.
    if (environment == nullptr || controller == nullptr || environment->getSceneDataAccessor() == nullptr)
        return {};
    auto* control = controller->getController(row);
    if (control == nullptr)
        return {};
    const auto* scene = DataCenter::getCurrentSceneData(environment->getDataCenter());
    auto* accessor = environment->getSceneDataAccessor();
    // Example: controller name "Filter" and element label "Cutoff" give "Filter - Cutoff"; an
    // empty label leaves just "Filter".
    auto text = accessor->getControllerName(scene, control->group);
    const auto label = accessor->getElementLabel(scene, control->group, control->element);
    if (label.isNotEmpty())
        text << " - " << label;
    return text;
}

void TargetListComponent::paintListBoxItem(int row, juce::Graphics& g, int width, int height,
                                           bool rowIsSelected)
{
    if (rowIsSelected)
        g.fillAll(juce::Colour(0xffacb334));
    g.setColour(juce::Colours::white);
    g.drawText(getRowText(row), 6, 0, width - 8, height, juce::Justification::centredLeft, true);
}

void TargetListComponent::selectedRowsChanged(int)
{
    auto* controller = currentController();
    // Ignores changes made while updateSelection is refreshing the list, so programmatic row
    // changes are not copied back into the controller's set.
    if (updating || controller == nullptr)
        return;
    auto& chosen = controller->getSelection();
    chosen.clear();
    const auto rows = list->getSelectedRows();
    for (int i = 0; i < rows.size(); ++i)
        chosen.insert(rows[i]);
    controller->selectionChanged(this);
}

void TargetListComponent::updateSelection()
{
    juce::SparseSet<int> rows;
    // Each selected index becomes a one-row range; for example, index 3 adds the range [3, 4).
    if (auto* controller = currentController())
        for (int index : controller->getSelection())
            rows.addRange({index, index + 1});
    // Keeps updating true until the function returns, covering both the content refresh and the
    // setting of rows.
    const juce::ScopedValueSetter<bool> quiet(updating, true);
    list->updateContent();
    list->setSelectedRows(rows, juce::dontSendNotification);
}

void TargetListComponent::handleMessage(const juce::Message& message)
{
    auto* m = Message4Param::from(message);
    if (m == nullptr)
        return;
    // Skips controlSelectionChanged messages whose p is this list, which selectedRowsChanged
    // passes as the source. Data changes only repaint, so the rows' text is read again and the
    // selection is left as it is.
    if (m->id == Message4Param::controlSelectionChanged && m->p != this)
        updateSelection();
    else if (m->id == Message4Param::deselectAllControls || m->id == Message4Param::deviceEnvironmentChanged)
        updateSelection();
    else if (m->id == Message4Param::dataChanged)
        list->repaint();
}
