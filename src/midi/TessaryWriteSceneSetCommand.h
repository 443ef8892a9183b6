#pragma once

#include "midi/ControllerTransferCommand.h"

class DataSet;
class StandardTessaryMidiCommunicator;

// Writes every scene of a set to the device, scene i as scene i, then
// switches the device back to scene 0.
class TessaryWriteSceneSetCommand : public ControllerTransferCommand
{
public:
    TessaryWriteSceneSetCommand(CZQBMidi* client, DataSet* sceneSet,
                                std::unique_ptr<StandardTessaryMidiCommunicator> communicator);
    ~TessaryWriteSceneSetCommand() override;

    ConnectionResultCode execute() override;

protected:
    TessaryWriteSceneSetCommand(CZQBMidi* client, DataSet* sceneSet,
                                std::unique_ptr<ControllerMidiCommunicator> communicator);

    void handleReply(int phase, const ControllerMessageInformation& reply) override;

private:
    DataSet* target;
};
