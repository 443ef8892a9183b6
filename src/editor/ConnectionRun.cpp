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

namespace
{
// The transfer window is made once and hidden between runs. Making and
// destroying a window costs the message thread round trips to the display:
// a receive that hands its data over waits behind them at its start, and
// every run would pay them again at its end.
class KeptTransferWindow : public TempDialogWithNoCloseButton, private juce::DeletedAtShutdown
{
public:
    // Null while a run uses it.
    static TempDialogWithNoCloseButton* getUnused()
    {
        if (instance == nullptr)
            instance = new KeptTransferWindow();
        return instance->getContentComponent() == nullptr ? instance : nullptr;
    }

    ~KeptTransferWindow() override
    {
        if (instance == this)
            instance = nullptr;
    }

private:
    KeptTransferWindow() : TempDialogWithNoCloseButton({}, juce::Colours::white) {}

    static inline KeptTransferWindow* instance = nullptr;
};
} // namespace

bool runConnection(MasterConnectionManager& connections, DeviceEnvironment* environment, const DeviceId& device,
                   ConnectionCommandBase* command, juce::Component* centreAround,
                   const std::function<void(ConnectionDialog*)>& dialogShown)
{
    const DeviceId runDevice = device;
    auto dialog = std::make_unique<ConnectionDialog>(connections, environment, &runDevice, command);

    connections.beginTransferRun();
    if (connections.openTransferPorts(runDevice))
    {
        auto thread = std::make_unique<ConnectionThread>(&runDevice, command);
        if (command != nullptr)
            command->setThread(thread.get());
        auto* started = thread.get();
        dialog->setThread(std::move(thread));
        started->startThread();
    }
    else
    {
        connections.endTransferRun();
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
        // A run inside a run gets a window of its own.
        std::unique_ptr<TempDialogWithNoCloseButton> ownWindow;
        auto* window = KeptTransferWindow::getUnused();
        if (window == nullptr)
        {
            ownWindow = std::make_unique<TempDialogWithNoCloseButton>(juce::String(), juce::Colours::white);
            window = ownWindow.get();
        }
        window->setName(getLocalisedText("Connection_Dialog_Title"));
        window->setContentNonOwned(dialog.get(), true);
        window->centreAroundComponent(centreAround, window->getWidth(), window->getHeight());
        window->setResizable(false, false);
        window->setVisible(true);
        if (dialogShown)
            dialogShown(dialog.get());
        result = window->runModalLoopUntilEnded();
        if (dialogShown)
            dialogShown(nullptr);
        window->setVisible(false);
        window->clearContentComponent();
    }

    // Deleting the dialog stops and deletes the thread.
    dialog.reset();
    connections.endTransferRun();
    return result == 1;
}
