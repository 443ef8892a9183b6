#pragma once

#include "midi/ControllerTransferCommand.h"

class Data;
class StandardTessaryMidiCommunicator;

// Sends a scene to the device and has the device store it as scene
// `sceneIndex`.
class TessaryWriteSceneDataCommand : public ControllerTransferCommand
{
public:
    // Takes the communicator that the model's connection manager made.
    TessaryWriteSceneDataCommand(CZQBMidi* client, Data* sceneData, int sceneIndex,
                                 std::unique_ptr<StandardTessaryMidiCommunicator> communicator);
    ~TessaryWriteSceneDataCommand() override;

    ConnectionResultCode execute() override;

protected:
    TessaryWriteSceneDataCommand(CZQBMidi* client, Data* sceneData, int sceneIndex,
                                 std::unique_ptr<ControllerMidiCommunicator> communicator,
                                 bool writeErrorDetail);

    void handleReply(int phase, const ControllerMessageInformation& reply) override;
    // The dump, the write request and their replies.
    void writeSteps();
    Data* getTarget() const { return target; }
    int getSceneIndex() const { return sceneIndex; }

private:
    Data* target;
    int sceneIndex;
    // Whether a write error shows the battery hint as detail.
    bool writeErrorDetail;
};
