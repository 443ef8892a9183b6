#pragma once

#include "framework/DefaultImageSceneData.h"
#include "models/cadrel/CadrelImages.h"

// One Cadrel scene of 256 bytes, made at and reset to the default image.
class CadrelSceneData final : public DefaultImageSceneData
{
public:
    CadrelSceneData() : DefaultImageSceneData(cadrel::defaultScene.data(), cadrel::sceneSize) {}
};
