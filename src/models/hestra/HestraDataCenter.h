#pragma once

#include "models/hestra/HestraModelSpec.h"
#include "models/hestra/HestraSceneData.h"
#include "models/hestra/HestraSceneSet.h"
#include "models/keyboard/KeyboardDataCenter.h"

class HestraDataCenter final : public KeyboardDataCenter<HestraSceneData, HestraSceneSet>
{
public:
    HestraDataCenter() : KeyboardDataCenter(hestraModelSpec) {}
};
