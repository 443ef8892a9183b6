#pragma once

// The running editor as the layers below the application see it, for the
// tests of those layers: the bottom library's services, an undo manager, the
// current device environment and, on first use, the transfer client with a
// device scan on every MIDI setup change; undo changes post message 1. It installs itself as the
// EditorContext and is the connection manager's delegate. Settings go to a
// temporary folder.

#include "support/ScopedEnvironment.h"

#include "framework/DeviceEnvironment.h"
#include "framework/EditorContext.h"
#include "midi/ConnectionDelegate.h"
#include "midi/MasterConnectionManager.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>
#include <memory>

namespace tessary_test
{
class TestEditor : public EditorContext,
                   public ConnectionDelegate,
                   public juce::MessageListener,
                   public juce::ChangeListener
{
public:
    TestEditor();
    ~TestEditor() override;

    // The document; replacing it clears the undo history, as the host does.
    void replaceDeviceEnvironment(std::unique_ptr<DeviceEnvironment> environment);
    DeviceEnvironment* getDeviceEnvironment() const { return environment.get(); }

    // EditorContext.
    DeviceEnvironment* getCurrentEnvironment() const override { return environment.get(); }
    juce::UndoManager* getUndoManager() const override { return undoManager.get(); }
    void showEditPage(GuiController& controller, int commonEditType,
                      const juce::Array<ParameterInformation*>& selected) override;
    // Hears every edit-page request of a selection change.
    std::function<void(GuiController&, int, const juce::Array<ParameterInformation*>&)> editPageShown;

    // The transfer client of the editor; made on first use.
    MasterConnectionManager& connectionManager();

    // ConnectionDelegate: writes are confirmed with confirmWrites, a command
    // is run by runCommand (none: the run fails) and errors are noted.
    TransferDocument* getTransferDocument() override { return environment.get(); }
    bool confirmDeviceWrite() override { return confirmWrites; }
    bool runConnectionCommand(const DeviceId& device, ConnectionCommandBase* command) override;
    void showError(const juce::String& key) override { errors.add(key); }
    bool confirmWrites = true;
    std::function<bool(const DeviceId&, ConnectionCommandBase*)> runCommand;
    juce::StringArray errors;

    // Message 10 starts a device scan, as the host's boot does.
    void handleMessage(const juce::Message& message) override;
    // Every change of the undo manager becomes message 1, as in the host.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

private:
    ScopedSettingsHome home;
    std::unique_ptr<juce::UndoManager> undoManager;
    std::unique_ptr<DeviceEnvironment> environment;
    std::unique_ptr<MasterConnectionManager> connections;
};
} // namespace tessary_test
