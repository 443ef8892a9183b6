#pragma once

#include "framework/DefaultImageSceneData.h"
#include "framework/SceneSet.h"
#include "models/controller/ControllerDataCenter.h"
#include "models/controller/ControllerFileAccessor.h"
#include "models/controller/ControllerSysExGenerator.h"
#include "models/lomadi/LomadiModelSpec.h"

// One Lomadi scene of 560 bytes, made from and reset to the default scene.
class LomadiSceneData final : public DefaultImageSceneData
{
public:
    LomadiSceneData() : DefaultImageSceneData(lomadi::defaultScene().data(), lomadi::sceneSize) {}
};

// A Lomadi document: five default scenes and the default global data.
class LomadiDataCenter final : public ControllerDataCenter<LomadiSceneData, SceneSet>
{
public:
    LomadiDataCenter() : ControllerDataCenter(lomadi::spec) {}
};

// Scene-data, scene-set and global-data files under the Lomadi chunk ids.
class LomadiFileAccessor final : public ControllerFileAccessor
{
public:
    LomadiFileAccessor() : ControllerFileAccessor(lomadi::spec) {}
};

// Second-generation scene and global dumps for the SysEx file export.
class LomadiSysExGenerator final : public ControllerSysExGenerator
{
public:
    LomadiSysExGenerator() : ControllerSysExGenerator(lomadi::spec) {}
};
