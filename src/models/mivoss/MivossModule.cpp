#include "models/mivoss/MivossModule.h"

#include "models/mivoss/MivossData.h"

const ControllerModule mivossModule{
    mivoss::spec,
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
