/*
 * A controller data center over Dovra scene data and scene sets, configured entirely by
 * dovraModelSpec.
 */
#pragma once

#include "models/controller/ControllerDataCenter.h"
#include "models/dovra/DovraModelSpec.h"
#include "models/dovra/DovraSceneData.h"
#include "models/dovra/DovraSceneSet.h"

class DovraDataCenter final : public ControllerDataCenter<DovraSceneData, DovraSceneSet>
{
public:
    DovraDataCenter() : ControllerDataCenter(dovraModelSpec) {}
};
