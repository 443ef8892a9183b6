/*
 * Data center over ElvintSceneData and ElvintSceneSet; every model detail reaches the base through
 * elvintModelSpec.
 */
#pragma once

#include "models/controller/ControllerDataCenter.h"
#include "models/elvint/ElvintModelSpec.h"
#include "models/elvint/ElvintSceneData.h"
#include "models/elvint/ElvintSceneSet.h"

class ElvintDataCenter final : public ControllerDataCenter<ElvintSceneData, ElvintSceneSet>
{
public:
    ElvintDataCenter() : ControllerDataCenter(elvintModelSpec) {}
};
