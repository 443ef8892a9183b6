#pragma once

#include "midi/CZQBMidi.h"
#include "midi/CZQBMidiListener.h"
#include "midi/CZQBMidiMessage.h"
#include "orlisk/core/Records.h"

#include <cstdint>
#include <functional>
#include <vector>

// The module's own MIDI connection and the Orlisk SysEx protocol.
namespace tessary_editor::orlisk::midi_communication
{
using Message = std::vector<Byte>;
using ReplyHandler = std::function<void(CZQBMidiMessage&)>;

// Function codes at byte 6.
namespace code
{
constexpr Byte globalRequest = 0x0E;
constexpr Byte controlRequest = 0x15;
constexpr Byte scaleRequest = 0x17;
constexpr Byte melodyRequest = 0x18;
constexpr Byte rhythmRequest = 0x19;
constexpr Byte projectRequest = 0x1D;
constexpr Byte controlDump = 0x45;
constexpr Byte scaleDump = 0x47;
constexpr Byte melodyDump = 0x48;
constexpr Byte rhythmDump = 0x49;
constexpr Byte projectDump = 0x4D;
constexpr Byte projectDelete = 0x4E;
constexpr Byte scaleDelete = 0x4F;
constexpr Byte globalDump = 0x50;
constexpr Byte finalize = 0x70;
// Status replies.
constexpr Byte acknowledged = 0x23;
constexpr Byte projectRefused = 0x24;
constexpr Byte patternAbsent = 0x26;
constexpr Byte itemEmpty = 0x30;
} // namespace code

constexpr std::array<Byte, 6> frame{0xF0, 0x42, 0x30, 0x00, 0x01, 0x60};

// Whole lengths of the dumps (frame, code, parameter byte when there is
// one, packed data, F7).
constexpr int projectDumpLength = 595;
constexpr int melodyDumpLength = 3557;
constexpr int rhythmDumpLength = 7068;
constexpr int controlDumpLength = 2350;
constexpr int scaleDumpLength = 51;
constexpr int globalDumpLength = 594;

// A request or delete: frame, code, the parameter byte (none when negative), F7.
Message makeRequest(Byte function, int parameter = -1);
// A dump: frame, code, the parameter byte (none when negative), the packed data, F7.
Message makeDump(Byte function, int parameter, const Byte* data, int size);

// Whether a reply begins with the six frame bytes.
bool hasFrame(const CZQBMidiMessage& message);
// Unpacks exactly `size` bytes from a dump that has exactly the length
// `expectedLength` with its data from byte `dataStart`; false (and nothing
// written) otherwise.
bool unpackDump(const CZQBMidiMessage& message, int expectedLength, int dataStart, Byte* out, int size);

// The module's client and its listener, alive for the whole process.
CZQBMidi& moduleClient();
CZQBMidiListener& moduleListener();

// Makes the module client's platform client (once), closes any port left
// open, adds the listener and empties its slots: the main component's start.
void attachModuleClient();
// Empties the slots, removes the listener and disposes the platform client.
void detachModuleClient();

// Closes both ports and opens them again by name: 0 done, 1 no input name,
// 2 no output name, 3 a port that does not open (none is left open).
unsigned int openPorts();

void requestProject(int project);
void requestMelodyPattern(int track, int pattern);
void requestRhythmPattern(int pattern);
void sendFinalize();
void requestControlMapping(int slot);
void requestScale(int scale);
void requestGlobals();
void sendProjectDump(int project, const Byte* block);
void sendProjectDelete(int project);
void sendMelodyPattern(int track, int pattern, const Byte* data);
void sendRhythmPattern(int pattern, const Byte* data);
void sendControlMapping(int slot, const Byte* image);
void sendScaleDump(int scale, const Byte* record);
void sendScaleDelete(int scale);
void sendGlobalDump(const Byte* image);

// Sends one whole message on the module client. Every reply that came in
// before it is dropped unhandled: a reply belongs to the last message sent.
void sendMessage(const Message& message);

// The reply handler: every complete SysEx message that comes in while one
// is installed is handed to it on the message thread, in arrival order.
void setSysExHandler(ReplyHandler handler);
bool hasSysExHandler();
// Empties the five listener slots; a reply still on its way is dropped.
void clearCallbacks();
} // namespace tessary_editor::orlisk::midi_communication
