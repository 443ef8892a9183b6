/*
 * Makes the generic data center hold Nembra scene data and scene sets, configured by
 * nembraModelSpec; nothing is added.
 */
#pragma once

#include "models/controller/ControllerDataCenter.h"
#include "models/nembra/NembraModelSpec.h"
#include "models/nembra/NembraSceneData.h"
#include "models/nembra/NembraSceneSet.h"

class NembraDataCenter final : public ControllerDataCenter<NembraSceneData, NembraSceneSet>
{
public:
    NembraDataCenter() : ControllerDataCenter(nembraModelSpec) {}
};
