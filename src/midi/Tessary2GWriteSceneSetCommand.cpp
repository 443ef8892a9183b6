/*
 * Passes a second-generation communicator, upcast, to TessaryWriteSceneSetCommand, which performs
 * the whole scene-set write with it.
 */
#include "midi/Tessary2GWriteSceneSetCommand.h"

#include "midi/StandardTessary2GMidiCommunicator.h"

Tessary2GWriteSceneSetCommand::Tessary2GWriteSceneSetCommand(
    CZQBMidi* client, DataSet* sceneSet, std::unique_ptr<StandardTessary2GMidiCommunicator> comm)
    : TessaryWriteSceneSetCommand(client, sceneSet,
                                  std::unique_ptr<ControllerMidiCommunicator>(std::move(comm)))
{
}
