#pragma once

class CZQBMidi;
class ConnectionCommandBase;
class Data;
class DataSet;
class TransferDocument;

// Makes a model's transfer commands. Each operation returns a new command
// that the caller owns and deletes after the run, or nullptr when the model
// does not offer that transfer.
class ConnectionManager
{
public:
    virtual ~ConnectionManager() = default;

    virtual ConnectionCommandBase*
    createReceiveSceneDataCommand(CZQBMidi* client, TransferDocument* document, int sceneIndex) = 0;
    virtual ConnectionCommandBase* createWriteSceneDataCommand(CZQBMidi* client, Data* sceneData,
                                                               int sceneIndex) = 0;
    virtual ConnectionCommandBase* createReceiveSceneSetCommand(CZQBMidi* client, TransferDocument* document) = 0;
    virtual ConnectionCommandBase* createWriteSceneSetCommand(CZQBMidi* client, DataSet* sceneSet) = 0;
    virtual ConnectionCommandBase* createReceiveGlobalDataCommand(CZQBMidi* client, TransferDocument* document) = 0;
    virtual ConnectionCommandBase* createWriteGlobalDataCommand(CZQBMidi* client, Data* globalData) = 0;
};
