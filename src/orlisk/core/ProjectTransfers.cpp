/*
 * Drives project receives and writes as a chain of reply handlers: each handler checks one device
 * reply, stores into or reads from the current project slot, then hands goOn the next handler and
 * a lambda that sends the next message, until endTransfer closes the run. A receive asks for the
 * project block, then for every one of the 48 melody positions and 16 rhythm patterns in order,
 * then sends finalize. A write sends the block, then only the patterns marked present, then
 * finalize; a slot that does not exist gets a lone delete instead. The engine's projectIndex,
 * melodyTrack, melodyPattern and rhythmPattern say which item the awaited reply belongs to, so
 * they are set before each request. For all-items transfers advanceProject repeats the chain for
 * slots 0 to 63.
 */
#include "orlisk/core/ApplicationHost.h"
#include "orlisk/core/DataContainer.h"
#include "orlisk/core/MidiLayer.h"
#include "orlisk/core/TransferEngine.h"

#include <cstdio>
#include <memory>
#include <iostream>

namespace tessary_editor::orlisk::device_communicator
{
namespace mc = midi_communication;
using detail::endTransfer;
using detail::goOn;
using detail::isShort;
using detail::statusOf;
using detail::writeAcknowledged;
using project::ProjectRecord;

namespace
{
ProjectRecord& currentProject()
{
    // The mask keeps the index inside the 64 slots: once advanceProject steps past the last slot,
    // projectIndex is 64, and 64 & 63 reads slot 0 rather than past the array.
    return data::Container::getInstance()->projects[(std::size_t) (engine().projectIndex & 63)];
}

bool isAbsent(Byte status)
{
    // Both status replies mean the device holds nothing at the asked position, and both are
    // treated the same way.
    return status == mc::code::itemEmpty || status == mc::code::patternAbsent;
}

// The next present melody pattern at or after (track, pattern), track-major.
bool findMelody(const ProjectRecord& record, int from, int& track, int& pattern)
{
    // Positions run 0 to 47, track-major: position 17 is track 1, pattern 1. On false, track and
    // pattern keep the values the caller gave them.
    for (int position = from; position < 48; ++position)
        if (record.melodyPresent(position / 16, position % 16) != 0)
        {
            track = position / 16;
            pattern = position % 16;
            return true;
        }
    return false;
}

bool findRhythm(const ProjectRecord& record, int from, int& pattern)
{
    // Scans from `from` up to 15; false when none of those patterns is marked present.
    for (int n = from; n < 16; ++n)
        if (record.rhythmPresent(n) != 0)
        {
            pattern = n;
            return true;
        }
    return false;
}

// Goes on from melody position `from`: the next present melody pattern, else
// the first present rhythm pattern, else the finalize message.
void writeNextPatternFrom(int from)
{
    auto& state = engine();
    const auto& record = currentProject();
    int track = 0;
    int pattern = 0;
    // A slot that does not exist sends no patterns, only finalize.
    if (record.exists() != 0 && findMelody(record, from, track, pattern))
    {
        // The position is stored so OnWriteMelodyPattern can resume the scan one past it.
        state.melodyTrack = (Byte) track;
        state.melodyPattern = (Byte) pattern;
        // The lambda holds a reference to the slot's record, so the pattern bytes are read from
        // the container when the lambda runs.
        return goOn(OnWriteMelodyPattern,
                    [track, pattern, &record] { mc::sendMelodyPattern(track, pattern, record.melody(track, pattern)); });
    }
    // The rhythm scan always starts at 0 here; it is reached only after the melody scan from
    // `from` finds nothing.
    if (record.exists() != 0 && findRhythm(record, 0, pattern))
    {
        state.rhythmPattern = (Byte) pattern;
        return goOn(OnWriteRhythmPattern, [pattern, &record] { mc::sendRhythmPattern(pattern, record.rhythm(pattern)); });
    }
    goOn(OnFinalizeProjectWrite, [] { mc::sendFinalize(); });
}

// After a project's finalize: the next project of an all-items transfer, or the end.
bool advanceProject()
{
    auto& state = engine();
    // A single-project transfer ends after its one finalize.
    if (!state.allItems)
        return false;
    // In Byte arithmetic 63 + 1 gives 64, which returns false, so the index stops well short of
    // the Byte limit.
    state.projectIndex = (Byte) (state.projectIndex + 1);
    return state.projectIndex <= 63;
}

unsigned int startReceive(bool all)
{
    auto* host = ApplicationHost::getInstance();
    const int project = all ? 0 : host->selectedProject.get();
    // An out-of-range selection returns 0 without beginning any transfer.
    if (!all && (project < 0 || project > 63))
        return 0;
    if (all)
        std::cout << "start receive all project" << std::endl;
    // begin gets the transfer kind, a flag that is false here and true in startWrite, 1 for all
    // projects, the menu text key, the address of projectIndex and the first project number.
    const auto result = detail::begin(
        {receiveProjectsKind, false, all ? 1 : 0,
         all ? "orlisk_menu_communication_receive_all_projects" : "orlisk_menu_communication_receive_current_project"},
        &engine().projectIndex, project);
    // A nonzero result, or an engine that is not running afterwards, returns that result with
    // nothing sent.
    if (result != 0 || !engine().running)
        return result;
    // The handler is installed before the request so that the reply reaches OnReceiveProject.
    mc::setSysExHandler(OnReceiveProject);
    mc::requestProject(project);
    return 0;
}

unsigned int startWrite(bool all)
{
    auto* host = ApplicationHost::getInstance();
    const int project = all ? 0 : host->selectedProject.get();
    if (!all && (project < 0 || project > 63))
        return 0;
    const auto result = detail::begin(
        {writeProjectsKind, true, all ? 1 : 0,
         all ? "orlisk_menu_communication_write_all_projects" : "orlisk_menu_communication_write_current_project"},
        &engine().projectIndex, project);
    if (result != 0 || !engine().running)
        return result;
    // writeProject installs its own handler and sends the first block or delete.
    writeProject(project);
    return 0;
}
} // namespace

unsigned int receiveAllProjects()
{
    return startReceive(true);
}

unsigned int receiveCurrentProject()
{
    return startReceive(false);
}

unsigned int writeAllProjects()
{
    return startWrite(true);
}

unsigned int writeCurrentProject()
{
    return startWrite(false);
}

void writeProject(int n)
{
    auto& state = engine();
    watchdog::start();
    mc::setSysExHandler(OnWriteProject);
    // Set before currentProject so that the record read is slot n.
    state.projectIndex = (Byte) n;
    const auto& record = currentProject();
    if (record.exists() != 0)
    {
        state.projectDeleted = false;
        std::printf("send write %d\n", n);
        mc::sendProjectDump(n, record.block());
    }
    else
    {
        // OnWriteProject reads this flag: a delete is followed by no patterns and no finalize,
        // only the next project or the end.
        state.projectDeleted = true;
        std::printf("delete %d\n", n);
        mc::sendProjectDelete(n);
    }
}

void OnReceiveProject(CZQBMidiMessage& reply)
{
    // The reply has arrived, so the watchdog is stopped before any path is taken.
    watchdog::stop();
    if (isShort(reply))
        return endTransfer(malformedReply);
    const auto status = statusOf(reply);
    std::printf("command status = %d\n", status);
    auto& state = engine();
    auto& record = currentProject();
    auto* host = ApplicationHost::getInstance();
    if (status == mc::code::projectDump)
    {
        // A dump without the frame ends the transfer as refused, not as malformed.
        if (!mc::hasFrame(reply))
            return endTransfer(refused);
        std::array<Byte, ProjectRecord::blockSize> block;
        // Byte 7 must name the requested project, and the whole reply must be 595 bytes with
        // packed data from byte 8. The block is unpacked into a local array so that a bad reply
        // leaves the slot untouched.
        if (reply.data[7] != state.projectIndex ||
            !mc::unpackDump(reply, mc::projectDumpLength, 8, block.data(), (int) block.size()))
            return endTransfer(malformedReply);
        std::copy(block.begin(), block.end(), record.block());
        record.exists() = 1;
        host->deviceDataModified = true;
        state.melodyTrack = 0;
        state.melodyPattern = 0;
        // A received project moves on to melody position 0; all 48 positions are requested,
        // whatever the old presence flags say.
        return goOn(OnReceiveMelodyPattern, [] { mc::requestMelodyPattern(0, 0); });
    }
    // Anything but a dump, a refusal or "empty" is not an answer to this request.
    if (!mc::hasFrame(reply))
        return endTransfer(malformedReply);
    if (status == mc::code::projectRefused)
        return endTransfer(refused);
    if (status != mc::code::itemEmpty)
        return endTransfer(malformedReply);
    // An empty slot is marked as not existing, its patterns are skipped, and finalize follows
    // directly.
    record.exists() = 0;
    host->deviceDataModified = true;
    goOn(OnFinalizeProjectReceive, [] { mc::sendFinalize(); });
}

void OnReceiveMelodyPattern(CZQBMidiMessage& reply)
{
    watchdog::stop();
    if (isShort(reply) || !mc::hasFrame(reply))
        return endTransfer(malformedReply);
    auto& state = engine();
    auto& record = currentProject();
    // The position comes from the engine state that was set when this request was sent.
    const int track = state.melodyTrack;
    const int pattern = state.melodyPattern;
    const auto status = statusOf(reply);
    if (isAbsent(status))
        record.melodyPresent(track, pattern) = 0;
    else
    {
        // Only a dump of exactly this pattern is taken as pattern data.
        std::array<Byte, ProjectRecord::melodySize> bytes;
        // Byte 7 of the dump is the linear position: track 1, pattern 3 must read 19.
        if (status != mc::code::melodyDump || reply.data[7] != track * 16 + pattern ||
            !mc::unpackDump(reply, mc::melodyDumpLength, 8, bytes.data(), (int) bytes.size()))
            return endTransfer(malformedReply);
        std::copy(bytes.begin(), bytes.end(), record.melody(track, pattern));
        record.melodyPresent(track, pattern) = 1;
    }
    // Example: track 0, pattern 15 gives 16, so the next request is track 1, pattern 0. Track 2,
    // pattern 15 gives 48, which moves on to rhythm pattern 0.
    const int next = track * 16 + pattern + 1;
    if (next >= 48)
    {
        state.rhythmPattern = 0;
        return goOn(OnReceiveRhythmPattern, [] { mc::requestRhythmPattern(0); });
    }
    state.melodyTrack = (Byte) (next / 16);
    state.melodyPattern = (Byte) (next % 16);
    goOn(OnReceiveMelodyPattern, [next] { mc::requestMelodyPattern(next / 16, next % 16); });
}

void OnReceiveRhythmPattern(CZQBMidiMessage& reply)
{
    watchdog::stop();
    if (isShort(reply) || !mc::hasFrame(reply))
        return endTransfer(malformedReply);
    auto& state = engine();
    auto& record = currentProject();
    const int pattern = state.rhythmPattern;
    const auto status = statusOf(reply);
    if (isAbsent(status))
        record.rhythmPresent(pattern) = 0;
    else
    {
        // The 6176-byte buffer is held on the heap for the length of this call.
        auto bytes = std::make_unique<std::array<Byte, ProjectRecord::rhythmSize>>();
        if (status != mc::code::rhythmDump || reply.data[7] != pattern ||
            !mc::unpackDump(reply, mc::rhythmDumpLength, 8, bytes->data(), (int) bytes->size()))
            return endTransfer(malformedReply);
        std::copy(bytes->begin(), bytes->end(), record.rhythm(pattern));
        record.rhythmPresent(pattern) = 1;
    }
    // Pattern 15 is the last of the 16, so finalize follows it.
    if (pattern >= 15)
        return goOn(OnFinalizeProjectReceive, [] { mc::sendFinalize(); });
    state.rhythmPattern = (Byte) (pattern + 1);
    goOn(OnReceiveRhythmPattern, [next = pattern + 1] { mc::requestRhythmPattern(next); });
}

void OnFinalizeProjectReceive(CZQBMidiMessage&)
{
    watchdog::stop();
    // The content of the finalize reply is not read.
    if (!advanceProject())
        return endTransfer(success);
    // The next project number is captured by value when goOn is called.
    goOn(OnReceiveProject, [next = (int) engine().projectIndex] { mc::requestProject(next); });
}

void OnWriteProject(CZQBMidiMessage& reply)
{
    // When writeAcknowledged returns false, this handler stops here.
    if (!writeAcknowledged(reply, "onwrite status: %d\n"))
        return;
    auto& state = engine();
    // A deleted slot has no patterns to send, so the next project's write, or the end, follows at
    // once without a finalize.
    if (state.projectDeleted)
    {
        if (!advanceProject())
            return endTransfer(success);
        return writeProject(state.projectIndex);
    }
    state.melodyTrack = 0;
    state.melodyPattern = 0;
    writeNextPatternFrom(0);
}

void OnWriteMelodyPattern(CZQBMidiMessage& reply)
{
    if (!writeAcknowledged(reply, "OnWriteMelodyPattern: status = %d\n"))
        return;
    const auto& state = engine();
    // Resumes one past the pattern just acknowledged: track 2, pattern 15 gives 48, so the melody
    // scan finds nothing and a rhythm pattern or finalize follows.
    writeNextPatternFrom(state.melodyTrack * 16 + state.melodyPattern + 1);
}

void OnWriteRhythmPattern(CZQBMidiMessage& reply)
{
    if (!writeAcknowledged(reply, "onwriterhythmpattern status = %d\n"))
        return;
    auto& state = engine();
    const auto& record = currentProject();
    int pattern = 0;
    // Searches from the pattern after the one just acknowledged.
    if (findRhythm(record, state.rhythmPattern + 1, pattern))
    {
        state.rhythmPattern = (Byte) pattern;
        return goOn(OnWriteRhythmPattern, [pattern, &record] { mc::sendRhythmPattern(pattern, record.rhythm(pattern)); });
    }
    goOn(OnFinalizeProjectWrite, [] { mc::sendFinalize(); });
}

void OnFinalizeProjectWrite(CZQBMidiMessage& reply)
{
    if (!writeAcknowledged(reply, nullptr))
        return;
    if (!advanceProject())
        return endTransfer(success);
    // writeProject installs OnWriteProject again for the next slot.
    writeProject(engine().projectIndex);
}
} // namespace tessary_editor::orlisk::device_communicator
