#pragma once

#include "models/keyboard/KeyboardDataCenter.h"
#include "models/mivoss/MivossModelSpec.h"
#include "models/mivoss/MivossSceneData.h"
#include "models/mivoss/MivossSceneSet.h"

class MivossDataCenter final : public KeyboardDataCenter<MivossSceneData, MivossSceneSet>
{
public:
    MivossDataCenter() : KeyboardDataCenter(mivossModelSpec) {}
};
