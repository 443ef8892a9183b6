#include "framework/DeviceEnvironmentFactory.h"

#include "framework/PanelControllerTable.h"

DeviceEnvironment* DeviceEnvironmentFactory::create(const DeviceId&)
{
    return nullptr;
}

bool DeviceEnvironmentFactory::isModelAvailable(int)
{
    return false;
}

juce::String DeviceEnvironmentFactory::getRefusalMessage(int)
{
    return {};
}

std::span<const PanelControllerRun> DeviceEnvironmentFactory::getPanelControllers(int modelIndex)
{
    return PanelControllerTable::runsFor(modelIndex);
}

int DeviceEnvironmentFactory::countPanelControllers(int modelIndex)
{
    int count = 0;
    for (const auto& run : getPanelControllers(modelIndex))
        count += run.lastElement - run.firstElement + 1;
    return count;
}

DeviceEnvironment* createDeviceEnvironment(const DeviceId& id)
{
    return DeviceEnvironmentFactory::create(id);
}
