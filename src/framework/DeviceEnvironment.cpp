#include "framework/DeviceEnvironment.h"

#include "app/Message4Param.h"
#include "app/MessageEngine.h"
#include "framework/DataCenter.h"
#include "framework/FileAccessor.h"
#include "framework/GlobalDataAccessor.h"
#include "framework/GlobalParameterDataAccessor.h"
#include "framework/GuiController.h"
#include "framework/SceneDataAccessor.h"
#include "framework/StringTable.h"
#include "midi/ConnectedDeviceIdList.h"
#include "midi/ConnectionManager.h"
#include "midi/SysExGenerator.h"

#include <iostream>
#include <mutex>

DeviceEnvironment::DeviceEnvironment(const DeviceId& id, DataCenter* center, SceneDataAccessor* scenes,
                                     GlobalParameterDataAccessor* globals, FileAccessor* files,
                                     GuiController* gui, ConnectionManager* connections,
                                     StringTable* stringTable, SysExGenerator* generator)
    : dataCenter(center), sceneAccessor(scenes), globalAccessor(globals), deviceId(id), fileAccessor(files),
      guiController(gui), connectionManager(connections), strings(stringTable), sysExGenerator(generator)
{
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
}

DeviceEnvironment::~DeviceEnvironment()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);

    sysExGenerator.reset();
    strings.reset();
    connectionManager.reset();
    guiController.reset();
    fileAccessor.reset();
    legacyGlobalAccessor.reset();
    globalAccessor.reset();
    sceneAccessor.reset();
    dataCenter.reset();
}

void DeviceEnvironment::setGlobalDataAccessor(GlobalDataAccessor* accessor)
{
    legacyGlobalAccessor.reset(accessor);
}

void DeviceEnvironment::handleMessage(const juce::Message& message)
{
    if (auto* m = Message4Param::from(message))
        if (m->id == Message4Param::deviceListRescanned)
            onMidiDeviceChanged();
}

namespace
{
bool samePorts(const DeviceId& a, const DeviceId& b)
{
    return a.modelIndex == b.modelIndex && a.inputName == b.inputName && a.outputName == b.outputName;
}
} // namespace

void DeviceEnvironment::onMidiDeviceChanged()
{
    std::cerr << "DeviceEnvironment::onMidiDeviceChanged" << std::endl;
    auto* list = ConnectedDeviceIdList::getInstance();
    if (list == nullptr)
        return;

    std::scoped_lock guard(list->getLock());
    const int count = list->getCount();
    const char* result = nullptr;

    if (deviceId.online)
    {
        bool listed = false;
        for (int i = 0; i < count && !listed; ++i)
            listed = samePorts(list->getDeviceId(i), deviceId);
        if (listed)
            result = "Not changed..";
        else
        {
            deviceId.online = false;
            result = "Connected -> Disconnected";
        }
    }
    else
    {
        for (int i = 0; i < count && result == nullptr; ++i)
        {
            const auto entry = list->getDeviceId(i);
            if (samePorts(entry, deviceId))
            {
                deviceId = entry;
                result = "Connected (that have connected before)";
            }
        }
        for (int i = 0; i < count && result == nullptr; ++i)
        {
            const auto entry = list->getDeviceId(i);
            if (entry.modelIndex == deviceId.modelIndex)
            {
                deviceId = entry;
                result = "Connected (new)";
            }
        }
    }

    if (result != nullptr)
        std::cerr << result << std::endl;
}
