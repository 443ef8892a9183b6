#include "midi/Tessary2GReceiveSceneDataCommand.h"

#include "midi/StandardTessary2GMidiCommunicator.h"

Tessary2GReceiveSceneDataCommand::Tessary2GReceiveSceneDataCommand(CZQBMidi* client, int modelId,
                                                                   TransferDocument* env, int scene)
    : Tessary2GReceiveSceneDataCommand(client, env, scene,
                                       std::make_unique<StandardTessary2GMidiCommunicator>(client, modelId))
{
}

Tessary2GReceiveSceneDataCommand::Tessary2GReceiveSceneDataCommand(
    CZQBMidi* client, TransferDocument* env, int scene,
    std::unique_ptr<StandardTessary2GMidiCommunicator> comm)
    : TessaryReceiveSceneDataCommand(client, std::unique_ptr<ControllerMidiCommunicator>(std::move(comm)),
                                     env, scene)
{
}
