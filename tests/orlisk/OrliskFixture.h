/*
 * Gives each test a freshly built core. SetUp deletes the host, container and file proxy
 * singletons so that the next getInstance calls build new ones, and it installs TestServices and
 * the scripted dialogs before the host is created. It also routes the transfer engine's
 * completions and watchdog timeouts to onCompletion. onCompletion posts the result handling and
 * the finished handling as two separate messages, so a test sees their effects only after pumping
 * the message loop, which waitForTransfers does. RecordingView and TestServices stand in for the
 * window and the application, keeping counters and flags in public fields that tests read and set.
 */
#pragma once

#include "base/CZQBResource.h"
#include "base/ImageResourceManager.h"
#include "orlisk/core/ApplicationHost.h"
#include "orlisk/core/ApplicationServices.h"
#include "orlisk/core/DataContainer.h"
#include "orlisk/core/Files.h"
#include "orlisk/core/GlobalParameters.h"
#include "orlisk/core/MainView.h"
#include "orlisk/core/MidiLayer.h"
#include "orlisk/core/TransferEngine.h"
#include "platform/Dialogs.h"
#include "support/MessagePump.h"
#include "support/ScopedEnvironment.h"
#include "support/SimulatedOrlisk.h"
#include "support/VirtualMidi.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace orlisk_test
{
using namespace tessary_editor::orlisk;
using tessary_editor::platform::Dialogs;
using tessary_editor::platform::ScriptedDialogs;
namespace dc = tessary_editor::orlisk::device_communicator;
namespace mc = tessary_editor::orlisk::midi_communication;
using Bytes = std::vector<std::uint8_t>;

// The main component as the core sees it: counts what it is asked to do.
class RecordingView : public MainView
{
public:
    int getCurrentPage() const override { return page; }
    void showPage(int index) override
    {
        page = index;
        ++count["showPage"];
    }
    bool isAboutShown() const override { return about; }
    void showAbout() override { about = true; }
    void refreshProjectPage() override { ++count["project"]; }
    void refreshScalePage() override { ++count["scale"]; }
    void refreshControlPage() override { ++count["control"]; }
    // refreshGlobalRows and markGlobalsModified share the "globals" counter, and both also bump
    // "title" through postTitleRefresh, so count["title"] grows with every global refresh or
    // change as well as with direct title requests.
    void refreshGlobalRows() override
    {
        ++count["globals"];
        postTitleRefresh();
    }
    void markGlobalsModified() override
    {
        // Sets the host's flag itself, so hasUnsavedChanges turns true through this call just as
        // it would through the real main component.
        ApplicationHost::getInstance()->globalsModified = true;
        postTitleRefresh();
        ++count["globals"];
    }
    void postTitleRefresh() override { ++count["title"]; }
    void commandStatusChanged() override { ++count["commands"]; }
    // No real component exists here, so callers of getComponent always get null from this view.
    juce::Component* getComponent() override { return nullptr; }

    int page = 0;
    bool about = false;
    // Keyed by the strings used above; operator[] starts a missing key at zero, so tests can read
    // counts that were never bumped.
    std::map<std::string, int> count;
};

// The application as the core sees it: an undo manager, no window, and
// records of what was asked.
class TestServices : public StandaloneServices
{
public:
    struct Progress : public ProgressDisplay
    {
        // Keeps progressOpen equal to the number of live Progress objects: the constructor raises
        // it and the destructor lowers it, so a test can check that a progress display was closed
        // again.
        explicit Progress(TestServices& s) : owner(s) { ++owner.progressOpen; }
        ~Progress() override { --owner.progressOpen; }
        TestServices& owner;
    };

    std::unique_ptr<ProgressDisplay> showProgress(const juce::String& title, std::function<double()> poll) override
    {
        progressTitles.add(title);
        // Kept so that a test can call the poll function the core supplied and read the progress
        // it reports.
        progress = std::move(poll);
        return std::make_unique<Progress>(*this);
    }
    void returnToDeviceSelect() override { ++deviceSelectReturns; }
    void requestQuit() override { ++quitRequests; }
    bool runPreferencesDialog(juce::Component*) override
    {
        ++preferencesRuns;
        return preferencesAnswer;
    }
    void startDeviceScan() override { ++scans; }
    // While withCommands is false, the core gets no command manager, as when no window has
    // registered commands.
    juce::ApplicationCommandManager* getCommandManager() override { return withCommands ? &commands : nullptr; }

    juce::ApplicationCommandManager commands;
    bool withCommands = false;
    juce::StringArray progressTitles;
    std::function<double()> progress;
    int progressOpen = 0;
    int deviceSelectReturns = 0;
    int quitRequests = 0;
    int preferencesRuns = 0;
    // The result runPreferencesDialog returns; false stands for the dialog being cancelled.
    bool preferencesAnswer = false;
    int scans = 0;
};

// A fresh module (container, host, file proxy, undo history) for each test,
// the dialogs answered by script, and the module's MIDI client on the
// virtual MIDI service, with the engine's completions handled as the main
// component handles them.
class OrliskFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Called first so that the virtual MIDI service exists before the module client is
        // attached at the end of SetUp.
        tessary_test::virtualMidiService();
        // The embedded pictures, as the application provides them.
        CZQBResource::acquire();
        ImageResourceManager::acquire();
        // Deleting the previous test's singletons makes the getInstance calls below build fresh
        // ones; services and dialogs are installed before that so that the new host finds them.
        delete ApplicationHost::getInstance();
        delete data::Container::getInstance();
        delete data::file::FileProxy::getInstance();
        ApplicationServices::set(&services);
        Dialogs::setInstance(&dialogs);
        services.preferences.available = true;
        services.preferences.warningBeforeWriting = false;
        host = ApplicationHost::getInstance();
        container = data::Container::getInstance();
        host->mainComponent = &view;

        // The engine outlives single tests, so its flags are put back to idle with no transfer
        // kind; a chain flag left set by an earlier test would otherwise keep waitForTransfers
        // from returning.
        auto& engine = dc::engine();
        engine.allChain = false;
        engine.running = false;
        engine.transferKind = dc::noTransfer;
        engine.allItems = false;
        engine.completionCallback = [this](int code) { onCompletion(code); };
        dc::watchdog::setTimeoutCallback([this](int code) { onCompletion(code); });

        mc::attachModuleClient();
    }

    void TearDown() override
    {
        // Abandoning any transfer and clearing the callbacks first keeps late completions from
        // calling into this fixture after it is gone; the pump then drains messages already posted
        // before the host is deleted.
        dc::abandonTransfer();
        dc::engine().completionCallback = {};
        dc::watchdog::setTimeoutCallback({});
        dc::watchdog::setTick({});
        mc::detachModuleClient();
        tessary_test::pumpMessages(5);
        delete ApplicationHost::getInstance();
        ApplicationServices::set(nullptr);
        Dialogs::setInstance(nullptr);
        ImageResourceManager::release();
        CZQBResource::release();
    }

    void onCompletion(int code)
    {
        // Both posts run in order on the message thread: the result handling first, then the
        // finished handling, so beforeFinished sees the state after handleTransferResult. kinds
        // records the transfer kind as it is just before handleTransferFinished.
        juce::MessageManager::callAsync(
            [this, code]
            {
                results.push_back(code);
                dc::handleTransferResult(code);
            });
        juce::MessageManager::callAsync(
            [this, code]
            {
                if (beforeFinished)
                    beforeFinished(code);
                kinds.push_back(dc::engine().transferKind);
                dc::handleTransferFinished(code);
                finished.push_back(code);
            });
    }

    // Points the module at a simulated device's ports.
    void connect(const tessary_test::SimulatedOrlisk& device)
    {
        // The simulated device's input and output port names, in that order.
        services.devicePorts = {device.inputPortName(), device.outputPortName()};
    }

    // Runs the message loop until `count` transfers have finished and no
    // chain runs any more.
    bool waitForTransfers(std::size_t count, int timeoutMs = 60000)
    {
        // Finished counts alone are not enough, because a chain may start its next transfer after
        // one finishes; the engine must also be idle and out of its chain. Returns false if
        // timeoutMs runs out first.
        return tessary_test::pumpUntil(
            [&] { return finished.size() >= count && !dc::engine().running && !dc::engine().allChain; }, timeoutMs);
    }

    TestServices services;
    ScriptedDialogs dialogs;
    RecordingView view;
    ApplicationHost* host = nullptr;
    data::Container* container = nullptr;
    std::vector<int> results;
    std::vector<int> finished;
    std::vector<int> kinds;
    // Runs before the main component's handling of a finished transfer.
    std::function<void(int)> beforeFinished;
};

// A temporary folder for the test's files, never shared with a test program
// running beside this one.
class TemporaryFolder
{
public:
    // Made per test program, so two test programs running at the same time write to different
    // folders.
    TemporaryFolder() : folder(tessary_test::makeOwnTemporaryFolder("orlisk-test")) {}
    // Removes the folder together with everything the test wrote into it.
    ~TemporaryFolder() { folder.deleteRecursively(); }

    juce::File file(const juce::String& name) const { return folder.getChildFile(name); }

    juce::File folder;
};

inline Bytes readAll(const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData(block);
    const auto* p = static_cast<const std::uint8_t*>(block.getData());
    // Copies the loaded bytes into a vector so that they compare directly with expected bytes.
    return Bytes(p, p + block.getSize());
}

inline void writeAll(const juce::File& file, const Bytes& bytes)
{
    // Replaces the whole file with exactly these bytes, so writing a shorter file leaves nothing
    // of the old content.
    file.replaceWithData(bytes.data(), bytes.size());
}
} // namespace orlisk_test
