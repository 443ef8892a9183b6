#pragma once

#include "models/dovra/DovraModelSpec.h"
#include "models/dovra/DovraSceneData.h"
#include "models/dovra/DovraSceneSet.h"
#include "models/controller/ControllerDataCenter.h"

class DovraDataCenter final : public ControllerDataCenter<DovraSceneData, DovraSceneSet>
{
public:
    DovraDataCenter() : ControllerDataCenter(dovraModelSpec) {}
};
