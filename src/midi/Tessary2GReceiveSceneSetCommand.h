#pragma once

#include "midi/TessaryReceiveSceneSetCommand.h"

#include <memory>

class StandardTessary2GMidiCommunicator;

// The second-generation scene-set receive.
class Tessary2GReceiveSceneSetCommand : public TessaryReceiveSceneSetCommand
{
public:
    // With a communicator of the model's own dialect.
    Tessary2GReceiveSceneSetCommand(CZQBMidi* client, TransferDocument* document,
                                    std::unique_ptr<StandardTessary2GMidiCommunicator> communicator);
};
