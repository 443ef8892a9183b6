#pragma once

#include <span>

class ConnectionManager;
class DataCenter;
class FileAccessor;
class GlobalDataAccessor;
class GlobalParameterDataAccessor;
class GuiController;
class SceneDataAccessor;
class StringTable;
class SysExGenerator;

// What a controller model contributes to the editor: the parts of its
// environment. Each create function returns a new object the caller owns.
// DeviceEnvironmentFactory::assemble wires them and checks them against the
// model's row of the model table.
class ControllerModel
{
public:
    virtual ~ControllerModel() = default;

    virtual int getModelIndex() const = 0;

    virtual DataCenter* createDataCenter() const = 0;
    // The model's string table, shared by the accessors and the GUI controller.
    virtual StringTable* createStringTable() const = 0;
    virtual SceneDataAccessor* createSceneDataAccessor(StringTable* strings) const = 0;
    // Models with global data have an accessor for it; the one model that
    // uses the older, group-less accessor answers the second function.
    virtual GlobalParameterDataAccessor* createGlobalParameterDataAccessor(StringTable*) const { return nullptr; }
    virtual GlobalDataAccessor* createGlobalDataAccessor(StringTable*) const { return nullptr; }
    virtual FileAccessor* createFileAccessor() const = 0;
    virtual GuiController* createGuiController(StringTable* strings) const = 0;
    virtual ConnectionManager* createConnectionManager() const = 0;
    virtual SysExGenerator* createSysExGenerator() const = 0;
};

// The controller models of this build. The application hands its list over
// at start-up (models do not register themselves); the factory builds only
// the models of the list.
class ControllerModelRegistry
{
public:
    // The list is not copied: it must outlive its use.
    static void setModels(std::span<const ControllerModel* const> models);
    // The model of the list with that index; null when there is none.
    static const ControllerModel* find(int modelIndex);
    static std::span<const ControllerModel* const> getModels();
};
