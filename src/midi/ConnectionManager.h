#pragma once

class CZQBMidi;
class ConnectionCommandBase;
class DeviceEnvironment;
class GlobalData;
class SceneData;
class SceneSet;

// Makes a model's transfer commands. Each operation returns a new command
// that the caller owns and deletes after the run, or nullptr when the model
// does not offer that transfer.
class ConnectionManager
{
public:
    virtual ~ConnectionManager() = default;

    virtual ConnectionCommandBase*
    createReceiveSceneDataCommand(CZQBMidi* client, DeviceEnvironment* environment, int sceneIndex) = 0;
    virtual ConnectionCommandBase* createWriteSceneDataCommand(CZQBMidi* client, SceneData* sceneData,
                                                               int sceneIndex) = 0;
    virtual ConnectionCommandBase* createReceiveSceneSetCommand(CZQBMidi* client,
                                                                DeviceEnvironment* environment) = 0;
    virtual ConnectionCommandBase* createWriteSceneSetCommand(CZQBMidi* client, SceneSet* sceneSet) = 0;
    virtual ConnectionCommandBase* createReceiveGlobalDataCommand(CZQBMidi* client,
                                                                  DeviceEnvironment* environment) = 0;
    virtual ConnectionCommandBase* createWriteGlobalDataCommand(CZQBMidi* client, GlobalData* globalData) = 0;
};
