/*
 * Registers the Fasko with the device-environment factory: its spec plus one maker per framework
 * role. Each maker builds the Fasko class with new and returns it as its base type. Only the scene
 * accessor, the GUI controller and the global accessor receive the string table.
 */
#include "models/fasko/FaskoModule.h"

#include "models/fasko/FaskoAccessors.h"
#include "models/fasko/FaskoData.h"

const ControllerModule faskoModule{
    fasko::spec,
    {
        [] { return static_cast<DataCenter*>(new FaskoDataCenter()); },
        [](StringTable* strings) { return static_cast<SceneDataAccessor*>(new FaskoSceneDataAccessor(strings)); },
        [] { return static_cast<FileAccessor*>(new FaskoFileAccessor()); },
        [] { return static_cast<ConnectionManager*>(new FaskoConnectionManager()); },
        [] { return static_cast<SysExGenerator*>(new FaskoSysExGenerator()); },
        [](StringTable* strings) { return static_cast<GuiController*>(new FaskoGuiController(strings)); },
        [](StringTable* strings)
        { return static_cast<GlobalParameterDataAccessor*>(new FaskoGlobalParameterDataAccessor(strings)); },
    },
};
