#pragma once

#include "models/dovra/DovraModelSpec.h"
#include "models/controller/ControllerSpecConnectionManager.h"

// The Dovra's transfer commands.
class DovraConnectionManager final : public ControllerSpecConnectionManager
{
public:
    DovraConnectionManager() : ControllerSpecConnectionManager(dovraModelSpec) {}
};
