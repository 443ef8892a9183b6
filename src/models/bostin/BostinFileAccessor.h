#pragma once

#include "framework/ChunkFileAccessor.h"

// The Bostin's settings files: a scene, the set of four scenes and the
// global data, each under its own chunk id.
class BostinFileAccessor final : public ChunkFileAccessor
{
public:
    BostinFileAccessor();
};
