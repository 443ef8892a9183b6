/*
 * Passes the Ambrel spec to the generic file accessor; the class declares no members of its own.
 */
#pragma once

#include "models/ambrel/AmbrelModelSpec.h"
#include "models/controller/ControllerFileAccessor.h"

// The Ambrel's settings file (".ambrel_data").
class AmbrelFileAccessor final : public ControllerFileAccessor
{
public:
    AmbrelFileAccessor() : ControllerFileAccessor(ambrelModelSpec) {}
};
