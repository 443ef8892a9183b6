#include "quarro/fuzz/QuarroFuzzTargets.h"

#include "midi/CZQBMidi.h"
#include "platform/Dialogs.h"
#include "platform/VirtualMidiService.h"
#include "quarro/core/ApplicationHost.h"
#include "quarro/core/QuarroLibraryFormat.h"
#include "quarro/core/QuarroModuleServices.h"
#include "quarro/core/QuarroUnitDump.h"
#include "quarro/core/QuarroUnitReader.h"
#include "quarro/core/TransferSteps.h"
#include "support/FuzzSupport.h"

#include <juce_cryptography/juce_cryptography.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <cstring>
#include <limits>
#include <vector>

namespace tessary_editor::fuzz
{
int runQuarroUnitBlocksInput(const uint8_t* data, size_t size)
{
    namespace mc = quarro::midi_communication;
    uint64_t expected = 0;
    juce::MemoryBlock stream;
    size_t start = 0;
    int outcomes = 0;
    // One message for all the blocks: an input holds up to thousands of them.
    std::vector<uint8_t> message;
    message.reserve(size + 7);
    while (start < size)
    {
        size_t end = start;
        while (end < size && data[end] != 0xF7)
            ++end;
        // F0 42 30 00 01 72, then the piece, then F7: one block as the device sends it.
        message.assign({0xF0, 0x42, 0x30, 0x00, 0x01, 0x72});
        message.insert(message.end(), data + start, data + end);
        message.push_back(0xF7);
        int slot = -1;
        int failure = 0;
        const auto outcome =
            mc::collectUnitBlock(message.data(), int(message.size()), expected, stream, slot, failure);
        ++outcomes;
        if (expected > quarro::maxUnitPayloadSize || stream.getSize() > expected || slot >= quarro::userSlotCount)
            __builtin_trap();
        if (outcome == mc::UnitBlockOutcome::failed && failure != 7 && failure != 23 && failure != 25)
            __builtin_trap();
        if (outcome == mc::UnitBlockOutcome::complete && stream.getSize() != expected)
            __builtin_trap();
        if (outcome != mc::UnitBlockOutcome::needMore)
        {
            expected = 0;
            stream.reset();
        }
        start = end + 1;
    }
    return outcomes;
}

int runQuarroUnitCheckerInput(const uint8_t* data, size_t size)
{
    setUnitLoaderConsoleOutput(false);
    const juce::MemoryBlock image(data, size);
    int result = 0;
    for (int module : {quarro::genericFXModule, quarro::anyModule})
    {
        quarro_data::Quarro_UserUnitData unit;
        int warning = 0;
        result = quarro::Quarro_UserUnitFileReader(unit, module).read(image, warning);
        if (result == 0)
        {
            quarro::unit::Quarro_UnitDataChecker checker;
            checker.check(module, unit);
            volatile bool usable = quarro::isUsableUnitHeader(unit.loadedHeader.data()) || checker.moduleMatched;
            (void) usable;
        }
    }
    if (const auto position = quarro::locateUnitHeader(data, size))
    {
        if (*position + quarro::unitHeaderSize > size || !quarro::isUsableUnitHeader(data + *position))
            __builtin_trap();
    }
    return result;
}

namespace
{
int readLibrary(const uint8_t* data, size_t size)
{
    // One content for the whole run, emptied of what a read fills only in
    // part: made afresh, its 120 kB were cleared for every input.
    static auto* content = new quarro::data::file::LibraryContent();
    for (auto& unit : content->units)
        unit.reset();
    content->warnings.clear();
    const int result = quarro::data::file::parseLibrary(data, size, *content);
    if (result == 0)
    {
        for (const auto& unit : content->units)
        {
            if (unit && (unit->unitData.getSize() > quarro::maxUnitPayloadSize ||
                         !quarro::isUsableUnitHeader(unit->header.data())))
                __builtin_trap();
        }
    }
    return result;
}
} // namespace

int runQuarroLibraryReaderInput(const uint8_t* data, size_t size)
{
    setUnitLoaderConsoleOutput(false);
    constexpr size_t header = size_t(quarro::data::file::libraryHeaderSize);
    if (size < header)
        return readLibrary(data, size);
    // With the digest made right, so that the archive and units behind it are
    // read; an input whose digest is already right is read as it is. A wrong
    // digest is refused before anything else (the seeds show it).
    const juce::SHA256 digest(data + header, size - header);
    if (std::memcmp(data + 40, digest.getRawData().getData(), 32) == 0)
        return readLibrary(data, size);
    std::vector<uint8_t> fixed(data, data + size);
    std::memcpy(fixed.data() + 40, digest.getRawData().getData(), 32);
    return readLibrary(fixed.data(), fixed.size());
}
namespace
{
// The module's received messages, held in the order read: the bench reads
// on the message thread, so the toolkit's queue (a few system calls each)
// is only a detour.
std::deque<std::function<void()>>& heldMessages()
{
    static std::deque<std::function<void()>> messages;
    return messages;
}

void holdMessage(std::function<void()> call)
{
    heldMessages().push_back(std::move(call));
}

// The held messages first, as they were posted first, then what handling
// them posted in turn; within a bound.
void deliverMessages()
{
    auto& held = heldMessages();
    for (int round = 0; round < 64; ++round)
    {
        for (int n = 0; n < 100000 && !held.empty(); ++n)
        {
            const auto call = std::move(held.front());
            held.pop_front();
            call();
        }
        tessary_test::fuzz::deliverPostedMessages();
        if (held.empty())
            return;
    }
}
} // namespace

struct QuarroReplyBench::Parts
{
    // An undo manager of the bench's own, the program rows the input
    // selected, no progress window.
    struct Services : quarro::ModuleServices
    {
        juce::UndoManager undo{30000, 30};
        std::vector<int> selectedPrograms;
        juce::UndoManager& getUndoManager() override { return undo; }
        std::vector<int> getSelectedProgramRows() const override { return selectedPrograms; }
        std::unique_ptr<quarro::TransferProgressWindow> createProgressWindow(const juce::String&) override
        {
            return nullptr;
        }
    };

