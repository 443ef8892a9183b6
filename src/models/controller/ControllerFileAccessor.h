#pragma once

#include "framework/ChunkFileAccessor.h"
#include "models/controller/ControllerModelSpec.h"

// The settings files of a controller model under the chunk ids of its row of
// the model table: scene sets always, single scenes and global data where the
// row has files of those kinds (none of the one-scene models has).
class ControllerFileAccessor : public ChunkFileAccessor
{
public:
    explicit ControllerFileAccessor(const ControllerModelSpec& spec);
};
