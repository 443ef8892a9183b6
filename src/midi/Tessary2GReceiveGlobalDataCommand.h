#pragma once

#include "midi/TessaryReceiveGlobalDataCommand.h"

#include <memory>

class StandardTessary2GMidiCommunicator;

// The second-generation global-data receive.
class Tessary2GReceiveGlobalDataCommand : public TessaryReceiveGlobalDataCommand
{
public:
    // With a communicator of the model's own dialect.
    Tessary2GReceiveGlobalDataCommand(CZQBMidi* client, TransferDocument* document,
                                      std::unique_ptr<StandardTessary2GMidiCommunicator> communicator);
};
