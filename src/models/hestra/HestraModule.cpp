#include "models/hestra/HestraModule.h"

#include "models/hestra/HestraData.h"

const ControllerModule hestraModule{
    hestra::spec,
    {
        [] { return static_cast<DataCenter*>(new HestraDataCenter()); },
        [](StringTable* strings)
        { return static_cast<SceneDataAccessor*>(new HestraSceneDataAccessor(strings)); },
        [] { return static_cast<FileAccessor*>(new HestraFileAccessor()); },
        [] { return static_cast<ConnectionManager*>(new HestraConnectionManager()); },
        [] { return static_cast<SysExGenerator*>(new HestraSysExGenerator()); },
        [](StringTable* strings) { return static_cast<GuiController*>(new HestraGuiController(strings)); },
    },
};
