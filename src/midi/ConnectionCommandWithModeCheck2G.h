#pragma once

#include "midi/ModeCheckedCommand.h"

class StandardTessary2GMidiCommunicator;

// The mode check of the second-generation models.
class ConnectionCommandWithModeCheck2G : public ModeCheckedCommand
{
public:
    // Takes ownership of the wrapped command; speaks through a communicator
    // of the model's own dialect.
    ConnectionCommandWithModeCheck2G(CZQBMidi* client, ConnectionCommandBase* wrappedCommand,
                                     std::unique_ptr<StandardTessary2GMidiCommunicator> communicator);
};
