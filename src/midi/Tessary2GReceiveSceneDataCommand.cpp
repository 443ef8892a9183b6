#include "midi/Tessary2GReceiveSceneDataCommand.h"

#include "midi/StandardTessary2GMidiCommunicator.h"

Tessary2GReceiveSceneDataCommand::Tessary2GReceiveSceneDataCommand(CZQBMidi* client, int modelId,
                                                                   TransferDocument* env, int scene)
    : TessaryReceiveSceneDataCommand(
          client, std::make_unique<StandardTessary2GMidiCommunicator>(client, modelId), env, scene)
{
}
