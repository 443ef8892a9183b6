/*
 * Gives the generic spec-driven connection manager nembraModelSpec; the class adds no members of
 * its own.
 */
#pragma once

#include "models/controller/ControllerSpecConnectionManager.h"
#include "models/nembra/NembraModelSpec.h"

// The Nembra's transfer commands.
class NembraConnectionManager final : public ControllerSpecConnectionManager
{
public:
    NembraConnectionManager() : ControllerSpecConnectionManager(nembraModelSpec) {}
};
