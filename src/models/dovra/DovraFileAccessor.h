#pragma once

#include "models/dovra/DovraModelSpec.h"
#include "models/controller/ControllerFileAccessor.h"

// The Dovra's settings file (".dovra_data").
class DovraFileAccessor final : public ControllerFileAccessor
{
public:
    DovraFileAccessor() : ControllerFileAccessor(dovraModelSpec) {}
};
