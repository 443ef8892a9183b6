#include "midi/Tessary2GReceiveGlobalDataCommand.h"

#include "midi/StandardTessary2GMidiCommunicator.h"

Tessary2GReceiveGlobalDataCommand::Tessary2GReceiveGlobalDataCommand(CZQBMidi* client, int modelId,
                                                                     TransferDocument* env)
    : TessaryReceiveGlobalDataCommand(
          client, std::make_unique<StandardTessary2GMidiCommunicator>(client, modelId), env)
{
}
