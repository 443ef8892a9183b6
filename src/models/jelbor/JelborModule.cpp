#include "models/jelbor/JelborModule.h"

#include "models/jelbor/JelborData.h"
#include "models/jelbor/JelborGlobalParameterDataAccessor.h"
#include "models/padkeyboard/IvraneSceneDataAccessor.h"

const ControllerModule jelborModule{
    jelbor::spec,
    {
        [] { return static_cast<DataCenter*>(new JelborDataCenter()); },
        // Cut and clear reset a control to the Jelbor's own defaults.
        [](StringTable* strings)
        { return static_cast<SceneDataAccessor*>(new IvraneSceneDataAccessor(strings, new JelborSceneData())); },
        // The Ivrane's chunk ids, as the model table gives them.
        [] { return static_cast<FileAccessor*>(new ModelFileAccessor<jelbor::spec>()); },
        [] { return static_cast<ConnectionManager*>(new JelborConnectionManager()); },
        [] { return static_cast<SysExGenerator*>(new JelborSysExGenerator()); },
        [](StringTable* strings) { return static_cast<GuiController*>(new JelborGuiController(strings)); },
        [](StringTable* strings)
        {
            return static_cast<GlobalParameterDataAccessor*>(
                new JelborGlobalParameterDataAccessor(strings, new JelborGlobalData()));
        },
    },
};
