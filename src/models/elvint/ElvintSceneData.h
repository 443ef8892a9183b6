#pragma once

#include "framework/DefaultImageSceneData.h"
#include "models/elvint/ElvintModelSpec.h"

// One Elvint scene, made at and reset to the model's default image.
class ElvintSceneData final : public DefaultImageSceneData
{
public:
    ElvintSceneData() : DefaultImageSceneData(elvintModelSpec.defaultImage, elvintModelSpec.sceneSize) {}
};
