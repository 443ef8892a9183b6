/*
 * Registers the Dovra with the device-environment factory through its model spec and six factory
 * lambdas. In order, these build the data center, scene data accessor, file accessor, connection
 * manager, SysEx generator and GUI controller. Each lambda returns a new heap object as a raw
 * base-class pointer, and only the scene accessor and GUI controller take a StringTable.
 */
#include "models/dovra/DovraModule.h"

#include "models/dovra/DovraConnectionManager.h"
#include "models/dovra/DovraDataCenter.h"
#include "models/dovra/DovraFileAccessor.h"
#include "models/dovra/DovraGuiController.h"
#include "models/dovra/DovraSceneDataAccessor.h"
#include "models/dovra/DovraSysExGenerator.h"

// The entries are positional, so their order has to match the slots of ControllerModule.
const ControllerModule dovraModule{
    dovraModelSpec,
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
