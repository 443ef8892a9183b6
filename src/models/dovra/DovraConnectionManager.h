/*
 * Binds the spec-driven connection manager to the Dovra model spec and adds no behaviour of its
 * own.
 */
#pragma once

#include "models/controller/ControllerSpecConnectionManager.h"
#include "models/dovra/DovraModelSpec.h"

// The Dovra's transfer commands.
class DovraConnectionManager final : public ControllerSpecConnectionManager
{
public:
    DovraConnectionManager() : ControllerSpecConnectionManager(dovraModelSpec) {}
};
