#pragma once

#include "framework/DefaultImageSceneData.h"
#include "models/nembra/NembraModelSpec.h"

// One Nembra scene, made at and reset to the model's default image.
class NembraSceneData final : public DefaultImageSceneData
{
public:
    NembraSceneData() : DefaultImageSceneData(nembraModelSpec.defaultImage, nembraModelSpec.sceneSize) {}
};
