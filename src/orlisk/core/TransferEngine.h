#pragma once

#include "orlisk/core/Records.h"

#include <atomic>
#include <functional>

class CZQBMidiMessage;

// Receives and writes of projects, scales, control mappings and globals as
// chains of request and reply. Every step runs on the message thread: the
// MIDI layer hands each reply over to it, and the watchdog posts its time-out.
namespace tessary_editor::orlisk::device_communicator
{
enum TransferKind : Byte
{
    noTransfer = 0,
    receiveProjectsKind = 1,
    writeProjectsKind = 2,
    receiveControlsKind = 3,
    writeControlsKind = 4,
    receiveScalesKind = 5,
    writeScalesKind = 6,
    receiveGlobalsKind = 7,
    writeGlobalsKind = 8,
};

// Completion codes.
constexpr int success = 0;
constexpr int malformedReply = 1;
constexpr int refused = 2;
constexpr int timedOut = 4;

// Start results besides openPorts' 0 to 3: another transfer is still running.
constexpr unsigned int transferRunning = 5;

struct EngineState
{
    // Read by the progress window's thread, hence atomic.
    std::atomic<Byte> transferKind{noTransfer};
    std::atomic<bool> allItems{false};
    std::atomic<Byte> projectIndex{0};
    std::atomic<Byte> controlIndex{0};
    std::atomic<Byte> scaleIndex{0};
    Byte melodyTrack = 0;
    Byte melodyPattern = 0;
    Byte rhythmPattern = 0;
    bool projectDeleted = false;
    // A receive-all or write-all chain runs: writes do not ask again.
    bool allChain = false;
    // A transfer has started and not ended yet.
    bool running = false;
    // The transfer set the application's busy flag and clears it at its end.
    bool holdsBusy = false;
    std::function<void(int)> completionCallback;
};

EngineState& engine();

// The fourteen operations. Each returns 0 when it started (or the user
// declined the write warning), openPorts' 1 to 3 when the ports did not
// open, or transferRunning; a start that fails ends a running chain.
unsigned int receiveAllProjects();
unsigned int receiveCurrentProject();
unsigned int writeAllProjects();
unsigned int writeCurrentProject();
unsigned int receiveAllControlMappings();
unsigned int receiveCurrentControlMapping();
unsigned int writeAllControlMappings();
unsigned int writeCurrentControlMapping();
unsigned int receiveAllScales();
unsigned int receiveCurrentScale();
unsigned int writeAllScales();
unsigned int writeCurrentScale();
unsigned int receiveGlobals();
unsigned int writeGlobals();

// Sends scale n (a delete when no degree is enabled) under OnWriteScale.
void writeScale(int n);
// Sends the first message of project n's write under OnWriteProject.
void writeProject(int n);

// Asks before writing to the device, unless the preference is off.
bool confirmDeviceWrite();

// The progress window's bar, done / total.
double transferProgress();

// The reply handlers.
void OnReceiveProject(CZQBMidiMessage& reply);
void OnReceiveMelodyPattern(CZQBMidiMessage& reply);
void OnReceiveRhythmPattern(CZQBMidiMessage& reply);
void OnFinalizeProjectReceive(CZQBMidiMessage& reply);
void OnWriteProject(CZQBMidiMessage& reply);
void OnWriteMelodyPattern(CZQBMidiMessage& reply);
void OnWriteRhythmPattern(CZQBMidiMessage& reply);
void OnFinalizeProjectWrite(CZQBMidiMessage& reply);
void OnReceiveControl(CZQBMidiMessage& reply);
void OnWriteControl(CZQBMidiMessage& reply);
void OnReceiveScale(CZQBMidiMessage& reply);
void OnWriteScale(CZQBMidiMessage& reply);
void OnReceiveGlobal(CZQBMidiMessage& reply);
void OnWriteGlobal(CZQBMidiMessage& reply);

// Ends a running transfer without a completion (the main component goes).
void abandonTransfer();

// What the main component does with a completion: the result (kind 0) warns
// about a failure, ends a chain and closes the ports; the end (kind 1)
// closes the progress window, refreshes the pages and starts the chain's
// next step.
void handleTransferResult(int code);
void handleTransferFinished(int code);
// Starts the step that follows the transfer kind that just ended.
void startNextChainStep();

// The watchdog: about 10,000 ticks of about 1 ms after the last start.
namespace watchdog
{
constexpr int tickLimit = 10000;
// Waits about one tick and returns how many ticks passed.
using Tick = std::function<int()>;

void start();
void stop();
bool isArmed();
// The time-out callback, told with code 4 after the transfer has ended.
void setTimeoutCallback(std::function<void(int)> callback);
// Replaces the tick (tests make time pass faster); an empty one brings
// back the default of about 1 ms.
void setTick(Tick tick);
} // namespace watchdog

// Shared by the engine's units.
namespace detail
{
struct Operation
{
    TransferKind kind;
    bool write;
    // 1 all items, 0 the selected item, -1 leaves allItems alone (globals).
    int allItems;
    const char* titleKey;
};
// Steps 1 to 5 of every operation: refuses a second transfer, asks before a
// write, opens the ports, sets the state, shows the progress window and
// starts the watchdog. The caller installs the first handler and sends the
// first message when this returns 0 and the engine is running.
unsigned int begin(const Operation& operation, std::atomic<Byte>* index, int itemIndex);
void endTransfer(int code);
// Ends the transfer without telling the completion callback.
void endTransferQuietly();
void goOn(void (*handler)(CZQBMidiMessage&), const std::function<void()>& send);
// Checks the status that answers a write (the watchdog stopped, the status
// printed with `trace` when given): true when acknowledged; otherwise the
// transfer has ended, with 1 for a malformed reply and 2 for a refusal.
bool writeAcknowledged(const CZQBMidiMessage& reply, const char* trace);
// Reply bytes with range checks.
bool isShort(const CZQBMidiMessage& reply);
Byte statusOf(const CZQBMidiMessage& reply);
} // namespace detail
} // namespace tessary_editor::orlisk::device_communicator
