/*
 * Bundles the Ambrel spec with six factories: the data center, scene accessor, file accessor,
 * connection manager, SysEx generator and GUI controller. Each factory creates a new object and
 * returns it as a pointer to its base class. Only the scene accessor and GUI factories take the
 * string table.
 */
#include "models/ambrel/AmbrelModule.h"

#include "models/ambrel/AmbrelConnectionManager.h"
#include "models/ambrel/AmbrelDataCenter.h"
#include "models/ambrel/AmbrelFileAccessor.h"
#include "models/ambrel/AmbrelGuiController.h"
#include "models/ambrel/AmbrelSceneDataAccessor.h"
#include "models/ambrel/AmbrelSysExGenerator.h"

const ControllerModule ambrelModule{
    ambrelModelSpec,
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
