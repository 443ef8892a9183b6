#pragma once

#include "models/hestra/HestraModelSpec.h"
#include "models/controller/ControllerFileAccessor.h"

// The Hestra's settings file (".hestra_data").
class HestraFileAccessor final : public ControllerFileAccessor
{
public:
    HestraFileAccessor() : ControllerFileAccessor(hestraModelSpec) {}
};
