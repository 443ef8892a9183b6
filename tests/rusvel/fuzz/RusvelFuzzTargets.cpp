/*
 * Defines the two fuzzing steps that the libFuzzer entry points at the bottom call, with the build
 * macro choosing one of them. runReplyInput splits the input into device messages, runs every
 * reply parser on each, and feeds them to one unit-data block buffer whose size it checks after
 * every message. runLibraryInput parses a library and, only when the parse succeeds, rebuilds and
 * reparses it and compares the two results. A broken invariant calls __builtin_trap so the fuzzer
 * records a crash.
 */
#include "rusvel/fuzz/RusvelFuzzTargets.h"

#include "rusvel/core/LibraryFile.h"
#include "rusvel/core/SysExMessages.h"
#include "units/UnitElfLoader.h"

#include <memory>

namespace tessary_editor::rusvel::fuzz
{
int runReplyInput(const uint8_t* data, size_t size)
{
    device_communicator::UnitDataBlockBuffer buffer;
    // Volatile, so the parser results are stored and returned rather than thrown away.
    volatile int sink = 0;
    size_t start = 0;
    for (size_t i = 0; i < size; ++i)
    {
        // A message ends at an F7 or at the last input byte, so the input F0 01 F7 F0 02 gives the
        // two messages F0 01 F7 and F0 02.
        if (data[i] != 0xF7 && i + 1 != size)
            continue;
        const uint8_t* message = data + start;
        // The length includes the terminating byte, and start then moves past it.
        const int length = int(i + 1 - start);
        start = i + 1;

        sink = sink + midi::acceptIdentityReply(message, length);
        // Every vendor function is tried on every message, with 0 as the third argument.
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
        // Resets the buffer when it holds more than it announced or announces more than 49136
        // bytes, so blocks never pile up beyond that bound.
        if (buffer.collected > buffer.expected || buffer.expected > 49136)
            buffer.clear();
        // The collected count must always equal the bytes actually held, and a mismatch traps.
        if (buffer.collected != uint64_t(buffer.bytes.getSize()))
            __builtin_trap();
    }
    return sink;
}

int runLibraryInput(const uint8_t* data, size_t size)
{
    setUnitLoaderConsoleOutput(false);
    auto document = std::make_unique<data::Document>();
    const int result = data::file::parseLibrary(data, size, *document);
    if (result == data::file::libraryOk)
    {
        // Whatever was accepted writes and reads back the same.
        const auto again = data::file::buildLibrary(*document, true);
        auto copy = std::make_unique<data::Document>();
        // Compares the working unit slots and global values of the reparsed copy with the first
        // parse.
        if (data::file::parseLibrary(again.getData(), again.getSize(), *copy) != data::file::libraryOk ||
            !(copy->unitSlots.working == document->unitSlots.working) || copy->globalValues != document->globalValues)
            __builtin_trap();
    }
    // Returns the first parse's result, whatever the round trip found.
    return result;
}
} // namespace tessary_editor::rusvel::fuzz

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
#endif
