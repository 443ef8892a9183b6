#pragma once

#include "midi/ConnectionManager.h"
#include "models/keyboard/KeyboardModelSpec.h"

// The transfers of a keyboard controller: the plain first-generation receive
// and write of its one scene. A scene-set transfer is the scene transfer of
// scene 0; there is no global data.
class KeyboardConnectionManager : public ConnectionManager
{
public:
    explicit KeyboardConnectionManager(const KeyboardModelSpec& spec);

    ConnectionCommandBase* createReceiveSceneDataCommand(CZQBMidi* client, TransferDocument* document,
                                                         int sceneIndex) override;
    ConnectionCommandBase* createWriteSceneDataCommand(CZQBMidi* client, Data* sceneData,
                                                       int sceneIndex) override;
    // Null when the environment has no data center.
    ConnectionCommandBase* createReceiveSceneSetCommand(CZQBMidi* client,
                                                        TransferDocument* document) override;
    // Writes the set's first scene as scene 0; null when it has none.
    ConnectionCommandBase* createWriteSceneSetCommand(CZQBMidi* client, DataSet* sceneSet) override;
    ConnectionCommandBase* createReceiveGlobalDataCommand(CZQBMidi* client,
                                                          TransferDocument* document) override;
    ConnectionCommandBase* createWriteGlobalDataCommand(CZQBMidi* client, Data* globalData) override;

    int getFamilyId() const { return familyId; }

private:
    const KeyboardModelSpec& spec;
    const int familyId;
};
