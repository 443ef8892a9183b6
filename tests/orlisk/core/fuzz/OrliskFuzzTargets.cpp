#include "OrliskFuzzTargets.h"

#include "orlisk/core/ApplicationHost.h"
#include "orlisk/core/DataContainer.h"
#include "orlisk/core/MidiLayer.h"
#include "orlisk/core/Files.h"
#include "orlisk/core/TransferEngine.h"
#include "midi/CZQBMidiMessage.h"

#include <array>
#include <cstdlib>
#include <memory>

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
    {
        juce::MemoryInputStream stream(data, size, false);
        orlisk::data::file::readAllFrom(stream);
    }
    for (size_t itemSize : {orlisk::project::ProjectRecord::size, orlisk::scale::ScaleRecord::size,
                            orlisk::data::ControlMappingRecord::size})
    {
        juce::MemoryInputStream stream(data, size, false);
        auto record = std::make_unique<uint8_t[]>(itemSize);
        orlisk::data::file::readItemFrom(stream, record.get(), itemSize);
    }
    return 0;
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
