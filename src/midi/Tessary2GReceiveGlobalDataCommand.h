#pragma once

#include "midi/TessaryReceiveGlobalDataCommand.h"

class StandardTessary2GMidiCommunicator;

// The second-generation global-data receive.
class Tessary2GReceiveGlobalDataCommand : public TessaryReceiveGlobalDataCommand
{
public:
    Tessary2GReceiveGlobalDataCommand(CZQBMidi* client, int modelId, TransferDocument* document);
};
