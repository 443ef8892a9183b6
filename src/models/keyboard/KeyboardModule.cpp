#include "models/keyboard/KeyboardModule.h"

#include "base/StringTable.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/FileAccessor.h"
#include "framework/GuiController.h"
#include "framework/SceneDataAccessor.h"
#include "midi/ConnectionManager.h"
#include "midi/SysExGenerator.h"

#include <memory>

StringTable* KeyboardModule::createStringTable() const
{
    return new StringTable(juce::String(spec.stringTableName));
}

DeviceEnvironment* KeyboardModule::createEnvironment(const DeviceId& id,
                                                     const GuiControllerMaker& makeGuiController) const
{
    std::unique_ptr<DataCenter> dataCenter(createDataCenter());
    std::unique_ptr<StringTable> strings(createStringTable());
    std::unique_ptr<SceneDataAccessor> sceneAccessor(createSceneDataAccessor(strings.get()));
    std::unique_ptr<FileAccessor> fileAccessor(createFileAccessor());
    std::unique_ptr<GuiController> guiController(makeGuiController ? makeGuiController(strings.get())
                                                                   : nullptr);
    std::unique_ptr<ConnectionManager> connectionManager(createConnectionManager());
    std::unique_ptr<SysExGenerator> sysExGenerator(createSysExGenerator());

    return new DeviceEnvironment(id, dataCenter.release(), sceneAccessor.release(), nullptr,
                                 fileAccessor.release(), guiController.release(), connectionManager.release(),
                                 strings.release(), sysExGenerator.release());
}
