#pragma once

#include "framework/ChunkFileAccessor.h"
#include "models/keyboard/KeyboardModelSpec.h"

// The settings file of a keyboard controller: one scene-set chunk holding the
// one scene chunk, under the chunk ids of the model's row of the model table.
// The scene-data and global-data kinds are not offered.
class KeyboardFileAccessor : public ChunkFileAccessor
{
public:
    explicit KeyboardFileAccessor(const KeyboardModelSpec& spec);
};