    Parts()
    {
        juce::MessageManager::getInstance();
        platform::Dialogs::setInstance(&dialogs);
        quarro::setModuleServices(&services);
        // Replies come at once or not at all: no step may time out, and a
        // program the device asks for again goes out again at once.
        quarro::device_communicator::setWatchdogLimit(std::numeric_limits<int>::max());
        quarro::device_communicator::setResendDelay(0);
        quarro::device_communicator::setUpModule([this](int code) { results.push_back(code); });
        quarro::midi_communication::setMessageThreadPoster(holdMessage);
    }

    ~Parts()
    {
        // As the main component leaves the module when it goes.
        quarro::midi_communication::setMessageThreadPoster(nullptr);
        heldMessages().clear();
        quarro::device_communicator::shutdown();
        quarro::ApplicationHost::deleteInstance();
        services.undo.clearUndoHistory();
        quarro::device_communicator::setWatchdogLimit(10000);
        quarro::device_communicator::setResendDelay(2000);
        quarro::setModuleServices(nullptr);
        platform::Dialogs::setInstance(nullptr);
    }

    tessary_test::fuzz::AnsweringDialogs dialogs;
    Services services;
    std::vector<int> results;
};

QuarroReplyBench::QuarroReplyBench() : parts(std::make_unique<Parts>()) {}

QuarroReplyBench::~QuarroReplyBench() = default;

std::vector<int> QuarroReplyBench::run(const uint8_t* data, size_t size)
{
    namespace dc = quarro::device_communicator;
    namespace mc = quarro::midi_communication;
    if (size < 2)
        return {};
    parts->dialogs.button = data[1];
    parts->services.selectedPrograms = {data[1] % quarro::programCount, (data[1] * 7 + 3) % quarro::programCount};
    std::sort(parts->services.selectedPrograms.begin(), parts->services.selectedPrograms.end());
    parts->results.clear();

    // A step's result goes to the main component, which ends a chain on a
    // failure and goes on with the next step.
    std::vector<int> finished;
    const auto handleResults = [&]
    {
        for (int round = 0; round < 64; ++round)
        {
            deliverMessages();
            if (parts->results.empty())
                return;
            const auto codes = std::exchange(parts->results, {});
            for (const int code : codes)
            {
                finished.push_back(code);
                if (code != 0)
                    dc::abandonTransferChains();
                dc::finishTransferStep();
            }
        }
    };

    switch (data[0] % 12)
    {
    case 0: dc::receiveGenericFXSlotStatus(); break;
    case 1: dc::receiveUserUnitData(); break;
    case 2: dc::receiveGlobalData(); break;
    case 3: dc::receiveAllPrograms(); break;
    case 4: dc::receiveSelectedPrograms(); break;
    case 5: dc::receiveCurrentProgram(); break;
    case 6: dc::receiveAllData(); break;
    case 7: dc::requestDeviceIdentity(); break;
    case 8: dc::transmitGlobalData(); break;
    case 9: dc::transmitCurrentProgram(); break;
    case 10: dc::transmitSelectedPrograms(); break;
    default: dc::sendAllData(); break;
    }
    handleResults();

    size_t at = 2;
    while (at < size)
    {
        const size_t end = tessary_test::fuzz::messageEnd(data, size, at);
        // Each packet in a buffer of its own size, as the service hands it.
        const std::vector<uint8_t> packet(data + at, data + end);
        at = end;
        mc::getClient().readProc(packet.data(), int(packet.size()));
        handleResults();
    }

    // The run ends as a failed step ends; the next one starts idle.
    dc::abandonTransferChains();
    dc::detail::settleStep();
    dc::getTransferState() = dc::TransferState();
    mc::clearSlotQueues();
    mc::setModuleChannel(0);
    deliverMessages();
    parts->services.undo.clearUndoHistory();
    parts->results.clear();
    return finished;
}
} // namespace tessary_editor::fuzz

