#include "models/dovra/DovraModule.h"

#include "models/dovra/DovraData.h"

const ControllerModule dovraModule{
    dovra::spec,
    {
        [] { return static_cast<DataCenter*>(new DovraDataCenter()); },
        [](StringTable* strings)
        { return static_cast<SceneDataAccessor*>(new DovraSceneDataAccessor(strings)); },
        [] { return static_cast<FileAccessor*>(new DovraFileAccessor()); },
        [] { return static_cast<ConnectionManager*>(new DovraConnectionManager()); },
        [] { return static_cast<SysExGenerator*>(new DovraSysExGenerator()); },
        [](StringTable* strings) { return static_cast<GuiController*>(new DovraGuiController(strings)); },
    },
};
