/*
 * Shows the bytes of one scene from the current scene set. The set is reached through the host,
 * its device environment and its data center, and any link may be missing. Each timer tick
 * rebuilds the combo when the scene count changes, using ids 1..n and selecting the first scene,
 * then refreshes the table. getNumRows and paintCell each look up the scene again from the combo's
 * id. The Offset column shows the row index and the Value column shows that element of the scene's
 * data.
 */
#include "app/DebugSceneComponent.h"

#include "app/DebugTableStyle.h"
#include "app/Host.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneData.h"
#include "framework/SceneSet.h"

namespace
{
// Returns null at the first missing link, so callers need only one null check.
SceneSet* currentSceneSet()
{
    auto* host = Host::getInstance();
    auto* environment = host != nullptr ? host->getDeviceEnvironment() : nullptr;
    auto* dataCenter = environment != nullptr ? environment->getDataCenter() : nullptr;
    return dataCenter != nullptr ? dataCenter->getSceneSet() : nullptr;
}
} // namespace

DebugSceneComponent::DebugSceneComponent()
{
    sceneCombo.setEditableText(false);
    sceneCombo.setJustificationType(juce::Justification::centredLeft);
    sceneCombo.setTextWhenNothingSelected({});
    sceneCombo.setTextWhenNoChoicesAvailable("(no choices)");
    sceneCombo.addListener(this);
    addAndMakeVisible(sceneCombo);

    debug_table_style::configureTable(table);
    table.setRowHeight(20);
    debug_table_style::addColumn(table, "Offset", 1, 80);
    debug_table_style::addColumn(table, "Value", 2, 200);
    table.setModel(this);
    addAndMakeVisible(table);
}

DebugSceneComponent::~DebugSceneComponent()
{
    stopTimer();
    table.setModel(nullptr);
    sceneCombo.removeListener(this);
}

int DebugSceneComponent::countScenes()
{
    auto* set = currentSceneSet();
    return set != nullptr ? set->getNumScenes() : 0;
}

const SceneData* DebugSceneComponent::getChosenScene() const
{
    auto* set = currentSceneSet();
    // Combo ids start at 1, so "Scene 3" (id 3) maps to index 2. Id 0, meaning nothing is
    // selected, becomes -1 and is refused.
    const int index = sceneCombo.getSelectedId() - 1;
    if (set == nullptr || index < 0 || index >= set->getNumScenes())
        return nullptr;
    // An item that is not a SceneData yields null, which getNumRows reads as zero rows.
    return dynamic_cast<const SceneData*>(set->getItem(index));
}

void DebugSceneComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(debug_table_style::pageColour));
}

void DebugSceneComponent::resized()
{
    sceneCombo.setBounds(8, 8, 200, 24);
    // The table starts at 41 px, below the combo (8 + 24) plus a margin.
    table.setBounds(0, 41, getWidth(), juce::jmax(0, getHeight() - 41));
}

void DebugSceneComponent::timerCallback()
{
    const int count = countScenes();
    // Items are rebuilt only when the count differs, so the user's choice survives ticks with an
    // unchanged count. A change from 4 to 5 scenes resets the choice to Scene 1.
    if (count != sceneCombo.getNumItems())
    {
        // No notifications are sent during the rebuild; the table is refreshed just below anyway.
        sceneCombo.clear(juce::dontSendNotification);
        for (int n = 1; n <= count; ++n)
            sceneCombo.addItem("Scene " + juce::String(n), n);
        if (count > 0)
            sceneCombo.setSelectedItemIndex(0, juce::dontSendNotification);
    }
    table.updateContent();
    table.repaint();
}

int DebugSceneComponent::getNumRows()
{
    auto* scene = getChosenScene();
    return scene != nullptr ? scene->getSize() : 0;
}

void DebugSceneComponent::paintRowBackground(juce::Graphics& g, int row, int width, int height, bool selected)
{
    debug_table_style::paintRowBackground(g, row, width, height, selected);
}

void DebugSceneComponent::paintCell(juce::Graphics& g, int row, int column, int width, int height, bool)
{
    auto* scene = getChosenScene();
    if (scene == nullptr || row < 0 || row >= scene->getSize())
        return;
    // The data element is converted to int so it is printed as a number.
    const juce::String text = column == 1 ? juce::String(row) : juce::String((int) scene->getData()[row]);
    debug_table_style::paintCellText(g, text, 5, width, height);
}

// A new choice needs no action here; the next timer tick repaints the table with the newly chosen
// scene.
void DebugSceneComponent::comboBoxChanged(juce::ComboBox*) {}
