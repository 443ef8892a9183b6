/*
 * Builds the keyboard parameter table from mivossModelSpec; the class adds nothing of its own.
 */
#pragma once

#include "models/keyboard/KeyboardSceneParameterTable.h"
#include "models/mivoss/MivossModelSpec.h"

class MivossSceneParameterTable final : public KeyboardSceneParameterTable
{
public:
    MivossSceneParameterTable() : KeyboardSceneParameterTable(mivossModelSpec) {}
};
