#pragma once

#include "models/controller/ControllerModelClasses.h"
#include "models/controller/NoteCcSlider.h"
#include "models/galden/GaldenEditPages.h"
#include "models/galden/GaldenModelSpec.h"

// The Galden's one scene of 339 bytes, its document of that scene (no global
// data), its scene dump (sub id 0, no global dump) and its group table.
using GaldenSceneData = ModelSceneData<galden::spec>;
using GaldenDataCenter = ModelDataCenter<galden::spec>;
using GaldenSysExGenerator = ModelSysExGenerator<galden::spec>;
using GaldenSceneDataParameterTable = ModelParameterTable<galden::sceneGroups>;

// The CC/note number of a button; shows note names while the button sends notes.
using GaldenNoteCcSlider = NoteCcSlider;

using GaldenCommonEditComponent = ModelPage<ControllerFormPage, galden::commonPage>;
using GaldenBlockCommonEditComponent = ModelPage<ControllerFormPage, galden::blockCommonPage>;
using GaldenKnobSliderEditComponent = ModelPage<ControllerFormPage, galden::knobSliderPage>;
using GaldenSwitchEditComponent = ModelPage<ControllerFormPage, galden::buttonPage>;
using GaldenTransportCommonEditComponent = ModelPage<ControllerFormPage, galden::transportCommonPage>;
