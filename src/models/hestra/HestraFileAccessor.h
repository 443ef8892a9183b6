/*
 * Reads and writes the Hestra's settings file through ControllerFileAccessor, set up from
 * hestraModelSpec.
 */
#pragma once

#include "models/controller/ControllerFileAccessor.h"
#include "models/hestra/HestraModelSpec.h"

// The Hestra's settings file (".hestra_data").
class HestraFileAccessor final : public ControllerFileAccessor
{
public:
    HestraFileAccessor() : ControllerFileAccessor(hestraModelSpec) {}
};
