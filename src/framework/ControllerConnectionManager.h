#pragma once

#include "midi/ConnectionManager.h"

#include <functional>
#include <memory>

class StandardTessary2GMidiCommunicator;

// How a controller model speaks to its device. Its family id, scene count
// and global data come from its row of the model table.
struct ControllerProtocol
{
    enum class Generation
    {
        first,
        second,
    };
    Generation generation = Generation::first;
    // The commands run inside the mode check of the generation.
    bool modeCheck = false;
    // A first-generation scene write switches the device to that scene.
    bool writeWithSceneChange = false;
    // Second-generation frames carry the member byte after the model id.
    bool memberByte = false;
};

// The transfers of any controller model: the commands of its protocol
// generation, plain or inside its mode check; a one-scene model's set
// transfers are the transfers of scene 0; models without global data have no
// global transfers.
class ControllerConnectionManager : public ConnectionManager
{
public:
    // subId gives the sub id of a first-generation command when it is made;
    // 0 without it.
    ControllerConnectionManager(int modelIndex, ControllerProtocol protocol, std::function<int()> subId = {});

    ConnectionCommandBase* createReceiveSceneDataCommand(CZQBMidi* client, TransferDocument* document,
                                                         int sceneIndex) override;
    ConnectionCommandBase* createWriteSceneDataCommand(CZQBMidi* client, Data* sceneData,
                                                       int sceneIndex) override;
    // Null without a document or without its scene set.
    ConnectionCommandBase* createReceiveSceneSetCommand(CZQBMidi* client,
                                                        TransferDocument* document) override;
    // A one-scene model writes the set's first scene as scene 0; null when it has none.
    ConnectionCommandBase* createWriteSceneSetCommand(CZQBMidi* client, DataSet* sceneSet) override;
    ConnectionCommandBase* createReceiveGlobalDataCommand(CZQBMidi* client,
                                                          TransferDocument* document) override;
    ConnectionCommandBase* createWriteGlobalDataCommand(CZQBMidi* client, Data* globalData) override;

    int getFamilyId() const { return familyId; }

private:
    bool firstGeneration() const { return protocol.generation == ControllerProtocol::Generation::first; }
    int currentSubId() const { return subId ? subId() : 0; }
    ConnectionCommandBase* wrap(CZQBMidi* client, ConnectionCommandBase* command) const;
    std::unique_ptr<StandardTessary2GMidiCommunicator> secondGenerationCommunicator(CZQBMidi* client) const;

    const ControllerProtocol protocol;
    const std::function<int()> subId;
    int familyId = 0;
    int sceneCount = 1;
    bool hasGlobalData = false;
};
