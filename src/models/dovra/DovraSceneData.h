#pragma once

#include "framework/DefaultImageSceneData.h"
#include "models/dovra/DovraModelSpec.h"

// One Dovra scene, made at and reset to the model's default image.
class DovraSceneData final : public DefaultImageSceneData
{
public:
    DovraSceneData() : DefaultImageSceneData(dovraModelSpec.defaultImage, dovraModelSpec.sceneSize) {}
};
