#pragma once

#include "models/elvint/ElvintModelSpec.h"
#include "models/controller/ControllerSpecConnectionManager.h"

// The Elvint's transfer commands.
class ElvintConnectionManager final : public ControllerSpecConnectionManager
{
public:
    ElvintConnectionManager() : ControllerSpecConnectionManager(elvintModelSpec) {}
};
