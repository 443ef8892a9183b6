#pragma once

#include "midi/ModeCheckedCommand.h"

// The mode check of the first-generation models.
class ConnectionCommandWithModeCheck : public ModeCheckedCommand
{
public:
    // Takes ownership of the wrapped command.
    ConnectionCommandWithModeCheck(CZQBMidi* client, ConnectionCommandBase* wrappedCommand, int modelId);
};
