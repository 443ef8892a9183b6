#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>

class CZQBMidiMessage;

namespace tessary_editor::quarro
{
class ApplicationHost;
class TransferProgressWindow;
} // namespace tessary_editor::quarro

// The Quarro module's transfers with its device: every exchange is a step
// (a request and its reply, or a message and its acknowledge) run from the
// message thread, with a reply watchdog and a progress window; steps chain
// into the receive and send of all data. Also the live parameter exchange
// as Control Change and NRPN. Message thread only, unless noted.
namespace tessary_editor::quarro::device_communicator
{
// Steps (`TransferState::state`).
namespace step
{
static constexpr uint8_t none = 0;
static constexpr uint8_t receiveAllSlotStatus = 1;
static constexpr uint8_t receiveAllUnitData = 2;
static constexpr uint8_t slotStatus = 3;
static constexpr uint8_t unitData = 4;
static constexpr uint8_t programs = 5;
static constexpr uint8_t currentProgramNumber = 6;
static constexpr uint8_t sendAll = 7;
static constexpr uint8_t sendUserSlots = 8;
static constexpr uint8_t sendCurrentProgram = 9;
static constexpr uint8_t sendPrograms = 10;
static constexpr uint8_t receiveGlobals = 14;
static constexpr uint8_t sendGlobals = 15;
static constexpr uint8_t receiveCurrentProgram = 16;
} // namespace step

struct TransferState
{
    uint8_t state = step::none;
    uint8_t counter = 0;
    uint64_t collectedBytes = 0; // of the current slot's unit stream
    std::deque<uint8_t> programQueue;
    uint8_t retriesLeft = 0;
    bool receiveAll = false;
    bool countedProgress = false;
    bool deviceIdentified = false;
    bool moreBlocks = false;
    uint64_t expectedUnitLength = 0;
    juce::MemoryBlock unitStream;
    bool sendAll = false;
    bool currentProgramPending = false;
    bool writtenProgramPending = false;
    uint16_t writtenProgramNumber = 0;
};

TransferState& getTransferState();

// True while a step waits for its reply; another transfer is refused then.
bool isTransferBusy();

// Result codes a step reports.
namespace result
{
static constexpr int done = 0;
static constexpr int notThisDevice = 1;
static constexpr int refused = 2;
static constexpr int timeout = 4;
static constexpr int slotStatusTooShort = 5;
static constexpr int slotStatusTooLong = 6;
static constexpr int unitPayloadSize = 7;
static constexpr int unitFailedToParse = 5;
static constexpr int unitData = 21;
static constexpr int programData = 22;
static constexpr int unitStreamLength = 23;
static constexpr int currentProgramSize = 24;
static constexpr int unitDumpNotAcceptable = 25;
static constexpr int invalidUnitImage = 26;
static constexpr int noProgramToSend = 34;
} // namespace result

// The language key the main component shows for a result code (none for 0).
juce::String getResultKey(int code);

// --- Set-up and release (the Quarro main component's) ---

// Creates the module's MIDI client, installs its listener and handlers and
// binds `completion` as the completion and watchdog callback.
void setUpModule(std::function<void(int)> completion);
// Closes both ports and opens them by name: the input first, the output only
// when the input opened; a failing output closes the input again.
bool openPorts(const juce::String& inputName, const juce::String& outputName);
// Closes the ports, empties the callbacks and handlers, stops the watchdog and
// disposes of the client. Harmless when repeated.
void shutdown();

void setCompletionCallback(std::function<void(int)> callback);
void setTimeoutCallback(std::function<void(int)> callback);

// The end of a step as the main component handles it: a failed step stops
// the receive-all and send-all chains; every finished step closes the
// progress window, refreshes the views and goes on with continueTransfer.
void abandonTransferChains();
void finishTransferStep();

// Prints the title, makes the progress window (replacing the one the host
// held) and stores it in the host; the caller launches it.
TransferProgressWindow* openProgressWindow(ApplicationHost& host, const juce::String& title);

// Picks and starts the next step of a chain and the pending fetches.
void continueTransfer();

// Questions before a transfer (native boxes; texts translated).
bool confirmDeviceWrite();
bool confirmProgramWrite();
// 1 Yes (unit data), 2 No (slot status only), 0 Cancel.
int confirmReceiveUnitData();

// The identity request with its reply handler and watchdog, no window.
void requestDeviceIdentity();
bool onIdentityReply(CZQBMidiMessage& message);

// --- Receive flows ---
void receiveAllData();
bool receiveGenericFXSlotStatus();
bool receiveUserUnitData();
bool receiveGlobalData();
bool receiveAllPrograms();
bool receiveSelectedPrograms();
bool receiveCurrentProgram();

// --- Send flows ---
void sendAllData();
bool transmitGlobalData();
// 1 when a message went out, 0 when nothing was to be sent.
int transmitUserGenericFX();
// 34 when no program qualified, else 0.
int transmitPrograms();
bool transmitSelectedPrograms();
bool transmitCurrentProgram();

// True when the edit copy of program n equals the container's in the image
// bytes 0-495 and 500-503.
bool isProgramEditUnchanged(int n);

// Progress of the running step, as the progress window shows it.
void getTransferProgress(int& numerator, int& denominator);

// --- Live parameters ---
void onShortMessage(CZQBMidiMessage& message);
void sendProgramParameterCC(uint16_t id, int16_t value);
// Every controller is sent in full at its next change.
void resetControlChangeCache();
const std::array<uint8_t, 120>& getLastSentControlValues();

// --- For tests ---
// The watchdog's limit in ticks of about 1 ms (10000 unless changed).
void setWatchdogLimit(int ticks);
// Delay before a program dump the device asked for again is re-sent (2000 ms unless changed).
void setResendDelay(int milliseconds);
} // namespace tessary_editor::quarro::device_communicator
