#pragma once

#include "midi/ControllerTransferCommand.h"

#include <memory>

class DeviceEnvironment;
class SceneSet;

// Receives every scene of the device into a set of its own, then switches
// the device back to scene 0; on success all scenes enter the document in one
// undo transaction named "ReceiveSceneSet " and the last scene number.
class TessaryReceiveSceneSetCommand : public ControllerTransferCommand
{
public:
    TessaryReceiveSceneSetCommand(CZQBMidi* client, int modelId, DeviceEnvironment* environment);
    ~TessaryReceiveSceneSetCommand() override;

    ConnectionResultCode execute() override;

protected:
    TessaryReceiveSceneSetCommand(CZQBMidi* client, std::unique_ptr<ControllerMidiCommunicator> communicator,
                                  DeviceEnvironment* environment);

    void handleReply(int phase, const ControllerMessageInformation& reply) override;

private:
    DeviceEnvironment* environment;
    std::unique_ptr<SceneSet> target;
    std::atomic<int> sceneCounter{0};
};
