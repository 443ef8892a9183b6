#include "midi/ConnectionCommandWithModeCheck2G.h"

#include "midi/StandardTessary2GMidiCommunicator.h"

ConnectionCommandWithModeCheck2G::ConnectionCommandWithModeCheck2G(CZQBMidi* client,
                                                                   ConnectionCommandBase* wrappedCommand,
                                                                   int modelId)
    : ModeCheckedCommand(client, wrappedCommand,
                         std::make_unique<StandardTessary2GMidiCommunicator>(client, modelId))
{
}
