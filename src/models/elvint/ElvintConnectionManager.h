/*
 * Adds nothing to its base except passing elvintModelSpec at construction.
 */
#pragma once

#include "models/controller/ControllerSpecConnectionManager.h"
#include "models/elvint/ElvintModelSpec.h"

// The Elvint's transfer commands.
class ElvintConnectionManager final : public ControllerSpecConnectionManager
{
public:
    ElvintConnectionManager() : ControllerSpecConnectionManager(elvintModelSpec) {}
};
