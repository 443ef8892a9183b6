#pragma once

#include "models/elvint/ElvintModelSpec.h"
#include "models/controller/ControllerFileAccessor.h"

// The Elvint's settings file (".elvint_data").
class ElvintFileAccessor final : public ControllerFileAccessor
{
public:
    ElvintFileAccessor() : ControllerFileAccessor(elvintModelSpec) {}
};
