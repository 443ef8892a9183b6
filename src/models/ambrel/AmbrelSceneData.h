#pragma once

#include "framework/DefaultImageSceneData.h"
#include "models/ambrel/AmbrelModelSpec.h"

// One Ambrel scene, made at and reset to the model's default image.
class AmbrelSceneData final : public DefaultImageSceneData
{
public:
    AmbrelSceneData() : DefaultImageSceneData(ambrelModelSpec.defaultImage, ambrelModelSpec.sceneSize) {}
};
