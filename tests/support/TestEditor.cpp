/*
 * Sets up and tears down the editor context that tests of the lower layers run against. The
 * constructor acquires the bottom library's singletons, subscribes to the message engine and the
 * undo manager, and installs itself as the EditorContext; the destructor undoes this in reverse.
 * Undo manager changes are re-posted as the data-changed broadcast. The connection manager is made
 * only on first request, and only once it exists do MIDI setup changes start a device scan.
 */
#include "support/TestEditor.h"

#include "base/CZQBClipboard.h"
#include "base/CZQBResource.h"
#include "base/DebugLogger.h"
#include "base/ImageResourceManager.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "base/PreferencesData.h"
#include "framework/SupportedModels.h"
#include "midi/ConnectedDeviceIdList.h"

namespace tessary_test
{
TestEditor::TestEditor()
{
    // In the host's order.
    CZQBResource::acquire();
    DebugLogger::acquire();
    ImageResourceManager::acquire();
    CZQBClipboard::acquire();
    MessageEngine::acquire()->addListener(this);
    PreferencesData::acquire();
    SupportedModels::acquire();
    ConnectedDeviceIdList::acquire();
    // Keeps up to 30000 units of undo and at least 30 transactions, whatever that size.
    undoManager = std::make_unique<juce::UndoManager>(30000, 30);
    undoManager->addChangeListener(this);
    EditorContext::install(this);
}

TestEditor::~TestEditor()
{
    // Teardown reverses the constructor. The undo manager stops reporting first, then the
    // environment and the connection manager, which was made with this object as its delegate, are
    // destroyed while this object is still whole. Only after that are the singletons released.
    undoManager->removeChangeListener(this);
    undoManager->clearUndoHistory();
    environment.reset();
    connections.reset();
    // Uninstalls only if still the installed context, so a context installed later stays in place.
    if (EditorContext::get() == this)
        EditorContext::install(nullptr);
    MessageEngine::getInstance()->removeListener(this);
    ConnectedDeviceIdList::release();
    SupportedModels::release();
    PreferencesData::release();
    MessageEngine::release();
    CZQBClipboard::release();
    ImageResourceManager::release();
    DebugLogger::release();
    CZQBResource::release();
}

void TestEditor::replaceDeviceEnvironment(std::unique_ptr<DeviceEnvironment> replacement)
{
    // Both sides are owning pointers, so they are equal only when both are null. Replacing null
    // with null therefore keeps the undo history.
    if (replacement != environment)
        undoManager->clearUndoHistory();
    environment = std::move(replacement);
}

void TestEditor::showEditPage(GuiController& controller, int commonEditType,
                              const juce::Array<ParameterInformation*>& selected)
{
    if (editPageShown)
        editPageShown(controller, commonEditType, selected);
}

MasterConnectionManager& TestEditor::connectionManager()
{
    if (connections == nullptr)
        connections = std::make_unique<MasterConnectionManager>(this);
    return *connections;
}

bool TestEditor::runConnectionCommand(const DeviceId& device, ConnectionCommandBase* command)
{
    // With no runCommand set, every command run fails.
    return runCommand ? runCommand(device, command) : false;
}

void TestEditor::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (source == undoManager.get())
        postBroadcastMessage(Message4Param::dataChanged);
}

void TestEditor::handleMessage(const juce::Message& message)
{
    const auto* m = Message4Param::from(message);
    // This message never creates the connection manager. Before connectionManager() has been
    // called, a MIDI setup change starts no scan.
    if (m != nullptr && m->id == Message4Param::midiSetupChanged && connections != nullptr)
        connections->startDeviceScan();
}
} // namespace tessary_test
