#pragma once

#include "models/keyboard/KeyboardDataCenter.h"
#include "models/mivoss/MivossSceneData.h"
#include "models/mivoss/MivossSceneSet.h"

class MivossDataCenter final : public KeyboardDataCenter<MivossSceneData, MivossSceneSet>
{
};
