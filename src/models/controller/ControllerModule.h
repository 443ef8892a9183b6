#pragma once

#include "framework/ControllerModel.h"
#include "models/controller/ControllerModelSpec.h"

// The parts of one controller model, for the device-environment factory to
// assemble: what the model adds to its row of the model table (default
// images, parameter layout, block lists, protocol) and the makers of its
// classes.
class ControllerModule : public ControllerModel
{
public:
    struct Makers
    {
        DataCenter* (*dataCenter)(); // holds its scene set of one default scene
        SceneDataAccessor* (*sceneDataAccessor)(StringTable* strings); // strings not owned
        FileAccessor* (*fileAccessor)();
        ConnectionManager* (*connectionManager)();
        SysExGenerator* (*sysExGenerator)();
        GuiController* (*guiController)(StringTable* strings); // panel picture, cells and pages
        // Models with global data: its accessor; strings not owned.
        GlobalParameterDataAccessor* (*globalParameterDataAccessor)(StringTable* strings) = nullptr;
    };

    constexpr ControllerModule(const ControllerModelSpec& modelSpec, Makers modelMakers)
        : spec(modelSpec), makers(modelMakers)
    {
    }

    const ControllerModelSpec& spec;

    int getModelIndex() const override { return spec.modelIndex; }
    DataCenter* createDataCenter() const override { return makers.dataCenter(); }
    // The model's string table, loaded from its embedded resource.
    StringTable* createStringTable() const override;
    SceneDataAccessor* createSceneDataAccessor(StringTable* strings) const override
    {
        return makers.sceneDataAccessor(strings);
    }
    GlobalParameterDataAccessor* createGlobalParameterDataAccessor(StringTable* strings) const override
    {
        return makers.globalParameterDataAccessor != nullptr ? makers.globalParameterDataAccessor(strings)
                                                              : nullptr;
    }
    FileAccessor* createFileAccessor() const override { return makers.fileAccessor(); }
    GuiController* createGuiController(StringTable* strings) const override
    {
        return makers.guiController(strings);
    }
    ConnectionManager* createConnectionManager() const override { return makers.connectionManager(); }
    SysExGenerator* createSysExGenerator() const override { return makers.sysExGenerator(); }

private:
    Makers makers;
};
