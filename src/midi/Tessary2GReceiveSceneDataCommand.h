#pragma once

#include "midi/TessaryReceiveSceneDataCommand.h"

#include <memory>

class StandardTessary2GMidiCommunicator;

// The second-generation scene receive: the same steps in second-generation messages.
class Tessary2GReceiveSceneDataCommand : public TessaryReceiveSceneDataCommand
{
public:
    // With a communicator of the model's own dialect.
    Tessary2GReceiveSceneDataCommand(CZQBMidi* client, TransferDocument* document, int sceneIndex,
                                     std::unique_ptr<StandardTessary2GMidiCommunicator> communicator);
};
