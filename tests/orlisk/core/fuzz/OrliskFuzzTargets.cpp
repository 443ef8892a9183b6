#include "OrliskFuzzTargets.h"

#include "orlisk/core/ApplicationHost.h"
#include "orlisk/core/DataContainer.h"
#include "orlisk/core/MidiLayer.h"
#include "orlisk/core/Files.h"
#include "orlisk/core/TransferEngine.h"
#include "midi/CZQBMidiMessage.h"

#include "support/FuzzSupport.h"

#include <juce_cryptography/juce_cryptography.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace tessary_editor::fuzz
{
namespace
{
namespace dc = orlisk::device_communicator;
using Handler = void (*)(CZQBMidiMessage&);

const std::array<Handler, 14> handlers{
    dc::OnReceiveProject, dc::OnReceiveMelodyPattern, dc::OnReceiveRhythmPattern, dc::OnFinalizeProjectReceive,
    dc::OnWriteProject,   dc::OnWriteMelodyPattern,   dc::OnWriteRhythmPattern,   dc::OnFinalizeProjectWrite,
    dc::OnReceiveControl, dc::OnWriteControl,         dc::OnReceiveScale,         dc::OnWriteScale,
    dc::OnReceiveGlobal,  dc::OnWriteGlobal};
} // namespace

int runOrliskReplyInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    auto& state = dc::engine();
    const auto selector = data[1];
    state.running = true;
    state.allItems = (selector & 1) != 0;
    state.projectDeleted = (selector & 0x80) != 0;
    state.projectIndex = (uint8_t) (selector % 64);
    state.melodyTrack = (uint8_t) ((selector >> 2) % 3);
    state.melodyPattern = (uint8_t) (selector % 16);
    state.rhythmPattern = (uint8_t) ((selector >> 3) % 16);
    state.controlIndex = (uint8_t) (selector % 16);
    state.scaleIndex = (uint8_t) (selector % 6);
    CZQBMidiMessage reply(data + 2, (int) (size - 2));
    handlers[data[0] % handlers.size()](reply);
    dc::abandonTransfer();
    return 0;
}

int runOrliskFileInput(const uint8_t* data, size_t size)
{
    namespace file = orlisk::data::file;
    if (size < 1)
        return 0;
    // One reader an input, so that the dear ones (a document inflates to 16 MB)
    // cost only the inputs meant for them.
    static constexpr size_t itemSizes[] = {0, orlisk::project::ProjectRecord::size, orlisk::scale::ScaleRecord::size,
                                           orlisk::data::ControlMappingRecord::size};
    const int kind = data[0] & 3;
    const bool madeRight = (data[0] & 4) != 0;
    const auto header = (size_t) file::headerSize;
    if (kind == 0 && madeRight && size - 1 >= header)
    {
        // A document whose digest is right goes on to its archive: read
        // from there, without digesting what the check would then pass.
        juce::MemoryInputStream zip(data + 1 + header, size - 1 - header, false);
        return file::readAllZip(zip) == file::ok ? 1 : 0;
    }
    std::vector<uint8_t> bytes(data + 1, data + size);
    // An item's digest covers its record; shorter, it is refused before
    // its digest is looked at.
    if (kind != 0 && madeRight && bytes.size() >= header + itemSizes[kind])
    {
        const juce::SHA256 digest(bytes.data() + header, itemSizes[kind]);
        std::memcpy(bytes.data() + 40, digest.getRawData().getData(), 32);
    }
    juce::MemoryInputStream stream(bytes.data(), bytes.size(), false);
    if (kind == 0)
        return file::readAllFrom(stream) == file::ok ? 1 : 0;
    auto record = std::make_unique<uint8_t[]>(itemSizes[kind]);
    return file::readItemFrom(stream, record.get(), itemSizes[kind]) == file::ok ? 1 : 0;
}
} // namespace tessary_editor::fuzz

#if defined(TESSARY_FUZZ_TARGET_orlisk_replies) || defined(TESSARY_FUZZ_TARGET_orlisk_files)
namespace
{
// The module's objects live until exit, and go before JUCE counts its leaks:
// they are all made before the clean-up is registered, so it runs first.
void deleteModuleObjectsAtExit()
{
    static const bool registered = []
    {
        tessary_editor::orlisk::data::Container::getInstance();
        tessary_editor::orlisk::data::file::FileProxy::getInstance();
        tessary_editor::orlisk::midi_communication::moduleClient();
        tessary_editor::orlisk::device_communicator::watchdog::setTick({});
        return std::atexit(
                   []
                   {
                       delete tessary_editor::orlisk::ApplicationHost::getExisting();
                       juce::DeletedAtShutdown::deleteAll();
                   }) == 0;
    }();
    (void) registered;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    tessary_test::fuzz::muteReaders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
#if defined(TESSARY_FUZZ_TARGET_orlisk_replies)
    tessary_editor::fuzz::runOrliskReplyInput(data, size);
#else
    tessary_editor::fuzz::runOrliskFileInput(data, size);
#endif
    deleteModuleObjectsAtExit();
    return 0;
}
#endif
