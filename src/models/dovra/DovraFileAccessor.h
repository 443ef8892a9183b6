/*
 * A spec-driven file accessor for the Dovra, configured only through dovraModelSpec.
 */
#pragma once

#include "models/controller/ControllerFileAccessor.h"
#include "models/dovra/DovraModelSpec.h"

// The Dovra's settings file (".dovra_data").
class DovraFileAccessor final : public ControllerFileAccessor
{
public:
    DovraFileAccessor() : ControllerFileAccessor(dovraModelSpec) {}
};
