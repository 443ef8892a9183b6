#pragma once

#include "models/hestra/HestraModelSpec.h"
#include "models/controller/ControllerSpecConnectionManager.h"

// The Hestra's transfer commands.
class HestraConnectionManager final : public ControllerSpecConnectionManager
{
public:
    HestraConnectionManager() : ControllerSpecConnectionManager(hestraModelSpec) {}
};
