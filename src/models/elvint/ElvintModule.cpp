/*
 * Registers the Elvint with the device-environment factory: its spec plus one creation function
 * per framework role.
 */
#include "models/elvint/ElvintModule.h"

#include "models/elvint/ElvintConnectionManager.h"
#include "models/elvint/ElvintDataCenter.h"
#include "models/elvint/ElvintFileAccessor.h"
#include "models/elvint/ElvintGuiController.h"
#include "models/elvint/ElvintSceneDataAccessor.h"
#include "models/elvint/ElvintSysExGenerator.h"

// Each lambda heap-allocates a fresh object and returns it as its framework base type; only the
// accessor and GUI controller take the string table.
const ControllerModule elvintModule{
    elvintModelSpec,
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
