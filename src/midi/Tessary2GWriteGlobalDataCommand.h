/*
 * Declares a global-data write that differs from its base only in taking a second-generation
 * communicator.
 */
#pragma once

#include "midi/TessaryWriteGlobalDataCommand.h"

class StandardTessary2GMidiCommunicator;

// The second-generation global-data write.
class Tessary2GWriteGlobalDataCommand : public TessaryWriteGlobalDataCommand
{
public:
    Tessary2GWriteGlobalDataCommand(CZQBMidi* client, Data* globalData,
                                    std::unique_ptr<StandardTessary2GMidiCommunicator> communicator);
};
