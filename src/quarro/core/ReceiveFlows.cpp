/*
 * Runs the receive side of the device exchange. Each public entry point checks that a transfer can
 * start, sets the step in the shared transfer() state, opens the progress window, registers the
 * handler for the expected reply with awaitReply and then sends the request. Each handler stops
 * the watchdog, validates the reply, stores it through FileProxy, and then either requests the
 * next item by advancing transfer().counter or the program queue, or ends the step with a result
 * code. Multi-item steps set the counter back to 0 when they finish.
 */
#include "quarro/core/TransferSteps.h"

#include "midi/CZQBMidiMessage.h"
#include "quarro/core/ApplicationHost.h"
#include "quarro/core/FileProxy.h"
#include "quarro/core/QuarroContainer.h"
#include "quarro/core/QuarroUnitDump.h"
#include "quarro/core/QuarroUnitReader.h"
#include "quarro/core/QuarroViews.h"

#include <cstdio>

namespace tessary_editor::quarro::device_communicator
{
namespace
{
namespace mc = midi_communication;
using data::file::FileProxy;

// The common tests of a dump: the module's header (1), then its function (2).
int headerResult(const CZQBMidiMessage& m, uint8_t function)
{
    // Callers treat any nonzero result as a failure and end the step with it; only a reply that
    // passes both tests goes on.
    if (!mc::hasModuleHeader(m))
        return result::notThisDevice;
    if (m.length < 7 || m.data[6] != function)
        return result::refused;
    return result::done;
}

bool unpackImage(const CZQBMidiMessage& m, int from, Quarro_ProgramImage& image)
{
    // The image arrives packed, so the message must hold the packed length of the 504-byte image
    // starting at offset from, and a shorter message fails before anything is unpacked.
    const size_t packed = size_t(mc::packedLength(programImageSize));
    if (m.length < from + int(packed))
        return false;
    mc::unpack(m.data + from, packed, image.data());
    // The unpacked bytes must still carry the PROG and PRED markers and the right version, or the
    // image is refused.
    return data::isValidProgramImage(image.data());
}

void resetUnitStream()
{
    // This runs before each unit request and on each failure, so the blocks of one slot never mix
    // into the next slot's stream.
    auto& t = transfer();
    t.collectedBytes = 0;
    t.unitStream.reset();
    t.expectedUnitLength = 0;
    t.moreBlocks = false;
}

// A checker or reader code of a unit the device sent, as the step's result.
int unitStoreResult(int code)
{
    // Codes not listed fall through to the range test and then to the general unit-data failure,
    // so no nonzero reader code is ever reported as success.
    switch (code)
    {
    case 12: return 9;
    case 17: return 7;
    case 18: return 8;
    case 24: return result::unitFailedToParse;
    case 25: return result::unitData;
    case 36: return 10;
    case 37: return 11;
    case 38: return 12;
    case 39: return 13;
    case 40: return 14;
    case 41:
    case 42:
    case 43:
    case 44:
    case 45: return 15;
    default: break;
    }
    if (code >= 27 && code <= 35)
        return result::invalidUnitImage;
    // Whatever else went wrong is still a failure.
    return result::unitData;
}

bool onUserSlotStatus(CZQBMidiMessage& m);
bool onUserUnitData(CZQBMidiMessage& m);
bool onProgramDump(CZQBMidiMessage& m);

void requestNextSlotStatus()
{
    // Asks for the slot named by transfer().counter; the reply comes back to onUserSlotStatus.
    detail::awaitReply(onUserSlotStatus, mc::function::userSlotStatus);
    mc::requestUserSlotStatus(transfer().counter);
}

bool onUserSlotStatus(CZQBMidiMessage& m)
{
    detail::stopWatchdog();
    auto& t = transfer();
    if (const int failed = headerResult(m, mc::function::userSlotStatus))
    {
        detail::endStep(failed);
        return true;
    }
    std::printf("actual size %d\n", m.length);
    // A 10-byte reply is taken as a slot with no unit: the header stays all zero, its target word
    // is 0, and the usability test is skipped. Lengths between 10 and the filled length count as
    // too short, and longer ones as too long.
    if (m.length != 10 && m.length < mc::filledSlotStatusLength)
    {
        detail::endStep(result::slotStatusTooShort);
        return true;
    }
    if (m.length > mc::filledSlotStatusLength)
    {
        detail::endStep(result::slotStatusTooLong);
        return true;
    }
    UnitHeader header{};
    if (m.length == mc::filledSlotStatusLength)
        mc::unpack(m.data + 10, size_t(mc::packedLength(unitHeaderSize)), header.data());
    // A header from the device is used by the editor's views: it must hold together.
    if (get32(header.data() + header::target) != 0 && !isUsableUnitHeader(header.data()))
    {
        detail::endStep(result::unitFailedToParse);
        return true;
    }
    // The counter names the slot this reply belongs to. The reply is stored before the counter
    // moves on, and after the last of userSlotCount slots the counter goes back to 0 and the step
    // ends.
    int slot = t.counter;
    FileProxy::storeReceivedUserSlotInfo(genericFXModule, slot, header);
    ++t.counter;
    if (t.counter < userSlotCount)
    {
        requestNextSlotStatus();
        return true;
    }
    t.counter = 0;
    detail::endStep(result::done);
    return true;
}

void requestUnitDataOfCounter()
{
    resetUnitStream();
    detail::awaitReply(onUserUnitData, mc::function::userUnitDataDump);
    mc::requestUserUnitData(transfer().counter);
}

void failUnitData(int code)
{
    resetUnitStream();
    detail::endStep(code);
}

bool onUserUnitData(CZQBMidiMessage& m)
{
    detail::stopWatchdog();
    auto& t = transfer();
    if (!mc::hasModuleHeader(m))
    {
        failUnitData(result::unitDumpNotAcceptable);
        return true;
    }
    int module = genericFXModule;
    int slot = 0;
    int failure = 0;
    // The stream and the expected length persist in transfer() across the blocks of one unit, and
    // collectedBytes follows the stream's size after each block.
    const auto outcome = mc::collectUnitBlock(m.data, m.length, t.expectedUnitLength, t.unitStream, slot, failure);
    t.collectedBytes = t.unitStream.getSize();
    switch (outcome)
    {
    case mc::UnitBlockOutcome::failed:
        failUnitData(failure);
        return true;
    case mc::UnitBlockOutcome::emptySlot:
        // An empty slot still stores a record for that slot, with no data, before moving on to the
        // next slot.
        FileProxy::storeReceivedUserUnit(module, slot, {});
        t.moreBlocks = false;
        break;
    case mc::UnitBlockOutcome::needMore:
        t.moreBlocks = true;
        break;
    case mc::UnitBlockOutcome::complete:
        // A nonzero code from storing means the received unit was refused; it is turned into this
        // step's result.
        if (const int stored = FileProxy::storeReceivedUserUnit(module, slot, t.unitStream))
        {
            failUnitData(unitStoreResult(stored));
            return true;
        }
        t.moreBlocks = false;
        break;
    }

    // needMore leaves the counter unchanged and only re-arms the handler, because no new request
    // is sent.
    if (t.moreBlocks)
    {
        // The device sends every block of a unit for one request.
        detail::awaitReply(onUserUnitData, mc::function::userUnitDataDump);
        return true;
    }
    ++t.counter;
    if (t.counter < userSlotCount)
    {
        requestUnitDataOfCounter();
        return true;
    }
    resetUnitStream();
    t.counter = 0;
    t.state = step::unitData;
    detail::endStep(result::done);
    return true;
}

bool onGlobalData(CZQBMidiMessage& m)
{
    detail::stopWatchdog();
    if (const int failed = headerResult(m, mc::function::globalDataDump))
    {
        detail::endStep(failed);
        return true;
    }
    // A reply that passes the header tests but has a different length is reported as coming from
    // another device.
    if (m.length != mc::globalDataDumpLength)
    {
        detail::endStep(result::notThisDevice);
        return true;
    }
    auto* container = data::Container::getInstance();
    mc::unpack(m.data + 7, size_t(mc::packedLength(rawGlobalBlockSize)), container->rawGlobals.data());
    data::decodeGlobalData(container->rawGlobals, container->globalValues);
    // The module's MIDI channel follows the channel setting that was just received.
    mc::setModuleChannel(container->globalValue(midiChannelSetting));
    auto* host = ApplicationHost::getInstance();
    // The globals are now marked both in step with the device and received but not saved.
    host->globalsReceivedUnsaved = true;
    host->globalsInSync = true;
    detail::endStep(result::done);
    return true;
}

void requestProgram(int program)
{
    detail::awaitReply(onProgramDump, mc::function::programDump);
    mc::requestProgramDump(unsigned(program));
}

bool onProgramDump(CZQBMidiMessage& m)
{
    detail::stopWatchdog();
    auto& t = transfer();
    if (const int failed = headerResult(m, mc::function::programDump))
    {
        detail::endStep(failed);
        return true;
    }
    // A 10-byte reply counts as an empty program only during a counted run; in that case nothing
    // is stored and the run goes on.
    const bool emptyProgram = m.length == 10 && t.countedProgress;
    // The program number is two 7-bit bytes, low byte first: 0x2B and 0x01 give 43 + 128 = 171,
    // which must equal the counter that was requested.
    if ((m.length != mc::programDumpLength && !emptyProgram) || m.length < 10 ||
        (m.data[7] | (m.data[8] << 7)) != t.counter)
    {
        detail::endStep(result::programData);
        return true;
    }
    const int program = m.data[7] | (m.data[8] << 7);
    if (!emptyProgram)
    {
        Quarro_ProgramImage image{};
        if (!unpackImage(m, 9, image))
        {
            detail::endStep(result::programData);
            return true;
        }
        FileProxy::storeReceivedProgram(program, image);
    }
    std::printf("rx number %d \n", program);

    // In a selected-program run, the queue's front is the program just received. Rows 3 and 7 give
    // the queue {3, 7}: when 3 arrives it is popped and 7 is requested, and when 7 arrives one
    // entry is left, so the run ends.
    if (t.programQueue.size() > 1)
    {
        t.programQueue.pop_front();
        t.counter = t.programQueue.front();
        requestProgram(t.counter);
        return true;
    }
    // A counted run steps the counter up to the last program, programCount - 1.
    if (t.countedProgress && t.counter < programCount - 1)
    {
        ++t.counter;
        requestProgram(t.counter);
        return true;
    }
    t.programQueue.clear();
    t.counter = 0;
    t.state = step::programs;
    detail::endStep(result::done);
    return true;
}

bool onCurrentProgramDump(CZQBMidiMessage& m)
{
    detail::stopWatchdog();
    if (const int failed = headerResult(m, mc::function::currentProgramDump))
    {
        detail::endStep(failed);
        return true;
    }
    if (m.length != mc::currentProgramDumpLength)
    {
        detail::endStep(result::currentProgramSize);
        return true;
    }
    Quarro_ProgramImage image{};
    // The current-program dump has no program number, so its image starts at byte 7 instead of
    // byte 9.
    if (!unpackImage(m, 7, image))
    {
        detail::endStep(result::programData);
        return true;
    }
    FileProxy::storeReceivedCurrentProgram(image);
    // The control-change cache is cleared because the current program's values have just been
    // replaced.
    resetControlChangeCache();
    detail::endStep(result::done);
    return true;
}

bool onCurrentProgramNumber(CZQBMidiMessage& m)
{
    detail::stopWatchdog();
    if (const int failed = headerResult(m, mc::function::currentProgramNumber))
    {
        detail::endStep(failed);
        return true;
    }
    // Any length other than 10 gives programCount, which the range test below rejects.
    const int program = m.length == 10 ? m.data[7] | (m.data[8] << 7) : programCount;
    if (program >= programCount)
    {
        detail::endStep(result::programData);
        return true;
    }
    selectProgramRow(program);
    detail::endStep(result::done);
    return true;
}

bool startProgramReceive(bool counted, const char* titleKey)
{
    auto& t = transfer();
    // counted decides how onProgramDump moves on: by raising the counter when true, and by the
    // program queue when false.
    t.state = step::programs;
    t.countedProgress = counted;
    detail::openWindow(titleKey);
    requestProgram(t.counter);
    return true;
}
} // namespace

void receiveAllData()
{
    if (!detail::canStartTransfer())
        return;
    // An answer of 0 cancels. An answer of 1 starts the run at the unit-data step, and any other
    // answer starts it at the slot-status step.
    const int answer = confirmReceiveUnitData();
    if (answer == 0)
        return;
    auto& t = transfer();
    t.receiveAll = true;
    std::printf("start receive all project\n");
    t.state = answer == 1 ? step::receiveAllUnitData : step::receiveAllSlotStatus;
    t.countedProgress = false;
    detail::openWindow("rusvel_menu_communication_receive_all_data");
    // The run begins with an identity request, and its reply goes to onIdentityReply.
    detail::awaitReply(onIdentityReply, detail::identityReply);
    mc::sendIdentityRequest();
}

bool receiveGenericFXSlotStatus()
{
    if (!detail::canStartTransfer())
        return false;
    auto& t = transfer();
    t.state = step::slotStatus;
    t.countedProgress = true;
    t.counter = 0;
    detail::openWindow("quarro_menu_communication_receive_genericfx_slot_status");
    requestNextSlotStatus();
    return true;
}

bool receiveUserUnitData()
{
    if (!detail::canStartTransfer())
        return false;
    auto& t = transfer();
    t.state = step::unitData;
    t.countedProgress = true;
    t.counter = 0;
    detail::openWindow("quarro_menu_communication_receive_unit_data");
    requestUnitDataOfCounter();
    return true;
}

bool receiveGlobalData()
{
    if (!detail::canStartTransfer())
        return false;
    std::printf("start receive global data\n");
    auto& t = transfer();
    t.state = step::receiveGlobals;
    t.countedProgress = false;
    detail::openWindow("rusvel_menu_communication_receive_globals");
    detail::awaitReply(onGlobalData, mc::function::globalDataDump);
    mc::sendRequest(mc::function::globalDataRequest);
    return true;
}

bool receiveAllPrograms()
{
    if (!detail::canStartTransfer())
        return false;
    transfer().counter = 0;
    return startProgramReceive(true, "quarro_menu_communication_rx_all_programs");
}

bool receiveSelectedPrograms()
{
    if (!detail::canStartTransfer())
        return false;
    auto& t = transfer();
    // Rows outside 0 to programCount - 1 are dropped before queuing.
    for (int row : services().getSelectedProgramRows())
        if (row >= 0 && row < programCount)
            t.programQueue.push_back(uint8_t(row));
    // Nothing selected: nothing to ask for.
    if (t.programQueue.empty())
        return false;
    // The first queued row is requested first, and onProgramDump pops it once it arrives.
    t.counter = t.programQueue.front();
    return startProgramReceive(false, "quarro_menu_communication_rx_programs");
}

bool receiveCurrentProgram()
{
    if (!detail::canStartTransfer())
        return false;
    auto& t = transfer();
    t.state = step::receiveCurrentProgram;
    t.countedProgress = false;
    detail::openWindow("rusvel_menu_communication_rx_current_prog");
    detail::awaitReply(onCurrentProgramDump, mc::function::currentProgramDump);
    mc::sendRequest(mc::function::currentProgramDumpRequest);
    return true;
}

namespace detail
{
bool startCurrentProgramNumberStep()
{
    if (!canStartTransfer())
        return false;
    auto& t = transfer();
    t.state = step::currentProgramNumber;
    t.countedProgress = false;
    openWindow("rusvel_menu_communication_rx_current_prog_no");
    awaitReply(onCurrentProgramNumber, mc::function::currentProgramNumber);
    mc::sendRequest(mc::function::currentProgramNumberRequest);
    return true;
}

bool startWrittenProgramFetch(int n)
{
    if (!canStartTransfer())
        return false;
    // With counted false, this run fetches program n and then ends, unless more than one entry is
    // queued.
    transfer().counter = uint8_t(n);
    return startProgramReceive(false, "quarro_menu_communication_rx_program");
}

bool onCurrentProgramChanged(CZQBMidiMessage& m)
{
    // Any other message gets false back, so it is left unhandled here.
    if (m.length < 8 || m.data[6] != mc::function::currentProgramChanged)
        return false;
    transfer().currentProgramPending = true;
    endStep(result::done);
    return true;
}

bool onProgramWritten(CZQBMidiMessage& m)
{
    if (m.length < 10 || m.data[6] != mc::function::programWritten)
        return false;
    const int program = m.data[7] | (m.data[8] << 7);
    // A program number of programCount or more is reported as a reply that did not come from this
    // device.
    if (program >= programCount)
    {
        endStep(result::notThisDevice);
        return true;
    }
    auto& t = transfer();
    t.writtenProgramPending = true;
    t.writtenProgramNumber = uint16_t(program);
    endStep(result::done);
    return true;
}
} // namespace detail
} // namespace tessary_editor::quarro::device_communicator
