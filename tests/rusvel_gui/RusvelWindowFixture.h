#pragma once

#include "rusvel/RusvelFixture.h"
#include "rusvel/gui/Rusvel_MainComponent.h"
#include "rusvel_gui/FakePointer.h"

#include <memory>

namespace tessary_test
{
class SimulatedRusvel;
}

namespace tessary_test::rusvel
{
// The services the window asks of the application, answered by a test host
// and a command manager of the test's own.
class TestWindowServices : public rv::WindowServices
{
public:
    TestWindowServices(TestHost& testHost, juce::ApplicationCommandManager& commandManager)
        : host(testHost), commands(commandManager)
    {
    }

    juce::ApplicationCommandManager* getCommandManager() override { return &commands; }
    juce::UndoManager* getUndoManager() override { return host.getUndoManager(); }
    void commandStatusChanged() override { host.commandStatusChanged(); }
    void setWindowTitle(const juce::String& t) override { host.setWindowTitle(t); }
    bool hasMainWindow() override { return host.hasMainWindow(); }
    Preferences getPreferences() override { return host.getPreferences(); }
    juce::String getDeviceInputPortName() override { return host.getDeviceInputPortName(); }
    juce::String getDeviceOutputPortName() override { return host.getDeviceOutputPortName(); }
    juce::String getLocalisedText(const juce::String& key) override { return host.getLocalisedText(key); }
    int showYesNoBox(const juce::String& t, const juce::String& m) override
    {
        return host.showYesNoBox(t, m);
    }
    bool isDialogRunning() override { return host.isDialogRunning(); }
    juce::String takeDocumentPath() override { return host.takeDocumentPath(); }
    juce::String takeModuleDocumentPath() override { return host.takeModuleDocumentPath(); }
    void showDeviceSelect() override { host.showDeviceSelect(); }
    void requestQuit() override { host.requestQuit(); }
    void showPreferences() override { host.showPreferences(); }

private:
    TestHost& host;
    juce::ApplicationCommandManager& commands;
};

// The Rusvel window on the X server, with a simulated Rusvel on the virtual
// MIDI service whose ports the test host names.
class RusvelWindowTest : public RusvelTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the window; tests that need a start-up document set it first.
    void openWindow();
    void closeWindow();

    rv::Rusvel_MainComponent& main() { return *mainComponent; }
    rv::Rusvel_TableListComponent& libraryList();
    rv::Rusvel_TableListComponent& currentList();
    rv::Rusvel_TableListComponent& unitList(int module);
    // The centre of a table row on the screen (row -1: the header).
    juce::Point<int> rowOnScreen(rv::Rusvel_TableListComponent& list, int row, int column = 2);

    // Runs the message loop until the communicator is idle with no chain running.
    bool waitForTransfers(int timeoutMs = 30000);
    // Receives the device's settings through the window's own MIDI client.
    void connectToDevice();

    // Moves the real pointer to a screen point and waits until the toolkit sees
    // it there, over `target`: the X server places windows when it gets to it,
    // so a press sent any earlier can land elsewhere on a busy machine.
    bool pointAt(juce::Component& target, juce::Point<int> screenPoint);

    // A drag of the real pointer from one screen point to another, started in
    // `source`; with Option held at the drop when `copy` is set.
    void dragWithPointer(juce::DragAndDropContainer& source, juce::Point<int> from, juce::Point<int> to,
                         bool copy);

    juce::File writeFile(const juce::String& name, const Bytes& bytes);

    std::unique_ptr<SimulatedRusvel> device;
    juce::ApplicationCommandManager commands;
    std::unique_ptr<juce::DocumentWindow> window;
    rv::Rusvel_MainComponent* mainComponent = nullptr;
    FakePointer pointer;
};
} // namespace tessary_test::rusvel
