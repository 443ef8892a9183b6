/*
 * Holds the code behind three fuzz targets, used by the libFuzzer entry points and by the corpus
 * tests. runControllerReplyInput uses its first byte to pick a controller communicator and
 * classifies the rest. runMidiStreamInput splits its input into records that reach a CZQBMidi
 * client as raw packets, as decoded ALSA sequencer events, or as short messages encoded and
 * decoded again. DeviceScanBench feeds records to the scanner as replies on virtual ports. Each
 * checks what comes out and calls __builtin_trap when a rule breaks, so the fuzzer reports it as a
 * crash.
 */
#include "midi/fuzz/MidiFuzzTargets.h"

#include "midi/CZQBMidi.h"
#include "midi/ConnectedDeviceIdList.h"
#include "midi/DeviceScanMidiPortManager.h"
#include "midi/DeviceScanner.h"
#include "midi/ModelTable.h"
#include "midi/SevenBitCodec.h"
#include "midi/StandardTessary2GMidiCommunicator.h"
#include "midi/StandardTessaryMidiCommunicator.h"
#include "platform/AlsaMidiCodec.h"
#include "platform/AlsaMidiService.h"
#include "platform/VirtualMidiService.h"
#include "support/FuzzSupport.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

namespace tessary_editor::fuzz
{
namespace
{
// -------------------------------------------------------------- replies

std::unique_ptr<ControllerMidiCommunicator> communicatorFor(uint8_t selector)
{
    // The upper six bits of selector choose a table row, modulo the row count, and the low two
    // bits choose the communicator: 0x09 takes row 2 and case 1, a second-generation communicator
    // with false as its last argument.
    const auto rows = ModelTable::rows();
    const int familyId = (int) rows[(size_t) (selector >> 2) % rows.size()].familyId;
    switch (selector & 3)
    {
    case 0:
        return std::make_unique<StandardTessaryMidiCommunicator>(nullptr, familyId, 0);
    case 1:
        return std::make_unique<StandardTessary2GMidiCommunicator>(nullptr, familyId, 0, false);
    case 2:
        return std::make_unique<StandardTessary2GMidiCommunicator>(nullptr, familyId, 0, true);
    default:
        // A one-byte model id, which no model of the table has.
        return std::make_unique<StandardTessaryMidiCommunicator>(nullptr, selector >> 2, 0);
    }
}

// -------------------------------------------------------------- stream

// Checks every notification against what the client may hand on.
class StreamChecker : public CZQBMidiListener
{
public:
    // Traps unless the message starts with a status byte and is exactly as long as getStatusLength
    // gives for it.
    void onShortMessage(CZQBMidi*, CZQBMidiMessage& message) override
    {
        if (message.data == nullptr || message.length <= 0 || message.data[0] < 0x80 ||
            message.length != CZQBMidi::getStatusLength(message.data[0]))
            __builtin_trap();
        ++delivered;
    }

    void onSysExMessage(CZQBMidi*, CZQBMidiMessage& message) override
    {
        // F0, data bytes, F7: real-time bytes in between went out on their own.
        // The one status byte kept is an F0 that began a packet while a
        // message was still being collected: that message goes on with it.
        const int n = message.length;
        if (message.data == nullptr || n < 2 || n > CSysExBuffer::maxLength || message.data[0] != 0xF0 ||
            message.data[n - 1] != 0xF7)
            __builtin_trap();
        for (int i = 1; i < n - 1; ++i)
            if (message.data[i] >= 0x80 && message.data[i] != 0xF0)
                __builtin_trap();
        ++delivered;
    }

    // Reads the last byte handed over so a sanitizer flags a bad pointer; volatile keeps the read
    // from being dropped.
    void onSysExReceiving(CZQBMidi*, int count, const std::uint8_t* bytes) override
    {
        if (count < 0 || (count > 0 && bytes == nullptr))
            __builtin_trap();
        volatile std::uint8_t sink = count > 0 ? bytes[count - 1] : 0;
        (void) sink;
    }

