/*
 * Builds the first-generation mode check: the wrapped command runs inside ModeCheckedCommand,
 * which gets a StandardTessaryMidiCommunicator made here for the given model.
 */
#include "midi/ConnectionCommandWithModeCheck.h"

#include "midi/StandardTessaryMidiCommunicator.h"

ConnectionCommandWithModeCheck::ConnectionCommandWithModeCheck(CZQBMidi* client,
                                                               ConnectionCommandBase* wrappedCommand,
                                                               int modelId)
    : ModeCheckedCommand(client, wrappedCommand,
                         std::make_unique<StandardTessaryMidiCommunicator>(client, modelId, 0))
{
}
