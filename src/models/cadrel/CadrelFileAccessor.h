#pragma once

#include "framework/ChunkFileAccessor.h"

// The Cadrel's settings files: a scene and the set of four scenes, each under
// its own chunk id; there is no global-data file.
class CadrelFileAccessor final : public ChunkFileAccessor
{
public:
    CadrelFileAccessor();
};