    int delivered = 0;
};

// The first byte becomes the event type and the rest its payload. For types from SYSEX to USR_VAR4
// the payload is pointed to, not copied, so the bytes must outlive the event; other types get up
// to sizeof(event.data) bytes copied, with the rest left cleared.
void fillEvent(snd_seq_event_t& event, const uint8_t* bytes, int count)
{
    snd_seq_ev_clear(&event);
    if (count <= 0)
        return;
    event.type = bytes[0];
    const uint8_t* rest = bytes + 1;
    const int restCount = count - 1;
    if (event.type >= SND_SEQ_EVENT_SYSEX && event.type <= SND_SEQ_EVENT_USR_VAR4)
    {
        // The sequencer hands variable-length events with their own bytes.
        event.flags = (unsigned char) ((event.flags & ~SND_SEQ_EVENT_LENGTH_MASK) | SND_SEQ_EVENT_LENGTH_VARIABLE);
        event.data.ext.len = (unsigned int) restCount;
        event.data.ext.ptr = const_cast<uint8_t*>(rest);
        return;
    }
    std::memcpy(&event.data, rest, std::min(sizeof(event.data), (size_t) restCount));
}

// -------------------------------------------------------------- scanner

constexpr int scanPorts = 3;
} // namespace

int runControllerReplyInput(const uint8_t* data, size_t size)
{
    // Inputs above 64 KiB are skipped, and an empty one has no selector byte; both return 0.
    if (size < 1 || size > (1u << 16))
        return 0;
    auto communicator = communicatorFor(data[0]);
    // The message lives in a buffer of its own size, so a read past its end
    // is caught by the sanitizers.
    const std::vector<uint8_t> message(data + 1, data + size);
    const auto info = communicator->classify(message.data(), (int) message.size());
    // A kind outside the range from notForThisModel to modeData traps.
    if (info->kind < ControllerMessageInformation::notForThisModel ||
        info->kind > ControllerMessageInformation::modeData)
        __builtin_trap();
    if (info->data != nullptr)
    {
        // What a dump hands on lies inside the message, before its F7.
        const auto* begin = message.data();
        // The last byte is taken as the F7, so the handed-on data must end before it.
        const auto* f7 = begin + message.size() - 1;
        if (info->dataLength < 0 || info->data < begin || info->data + info->dataLength > f7)
            __builtin_trap();
        // Unpacked as the receive commands do, into an image of the size it fits.
        for (int target = info->dataLength * 7 / 8 - 1; target <= info->dataLength * 7 / 8 + 1; ++target)
        {
            if (target <= 0 || !info->holdsPackedDataOf(target))
                continue;
            std::vector<uint8_t> unpacked((size_t) target);
            unpack7BitData(unpacked.data(), info->data, target);
        }
    }
    return info->kind;
}

int runMidiStreamInput(const uint8_t* data, size_t size)
{
    // The codec and the set of own client ids are built once and shared by all runs.
    static platform::AlsaMidiCodec codec;
    static const std::set<int> ownClients{0, 128};
    StreamChecker checker;
    CZQBMidi client(nullptr);
    client.addListener(&checker);

    // Input is a series of records: a kind byte (mod 3), a count byte clamped to what is left,
    // then that many bytes; 02 03 90 40 7F is a three-byte short message of kind 2. A single
    // trailing byte is ignored.
    size_t at = 0;
    while (at + 2 <= size)
    {
        const uint8_t kind = data[at] % 3;
        const int count = (int) std::min<size_t>(data[at + 1], size - at - 2);
        // Each chunk in a buffer of its own size, as the service hands it.
        const std::vector<uint8_t> chunk(data + at + 2, data + at + 2 + count);
        at += 2 + (size_t) count;

        // Kind 0 hands the bytes to the client as a raw packet.
        if (kind == 0)
        {
            client.readProc(chunk.data(), (int) chunk.size());
            continue;
        }
        snd_seq_event_t event;
        // Kind 1 builds an arbitrary event and also runs isForeignSetupChange on it; kind 2 must
        // encode as a short message or the record is skipped. Both are then decoded.
        if (kind == 1)
        {
            fillEvent(event, chunk.data(), (int) chunk.size());
            volatile bool foreign = platform::AlsaMidiService::isForeignSetupChange(event, ownClients);
            (void) foreign;
        }
        else if (!codec.encodeShort(chunk.data(), (int) chunk.size(), event))
        {
            continue;
        }
        const auto bytes = codec.decode(event);
        if (kind == 2 && bytes != chunk)
            __builtin_trap(); // a short message goes out as the bytes it was
        if (!bytes.empty())
            client.readProc(bytes.data(), (int) bytes.size());
    }
    client.removeListener(&checker);
    return checker.delivered;
}

// Keeps the virtual endpoints alive for the bench's lifetime; scanner follows ports, so it is
// built with an existing manager and destroyed first.
struct DeviceScanBench::Parts
{
    std::vector<std::unique_ptr<platform::VirtualMidiService::Endpoint>> endpoints;
    DeviceScanMidiPortManager ports;
    DeviceScanner scanner{&ports};
    bool ready = false;
};

DeviceScanBench::DeviceScanBench() : parts(std::make_unique<Parts>())
{
    // The virtual service must be the MidiService instance; otherwise ready stays false and run
    // returns -1.
    auto* service = dynamic_cast<platform::VirtualMidiService*>(platform::MidiService::getInstance());
    if (service == nullptr)
        return;
    ConnectedDeviceIdList::acquire();
    static const char* const names[scanPorts] = {"Ambrel", "Pelvoy", "Galden"};
    for (const char* name : names)
    {
        parts->endpoints.push_back(service->addSource(name, "MIDI OUT"));
        parts->endpoints.push_back(service->addDestination(name, "MIDI IN", {}));
    }
    // ready requires the manager to see at least the three sources and three destinations added.
    parts->ports.openAfterSettling(&parts->scanner);
    parts->ready = parts->ports.getInputCount() >= scanPorts && parts->ports.getOutputCount() >= scanPorts;
}

DeviceScanBench::~DeviceScanBench()
{
    parts->ports.closeAfterSettling();
    // The list was acquired just when endpoints were added, so it is released on that same
    // condition.
    if (parts->ready || !parts->endpoints.empty())
        ConnectedDeviceIdList::release();
}

int DeviceScanBench::run(const uint8_t* data, size_t size)
{
    if (!parts->ready)
        return -1;
    // Starts a new run and returns how many destinations it asked, the bound on what may be found.
    const int asked = parts->scanner.prepareRun();
    size_t at = 0;
    while (at < size)
    {
        // Each record is a byte choosing the input port modulo the input count, then a message up
        // to where messageEnd says it stops; it reaches the scanner as if that input's client
        // received it.
        const int input = data[at] % parts->ports.getInputCount();
        const size_t end = tessary_test::fuzz::messageEnd(data, size, at + 1);
        CZQBMidiMessage reply(data + at + 1, (int) (end - at - 1));
        at = end;
        parts->scanner.onSysExMessage(parts->ports.getInputClient(input), reply);
    }

    auto* list = ConnectedDeviceIdList::getInstance();
    list->sort();
    const int found = list->getCount();
    // One device per destination asked at most, each on a port of the run.
    if (found > asked)
        __builtin_trap();
    for (int i = 0; i < found; ++i)
    {
        // Every kept id must carry non-negative indices and name both ports.
        const auto id = list->getDeviceId(i);
        if (id.inputIndex < 0 || id.outputIndex < 0 || id.inputName.isEmpty() || id.outputName.isEmpty())
            __builtin_trap();
    }
    return found;
}
} // namespace tessary_editor::fuzz

