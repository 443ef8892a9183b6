/*
 * Passes elvintModelSpec to its base at construction and adds no behaviour of its own.
 */
#pragma once

#include "models/controller/ControllerFileAccessor.h"
#include "models/elvint/ElvintModelSpec.h"

// The Elvint's settings file (".elvint_data").
class ElvintFileAccessor final : public ControllerFileAccessor
{
public:
    ElvintFileAccessor() : ControllerFileAccessor(elvintModelSpec) {}
};
