/*
 * Registers the Nembra with the generic controller module: the record pairs nembraModelSpec with
 * six factories, for the data center, scene data accessor, file accessor, connection manager,
 * SysEx generator and GUI controller. Each call allocates a new object and returns it as a raw
 * base-class pointer, and the accessor and GUI factories forward the string table.
 */
#include "models/nembra/NembraModule.h"

#include "models/nembra/NembraConnectionManager.h"
#include "models/nembra/NembraDataCenter.h"
#include "models/nembra/NembraFileAccessor.h"
#include "models/nembra/NembraGuiController.h"
#include "models/nembra/NembraSceneDataAccessor.h"
#include "models/nembra/NembraSysExGenerator.h"

#include <iostream>

const ControllerModule nembraModule{
    nembraModelSpec,
    {
        [] { return static_cast<DataCenter*>(new NembraDataCenter()); },
        [](StringTable* strings)
        { return static_cast<SceneDataAccessor*>(new NembraSceneDataAccessor(strings)); },
        [] { return static_cast<FileAccessor*>(new NembraFileAccessor()); },
        [] { return static_cast<ConnectionManager*>(new NembraConnectionManager()); },
        [] { return static_cast<SysExGenerator*>(new NembraSysExGenerator()); },
        // Building the Nembra's controller writes its scene size to the standard
        // output as a diagnostic line.
        [](StringTable* strings)
        {
            // std::flush pushes the line out before the controller is constructed.
            std::cout << "SIZE: " << nembraModelSpec.sceneSize << "\n" << std::flush;
            return static_cast<GuiController*>(new NembraGuiController(strings));
        },
    },
};
