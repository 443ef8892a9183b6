#pragma once

#include "midi/TessaryReceiveSceneSetCommand.h"

class StandardTessary2GMidiCommunicator;

// The second-generation scene-set receive.
class Tessary2GReceiveSceneSetCommand : public TessaryReceiveSceneSetCommand
{
public:
    Tessary2GReceiveSceneSetCommand(CZQBMidi* client, int modelId, TransferDocument* document);
};