#if defined(TESSARY_FUZZ_TARGET_quarro_unit_blocks) || defined(TESSARY_FUZZ_TARGET_quarro_unit_checker) ||           \
    defined(TESSARY_FUZZ_TARGET_quarro_library_reader) || defined(TESSARY_FUZZ_TARGET_quarro_replies)
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    tessary_test::fuzz::muteReaders();
    tessary_editor::setUnitLoaderConsoleOutput(false);
#if defined(TESSARY_FUZZ_TARGET_quarro_replies)
    tessary_editor::platform::MidiService::setInstance(
        std::make_shared<tessary_editor::platform::VirtualMidiService>());
#endif
    return 0;
}
#endif

#if defined(TESSARY_FUZZ_TARGET_quarro_unit_blocks)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tessary_editor::fuzz::runQuarroUnitBlocksInput(data, size);
    return 0;
}
#elif defined(TESSARY_FUZZ_TARGET_quarro_unit_checker)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tessary_editor::setUnitLoadImageReuse(true);
    tessary_editor::fuzz::runQuarroUnitCheckerInput(data, size);
    return 0;
}
#elif defined(TESSARY_FUZZ_TARGET_quarro_library_reader)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tessary_editor::setUnitLoadImageReuse(true);
    tessary_editor::fuzz::runQuarroLibraryReaderInput(data, size);
    return 0;
}
#elif defined(TESSARY_FUZZ_TARGET_quarro_replies)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Lives until exit, with the module's singletons.
    static auto* bench = new tessary_editor::fuzz::QuarroReplyBench();
    bench->run(data, size);
    return 0;
}
#endif
