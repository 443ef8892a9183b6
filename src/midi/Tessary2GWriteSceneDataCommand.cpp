/*
 * Builds the scene write from TessaryWriteSceneDataCommand with a second-generation communicator,
 * upcast, and false as the base's last argument.
 */
#include "midi/Tessary2GWriteSceneDataCommand.h"

#include "midi/StandardTessary2GMidiCommunicator.h"

Tessary2GWriteSceneDataCommand::Tessary2GWriteSceneDataCommand(
    CZQBMidi* client, Data* sceneData, int scene,
    std::unique_ptr<StandardTessary2GMidiCommunicator> comm)
    : TessaryWriteSceneDataCommand(client, sceneData, scene,
                                   std::unique_ptr<ControllerMidiCommunicator>(std::move(comm)), false)
{
}
