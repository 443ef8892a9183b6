/*
 * Gives the Hestra the spec-driven transfer commands by passing hestraModelSpec to
 * ControllerSpecConnectionManager.
 */
#pragma once

#include "models/controller/ControllerSpecConnectionManager.h"
#include "models/hestra/HestraModelSpec.h"

// The Hestra's transfer commands.
class HestraConnectionManager final : public ControllerSpecConnectionManager
{
public:
    HestraConnectionManager() : ControllerSpecConnectionManager(hestraModelSpec) {}
};
