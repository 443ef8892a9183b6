#include "quarro/core/ApplicationHost.h"

#include "quarro/core/QuarroContainer.h"

#include <cstdio>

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
    std::scoped_lock guard(lock);
    return holder().getWithoutChecking();
}

void ApplicationHost::deleteInstance()
{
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
        for (auto& program : container->programs)
        {
            program.reset();
            data::updateProgramFXStatus(program, container->userRecords.data());
        }
        container->globalValues = data::Container::getDefaultGlobalValues();
    }
    for (auto& program : programs)
    {
        program.reset();
        if (container != nullptr)
            data::updateProgramFXStatus(program, container->userRecords.data());
    }
}

data::Quarro_ProgramData& ApplicationHost::editProgram(int index)
{
    if (index < 0 || index >= programCount)
    {
        std::printf("Error edit program \n");
        index = 0;
    }
    return programs[size_t(index)];
}

void ApplicationHost::rebuildUnitChoiceSlots()
{
    unitChoiceSlots.clear();
    auto* container = data::Container::getInstance();
    for (int i = 0; i < userSlotCount; ++i)
    {
        const auto& record = container->userRecords[size_t(i)];
        if (record.syncState < data::Quarro_UserGenericFXData::onDevice)
            continue;
        bool seen = false;
        for (int earlier : unitChoiceSlots)
            seen = seen || std::memcmp(container->userRecords[size_t(earlier)].header.data() + header::identity,
                                       record.header.data() + header::identity, unitIdentitySize) == 0;
        if (!seen)
            unitChoiceSlots.push_back(i);
    }
}

juce::UndoManager& getHostUndoManager()
{
    ApplicationHost::getInstance();
    return services().getUndoManager();
}
} // namespace tessary_editor::quarro
