/*
 * Shows the devices in ConnectedDeviceIdList as a table, one row per device, with index, model
 * name, MIDI in and out names and family ID. The row count and each cell's device are read under
 * the list's lock, because the scan thread changes the list. timerCallback reloads and repaints
 * the table whenever the timer fires.
 */
#include "app/DebugConnectedComponent.h"

#include "app/DebugTableStyle.h"
#include "framework/SupportedModels.h"
#include "midi/ConnectedDeviceIdList.h"

#include <mutex>

DebugConnectedComponent::DebugConnectedComponent()
{
    debug_table_style::configureTable(table);
    // The column IDs 1 to 5 are the cases in getCellText.
    debug_table_style::addColumn(table, "Index", 1, 40);
    debug_table_style::addColumn(table, "Model", 2, 90);
    debug_table_style::addColumn(table, "MIDI IN", 3, 170);
    debug_table_style::addColumn(table, "MIDI OUT", 4, 170);
    debug_table_style::addColumn(table, "Family ID", 5, 60);
    table.setModel(this);
    addAndMakeVisible(table);
}

DebugConnectedComponent::~DebugConnectedComponent()
{
    stopTimer();
    // Detaching the model leaves the table member, which is destroyed after this body, with no
    // pointer back to this object.
    table.setModel(nullptr);
}

juce::String DebugConnectedComponent::getCellText(int row, int column)
{
    auto* list = ConnectedDeviceIdList::getInstance();
    if (list == nullptr)
        return {};
    // The device is copied, so the lock is released before any text is built.
    DeviceId id;
    {
        // The scan thread writes the list; take one copy under its lock.
        std::scoped_lock guard(list->getLock());
        // The list can shrink between getNumRows and painting, so a row past the end gives empty
        // text.
        if (row < 0 || row >= list->getCount())
            return {};
        id = list->getDeviceId(row);
    }
    switch (column)
    {
    case 1:
        return juce::String(row);
    case 2:
        return SupportedModels::getDisplayName(id.modelIndex);
    case 3:
        return id.inputName;
    case 4:
        return id.outputName;
    case 5:
        return juce::String(id.memberId);
    default:
        return {};
    }
}

void DebugConnectedComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(debug_table_style::pageColour));
}

void DebugConnectedComponent::resized()
{
    table.setBounds(getLocalBounds());
}

void DebugConnectedComponent::timerCallback()
{
    table.updateContent();
    table.repaint();
}

int DebugConnectedComponent::getNumRows()
{
    auto* list = ConnectedDeviceIdList::getInstance();
    if (list == nullptr)
        return 0;
    std::scoped_lock guard(list->getLock());
    return list->getCount();
}

void DebugConnectedComponent::paintRowBackground(juce::Graphics& g, int row, int width, int height,
                                                 bool selected)
{
    debug_table_style::paintRowBackground(g, row, width, height, selected);
}

void DebugConnectedComponent::paintCell(juce::Graphics& g, int row, int column, int width, int height, bool)
{
    // The cell text is inset by 5 pixels.
    debug_table_style::paintCellText(g, getCellText(row, column), 5, width, height);
}
