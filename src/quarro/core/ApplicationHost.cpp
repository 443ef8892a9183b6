/*
 * Keeps the single ApplicationHost in a QuarroSingletonHolder and resets, edits and summarises the
 * document's programs and user FX records. resetAllData empties the container's records, programs
 * and global values and then the host's own programs; rebuildUnitChoiceSlots lists the first slot
 * of each distinct unit held on the device.
 */
#include "quarro/core/ApplicationHost.h"

#include "quarro/core/QuarroContainer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace tessary_editor::quarro
{
namespace
{
QuarroSingletonHolder<ApplicationHost>& holder()
{
    static QuarroSingletonHolder<ApplicationHost> instance;
    return instance;
}
} // namespace

ApplicationHost* ApplicationHost::getInstance()
{
    return holder().get();
}

ApplicationHost* ApplicationHost::getInstanceWithoutChecking(PriorityRecursiveMutex& lock)
{
    // The caller's lock is held only while the pointer is read.
    std::scoped_lock guard(lock);
    return holder().getWithoutChecking();
}

void ApplicationHost::deleteInstance()
{
    // Delete runs under the holder's lock, and the destructor calls clear(this) while it is held.
    std::scoped_lock guard(holder().getLock());
    delete holder().peek();
}

ApplicationHost::~ApplicationHost()
{
    resetAllData();
    holder().clear(this);
    progressWindow.reset();
    unitChoiceSlots.clear();
}

void ApplicationHost::resetAllData()
{
    auto* container = data::Container::getInstance();
    if (container != nullptr)
    {
        // An emptied document asks nothing of the device's slots.
        for (auto& record : container->userRecords)
            record = data::Quarro_UserGenericFXData::makeEmpty();
        // Records are emptied first, so each program's FX status is computed against empty
        // records.
        for (auto& program : container->programs)
        {
            program.reset();
            data::updateProgramFXStatus(program, container->userRecords.data());
        }
        container->globalValues = data::Container::getDefaultGlobalValues();
    }
    // The host's own programs are reset too, but their FX status is updated only when a container
    // exists.
    for (auto& program : programs)
    {
        program.reset();
        if (container != nullptr)
            data::updateProgramFXStatus(program, container->userRecords.data());
    }
}

data::Quarro_ProgramData& ApplicationHost::editProgram(int index)
{
    // An index of -1 or programCount prints a message and returns program 0.
    if (index < 0 || index >= programCount)
    {
        std::printf("Error edit program \n");
        index = 0;
    }
    return programs[size_t(index)];
}

namespace
{
// A unit's 32-byte identity as the choices compare it: developer, unit id and
// version, then the name as text, zero after its end (what follows a name's
// terminator in a header is not part of it).
std::array<uint8_t, unitIdentitySize> unitIdentityOf(const data::Quarro_UserGenericFXData& record)
{
    std::array<uint8_t, unitIdentitySize> identity{};
    const uint8_t* from = record.header.data() + header::identity;
    // Developer, unit id and version are copied verbatim; name bytes follow up to the first zero,
    // so a name "AB\0X" yields A, B and zeros, as the array starts zeroed.
    std::memcpy(identity.data(), from, header::name - header::identity);
    for (int i = header::name - header::identity; i < unitIdentitySize && from[i] != 0; ++i)
        identity[size_t(i)] = from[i];
    return identity;
}
} // namespace

void ApplicationHost::rebuildUnitChoiceSlots()
{
    unitChoiceSlots.clear();
    auto* container = data::Container::getInstance();
    std::vector<std::array<uint8_t, unitIdentitySize>> identities;
    for (int i = 0; i < userSlotCount; ++i)
    {
        const auto& record = container->userRecords[size_t(i)];
        // Slots whose sync state is below onDevice offer no choice.
        if (record.syncState < data::Quarro_UserGenericFXData::onDevice)
            continue;
        const auto identity = unitIdentityOf(record);
        // Of slots 2 and 5 holding the same unit, only 2 is listed.
        if (std::find(identities.begin(), identities.end(), identity) != identities.end())
            continue;
        identities.push_back(identity);
        unitChoiceSlots.push_back(i);
    }
}

juce::UndoManager& getHostUndoManager()
{
    // Its result is unused; only the call's effect matters before the undo manager is fetched.
    ApplicationHost::getInstance();
    return services().getUndoManager();
}
} // namespace tessary_editor::quarro
