/*
 * Pairs the Hestra model spec with six factory lambdas, one for each framework role: data centre,
 * scene accessor, file accessor, connection manager, SysEx generator and GUI controller. Each
 * lambda allocates a fresh object with new and returns it as a raw pointer to the caller. The
 * scene accessor and GUI controller lambdas take the StringTable and pass it to their
 * constructors.
 */
#include "models/hestra/HestraModule.h"

#include "models/hestra/HestraConnectionManager.h"
#include "models/hestra/HestraDataCenter.h"
#include "models/hestra/HestraFileAccessor.h"
#include "models/hestra/HestraGuiController.h"
#include "models/hestra/HestraSceneDataAccessor.h"
#include "models/hestra/HestraSysExGenerator.h"

// The static_casts make each lambda return the base pointer type rather than the Hestra class.
const ControllerModule hestraModule{
    hestraModelSpec,
    {
        [] { return static_cast<DataCenter*>(new HestraDataCenter()); },
        [](StringTable* strings)
        { return static_cast<SceneDataAccessor*>(new HestraSceneDataAccessor(strings)); },
        [] { return static_cast<FileAccessor*>(new HestraFileAccessor()); },
        [] { return static_cast<ConnectionManager*>(new HestraConnectionManager()); },
        [] { return static_cast<SysExGenerator*>(new HestraSysExGenerator()); },
        [](StringTable* strings) { return static_cast<GuiController*>(new HestraGuiController(strings)); },
    },
};
