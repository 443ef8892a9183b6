/*
 * Binds the Lomadi spec to seven factories. Each is a lambda that creates one model class with new
 * and casts it to the base type the module expects. The scene accessor, GUI controller and
 * global-parameter accessor take the StringTable and pass it to their constructors.
 */
#include "models/lomadi/LomadiModule.h"

#include "models/lomadi/LomadiAccessors.h"
#include "models/lomadi/LomadiData.h"

// Aggregate initialisation fills the factory slots in order, so this list must keep the field
// order of ControllerModule.
const ControllerModule lomadiModule{
    lomadi::spec,
    {
        [] { return static_cast<DataCenter*>(new LomadiDataCenter()); },
        [](StringTable* strings)
        { return static_cast<SceneDataAccessor*>(new LomadiSceneDataAccessor(strings)); },
        [] { return static_cast<FileAccessor*>(new LomadiFileAccessor()); },
        // Every transfer inside the second generation's mode check.
        [] { return static_cast<ConnectionManager*>(new LomadiConnectionManager()); },
        [] { return static_cast<SysExGenerator*>(new LomadiSysExGenerator()); },
        [](StringTable* strings) { return static_cast<GuiController*>(new LomadiGuiController(strings)); },
        [](StringTable* strings)
        { return static_cast<GlobalParameterDataAccessor*>(new LomadiGlobalParameterDataAccessor(strings)); },
    },
};
