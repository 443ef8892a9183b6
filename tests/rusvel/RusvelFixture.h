#pragma once

#include "platform/Dialogs.h"
#include "rusvel/core/ApplicationHost.h"
#include "rusvel/core/Container.h"
#include "rusvel/core/DocumentCommands.h"
#include "rusvel/core/ModuleState.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace tessary_test::rusvel
{
using Bytes = std::vector<std::uint8_t>;
namespace rv = tessary_editor::rusvel;

// A Rusvel unit built for the tests (fixtures/*.c).
Bytes unitFixture(const std::string& name);
juce::MemoryBlock unitBlock(const std::string& name);
// The file offset of a unit's header inside its image.
size_t headerOffsetOf(const Bytes& image);

// The application and the main component as the Rusvel core sees them, with
// a real undo manager and scripted dialogs.
class TestHost : public rv::HostServices, public rv::MainView
{
public:
    juce::UndoManager undoManager{30000, 30};
    Preferences preferences;
    juce::String inPort, outPort;
    juce::String title;
    int commandStatusCalls = 0;
    int tab = 0;
    bool aboutShown = false;
    bool mainWindow = true;
    std::vector<int> librarySelection;
    std::map<int, std::vector<int>> unitSelections;
    std::vector<int> yesNoAnswers; // showYesNoBox answers in order (default 0)
    std::vector<juce::String> yesNoQuestions;
    juce::String documentPath, moduleDocumentPath;
    int deviceSelectCalls = 0, quitCalls = 0, preferencesCalls = 0, aboutCalls = 0;

    juce::UndoManager* getUndoManager() override { return &undoManager; }
    void commandStatusChanged() override { ++commandStatusCalls; }
    void setWindowTitle(const juce::String& t) override { title = t; }
    bool hasMainWindow() override { return mainWindow; }
    Preferences getPreferences() override { return preferences; }
    juce::String getDeviceInputPortName() override { return inPort; }
    juce::String getDeviceOutputPortName() override { return outPort; }
    juce::String getLocalisedText(const juce::String& key) override { return "[" + key + "]"; }
    int showYesNoBox(const juce::String& t, const juce::String& message) override
    {
        yesNoQuestions.push_back(t + "|" + message);
        if (yesNoAnswers.empty())
            return 0;
        const int answer = yesNoAnswers.front();
        yesNoAnswers.erase(yesNoAnswers.begin());
        return answer;
    }
    bool dialogRunning = false;
    bool isDialogRunning() override { return dialogRunning; }
    juce::String takeDocumentPath() override { return std::exchange(documentPath, {}); }
    juce::String takeModuleDocumentPath() override { return std::exchange(moduleDocumentPath, {}); }
    void showDeviceSelect() override { ++deviceSelectCalls; }
    void requestQuit() override { ++quitCalls; }
    void showPreferences() override { ++preferencesCalls; }

    int getSelectedTab() override { return tab; }
    void selectTab(int t) override { tab = t; }
    bool isAboutShown() override { return aboutShown; }
    void showAboutArea() override { ++aboutCalls; }
    void updateSyncState(int) override {}
    void refreshGlobalView() override {}
    void refreshPages() override {}
    void selectLibraryRow(int row, bool) override { librarySelection = {row}; }
    void selectUnitRow(int module, int row) override { unitSelections[module] = {row}; }
    std::vector<int> getLibrarySelection() override { return librarySelection; }
    std::vector<int> getUnitSelection(int module) override { return unitSelections[module]; }
};

} // namespace tessary_test::rusvel

class CZQBMidi;
namespace tessary_editor::rusvel::device_communicator
{
class DeviceCommunicator;
}
namespace tessary_test
{
class SimulatedRusvel;
}

namespace tessary_test::rusvel
{
// A simulated Rusvel on the virtual MIDI service, the module's own MIDI
// client with its ports open on it, and the communicator on that client,
// registered with the module host.
struct ConnectedRusvel
{
    ConnectedRusvel(TestHost& host, const std::string& deviceName);
    ~ConnectedRusvel();
    // Replaces the device by a fresh one of another name and reconnects to it.
    void replaceDevice(TestHost& host, const std::string& deviceName);

    std::unique_ptr<SimulatedRusvel> device;
    std::unique_ptr<CZQBMidi> midi;
    std::unique_ptr<rv::device_communicator::DeviceCommunicator> communicator;
};

// Every test starts from a fresh document, a fresh host and scripted dialogs.
class RusvelTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    rv::data::Document& document() { return rv::data::Container::getInstance()->document; }
    rv::ApplicationHost& moduleHost() { return *rv::ApplicationHost::getInstance(); }
    juce::File tempFile(const juce::String& name) const { return folder.getChildFile(name); }

    // The messages of every dialog shown, as "title|message".
    std::vector<juce::String> dialogTexts() const;
    // The messages of the message boxes shown, in order.
    std::vector<juce::String> messageBoxes() const;

    TestHost host;
    tessary_editor::platform::ScriptedDialogs dialogs;
    juce::File folder;
};
} // namespace tessary_test::rusvel
