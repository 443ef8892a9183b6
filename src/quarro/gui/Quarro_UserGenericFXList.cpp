/*
 * Shows the user generic FX slots as a six-column table and turns drags and file drops into
 * undoable record changes. The view reads the container's record array and paints each cell from a
 * record's header and sync state. The controller passes selections to the selection status and
 * turns reorders and copies into SetUserGenericFXDataAction steps, with each gesture as one undo
 * transaction. The pane owns the view, the controller and the list, and loads a dropped .qvrounit
 * file into a slot after reading and checking it.
 */
#include "quarro/gui/Quarro_UserGenericFXList.h"

#include "quarro/core/ApplicationHost.h"
#include "quarro/core/FileProxy.h"
#include "quarro/core/QuarroContainer.h"
#include "quarro/core/QuarroMessageKeys.h"
#include "quarro/core/QuarroUndoActions.h"
#include "quarro/core/QuarroUnitReader.h"
#include "quarro/gui/QuarroFileReading.h"
#include "quarro/gui/QuarroSelectionStatus.h"
#include "quarro/gui/QuarroTexts.h"

#include <array>
#include <cstdio>

using namespace tessary_editor::quarro;
using UserRecord = data::Quarro_UserGenericFXData;

namespace
{
// As large as a unit file can sensibly be: the unit image and its ELF wrapping.
constexpr int64_t maxUnitFileSize = 1 << 20;

// Index 0 is never shown because column ids start at 1; both arrays are indexed by column id.
const std::array<const char*, 7> userColumnNames{"", "SLOT", "NAME", "DEVELOPER", "VERSION", "API", "SYNCED"};
const std::array<int, 7> userColumnWidths{0, 50, 180, 180, 80, 80, 80};

const UserRecord& recordOf(const UserRecord* records, int row)
{
    // A row outside the slots is logged, and the spare record is used so callers always get a
    // valid reference.
    if (row < 0 || row >= userSlotCount)
    {
        std::printf("User genericfx slot index error: %d\n", row);
        return records[spareUserRecord];
    }
    return records[row];
}

// The state a slot's record takes when it moves to another slot.
int32_t movedState(int32_t state)
{
    // A move is marked pending by the state it leaves: an empty slot becomes clearPending, a
    // device unit movePending, a loaded unit loadedMovePending; any other state is kept.
    switch (state)
    {
    case UserRecord::empty:
        return UserRecord::clearPending;
    case UserRecord::onDevice:
        return UserRecord::movePending;
    case UserRecord::loaded:
        return UserRecord::loadedMovePending;
    default:
        return state;
    }
}
} // namespace

