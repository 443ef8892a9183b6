/*
 * Runs one transfer from start to end. It takes the transfer lock, opens the ports and hands the
 * command to a thread that the dialog owns. It then blocks in the dialog window's modal loop until
 * the dialog ends that loop. When the ports do not open, the dialog gets the port-failure message
 * instead of a thread, so it can show the failure and its OK button. The window is hidden and
 * emptied before it is queued for later deletion.
 */
#include "editor/ConnectionRun.h"

#include "base/CZQBResource.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "editor/ConnectionDialog.h"
#include "editor/TempDialogWithNoCloseButton.h"
#include "midi/ConnectionCommandBase.h"
#include "midi/ConnectionThread.h"
#include "midi/DeviceId.h"
#include "midi/MasterConnectionManager.h"

#include <memory>
#include <vector>

namespace
{
// Destroying a window waits on round trips to the display. A finished run's
// window is destroyed just after the run has returned, so the transfer does
// not wait for it; what is left at shutdown goes before the desktop does.
class ClosedTransferWindows : private juce::AsyncUpdater, private juce::DeletedAtShutdown
{
public:
    // Takes a window that is already hidden and has no content. The queue is created on first use,
    // and the update it triggers empties the queue on a later pass of the message loop.
    static void destroySoon(std::unique_ptr<TempDialogWithNoCloseButton> window)
    {
        if (instance == nullptr)
            instance = new ClosedTransferWindows();
        instance->windows.push_back(std::move(window));
        instance->triggerAsyncUpdate();
    }

    ~ClosedTransferWindows() override
    {
        // Clearing the pointer lets a later destroySoon create a new queue instead of using this
        // one after it has been deleted.
        cancelPendingUpdate();
        instance = nullptr;
    }

private:
    void handleAsyncUpdate() override { windows.clear(); }

    std::vector<std::unique_ptr<TempDialogWithNoCloseButton>> windows;
    static inline ClosedTransferWindows* instance = nullptr;
};
} // namespace

bool runConnection(MasterConnectionManager& connections, DeviceEnvironment* environment, const DeviceId& device,
                   ConnectionCommandBase* command, juce::Component* centreAround,
                   const std::function<void(ConnectionDialog*)>& dialogShown)
{
    // The dialog and the thread keep a pointer to the device. This local copy is declared before
    // the dialog, so it outlives both the dialog and the thread it deletes.
    const DeviceId runDevice = device;
    auto dialog = std::make_unique<ConnectionDialog>(connections, environment, &runDevice, command);

    connections.beginTransferRun();
    if (connections.openTransferPorts(runDevice))
    {
        auto thread = std::make_unique<ConnectionThread>(&runDevice, command);
        if (command != nullptr)
            command->setThread(thread.get());
        // The raw pointer is kept because the unique_ptr moves into the dialog. The dialog already
        // owns the thread when the thread starts running.
        auto* started = thread.get();
        dialog->setThread(std::move(thread));
        started->startThread();
    }
    else
    {
        connections.endTransferRun();
        // With an engine, the message is posted to the dialog. Without one, it is handled at once,
        // and only that direct path deletes it here.
        auto* failed = new Message4Param(Message4Param::portOpenFailed);
        if (MessageEngine::getInstance() != nullptr)
            MessageEngine::postMessageTo(dialog.get(), failed);
        else
        {
            dialog->handleMessage(*failed);
            delete failed;
        }
    }

    int result = 0;
    {
        // The dialog is set as non-owned content and is cleared from the window before the window
        // is queued. Deleting the window later therefore never touches the dialog, which is
        // deleted separately below.
        auto window = std::make_unique<TempDialogWithNoCloseButton>(juce::String(), juce::Colours::white);
        window->setName(getLocalisedText("Connection_Dialog_Title"));
        window->setContentNonOwned(dialog.get(), true);
        window->centreAroundComponent(centreAround, window->getWidth(), window->getHeight());
        window->setResizable(false, false);
        window->setVisible(true);
        if (dialogShown)
            dialogShown(dialog.get());
        // The loop returns the dialog's modal result; only a result of 1 counts as success.
        result = window->runModalLoopUntilEnded();
        if (dialogShown)
            dialogShown(nullptr);
        window->setVisible(false);
        window->clearContentComponent();
        ClosedTransferWindows::destroySoon(std::move(window));
    }

    // Deleting the dialog stops and deletes the thread.
    dialog.reset();
    connections.endTransferRun();
    return result == 1;
}