#if defined(TESSARY_FUZZ_TARGET_controller_replies) || defined(TESSARY_FUZZ_TARGET_midi_stream) ||                 \
    defined(TESSARY_FUZZ_TARGET_device_scan)
// Runs once before any input: calls muteReaders and, for the device scan target, installs the
// virtual MIDI service that DeviceScanBench requires.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    tessary_test::fuzz::muteReaders();
#if defined(TESSARY_FUZZ_TARGET_device_scan)
    tessary_editor::platform::MidiService::setInstance(
        std::make_shared<tessary_editor::platform::VirtualMidiService>());
#endif
    return 0;
}
#endif

#if defined(TESSARY_FUZZ_TARGET_controller_replies)
// The result is dropped; the fuzzer relies on the traps, while the corpus tests use the returned
// values.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tessary_editor::fuzz::runControllerReplyInput(data, size);
    return 0;
}
#elif defined(TESSARY_FUZZ_TARGET_midi_stream)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tessary_editor::fuzz::runMidiStreamInput(data, size);
    return 0;
}
#elif defined(TESSARY_FUZZ_TARGET_device_scan)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Lives until exit: the scanner's thread and clients go with the process.
    static auto* bench = new tessary_editor::fuzz::DeviceScanBench();
    bench->run(data, size);
    return 0;
}
#endif
