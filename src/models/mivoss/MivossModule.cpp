/*
 * Binds mivossModelSpec to six factories. Each is a lambda that creates one Mivoss class with new
 * and casts it to the base type the module expects. Only the scene accessor and the GUI controller
 * take the StringTable.
 */
#include "models/mivoss/MivossModule.h"

#include "models/mivoss/MivossConnectionManager.h"
#include "models/mivoss/MivossDataCenter.h"
#include "models/mivoss/MivossFileAccessor.h"
#include "models/mivoss/MivossGuiController.h"
#include "models/mivoss/MivossSceneDataAccessor.h"
#include "models/mivoss/MivossSysExGenerator.h"

// No factory for a global-parameter accessor is listed here; the list ends with the GUI
// controller.
const ControllerModule mivossModule{
    mivossModelSpec,
    {
        [] { return static_cast<DataCenter*>(new MivossDataCenter()); },
        [](StringTable* strings)
        { return static_cast<SceneDataAccessor*>(new MivossSceneDataAccessor(strings)); },
        [] { return static_cast<FileAccessor*>(new MivossFileAccessor()); },
        [] { return static_cast<ConnectionManager*>(new MivossConnectionManager()); },
        [] { return static_cast<SysExGenerator*>(new MivossSysExGenerator()); },
        [](StringTable* strings) { return static_cast<GuiController*>(new MivossGuiController(strings)); },
    },
};
