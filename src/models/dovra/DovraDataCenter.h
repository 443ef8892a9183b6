#pragma once

#include "models/dovra/DovraModelSpec.h"
#include "models/dovra/DovraSceneData.h"
#include "models/dovra/DovraSceneSet.h"
#include "models/keyboard/KeyboardDataCenter.h"

class DovraDataCenter final : public KeyboardDataCenter<DovraSceneData, DovraSceneSet>
{
public:
    DovraDataCenter() : KeyboardDataCenter(dovraModelSpec) {}
};
