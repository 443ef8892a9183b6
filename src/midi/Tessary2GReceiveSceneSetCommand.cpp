/*
 * Passes a second-generation communicator, upcast, to TessaryReceiveSceneSetCommand, which does
 * all the scene-set receive work.
 */
#include "midi/Tessary2GReceiveSceneSetCommand.h"

#include "midi/StandardTessary2GMidiCommunicator.h"

Tessary2GReceiveSceneSetCommand::Tessary2GReceiveSceneSetCommand(
    CZQBMidi* client, TransferDocument* env, std::unique_ptr<StandardTessary2GMidiCommunicator> comm)
    : TessaryReceiveSceneSetCommand(client, std::unique_ptr<ControllerMidiCommunicator>(std::move(comm)), env)
{
}
