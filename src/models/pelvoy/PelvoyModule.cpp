/*
 * Pairs the Pelvoy model spec with seven factory lambdas, one for each framework service the model
 * supplies.
 */
#include "models/pelvoy/PelvoyModule.h"

#include "models/pelvoy/PelvoyAccessors.h"
#include "models/pelvoy/PelvoyData.h"
#include "models/pelvoy/PelvoyGuiController.h"

// Each lambda allocates a new Pelvoy object and returns it as its framework base type; three of
// them pass the string table on.
const ControllerModule pelvoyModule{
    pelvoy::spec,
    {
        [] { return static_cast<DataCenter*>(new PelvoyDataCenter()); },
        [](StringTable* strings) { return static_cast<SceneDataAccessor*>(new PelvoySceneDataAccessor(strings)); },
        [] { return static_cast<FileAccessor*>(new PelvoyFileAccessor()); },
        [] { return static_cast<ConnectionManager*>(new PelvoyConnectionManager()); },
        [] { return static_cast<SysExGenerator*>(new PelvoySysExGenerator()); },
        [](StringTable* strings) { return static_cast<GuiController*>(new PelvoyGuiController(strings)); },
        [](StringTable* strings)
        { return static_cast<GlobalParameterDataAccessor*>(new PelvoyGlobalParameterDataAccessor(strings)); },
    },
};
