/*
 * Registers the Cadrel with the model spec and six factories. Each factory creates one Cadrel
 * object with new and returns it as its framework base type, and the scene-data accessor and GUI
 * factories take the string table.
 */
#include "models/cadrel/CadrelModule.h"

#include "models/cadrel/CadrelData.h"
#include "models/cadrel/CadrelSceneDataAccessor.h"

const ControllerModule cadrelModule{
    cadrel::spec,
    {
        [] { return static_cast<DataCenter*>(new CadrelDataCenter()); },
        [](StringTable* strings)
        { return static_cast<SceneDataAccessor*>(new CadrelSceneDataAccessor(strings)); },
        [] { return static_cast<FileAccessor*>(new CadrelFileAccessor()); },
        [] { return static_cast<ConnectionManager*>(new CadrelConnectionManager()); },
        [] { return static_cast<SysExGenerator*>(new CadrelSysExGenerator()); },
        [](StringTable* strings) { return static_cast<GuiController*>(new CadrelGuiController(strings)); },
    },
};
