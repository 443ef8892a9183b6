/*
 * Handles the two tables of the PROGRAM page. Double clicks and drops can take a library program
 * as the current program, and drops can store the current program into a library slot. Both routes
 * into the current program go through takeLibraryProgramAsCurrent, which copies, notifies and then
 * offers the program to the device. Storing goes through the host's undo manager as one
 * transaction.
 */
#include "rusvel/gui/Rusvel_ProgramListComponent.h"

#include "rusvel/core/DeviceCommunicator.h"
#include "rusvel/core/DocumentCommands.h"
#include "rusvel/core/ModuleAccess.h"
#include "rusvel/core/ProgramCommands.h"
#include "rusvel/core/UndoableActions.h"
#include "rusvel/core/UnitCheck.h"
#include "rusvel/gui/Rusvel_ListDrag.h"

namespace tessary_editor::rusvel
{
bool takeLibraryProgramAsCurrent(int librarySlot)
{
    // A slot outside 0 to libraryProgramCount - 1, or a nonzero result from the copy, fails before
    // anything is notified.
    if (librarySlot < 0 || librarySlot >= libraryProgramCount ||
        program::copyLibraryProgramToCurrent(uint8_t(librarySlot)) != 0)
        return false;
    // Only here now, not as received from the device.
    if (auto* doc = currentDocument())
        doc->currentProgram().state = 2;
    data::notifyDataChanged();
    auto* h = host();
    // Without a host, a communicator or a yes to the write question, the program stays only in the
    // document, and the call still returns true.
    if (auto* communicator = h != nullptr ? h->getCommunicator() : nullptr)
        if (communicator->confirmDeviceWrite())
            communicator->sendCurrentProgram();
    return true;
}

Rusvel_ProgramListComponent::Rusvel_ProgramListComponent(
    ui::Rusvel_ListViewInterface* listView, ui::Rusvel_UserListControllerInterface* listController)
    : Rusvel_TableListComponent(listView, listController, "ProgramListDrag", "programList")
{
}

void Rusvel_ProgramListComponent::paintCell(juce::Graphics& g, int row, int columnId, int width, int height,
                                            bool selected)
{
    if (view == nullptr)
        return;
    view->paintCell(g, row, columnId, width, height, selected);
    if (columnId != 0)
        view->cellPainted(columnId, width, height);
}

void Rusvel_ProgramListComponent::cellDoubleClicked(int row, int, const juce::MouseEvent&)
{
    takeLibraryProgramAsCurrent(row);
}

void Rusvel_ProgramListComponent::handleDrop(const ui::Rusvel_UserListDragItem& item, juce::Component* source)
{
    // A drag may come from the list itself or from its inner table.
    const bool fromCurrent = currentList != nullptr && source != nullptr &&
                             (source == currentList || source == &currentList->getTable());
    if (!fromCurrent)
    {
        // Any other source, this list included, moves or copies library rows.
        moveOrCopyDrop(item.rows);
        return;
    }
    const int b = table->hoverRow;
    // The copy modifier, more than one row, or no row under the pointer abandons the drop.
    if (isCopyModifierDown() || item.rows.size() != 1 || b < 0)
        return;
    if (controller != nullptr)
    {
        controller->selectionChanged({b});
        controller->contentRefreshed();
    }
    auto* doc = currentDocument();
    if (doc == nullptr)
        return;
    data::Rusvel_ProgramData copy;
    copy.assignContent(doc->currentProgram());
    copy.updateUnitSyncStatus(doc->unitSlots.working);
    // If the state is still 0 after the sync update, nothing is stored and the alert shows
    // instead.
    if (copy.state != 0)
    {
        if (auto* undo = hostUndoManager())
        {
            undo->beginNewTransaction();
            undo->perform(new program::SetProgramDataAction(b, copy));
        }
    }
    else
    {
        data::file::showFileErrorAlert(unit::readErrorKey(unit::errorProgramNotInList));
    }
    selectRows({b}, false);
}

Rusvel_CurrentProgramListComponent::Rusvel_CurrentProgramListComponent(
    ui::Rusvel_ListViewInterface* listView, ui::Rusvel_UserListControllerInterface* listController)
    : Rusvel_TableListComponent(listView, listController, "ProgramListDrag", "CurrentProgramList")
{
}

void Rusvel_CurrentProgramListComponent::paintDropIndicator(juce::Graphics& g, int, int, int)
{
    // With a single row, the whole row shows as the drop target.
    g.fillAll(juce::Colour(copyTargetColour));
}

void Rusvel_CurrentProgramListComponent::handleDrop(const ui::Rusvel_UserListDragItem& item,
                                                    juce::Component* source)
{
    const bool fromLibrary = libraryList != nullptr && source != nullptr &&
                             (source == libraryList || source == &libraryList->getTable());
    // Only one library row, dropped on row 0 without the copy modifier, is taken.
    if (!fromLibrary || isCopyModifierDown() || item.rows.size() != 1 || table->hoverRow != 0)
        return;
    takeLibraryProgramAsCurrent(item.rows.front());
}
} // namespace tessary_editor::rusvel
