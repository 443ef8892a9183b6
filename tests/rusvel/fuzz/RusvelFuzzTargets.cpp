#include "rusvel/fuzz/RusvelFuzzTargets.h"

#include "midi/CZQBMidi.h"
#include "platform/Dialogs.h"
#include "rusvel/core/DeviceCommunicator.h"
#include "rusvel/core/LibraryFile.h"
#include "rusvel/core/SysExMessages.h"
#include "support/FuzzSupport.h"
#include "units/UnitElfLoader.h"

#include <juce_cryptography/juce_cryptography.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace tessary_editor::rusvel::fuzz
{
int runReplyInput(const uint8_t* data, size_t size)
{
    device_communicator::UnitDataBlockBuffer buffer;
    volatile int sink = 0;
    size_t start = 0;
    for (size_t i = 0; i < size; ++i)
    {
        if (data[i] != 0xF7 && i + 1 != size)
            continue;
        const uint8_t* message = data + start;
        const int length = int(i + 1 - start);
        start = i + 1;

        sink = sink + midi::acceptIdentityReply(message, length);
        for (uint8_t function : {midi::slotStatusReply, midi::currentProgramDump, midi::globalDataDump,
                                 midi::unitDataBlock})
            sink = sink + int(midi::checkVendorFrame(message, length, 0, function));
        sink = sink + int(midi::checkAcknowledgement(message, length));
        sink = sink + int(midi::isCurrentProgramChanged(message, length));

        uint8_t header[unitHeaderSize];
        sink = sink + int(midi::unpackPayload(message, length, 10, header, unitHeaderSize));
        uint8_t program[programRecordSize];
        sink = sink + int(midi::unpackPayload(message, length, 7, program, programRecordSize));

        // Blocks collect as the unit data handler collects them, within a slot's largest image.
        device_communicator::collectUnitDataBlock(buffer, message, length);
        if (buffer.collected > buffer.expected || buffer.expected > 49136)
            buffer.clear();
        if (buffer.collected != uint64_t(buffer.bytes.getSize()))
            __builtin_trap();
    }
    return sink;
}

namespace
{
// A new document, as the reader is handed one: two for the whole run, each
// set back to a new document's state. Made afresh, a document cost more to
// allocate and clear than the read itself.
data::Document& newDocument(size_t which)
{
    static const auto* pristine = new data::Document();
    static auto* documents = new std::array<data::Document, 2>();
    auto& document = (*documents)[which];
    document = *pristine;
    return document;
}

int readLibrary(const uint8_t* data, size_t size)
{
    auto& document = newDocument(0);
    const int result = data::file::parseLibrary(data, size, document);
    if (result == data::file::libraryOk)
    {
        // Whatever was accepted writes and reads back the same.
        const auto again = data::file::buildLibrary(document, true);
        auto& copy = newDocument(1);
        if (data::file::parseLibrary(again.getData(), again.getSize(), copy) != data::file::libraryOk ||
            !(copy.unitSlots.working == document.unitSlots.working) || copy.globalValues != document.globalValues)
            __builtin_trap();
    }
    return result;
}
} // namespace

int runLibraryInput(const uint8_t* data, size_t size)
{
    setUnitLoaderConsoleOutput(false);
    const int result = readLibrary(data, size);
    // Again with the digest made right, so that what stands behind it is read too.
    if (size >= size_t(data::file::libraryHeaderSize))
    {
        std::vector<uint8_t> fixed(data, data + size);
        const juce::SHA256 digest(fixed.data() + data::file::libraryHeaderSize,
                                  fixed.size() - size_t(data::file::libraryHeaderSize));
        std::memcpy(fixed.data() + 40, digest.getRawData().getData(), 32);
        readLibrary(fixed.data(), fixed.size());
    }
    return result;
}

struct CommunicatorBench::Parts : device_communicator::TransferObserver
{
    Parts()
    {
        // The communicator hands replies and statuses to the message thread.
        juce::MessageManager::getInstance();
        platform::Dialogs::setInstance(&dialogs);
        // Replies come at once or not at all: no step may time out.
        device_communicator::WaitThread::setTickLimit(std::numeric_limits<int>::max());
        communicator.setObserver(this);
    }

    ~Parts() override
    {
        device_communicator::WaitThread::setTickLimit(device_communicator::WaitThread::defaultTickLimit);
        platform::Dialogs::setInstance(nullptr);
    }

    void transferStepFinished(int, int status) override { statuses.push_back(status); }

    tessary_test::fuzz::AnsweringDialogs dialogs;
    CZQBMidi midi{nullptr};
    device_communicator::DeviceCommunicator communicator{midi};
    std::vector<int> statuses;
};

CommunicatorBench::CommunicatorBench() : parts(std::make_unique<Parts>()) {}

CommunicatorBench::~CommunicatorBench() = default;

std::vector<int> CommunicatorBench::run(const uint8_t* data, size_t size)
{
    if (size < 2)
        return {};
    auto& c = parts->communicator;
    parts->dialogs.button = data[1];
    parts->statuses.clear();

    static constexpr int modules[] = {oscModule, modFXModule, delFXModule, revFXModule};
    const int module = modules[data[0] % 4];
    switch ((data[0] / 4) % 10)
    {
    case 0: c.receiveSlotStatus(module); break;
    case 1: c.receiveUnitData(module); break;
    case 2: c.receiveUnits(module); break;
    case 3: c.receiveGlobalData(); break;
    case 4: c.receiveCurrentProgram(); break;
    case 5: c.receiveAllData(); break;
    case 6: c.sendAllData(); break;
    case 7: c.requestDeviceIdentity(); break;
    case 8: c.sendCurrentProgram(); break;
    default: c.writeGlobalData(); break;
    }
    c.processPendingEvents();

    size_t at = 2;
    while (at < size)
    {
        const size_t end = tessary_test::fuzz::messageEnd(data, size, at);
        // Each reply in a buffer of its own size, as the service hands it.
        const std::vector<uint8_t> packet(data + at, data + end);
        at = end;
        parts->midi.readProc(packet.data(), int(packet.size()));
        c.processPendingEvents();
    }

    // The run ends as a failed step ends; the next one starts idle.
    auto statuses = std::move(parts->statuses);
    parts->statuses.clear();
    if (c.isBusy() || c.state.receiveAllRunning || c.state.sendAllRunning)
        c.handleStatus(1);
    c.processPendingEvents();
    c.blockBuffer.clear();
    c.state.slotCounter = 0;
    c.state.sysExChannel = 0;
    c.state.deviceIdentified = false;
    tessary_test::fuzz::deliverPostedMessages();
    parts->statuses.clear();
    return statuses;
}
} // namespace tessary_editor::rusvel::fuzz

#if defined(TESSARY_FUZZ_TARGET_rusvel_replies) || defined(TESSARY_FUZZ_TARGET_rusvel_library) ||                     \
    defined(TESSARY_FUZZ_TARGET_rusvel_communicator)
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    tessary_test::fuzz::muteReaders();
    tessary_editor::setUnitLoaderConsoleOutput(false);
    return 0;
}
#endif

#if defined(TESSARY_FUZZ_TARGET_rusvel_replies)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tessary_editor::rusvel::fuzz::runReplyInput(data, size);
    return 0;
}
#elif defined(TESSARY_FUZZ_TARGET_rusvel_library)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tessary_editor::setUnitLoadImageReuse(true);
    tessary_editor::rusvel::fuzz::runLibraryInput(data, size);
    return 0;
}
#elif defined(TESSARY_FUZZ_TARGET_rusvel_communicator)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Lives until exit, with the module's singletons.
    static auto* bench = new tessary_editor::rusvel::fuzz::CommunicatorBench();
    bench->run(data, size);
    return 0;
}
#endif
