#pragma once

#include "framework/DefaultImageGlobalData.h"
#include "framework/DefaultImageSceneData.h"
#include "framework/SceneSet.h"
#include "framework/StaticParameterTable.h"
#include "models/controller/ControllerDataCenter.h"
#include "models/controller/ControllerFileAccessor.h"
#include "models/controller/ControllerGuiController.h"
#include "models/controller/ControllerSpecConnectionManager.h"
#include "models/controller/ControllerSysExGenerator.h"

// The classes a model needs that are its tables and nothing else. A model
// names them by alias in its one header, e.g.
//
//     using LomadiSceneData = ModelSceneData<lomadi::spec>;
//
// so no model writes a class whose whole body passes its constants on.

// One scene, made at and reset to the model's default image.
template <const ControllerModelSpec& Spec> class ModelSceneData final : public DefaultImageSceneData
{
public:
    ModelSceneData() : DefaultImageSceneData(Spec.defaultImage, Spec.sceneSize) {}
};

// The model's global data, made at and reset to its default global image.
template <const ControllerModelSpec& Spec> class ModelGlobalData final : public DefaultImageGlobalData
{
public:
    ModelGlobalData() : DefaultImageGlobalData(Spec.defaultGlobalImage, controllerGlobalSize(Spec)) {}
};

// A parameter table that is the model's group table and nothing else.
template <std::span<const ParameterGroup> (*Groups)()>
class ModelParameterTable final : public StaticParameterTable
{
public:
    ModelParameterTable() : StaticParameterTable(Groups()) {}
};

// A document of the model's default scenes and default global data.
template <const ControllerModelSpec& Spec>
class ModelDataCenter final : public ControllerDataCenter<ModelSceneData<Spec>, SceneSet>
{
public:
    ModelDataCenter() : ControllerDataCenter<ModelSceneData<Spec>, SceneSet>(Spec) {}
};

// Scene-data, scene-set and global-data files under the model's chunk ids.
template <const ControllerModelSpec& Spec> class ModelFileAccessor final : public ControllerFileAccessor
{
public:
    ModelFileAccessor() : ControllerFileAccessor(Spec) {}
};

// The model's scene and global dumps for the SysEx file export.
template <const ControllerModelSpec& Spec> class ModelSysExGenerator final : public ControllerSysExGenerator
{
public:
    ModelSysExGenerator() : ControllerSysExGenerator(Spec) {}
};

// The model's transfers, in the protocol its spec gives.
template <const ControllerModelSpec& Spec>
class ModelConnectionManager final : public ControllerSpecConnectionManager
{
public:
    ModelConnectionManager() : ControllerSpecConnectionManager(Spec) {}
};

// The model's screen: its panel's picture, cells and pages, on the controller
// of its family where that has rules of its own.
template <const ControllerPanel& Panel, class Base = ControllerGuiController>
class ModelGuiController final : public Base
{
public:
    // strings is not owned.
    explicit ModelGuiController(StringTable* stringTable) : Base(stringTable, Panel) {}
};

// An edit page made with the model's layout.
template <class Page, const auto& PageLayout> class ModelPage final : public Page
{
public:
    explicit ModelPage(const juce::Array<ParameterInformation*>& selection) : Page(selection, PageLayout) {}
};
