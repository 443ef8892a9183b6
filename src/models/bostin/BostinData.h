#pragma once

#include "models/bostin/BostinEditPages.h"
#include "models/bostin/BostinModelSpec.h"
#include "models/controller/ControlDisplayOperator.h"
#include "models/controller/ControllerModelClasses.h"
#include "models/controller/NoteCcSlider.h"

// The Bostin's scenes of 240 bytes and global data of 64, its document of
// four default scenes and the default global data, its three files, its
// first-generation dumps and transfers, and its panel.
using BostinSceneData = ModelSceneData<bostin::spec>;
using BostinGlobalData = ModelGlobalData<bostin::spec>;
using BostinDataCenter = ModelDataCenter<bostin::spec>;
using BostinFileAccessor = ModelFileAccessor<bostin::spec>;
using BostinSysExGenerator = ModelSysExGenerator<bostin::spec>;
using BostinConnectionManager = ModelConnectionManager<bostin::spec>;

namespace bostin
{
// The scene cell, the X-Y pad's common cell and its two axes, the twelve
// trigger pads; the scene pages and the global page (BostinPanel.cpp).
extern const ControllerPanel panel;

// The scene page holds the name alone.
inline constexpr ControllerFormPage::Caption commonCaptions[] = {{"Scene Name", {16, 24, 96, 24}}};
inline constexpr ControllerFormPage::Field commonFields[] = {
    ControllerFormPage::sceneNameField({128, 24, 150, 24})};
inline constexpr ControllerFormPage::Layout commonPage{400, 200, false, commonCaptions, commonFields};
} // namespace bostin
using BostinGuiController = ModelGuiController<bostin::panel>;
using BostinCommonEditComponent = ModelPage<ControllerFormPage, bostin::commonPage>;
using BostinXyEditComponent = ModelPage<ControllerFormPage, bostin::xyPage>;
using BostinXyCommonEditComponent = ModelPage<ControllerFormPage, bostin::xyCommonPage>;
using BostinTriggerPadEditComponent = ModelPage<ControllerFormPage, bostin::triggerPadPage>;

// The scene cell: the name is edited on its page, the cell shows no value.
using BostinCommonParameterDisplayOperator = NoValueDisplayOperator;

// The CC/note numbers of the pads use the layer's slider as it is.
using BostinNoteCcSlider = NoteCcSlider;
