#pragma once

#include "midi/ModeCheckedCommand.h"

// The mode check of the second-generation models.
class ConnectionCommandWithModeCheck2G : public ModeCheckedCommand
{
public:
    // Takes ownership of the wrapped command.
    ConnectionCommandWithModeCheck2G(CZQBMidi* client, ConnectionCommandBase* wrappedCommand, int modelId);
};
