#include "midi/Tessary2GReceiveSceneSetCommand.h"

#include "midi/StandardTessary2GMidiCommunicator.h"

Tessary2GReceiveSceneSetCommand::Tessary2GReceiveSceneSetCommand(CZQBMidi* client, int modelId,
                                                                 TransferDocument* env)
    : TessaryReceiveSceneSetCommand(client,
                                    std::make_unique<StandardTessary2GMidiCommunicator>(client, modelId), env)
{
}
