/*
 * Implements the module's process-wide notifiers. Each setter stores its value and calls
 * triggerAsyncUpdate, so several changes before the message loop runs reach listeners as one
 * callback. That callback reads the current value rather than the one passed at the time. The
 * data-change broadcaster and the edit status are reached through LockedInstance, whereas the
 * dialog flag uses a file-local pointer.
 */
#include "rusvel/core/ModuleState.h"

#include "rusvel/core/RusvelTypes.h"

#include <cstdio>
#include <mutex>

namespace tessary_editor::rusvel::data
{
Rusvel_DataChangeBroadcaster::~Rusvel_DataChangeBroadcaster()
{
    LockedInstance<Rusvel_DataChangeBroadcaster>::forget(this);
}

Rusvel_DataChangeBroadcaster* Rusvel_DataChangeBroadcaster::getInstance()
{
    return LockedInstance<Rusvel_DataChangeBroadcaster>::get();
}

void Rusvel_DataChangeBroadcaster::handleAsyncUpdate()
{
    callListeners([](DataChangeObserver& o) { o.dataChanged(); });
}

void notifyDataChanged()
{
    // This can be called many times in a row; observers receive a single dataChanged per delivery.
    Rusvel_DataChangeBroadcaster::getInstance()->triggerAsyncUpdate();
}
} // namespace tessary_editor::rusvel::data

namespace tessary_editor::rusvel::application
{
Rusvel_DataEditStatus::~Rusvel_DataEditStatus()
{
    LockedInstance<Rusvel_DataEditStatus>::forget(this);
}

Rusvel_DataEditStatus* Rusvel_DataEditStatus::getInstance()
{
    return LockedInstance<Rusvel_DataEditStatus>::get();
}

void Rusvel_DataEditStatus::setModified(bool value)
{
    // Only a real change triggers a notification, so setting the same value twice sends nothing.
    if (modified == value)
        return;
    modified = value;
    triggerAsyncUpdate();
}

void Rusvel_DataEditStatus::handleAsyncUpdate()
{
    // The value is read at delivery time: if it was set to true and back to false before delivery,
    // listeners get false.
    const bool value = modified;
    callListeners([value](Rusvel_DataEditStatusListener& o) { o.dataEditStatusChanged(value); });
}
} // namespace tessary_editor::rusvel::application

namespace tessary_editor::rusvel::ui
{
std::vector<int> selectedSlotsOfModule(int module)
{
    switch (module)
    {
        // Module 0 means the program table; any module other than 0 to 4 gives an empty selection.
        case 0: return Rusvel_SelectedProgramStatus::getInstance()->getSelection();
        case oscModule: return Rusvel_SelectedUserOscStatus::getInstance()->getSelection();
        case modFXModule: return Rusvel_SelectedUserModFXStatus::getInstance()->getSelection();
        case delFXModule: return Rusvel_SelectedUserDelFXStatus::getInstance()->getSelection();
        case revFXModule: return Rusvel_SelectedUserRevFXStatus::getInstance()->getSelection();
        default: return {};
    }
}

void printSelection(const std::vector<int>& rows)
{
    // Counts runs of consecutive rows, so {2, 3, 4, 7} gives 2 ranges. The count assumes ascending
    // input.
    int ranges = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        if (i == 0 || rows[i] != rows[i - 1] + 1)
            ++ranges;
    std::printf("selection size %d \n", int(rows.size()));
    std::printf("selection range %d \n", ranges);
    for (int row : rows)
        std::printf("selection %d \n", row);
}

namespace
{
Rusvel_ModalDialogState* dialogState = nullptr;
}

Rusvel_ModalDialogState::~Rusvel_ModalDialogState()
{
    // Only clears the pointer when this object is the registered instance.
    if (dialogState == this)
        dialogState = nullptr;
}

Rusvel_ModalDialogState* Rusvel_ModalDialogState::getInstance()
{
    if (dialogState == nullptr)
        dialogState = new Rusvel_ModalDialogState();
    return dialogState;
}

void Rusvel_ModalDialogState::setDialogOpen(bool open)
{
    if (dialogOpen == open)
        return;
    dialogOpen = open;
    triggerAsyncUpdate();
}

void Rusvel_ModalDialogState::handleAsyncUpdate()
{
    callListeners([](Rusvel_ModalDialogStateObserver& o) { o.statusChanged(); });
}

// Saves the flag as it was, so nested scopes restore it in reverse order: the inner one puts back
// true and the outer one puts back false.
ScopedModalDialog::ScopedModalDialog() : previous(Rusvel_ModalDialogState::getInstance()->dialogOpen)
{
    Rusvel_ModalDialogState::getInstance()->setDialogOpen(true);
}

ScopedModalDialog::~ScopedModalDialog()
{
    Rusvel_ModalDialogState::getInstance()->setDialogOpen(previous);
}
} // namespace tessary_editor::rusvel::ui
