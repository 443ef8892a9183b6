#include "models/ivrane/IvraneModule.h"

#include "models/ivrane/IvraneData.h"
#include "models/ivrane/IvraneGlobalParameterDataAccessor.h"
#include "models/padkeyboard/IvraneGuiController.h"
#include "models/padkeyboard/IvraneSceneDataAccessor.h"

const ControllerModule ivraneModule{
    ivrane::spec,
    {
        [] { return static_cast<DataCenter*>(new IvraneDataCenter()); },
        [](StringTable* strings)
        { return static_cast<SceneDataAccessor*>(new IvraneSceneDataAccessor(strings)); },
        [] { return static_cast<FileAccessor*>(new IvraneFileAccessor()); },
        [] { return static_cast<ConnectionManager*>(new IvraneConnectionManager()); },
        [] { return static_cast<SysExGenerator*>(new IvraneSysExGenerator()); },
        [](StringTable* strings) { return static_cast<GuiController*>(new IvraneGuiController(strings)); },
        [](StringTable* strings)
        {
            return static_cast<GlobalParameterDataAccessor*>(
                new IvraneGlobalParameterDataAccessor(strings, new IvraneGlobalData()));
        },
    },
};
