#pragma once

#include "quarro/core/DeviceCommunicator.h"
#include "quarro/core/QuarroMidiCommunication.h"

namespace tessary_editor::quarro::device_communicator
{
inline TransferState& transfer()
{
    return getTransferState();
}
} // namespace tessary_editor::quarro::device_communicator

// How the flows run their steps (internal to the device communicator).
namespace tessary_editor::quarro::device_communicator::detail
{
// False (and a line on standard output) while another transfer runs. A bare
// identity request gives way to a new transfer.
bool canStartTransfer();
// Opens and launches the progress window titled by the translation of the key.
void openWindow(const char* titleKey);
// The universal identity reply, which carries no function byte of the module.
static constexpr int identityReply = -1;
// Installs the reply handler, arms the watchdog and marks the transfer busy;
// the caller then sends its request. A reply of the module that answers
// another request (a late one of an earlier step) is dropped before the
// handler sees it, so it can end no step.
void awaitReply(midi_communication::MessageHandler handler, int expectedFunction);
void stopWatchdog();
// The step is over without a report: watchdog stopped, reply slots emptied, the transfer idle.
void settleStep();
// Ends the step: watchdog stopped, reply slots emptied, the transfer idle,
// then the completion callback with the code.
void endStep(int code);

// The acknowledge test: too short (1) or not 0x23 (2); 0 when acknowledged.
int acknowledgeResult(const CZQBMidiMessage& message);

// Runs `resend` after the re-send delay on the message thread, unless the step ends first.
void scheduleResend(std::function<void()> resend);

// Program N was acknowledged by the device: the container holds what the
// device holds, and the edit copy follows.
void markProgramWritten(int n);

// Starts the step that asks for the current program number.
bool startCurrentProgramNumberStep();
// Starts the receive of one program the device announced it wrote.
bool startWrittenProgramFetch(int n);

// Flow handlers the engine installs.
bool onCurrentProgramChanged(CZQBMidiMessage& message);
bool onProgramWritten(CZQBMidiMessage& message);
} // namespace tessary_editor::quarro::device_communicator::detail
