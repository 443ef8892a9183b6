#pragma once

#include "models/keyboard/KeyboardModelSpec.h"

#include <functional>

class ConnectionManager;
class DataCenter;
class DeviceEnvironment;
class DeviceId;
class FileAccessor;
class GuiController;
class SceneDataAccessor;
class StringTable;
class SysExGenerator;

// The parts of one keyboard controller module, for the device-environment
// factory to wire. Each create function returns a new object the caller owns.
struct KeyboardModule
{
    const KeyboardModelSpec& spec;

    DataCenter* (*createDataCenter)(); // holds its scene set of one default scene
    SceneDataAccessor* (*createSceneDataAccessor)(StringTable* strings); // strings not owned
    FileAccessor* (*createFileAccessor)();
    ConnectionManager* (*createConnectionManager)();
    SysExGenerator* (*createSysExGenerator)();

    // The model's string table, loaded from its embedded resource.
    StringTable* createStringTable() const;

    // The whole environment in the order the parts depend on each other:
    // data center, string table, scene accessor (no global accessor), file
    // accessor, GUI controller (made by makeGuiController over the string
    // table; may return null), connection manager, dump builder. Nothing is
    // left behind when a part fails to build.
    using GuiControllerMaker = std::function<GuiController*(StringTable* strings)>;
    DeviceEnvironment* createEnvironment(const DeviceId& id,
                                         const GuiControllerMaker& makeGuiController) const;
};
