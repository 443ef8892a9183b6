#pragma once

#include "models/keyboard/KeyboardDataCenter.h"
#include "models/nembra/NembraModelSpec.h"
#include "models/nembra/NembraSceneData.h"
#include "models/nembra/NembraSceneSet.h"

class NembraDataCenter final : public KeyboardDataCenter<NembraSceneData, NembraSceneSet>
{
public:
    NembraDataCenter() : KeyboardDataCenter(nembraModelSpec) {}
};
