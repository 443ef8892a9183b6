#include "models/ambrel/AmbrelModule.h"

#include "models/ambrel/AmbrelData.h"

const ControllerModule ambrelModule{
    ambrel::spec,
    {
        [] { return static_cast<DataCenter*>(new AmbrelDataCenter()); },
        [](StringTable* strings)
        { return static_cast<SceneDataAccessor*>(new AmbrelSceneDataAccessor(strings)); },
        [] { return static_cast<FileAccessor*>(new AmbrelFileAccessor()); },
        [] { return static_cast<ConnectionManager*>(new AmbrelConnectionManager()); },
        [] { return static_cast<SysExGenerator*>(new AmbrelSysExGenerator()); },
        [](StringTable* strings) { return static_cast<GuiController*>(new AmbrelGuiController(strings)); },
    },
};
