/*
 * Builds the scene receive with a second-generation communicator handed to the base as a
 * ControllerMidiCommunicator; the steps and reply handling come from
 * TessaryReceiveSceneDataCommand.
 */
#include "midi/Tessary2GReceiveSceneDataCommand.h"

#include "midi/StandardTessary2GMidiCommunicator.h"

Tessary2GReceiveSceneDataCommand::Tessary2GReceiveSceneDataCommand(
    CZQBMidi* client, TransferDocument* env, int scene,
    std::unique_ptr<StandardTessary2GMidiCommunicator> comm)
    : TessaryReceiveSceneDataCommand(client, std::unique_ptr<ControllerMidiCommunicator>(std::move(comm)),
                                     env, scene)
{
}
