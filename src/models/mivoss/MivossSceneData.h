#pragma once

#include "framework/DefaultImageSceneData.h"
#include "models/mivoss/MivossModelSpec.h"

// One Mivoss scene, made at and reset to the model's default image.
class MivossSceneData final : public DefaultImageSceneData
{
public:
    MivossSceneData() : DefaultImageSceneData(mivossModelSpec.defaultImage, mivossModelSpec.sceneSize) {}
};
