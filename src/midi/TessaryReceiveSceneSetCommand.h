#pragma once

#include "midi/ControllerTransferCommand.h"

#include <memory>

class TransferDocument;
class DataSet;

// Receives every scene of the device into a set of its own, then switches
// the device back to scene 0; on success all scenes enter the document in one
// undo transaction named "ReceiveSceneSet " and the last scene number.
class TessaryReceiveSceneSetCommand : public ControllerTransferCommand
{
public:
    TessaryReceiveSceneSetCommand(CZQBMidi* client, int modelId, TransferDocument* document);
    ~TessaryReceiveSceneSetCommand() override;

    ConnectionResultCode execute() override;

protected:
    TessaryReceiveSceneSetCommand(CZQBMidi* client, std::unique_ptr<ControllerMidiCommunicator> communicator,
                                  TransferDocument* document);

    void handleReply(int phase, const ControllerMessageInformation& reply) override;

private:
    TransferDocument* document;
    std::unique_ptr<DataSet> target;
    std::atomic<int> sceneCounter{0};
};
