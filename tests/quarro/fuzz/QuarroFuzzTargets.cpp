#include "quarro/fuzz/QuarroFuzzTargets.h"

#include "quarro/core/QuarroLibraryFormat.h"
#include "quarro/core/QuarroUnitDump.h"
#include "quarro/core/QuarroUnitReader.h"

#include <juce_cryptography/juce_cryptography.h>

#include <cstring>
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
    while (start < size)
    {
        size_t end = start;
        while (end < size && data[end] != 0xF7)
            ++end;
        // F0 42 30 00 01 72, then the piece, then F7: one block as the device sends it.
        std::vector<uint8_t> message{0xF0, 0x42, 0x30, 0x00, 0x01, 0x72};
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
    auto content = std::make_unique<quarro::data::file::LibraryContent>();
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
    const int result = readLibrary(data, size);
    // Again with the digest made right, so that the archive and units behind it are read too.
    if (size >= size_t(quarro::data::file::libraryHeaderSize))
    {
        std::vector<uint8_t> fixed(data, data + size);
        const juce::SHA256 digest(fixed.data() + quarro::data::file::libraryHeaderSize,
                                  fixed.size() - size_t(quarro::data::file::libraryHeaderSize));
        std::memcpy(fixed.data() + 40, digest.getRawData().getData(), 32);
        readLibrary(fixed.data(), fixed.size());
    }
    return result;
}
} // namespace tessary_editor::fuzz

#if defined(TESSARY_FUZZ_TARGET_quarro_unit_blocks) || defined(TESSARY_FUZZ_TARGET_quarro_unit_checker) ||           \
    defined(TESSARY_FUZZ_TARGET_quarro_library_reader)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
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
#endif
