/*
 * Binds the generic spec-driven connection manager to the Ambrel spec; the class adds nothing
 * else.
 */
#pragma once

#include "models/ambrel/AmbrelModelSpec.h"
#include "models/controller/ControllerSpecConnectionManager.h"

// The Ambrel's transfer commands.
class AmbrelConnectionManager final : public ControllerSpecConnectionManager
{
public:
    AmbrelConnectionManager() : ControllerSpecConnectionManager(ambrelModelSpec) {}
};
