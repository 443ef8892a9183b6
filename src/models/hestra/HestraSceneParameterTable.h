/*
 * Builds the Hestra's scene parameter table from the model spec through the shared keyboard table.
 */
#pragma once

#include "models/hestra/HestraModelSpec.h"
#include "models/keyboard/KeyboardSceneParameterTable.h"

class HestraSceneParameterTable final : public KeyboardSceneParameterTable
{
public:
    HestraSceneParameterTable() : KeyboardSceneParameterTable(hestraModelSpec) {}
};
