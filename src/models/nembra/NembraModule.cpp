#include "models/nembra/NembraModule.h"

#include "models/nembra/NembraData.h"

#include <iostream>

const ControllerModule nembraModule{
    nembra::spec,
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
            std::cout << "SIZE: " << nembra::sceneSize << "\n" << std::flush;
            return static_cast<GuiController*>(new NembraGuiController(strings));
        },
    },
};
