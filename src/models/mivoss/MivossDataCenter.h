/*
 * The Mivoss data center is the generic controller data center over Mivoss scene data and scene
 * sets. It is set up entirely by mivossModelSpec.
 */
#pragma once

#include "models/controller/ControllerDataCenter.h"
#include "models/mivoss/MivossModelSpec.h"
#include "models/mivoss/MivossSceneData.h"
#include "models/mivoss/MivossSceneSet.h"

class MivossDataCenter final : public ControllerDataCenter<MivossSceneData, MivossSceneSet>
{
public:
    MivossDataCenter() : ControllerDataCenter(mivossModelSpec) {}
};
