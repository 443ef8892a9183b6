#pragma once

#include "models/ambrel/AmbrelModelSpec.h"
#include "models/ambrel/AmbrelSceneData.h"
#include "models/ambrel/AmbrelSceneSet.h"
#include "models/keyboard/KeyboardDataCenter.h"

class AmbrelDataCenter final : public KeyboardDataCenter<AmbrelSceneData, AmbrelSceneSet>
{
public:
    AmbrelDataCenter() : KeyboardDataCenter(ambrelModelSpec) {}
};
