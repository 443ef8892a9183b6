#pragma once

#include "midi/CZQBMidi.h"
#include "platform/Dialogs.h"
#include "quarro/core/ApplicationHost.h"
#include "quarro/core/DeviceCommunicator.h"
#include "quarro/core/QuarroContainer.h"
#include "quarro/core/QuarroMidiCommunication.h"
#include "quarro/core/Quarro_DataChangeBroadcaster.h"
#include "support/MessagePump.h"
#include "support/SimulatedQuarro.h"
#include "support/VirtualMidi.h"

#include <gtest/gtest.h>

#include <memory>

namespace tessary_test::quarro
{
namespace q = tessary_editor::quarro;
namespace dc = tessary_editor::quarro::device_communicator;
namespace mc = tessary_editor::quarro::midi_communication;
using Bytes = SimulatedQuarro::Bytes;
using tessary_editor::platform::ScriptedDialogs;

// Scripted answers by button: Yes (or OK) is the first, No the second.
static constexpr int answerYes = 0;
static constexpr int answerNo = 1;
static constexpr int answerCancel = 2;

inline Bytes imageOf(const q::data::Quarro_ProgramData& record)
{
    return Bytes(record.body.begin(), record.body.begin() + 504);
}

inline Bytes bytesOf(const juce::MemoryBlock& block)
{
    const auto* b = static_cast<const uint8_t*>(block.getData());
    return Bytes(b, b + block.getSize());
}

// A block of `size` bytes that are not all alike.
juce::MemoryBlock patternBlock(size_t size);
// Bytes as hex digits, two a byte.
std::string hexOf(const uint8_t* bytes, size_t count);
// Writes a slot's 32-byte identity, or the identity fields of a unit header (with a valid target).
void setSlotIdentity(uint8_t* slotBytes, uint32_t developer, uint32_t unit, uint32_t version, const char* name);
void setHeaderIdentity(q::data::Quarro_UserGenericFXData& record, uint32_t developer, uint32_t unit,
                       uint32_t version, const char* name);
// The function bytes of everything the device was sent, identity requests as 0x7E.
std::vector<int> functionsSent(const SimulatedQuarro& device);

// A progress window that only counts.
struct FakeProgressWindow : q::TransferProgressWindow
{
    explicit FakeProgressWindow(int& openCount) : open(openCount) { ++open; }
    ~FakeProgressWindow() override { --open; }
    void launch() override { launched = true; }
    int& open;
    bool launched = false;
};

// What the module asks of the window and the application, recorded.
class RecordingServices : public q::ModuleServices
{
public:
    juce::UndoManager& getUndoManager() override { return undo; }
    void commandStatusChanged() override { ++commandStatusChanges; }
    bool isWarningBeforeWriting() const override { return warnBeforeWriting; }
    bool hasMainWindow() const override { return mainWindow; }
    void postToMainComponent(int kind, int value) override { posted.push_back({kind, value}); }
    std::unique_ptr<q::TransferProgressWindow> createProgressWindow(const juce::String& title) override
    {
        windowTitles.add(title);
        return std::make_unique<FakeProgressWindow>(openWindows);
    }
    int getShownPage() const override { return shownPage; }
    bool hasGenericFXPage() const override { return genericFXPage; }
    void showPage(int page) override { shownPage = page; }
    std::vector<int> getSelectedProgramRows() const override { return selectedPrograms; }
    juce::SparseSet<int> getSelectedUserSlotRows() const override { return selectedSlots; }
    void selectUserSlotRow(int row) override
    {
        selectedSlots.clear();
        selectedSlots.addRange({row, row + 1});
    }
    void programRowSelected(int row) override { selectedRows.push_back(row); }
    void slotListChanged() override { ++slotListChanges; }
    void globalsChanged() override { ++globalRefreshes; }

    juce::UndoManager undo{30000, 30};
    bool warnBeforeWriting = true;
    bool mainWindow = true;
    bool genericFXPage = true;
    int shownPage = 0;
    std::vector<int> selectedPrograms;
    juce::SparseSet<int> selectedSlots;
    std::vector<int> selectedRows;
    std::vector<std::pair<int, int>> posted;
    juce::StringArray windowTitles;
    int openWindows = 0;
    int commandStatusChanges = 0;
    int slotListChanges = 0;
    int globalRefreshes = 0;
};

// The module as its main component sets it up, talking to a simulated
// Quarro on the virtual MIDI service; each step's result is handled on the
// message thread as the main component does.
class QuarroFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    q::ApplicationHost& host() { return *q::ApplicationHost::getInstance(); }
    q::data::Container& container() { return *q::data::Container::getInstance(); }
    q::fx::data::FXEditor& editor() { return host().fxEditor; }
    juce::UndoManager& undo() { return services.undo; }

    // Runs the message loop until the condition holds (generous deadline).
    bool waitFor(const std::function<bool()>& condition, int timeoutMs = 30000);
    // Until no step waits and no result is still to be handled.
    bool waitUntilIdle(int timeoutMs = 30000);
    // Until the results so far are `count` long, then idle.
    bool waitForResults(size_t count, int timeoutMs = 30000);

    // The device's messages of one function byte, as received.
    std::vector<Bytes> received(int function) const;
    int countReceived(int function) const { return int(received(function).size()); }
    // The short messages the device was sent, in order.
    std::vector<Bytes> shortMessagesSent() const;

    // Makes program n current, as the program list does.
    void selectProgram(int n);

    ScriptedDialogs dialogs;
    RecordingServices services;
    std::unique_ptr<SimulatedQuarro> device;
    std::vector<int> results;
};
} // namespace tessary_test::quarro
