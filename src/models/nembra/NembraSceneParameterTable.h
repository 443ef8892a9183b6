/*
 * The keyboard parameter table, laid out from the Nembra model spec.
 */
#pragma once

#include "models/keyboard/KeyboardSceneParameterTable.h"
#include "models/nembra/NembraModelSpec.h"

class NembraSceneParameterTable final : public KeyboardSceneParameterTable
{
public:
    NembraSceneParameterTable() : KeyboardSceneParameterTable(nembraModelSpec) {}
};
