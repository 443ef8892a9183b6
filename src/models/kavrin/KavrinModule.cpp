/*
 * Registers the Kavrin by pairing its model spec with factories for its seven per-model objects.
 */
#include "models/kavrin/KavrinModule.h"

#include "models/kavrin/KavrinData.h"
#include "models/kavrin/KavrinGlobalParameterDataAccessor.h"
#include "models/kavrin/KavrinSceneDataAccessor.h"

// Each lambda makes a new object and returns it as its base-class pointer; the three that take a
// StringTable pass it straight to the constructor.
const ControllerModule kavrinModule{
    kavrin::spec,
    {
        [] { return static_cast<DataCenter*>(new KavrinDataCenter()); },
        [](StringTable* strings) { return static_cast<SceneDataAccessor*>(new KavrinSceneDataAccessor(strings)); },
        [] { return static_cast<FileAccessor*>(new KavrinFileAccessor()); },
        [] { return static_cast<ConnectionManager*>(new KavrinConnectionManager()); },
        [] { return static_cast<SysExGenerator*>(new KavrinSysExGenerator()); },
        [](StringTable* strings) { return static_cast<GuiController*>(new KavrinGuiController(strings)); },
        [](StringTable* strings)
        { return static_cast<GlobalParameterDataAccessor*>(new KavrinGlobalParameterDataAccessor(strings)); },
    },
};
