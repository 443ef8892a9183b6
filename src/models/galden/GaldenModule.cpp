/*
 * Registers the Galden's classes with the device-environment factory: one lambda per framework
 * role builds the data center, scene accessor, file accessor, connection manager, SysEx generator
 * and GUI controller, and the two that take a string table pass it on.
 */
#include "models/galden/GaldenModule.h"

#include "models/galden/GaldenData.h"
#include "models/galden/GaldenGuiController.h"
#include "models/galden/GaldenSceneDataAccessor.h"
#include "models/galden/GaldenTransfers.h"

// Each lambda allocates a fresh object with new and returns it as a pointer to its framework base.
const ControllerModule galdenModule{
    galden::spec,
    {
        [] { return static_cast<DataCenter*>(new GaldenDataCenter()); },
        [](StringTable* strings) { return static_cast<SceneDataAccessor*>(new GaldenSceneDataAccessor(strings)); },
        // Every read ends with the DAW-function fix-up.
        [] { return static_cast<FileAccessor*>(new GaldenFileAccessor()); },
        [] { return static_cast<ConnectionManager*>(new GaldenConnectionManager()); },
        [] { return static_cast<SysExGenerator*>(new GaldenSysExGenerator()); },
        [](StringTable* strings) { return static_cast<GuiController*>(new GaldenGuiController(strings)); },
    },
};
