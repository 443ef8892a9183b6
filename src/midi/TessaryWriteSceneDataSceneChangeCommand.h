#pragma once

#include "midi/TessaryWriteSceneDataCommand.h"

// Writes a scene like TessaryWriteSceneDataCommand, then switches the device
// to the written scene without waiting for its acknowledgement.
class TessaryWriteSceneDataSceneChangeCommand : public TessaryWriteSceneDataCommand
{
public:
    TessaryWriteSceneDataSceneChangeCommand(CZQBMidi* client, Data* sceneData, int sceneIndex,
                                            std::unique_ptr<StandardTessaryMidiCommunicator> communicator);

    ConnectionResultCode execute() override;
};