namespace tessary_editor::quarro::quarro_ui
{
juce::String Quarro_UserGenericFXListView::getColumnName(int columnId)
{
    // Ids outside 1-6 get an empty name and zero width.
    return columnId >= 1 && columnId <= 6 ? juce::translate(userColumnNames[size_t(columnId)]) : juce::String();
}

int Quarro_UserGenericFXListView::getColumnWidth(int columnId)
{
    return columnId >= 1 && columnId <= 6 ? userColumnWidths[size_t(columnId)] : 0;
}

void Quarro_UserGenericFXListView::paintRowBackground(juce::Graphics& g, int, int width, int height, bool selected)
{
    g.setColour(juce::Colour(0xFF404040));
    // A selected row is filled; any other row gets only a 1-pixel line along its bottom edge.
    if (selected)
        g.fillAll();
    else
        g.drawLine(0.0f, float(height), float(width), float(height), 1.0f);
}

juce::String Quarro_UserGenericFXListView::versionText(uint32_t word)
{
    // Each field takes 7 bits and is capped at 99. Example: word 0x00010203 gives 1, 2 and 3,
    // shown as "1.02-3", while a field of 0x7F (127) shows as 99.
    const auto major = juce::jmin(99u, (word >> 16) & 0x7F);
    const auto minor = juce::jmin(99u, (word >> 8) & 0x7F);
    const auto patch = juce::jmin(99u, word & 0x7F);
    return juce::String(major) + "." + juce::String(minor).paddedLeft('0', 2) + "-" + juce::String(patch);
}

juce::String Quarro_UserGenericFXListView::cellText(const UserRecord& record, int columnId)
{
    const int state = record.syncState;
    if (columnId == 6)
        return state == 1 || state == 2 || state == 5 ? "Synced" : "Local";
    // Empty slots and those waiting to be cleared show "---" in every other column.
    if (state == UserRecord::clearPending || state == UserRecord::empty)
        return "---";
    const auto* header = record.header.data();
    // States past loadedMovePending, and headers whose target word is 0, show blank cells.
    if (state > UserRecord::loadedMovePending || get32(header + header::target) == 0)
        return {};
    switch (columnId)
    {
    case 2:
        return texts::unitName(header);
    case 3:
    {
        // The four developer id bytes are read in reverse order before being turned into text.
        const uint8_t id[4] = {header[header::developerId + 3], header[header::developerId + 2],
                               header[header::developerId + 1], header[header::developerId]};
        return texts::fieldText(id, 4);
    }
    case 4:
        return versionText(get32(header + header::version));
    case 5:
        return versionText(get32(header + header::api));
    default:
        return {};
    }
}

ui::Quarro_ListCell Quarro_UserGenericFXListView::cellFor(int row, int columnId, bool selected) const
{
    const auto& record = recordOf(records, row);
    // The slot column shows the 1-based slot number, highlighted when its row is selected.
    if (columnId == 1)
        return {juce::String(row + 1), juce::Colour(selected ? 0xFFDCE422 : 0xFF646464)};
    const int state = record.syncState;
    // The developer of a unit moved on the device is not shown as loaded.
    const bool white = columnId == 3 ? (state == UserRecord::loadPending || state == UserRecord::loaded)
                                     : (state >= UserRecord::loadPending && state <= UserRecord::loadedMovePending);
    return {cellText(record, columnId), juce::Colour(white ? 0xFFFFFFFF : 0xFF808080)};
}

void Quarro_UserGenericFXListView::paintCell(juce::Graphics& g, int row, int columnId, int width, int height,
                                             bool selected)
{
    const auto cell = cellFor(row, columnId, selected);
    g.setColour(cell.colour);
    g.drawText(cell.text, 12, 0, width - 12, height, juce::Justification::centredLeft, false);
}

juce::Component* Quarro_UserGenericFXListView::refreshComponentForCell(int, int, bool, juce::Component* existing)
{
    // Cells are painted, not made of components, so any component offered for reuse is deleted and
    // none is returned.
    delete existing;
    return nullptr;
}

void Quarro_UserGenericFXListController::setSelectedRows(const std::vector<int>& rows)
{
    // The ints are widened to int32_t for the shared selection status.
    ui::Quarro_SelectedUserGenericFXStatus::getInstance()->setSelection(std::vector<int32_t>(rows.begin(), rows.end()));
}

namespace
{
std::vector<UserRecord> snapshotOf(const UserRecord* records)
{
    // Takes a copy of all userRecordCount records, so moves read records as they were before the
    // gesture's first action.
    return std::vector<UserRecord>(records, records + userRecordCount);
}

void moveFromSnapshot(std::vector<UserRecord>& snapshot, int target, int source)
{
    if (source < 0 || source >= userSlotCount)
    {
        std::printf("User genericfx slot index error: %d\n", source);
        // A bad source index is logged and replaced by the spare record's index.
        source = spareUserRecord;
    }
    auto& record = snapshot[size_t(source)];
    // The pending state is set on the snapshot copy, which then goes into the undo action for the
    // target slot.
    record.syncState = movedState(record.syncState);
    getHostUndoManager().perform(new unit::SetUserGenericFXDataAction(target, record));
}
} // namespace

void Quarro_UserGenericFXListController::reorderRows(const std::vector<int>& order, int)
{
    // All moves of one drag form a single undo transaction.
    getHostUndoManager().beginNewTransaction({});
    auto snapshot = snapshotOf(records);
    // order[k] is the slot whose record ends up in slot k. Example: {1, 0, 2} puts record 1 in
    // slot 0 and record 0 in slot 1, and leaves slot 2 alone. Entries past userSlotCount or past
    // the end of order are ignored.
    for (int k = 0; k < userSlotCount && k < int(order.size()); ++k)
        if (order[size_t(k)] != k)
            moveFromSnapshot(snapshot, k, order[size_t(k)]);
}

void Quarro_UserGenericFXListController::copyRows(const std::map<int, int>& targets, int)
{
    // Each target slot receives its source's snapshot record, all as one undo step.
    getHostUndoManager().beginNewTransaction({});
    auto snapshot = snapshotOf(records);
    for (const auto& [target, source] : targets)
        moveFromSnapshot(snapshot, target, source);
}
} // namespace tessary_editor::quarro::quarro_ui

Quarro_UserListComponent::Quarro_UserListComponent(ui::Quarro_UserListViewInterface& viewIn,
                                                   ui::Quarro_UserListControllerInterface& controllerIn)
    : Quarro_TableListComponent(viewIn, controllerIn, "UserListDragItem", "userList"), userView(viewIn)
{
    userView.addListener(this);
    setSize(800, 515);
}

