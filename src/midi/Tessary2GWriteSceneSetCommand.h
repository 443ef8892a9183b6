/*
 * Declares a scene-set write that differs from its base only in taking a second-generation
 * communicator.
 */
#pragma once

#include "midi/TessaryWriteSceneSetCommand.h"

class StandardTessary2GMidiCommunicator;

// The second-generation scene-set write.
class Tessary2GWriteSceneSetCommand : public TessaryWriteSceneSetCommand
{
public:
    Tessary2GWriteSceneSetCommand(CZQBMidi* client, DataSet* sceneSet,
                                  std::unique_ptr<StandardTessary2GMidiCommunicator> communicator);
};
