/*
 * Configures the generic file accessor with nembraModelSpec; the class adds no members of its own.
 */
#pragma once

#include "models/controller/ControllerFileAccessor.h"
#include "models/nembra/NembraModelSpec.h"

// The Nembra's settings file (".nembra_data").
class NembraFileAccessor final : public ControllerFileAccessor
{
public:
    NembraFileAccessor() : ControllerFileAccessor(nembraModelSpec) {}
};
