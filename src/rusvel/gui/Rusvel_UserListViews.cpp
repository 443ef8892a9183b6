/*
 * Paints and edits the slot table of one unit module, reading and writing the shared UserUnitSet.
 * The view turns each slot record into a cell's text and colour through cellFor, which paintCell
 * draws. The controller passes the selection to the module's selection singleton. It turns moves
 * and copies into UnitSlotAction steps on the host undo manager, one transaction per gesture, with
 * each record's state passed through movedState.
 */
#include "rusvel/gui/Rusvel_UserListViews.h"

#include "rusvel/core/DocumentCommands.h"
#include "rusvel/core/ModuleAccess.h"
#include "rusvel/core/ModuleState.h"
#include "rusvel/core/UndoableActions.h"
#include "rusvel/gui/RusvelGuiSupport.h"
#include "rusvel/gui/Rusvel_ProgramListViews.h"

namespace tessary_editor::rusvel_ui
{
using namespace tessary_editor::rusvel;

namespace
{
using namespace palette;
constexpr juce::uint32 lightGrey = 0xffd3d3d3;

// The developer column shows header bytes 15 down to 12, in that reversed order, as four Latin-1
// characters.
juce::String developerText(const UnitHeader& header)
{
    const uint8_t bytes[] = {header.bytes[15], header.bytes[14], header.bytes[13], header.bytes[12]};
    return program_text::latin1(bytes, 4);
}
} // namespace

int UserListView::getNumRows()
{
    const auto* info = findModule(module);
    return info != nullptr ? info->slotCount : 0;
}

juce::String UserListView::getColumnName(int columnId)
{
    static const char* const names[] = {"SLOT", "NAME", "DEVELOPER", "VERSION", "API", "SYNCED", "Debug"};
    // Ids 1 to 7 index the names array, so id 7 gives "Debug"; any other id gives an empty name.
    return columnId >= 1 && columnId <= 7 ? juce::String(names[columnId - 1]) : juce::String();
}

int UserListView::getColumnWidth(int columnId)
{
    static const int widths[] = {48, 180, 180, 80, 80, 80};
    return columnId >= 1 && columnId <= 6 ? widths[columnId - 1] : 100;
}

void UserListView::paintRowBackground(juce::Graphics& g, int, int width, int height, bool selected)
{
    g.setColour(juce::Colour(rowFill));
    // A selected row is filled; an unselected one gets only a one-pixel line along its bottom
    // edge.
    if (selected)
        g.fillAll();
    else
        g.drawLine(0.0f, float(height), float(width), float(height), 1.0f);
}

ListCell UserListView::cellFor(int row, int columnId, bool selected) const
{
    // Column 1 is the 1-based slot number: row 0 shows "1".
    if (columnId == 1)
        return {juce::String(row + 1), selected ? selectedNumber : grey};
    if (columnId < 2 || columnId > 7 || unitSlots == nullptr)
        return {{}, grey};
    // Out-of-range rows print the module's index error and read the spare record.
    const auto* record = unitSlots->working.slot(module, row);
    if (record == nullptr)
        return {{}, grey};
    const int state = record->slotState;
    const auto& header = record->header;
    const juce::uint32 colour = holdsImageState(state) ? white : grey;
    // Name, developer and versions show only for states 2 to 6 with a non-empty header; slots that
    // are empty or waiting to be cleared show "---", and other states show nothing.
    const bool described = state >= 2 && state <= 6 && !header.isEmpty();
    const bool empty = state == clearPending || state == emptySlot;

    switch (columnId)
    {
    case 2:
        return {empty ? "---" : described ? program_text::latin1(header.bytes.data() + 24, 20) : "", colour};
    case 3:
        return {empty ? "---" : described ? developerText(header) : "", colour};
    case 4:
        return {empty ? "---" : described ? formatUnitVersion(header.version()) : "", colour};
    case 5:
        return {empty ? "---" : described ? formatUnitVersion(header.apiVersion()) : "", colour};
    case 6:
        return {isInSyncState(module, state) ? "Synced" : "Local", colour};
    default:
        break;
    }
    // Column 7 tags the slot index with E, R or L for a slot to clear, one the device holds, or
    // one to load; any other state leaves it blank.
    const auto* info = findModule(module);
    juce::String debug;
    if (state == clearPending)
        debug = "E:" + juce::String(record->slotIndex);
    else if (info != nullptr && state == info->onDeviceState)
        debug = "R:" + juce::String(record->slotIndex);
    else if (state == loadPending)
        debug = "L:" + juce::String(record->slotIndex);
    return {debug, selected ? lightGrey : grey};
}

void UserListView::paintCell(juce::Graphics& g, int row, int columnId, int width, int height, bool selected)
{
    if (columnId < 1 || columnId > 7)
        return;
    drawListCell(g, cellFor(row, columnId, selected), width, height);
}

int UserListController::movedState(int moduleCode, int state)
{
    const auto* info = findModule(moduleCode);
    // States other than empty, loaded and the module's on-device state pass through unchanged.
    if (state == emptySlot)
        return clearPending;
    if (state == loaded)
        return loadedMoved;
    if (info != nullptr && state == info->onDeviceState)
        return info->onDeviceMovedState;
    return state;
}

void UserListController::selectionChanged(const std::vector<int>& rows)
{
    // Only the four module codes have a selection singleton; any other code drops the selection.
    switch (module)
    {
    case oscModule:
        ui::Rusvel_SelectedUserOscStatus::getInstance()->setSelection(rows);
        break;
    case modFXModule:
        ui::Rusvel_SelectedUserModFXStatus::getInstance()->setSelection(rows);
        break;
    case delFXModule:
        ui::Rusvel_SelectedUserDelFXStatus::getInstance()->setSelection(rows);
        break;
    case revFXModule:
        ui::Rusvel_SelectedUserRevFXStatus::getInstance()->setSelection(rows);
        break;
    default:
        break;
    }
}

void UserListController::reorder(const std::vector<int>& newOrder, int)
{
    auto* undo = hostUndoManager();
    const auto* info = findModule(module);
    if (undo == nullptr || info == nullptr || unitSlots == nullptr)
        return;
    // One transaction per reorder, so a single undo restores every slot it moved.
    undo->beginNewTransaction();
    // Reading from a snapshot gives each slot its source's old record even after earlier steps
    // overwrote that source: newOrder {1, 0, 2} writes old slot 1 into slot 0 and old slot 0 into
    // slot 1, and skips slot 2.
    const data::UserUnitSet before(*unitSlots);
    // The loop stops at the shorter of the slot count and newOrder; rows that keep their place
    // make no action.
    for (int i = 0; i < info->slotCount && size_t(i) < newOrder.size(); ++i)
    {
        const int s = newOrder[size_t(i)];
        if (s == i)
            continue;
        data::UserUnitSlotRecord record = *before.working.slot(module, s);
        record.slotState = movedState(module, record.slotState);
        undo->perform(new unit::UnitSlotAction(module, i, record));
    }
}

void UserListController::copy(const std::map<int, int>& targetToSource, int)
{
    auto* undo = hostUndoManager();
    const auto* info = findModule(module);
    if (undo == nullptr || info == nullptr || unitSlots == nullptr)
        return;
    // A unit known only by its header cannot be put into a second slot of
    // the device: there is no image to load there.
    for (const auto& [target, source] : targetToSource)
    {
        const int state = unitSlots->working.slot(module, source)->slotState;
        if (target != source && (state == info->onDeviceState || state == info->onDeviceMovedState))
        {
            data::file::showFileErrorAlert("rusvel_error_copy_unit_without_data");
            return;
        }
    }
    undo->beginNewTransaction();
    const data::UserUnitSet before(*unitSlots);
    for (const auto& [target, source] : targetToSource)
    {
        // Records come from the snapshot, so a slot that is both a target and a later source still
        // gives its old record.
        data::UserUnitSlotRecord record = *before.working.slot(module, source);
        record.slotState = movedState(module, record.slotState);
        undo->perform(new unit::UnitSlotAction(module, target, record));
    }
}
} // namespace tessary_editor::rusvel_ui
