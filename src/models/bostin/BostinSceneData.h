#pragma once

#include "framework/DefaultImageSceneData.h"
#include "models/bostin/BostinImages.h"

// One Bostin scene of 240 bytes, made at and reset to the default image.
class BostinSceneData final : public DefaultImageSceneData
{
public:
    BostinSceneData() : DefaultImageSceneData(bostin::defaultScene.data(), bostin::sceneSize) {}
};