Quarro_UserListComponent::~Quarro_UserListComponent()
{
    userView.removeListener(this);
}

void Quarro_UserListComponent::selectedRowsChanged(int)
{
    // The controller first stores the new selection, then is told that it changed.
    controller->setSelectedRows(getSelectedRowList());
    controller->selectionChanged();
}

void Quarro_UserListComponent::dataChanged()
{
    table->updateContent();
    table->repaint();
    // After the table reloads, the selection is sent again and the window title refreshed.
    controller->selectionResent();
    updateWindowTitle();
}

// View and controller are both built over the container's user record array, so both see the same
// records.
Quarro_UserGenericFXPaneComponent::Quarro_UserGenericFXPaneComponent()
    : view(data::Container::getInstance()->userRecords.data()),
      controller(data::Container::getInstance()->userRecords.data())
{
    list = std::make_unique<Quarro_UserListComponent>(view, controller);
    list->setName("User GenericFX List");
    list->setLookAndFeel(&lookAndFeel);
    addAndMakeVisible(*list);
    setSize(880, 515);
}

Quarro_UserGenericFXPaneComponent::~Quarro_UserGenericFXPaneComponent()
{
    // The look and feel is detached before the list is destroyed.
    list->setLookAndFeel(nullptr);
    list.reset();
}

void Quarro_UserGenericFXPaneComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xFF111111));
}

void Quarro_UserGenericFXPaneComponent::resized()
{
    // resized gives the list a fixed 851-pixel width, while parentSizeChanged gives it the pane's
    // full bounds.
    list->setBounds(0, 0, 851, getHeight());
}

void Quarro_UserGenericFXPaneComponent::parentSizeChanged()
{
    list->setBounds(getLocalBounds());
}

bool Quarro_UserGenericFXPaneComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    // No file drag is accepted while a modal dialog is open; otherwise any file ending in
    // .qvrounit, in any letter case, qualifies.
    if (ui::Quarro_ModalDialogState::getInstance()->isModalDialogShown())
        return false;
    for (const auto& file : files)
        if (file.endsWithIgnoreCase(".qvrounit"))
            return true;
    return false;
}

void Quarro_UserGenericFXPaneComponent::filesDropped(const juce::StringArray& files, int x, int y)
{
    if (ui::Quarro_ModalDialogState::getInstance()->isModalDialogShown())
        return;
    // dropTarget returns the index of the file to load and the slot it lands on; a negative index
    // means nothing to load.
    const auto [index, target] = list->dropTarget(files, ".qvrounit", *this, x, y);
    if (index >= 0)
        loadUnitFile(juce::File(files[index]), target);
}

void Quarro_UserGenericFXPaneComponent::loadUnitFile(const juce::File& file, int slot)
{
    juce::MemoryBlock bytes;
    // Files larger than maxUnitFileSize (1 MiB) or that cannot be read are refused with the error
    // for key 11.
    if (!readBoundedRegularFile(file, maxUnitFileSize, bytes))
    {
        data::file::showErrorAlert(getReadErrorKey(11));
        return;
    }
    tessary_editor::quarro_data::Quarro_UserUnitData unit;
    int warning = 0;
    int failure = Quarro_UserUnitFileReader(unit, genericFXModule).read(bytes, warning);
    if (failure == 0)
    {
        unit::Quarro_UnitDataChecker checker;
        checker.check(genericFXModule, unit);
        // Checker results are taken in the order payload, load, header, and only the first
        // non-zero one is kept, unless the reader already failed.
        for (int code : {checker.payloadResult, checker.loadResult, checker.headerResult})
            if (failure == 0 && code != 0)
                failure = code;
    }
    if (failure == 0 && unit.unitData.isEmpty())
        failure = 25;
    if (failure != 0)
    {
        data::file::showErrorAlert(getReadErrorKey(failure));
        return;
    }
    UnitHeader header{};
    // The header is copied from the raw file bytes where one is found; otherwise it stays all
    // zeros.
    if (const auto at = locateUnitHeader(static_cast<const uint8_t*>(bytes.getData()), bytes.getSize()))
        std::memcpy(header.data(), static_cast<const uint8_t*>(bytes.getData()) + *at, header.size());
    const UserRecord record(-1, unit.unitData, header.data(), false);
    getHostUndoManager().beginNewTransaction({});
    // The new record goes into the slot as its own undo transaction.
    getHostUndoManager().perform(new unit::SetUserGenericFXDataAction(slot, record));
    if (warning != 0)
        data::file::showWarningAlert(getReadErrorKey(warning));
}
