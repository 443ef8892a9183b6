#pragma once

#include "models/dovra/DovraSceneData.h"
#include "models/dovra/DovraSceneSet.h"
#include "models/keyboard/KeyboardDataCenter.h"

class DovraDataCenter final : public KeyboardDataCenter<DovraSceneData, DovraSceneSet>
{
};
