#pragma once

#include "models/elvint/ElvintModelSpec.h"
#include "models/elvint/ElvintSceneData.h"
#include "models/elvint/ElvintSceneSet.h"
#include "models/controller/ControllerDataCenter.h"

class ElvintDataCenter final : public ControllerDataCenter<ElvintSceneData, ElvintSceneSet>
{
public:
    ElvintDataCenter() : ControllerDataCenter(elvintModelSpec) {}
};
