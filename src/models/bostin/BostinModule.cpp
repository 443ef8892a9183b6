/*
 * Registers the Bostin's model spec together with factories that each allocate a new instance of
 * one of the model's classes and upcast it to the framework interface it fills; the seventh
 * factory slot is left null.
 */
#include "models/bostin/BostinModule.h"

#include "models/bostin/BostinAccessors.h"
#include "models/bostin/BostinData.h"

const ControllerModule bostinModule{
    bostin::spec,
    {
        [] { return static_cast<DataCenter*>(new BostinDataCenter()); },
        [](StringTable* strings)
        { return static_cast<SceneDataAccessor*>(new BostinSceneDataAccessor(strings)); },
        [] { return static_cast<FileAccessor*>(new BostinFileAccessor()); },
        [] { return static_cast<ConnectionManager*>(new BostinConnectionManager()); },
        [] { return static_cast<SysExGenerator*>(new BostinSysExGenerator()); },
        [](StringTable* strings) { return static_cast<GuiController*>(new BostinGuiController(strings)); },
        nullptr,
        // The three global parameters on the older, group-less accessor.
        [](StringTable* strings)
        { return static_cast<GlobalDataAccessor*>(new BostinGlobalDataAccessor(strings)); },
    },
};
