#pragma once

#include "framework/DefaultImageSceneData.h"
#include "models/hestra/HestraModelSpec.h"

// One Hestra scene, made at and reset to the model's default image.
class HestraSceneData final : public DefaultImageSceneData
{
public:
    HestraSceneData() : DefaultImageSceneData(hestraModelSpec.defaultImage, hestraModelSpec.sceneSize) {}
};
