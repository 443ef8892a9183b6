/*
 * Passes a second-generation communicator, upcast, to TessaryWriteGlobalDataCommand, which
 * performs the whole global-data write with it.
 */
#include "midi/Tessary2GWriteGlobalDataCommand.h"

#include "midi/StandardTessary2GMidiCommunicator.h"

Tessary2GWriteGlobalDataCommand::Tessary2GWriteGlobalDataCommand(
    CZQBMidi* client, Data* globalData, std::unique_ptr<StandardTessary2GMidiCommunicator> comm)
    : TessaryWriteGlobalDataCommand(client, globalData,
                                    std::unique_ptr<ControllerMidiCommunicator>(std::move(comm)))
{
}
