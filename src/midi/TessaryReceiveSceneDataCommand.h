#pragma once

#include "midi/ControllerTransferCommand.h"

#include <memory>

class TransferDocument;
class Data;
class StandardTessaryMidiCommunicator;

// Receives the device's current scene into a scene of its own and, on
// success, makes it scene `sceneIndex` of the document in one undo
// transaction "ReceiveSceneData". Models with several scenes first switch the
// device to that scene.
class TessaryReceiveSceneDataCommand : public ControllerTransferCommand
{
public:
    TessaryReceiveSceneDataCommand(CZQBMidi* client, int modelId, int subId, TransferDocument* document,
                                   int sceneIndex);
    ~TessaryReceiveSceneDataCommand() override;

    ConnectionResultCode execute() override;

    bool changesScene() const { return sceneChange; }

protected:
    TessaryReceiveSceneDataCommand(CZQBMidi* client, std::unique_ptr<ControllerMidiCommunicator> communicator,
                                   TransferDocument* document, int sceneIndex);

    void handleReply(int phase, const ControllerMessageInformation& reply) override;

private:
    TransferDocument* document;
    int sceneIndex;
    bool sceneChange = true;
    std::unique_ptr<Data> target;
};
