/*
 * Keyboard-style parameter table whose layout comes entirely from elvintModelSpec.
 */
#pragma once

#include "models/elvint/ElvintModelSpec.h"
#include "models/keyboard/KeyboardSceneParameterTable.h"

class ElvintSceneParameterTable final : public KeyboardSceneParameterTable
{
public:
    ElvintSceneParameterTable() : KeyboardSceneParameterTable(elvintModelSpec) {}
};
