#pragma once

#include "midi/TessaryReceiveSceneDataCommand.h"

class StandardTessary2GMidiCommunicator;

// The second-generation scene receive: the same steps in second-generation messages.
class Tessary2GReceiveSceneDataCommand : public TessaryReceiveSceneDataCommand
{
public:
    Tessary2GReceiveSceneDataCommand(CZQBMidi* client, int modelId, TransferDocument* document,
                                     int sceneIndex);
};
