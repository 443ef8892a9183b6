#include "models/elvint/ElvintModule.h"

#include "models/elvint/ElvintData.h"

const ControllerModule elvintModule{
    elvint::spec,
    {
        [] { return static_cast<DataCenter*>(new ElvintDataCenter()); },
        [](StringTable* strings)
        { return static_cast<SceneDataAccessor*>(new ElvintSceneDataAccessor(strings)); },
        [] { return static_cast<FileAccessor*>(new ElvintFileAccessor()); },
        [] { return static_cast<ConnectionManager*>(new ElvintConnectionManager()); },
        [] { return static_cast<SysExGenerator*>(new ElvintSysExGenerator()); },
        [](StringTable* strings) { return static_cast<GuiController*>(new ElvintGuiController(strings)); },
    },
};
