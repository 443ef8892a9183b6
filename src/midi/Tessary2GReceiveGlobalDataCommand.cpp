/*
 * Builds the global-data receive with a second-generation communicator, upcast for the base; all
 * transfer steps and reply handling come from TessaryReceiveGlobalDataCommand.
 */
#include "midi/Tessary2GReceiveGlobalDataCommand.h"

#include "midi/StandardTessary2GMidiCommunicator.h"

Tessary2GReceiveGlobalDataCommand::Tessary2GReceiveGlobalDataCommand(
    CZQBMidi* client, TransferDocument* env, std::unique_ptr<StandardTessary2GMidiCommunicator> comm)
    : TessaryReceiveGlobalDataCommand(client, std::unique_ptr<ControllerMidiCommunicator>(std::move(comm)),
                                      env)
{
}
