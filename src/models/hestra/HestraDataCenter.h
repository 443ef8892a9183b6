/*
 * Holds the Hestra's scene data and scene set through ControllerDataCenter, which is set up from
 * hestraModelSpec.
 */
#pragma once

#include "models/controller/ControllerDataCenter.h"
#include "models/hestra/HestraModelSpec.h"
#include "models/hestra/HestraSceneData.h"
#include "models/hestra/HestraSceneSet.h"

class HestraDataCenter final : public ControllerDataCenter<HestraSceneData, HestraSceneSet>
{
public:
    HestraDataCenter() : ControllerDataCenter(hestraModelSpec) {}
};
