#pragma once

#include "midi/TessaryWriteSceneDataCommand.h"

class StandardTessary2GMidiCommunicator;

// The second-generation scene write; a write error shows no detail text.
class Tessary2GWriteSceneDataCommand : public TessaryWriteSceneDataCommand
{
public:
    Tessary2GWriteSceneDataCommand(CZQBMidi* client, Data* sceneData, int sceneIndex,
                                   std::unique_ptr<StandardTessary2GMidiCommunicator> communicator);
};
