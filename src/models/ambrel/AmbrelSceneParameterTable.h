/*
 * A keyboard parameter table built from the Ambrel model spec, with nothing added.
 */
#pragma once

#include "models/ambrel/AmbrelModelSpec.h"
#include "models/keyboard/KeyboardSceneParameterTable.h"

class AmbrelSceneParameterTable final : public KeyboardSceneParameterTable
{
public:
    AmbrelSceneParameterTable() : KeyboardSceneParameterTable(ambrelModelSpec) {}
};
