/*
 * Instantiates the generic data center with the Ambrel scene and set types and passes it the
 * Ambrel spec; nothing else is added.
 */
#pragma once

#include "models/ambrel/AmbrelModelSpec.h"
#include "models/ambrel/AmbrelSceneData.h"
#include "models/ambrel/AmbrelSceneSet.h"
#include "models/controller/ControllerDataCenter.h"

class AmbrelDataCenter final : public ControllerDataCenter<AmbrelSceneData, AmbrelSceneSet>
{
public:
    AmbrelDataCenter() : ControllerDataCenter(ambrelModelSpec) {}
};
