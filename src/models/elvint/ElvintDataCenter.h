#pragma once

#include "models/elvint/ElvintModelSpec.h"
#include "models/elvint/ElvintSceneData.h"
#include "models/elvint/ElvintSceneSet.h"
#include "models/keyboard/KeyboardDataCenter.h"

class ElvintDataCenter final : public KeyboardDataCenter<ElvintSceneData, ElvintSceneSet>
{
public:
    ElvintDataCenter() : KeyboardDataCenter(elvintModelSpec) {}
};
