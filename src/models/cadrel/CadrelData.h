#pragma once

#include "models/cadrel/CadrelEditPages.h"
#include "models/cadrel/CadrelModelSpec.h"
#include "models/cadrel/CadrelPanel.h"
#include "models/controller/ControllerModelClasses.h"

// The Cadrel's scenes of 256 bytes, its document of four default scenes and
// no global data, its scene and set files, its first-generation dumps and
// transfers, its parameter table and its panel.
using CadrelSceneData = ModelSceneData<cadrel::spec>;
using CadrelDataCenter = ModelDataCenter<cadrel::spec>;
using CadrelFileAccessor = ModelFileAccessor<cadrel::spec>;
using CadrelSysExGenerator = ModelSysExGenerator<cadrel::spec>;
using CadrelConnectionManager = ModelConnectionManager<cadrel::spec>;
using CadrelSceneDataParameterTable = ModelParameterTable<cadrel::sceneGroups>;

namespace cadrel
{
// The scene cell, nine strips (channel, knob, slider, two buttons), the
// transport channel and the six transport buttons (CadrelPanel.cpp).
extern const ControllerPanel panel;
} // namespace cadrel
using CadrelGuiController = ModelGuiController<cadrel::panel>;

using CadrelCommonEditComponent = ModelPage<ControllerFormPage, cadrel::commonPage>;
using CadrelBlockCommonEditComponent = ModelPage<ControllerFormPage, cadrel::blockCommonPage>;
using CadrelKnobSliderEditComponent = ModelPage<ControllerFormPage, cadrel::knobSliderPage>;
using CadrelTransportEditComponent = ModelPage<ControllerFormPage, cadrel::transportPage>;

// The transport section's channel has the strips' page and cell.
using CadrelTransportCommonEditComponent = CadrelBlockCommonEditComponent;
using CadrelTransportCommonParameterDisplayOperator = CadrelBlockCommonParameterDisplayOperator;
