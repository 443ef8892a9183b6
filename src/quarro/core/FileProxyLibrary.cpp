#include "quarro/core/FileProxy.h"

#include "quarro/core/ApplicationHost.h"
#include "quarro/core/QuarroContainer.h"
#include "quarro/core/QuarroLibraryFormat.h"
#include "quarro/core/QuarroMessageKeys.h"

#include <cstdio>

namespace tessary_editor::quarro::data::file
{
namespace
{
// Far above the largest library; a bigger file is not one.
constexpr juce::int64 maxLibraryFileSize = 16 * 1024 * 1024;
} // namespace

int FileProxy::writeLibrary(const juce::File& file, bool includeUnitData)
{
    auto* host = ApplicationHost::getInstance();
    auto* container = Container::getInstance();
    auto programs = host->programs;
    for (auto& program : programs)
        if (program.state != Quarro_ProgramData::invalid)
            updateProgramFXStatus(program);
    const auto bytes = buildLibrary(programs, container->userRecords.data(), container->globalValues, includeUnitData);
    if (bytes.isEmpty())
        return writeFailed;
    return writeFileReplacing(file, bytes.getData(), bytes.getSize());
}

int FileProxy::readLibrary(const juce::File& file)
{
    juce::FileInputStream in(file);
    if (file.isDirectory() || !in.openedOk())
        return openFailed;
    const juce::int64 length = in.getTotalLength();
    if (length < libraryHeaderSize || length > maxLibraryFileSize)
        return badContents;
    juce::MemoryBlock bytes{size_t(length)};
    if (in.read(bytes.getData(), int(length)) != int(length))
        return badContents;

    auto content = std::make_unique<LibraryContent>();
    if (parseLibrary(static_cast<const uint8_t*>(bytes.getData()), bytes.getSize(), *content) != 0)
        return badContents;

    // The whole file is good: only now does the document change.
    auto* host = ApplicationHost::getInstance();
    auto* container = Container::getInstance();
    host->resetAllData();
    for (int slot = 0; slot < userSlotCount; ++slot)
    {
        auto& record = container->userRecords[size_t(slot)];
        if (!content->units[size_t(slot)])
        {
            // A library's empty slot is empty on purpose: unlike a new
            // document's, it waits to be cleared on the device, so Send All
            // leaves the device as the library shows it.
            record = Quarro_UserGenericFXData();
            continue;
        }
        record = *content->units[size_t(slot)];
        std::printf("load genericfx %d, block %d \n", slot, slot + 1);
    }
    for (int i = 0; i < programCount; ++i)
    {
        for (auto* record : {&container->programs[size_t(i)], &host->programs[size_t(i)]})
        {
            record->body = content->bodies[size_t(i)];
            record->state = isValidProgramImage(record->body.data()) ? Quarro_ProgramData::notOnDevice
                                                                    : Quarro_ProgramData::invalid;
            updateProgramFXStatus(*record);
        }
    }
    container->globalValues = content->globals;
    for (int warning : content->warnings)
        showWarningAlert(getReadErrorKey(warning));
    return ok;
}
} // namespace tessary_editor::quarro::data::file
