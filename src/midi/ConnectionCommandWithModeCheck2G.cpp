/*
 * Builds the second-generation mode check from a communicator the caller supplies. Ownership of
 * that communicator moves into ModeCheckedCommand as its base communicator type.
 */
#include "midi/ConnectionCommandWithModeCheck2G.h"

#include "midi/StandardTessary2GMidiCommunicator.h"

ConnectionCommandWithModeCheck2G::ConnectionCommandWithModeCheck2G(
    CZQBMidi* client, ConnectionCommandBase* wrappedCommand,
    std::unique_ptr<StandardTessary2GMidiCommunicator> communicator)
    : ModeCheckedCommand(client, wrappedCommand,
                         std::unique_ptr<ControllerMidiCommunicator>(std::move(communicator)))
{
}
