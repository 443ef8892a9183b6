/*
 * Keyboard-style parameter table whose layout comes entirely from dovraModelSpec.
 */
#pragma once

#include "models/dovra/DovraModelSpec.h"
#include "models/keyboard/KeyboardSceneParameterTable.h"

class DovraSceneParameterTable final : public KeyboardSceneParameterTable
{
public:
    DovraSceneParameterTable() : KeyboardSceneParameterTable(dovraModelSpec) {}
};
