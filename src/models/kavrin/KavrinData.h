#pragma once

#include "models/controller/ControllerGlobalTab.h"
#include "models/controller/ControllerModelClasses.h"
#include "models/kavrin/KavrinModelSpec.h"

// The Kavrin's scenes of 240 bytes, its 128 bytes of global settings, its
// document of eight default scenes and the default global data, its files,
// its second-generation dumps and transfers (each inside the mode check), and
// its global table (groups 0, 2 and 4 hold rows; 1, 3 and 5 are empty).
using KavrinSceneData = ModelSceneData<kavrin::spec>;
using KavrinGlobalData = ModelGlobalData<kavrin::spec>;
using KavrinDataCenter = ModelDataCenter<kavrin::spec>;
using KavrinFileAccessor = ModelFileAccessor<kavrin::spec>;
using KavrinSysExGenerator = ModelSysExGenerator<kavrin::spec>;
using KavrinConnectionManager = ModelConnectionManager<kavrin::spec>;
using KavrinGlobalDataParameterTable = ModelParameterTable<kavrin::globalGroups>;

namespace kavrin
{
// The global tabs (KavrinGlobalEditComponent.cpp): global MIDI channel,
// wireless device name, clock source, tempo and battery type; velocity curves
// and constant velocities (each applying only while its curve is "Const"),
// pad sensitivity, touch settings and the two octave offsets; LED and power
// settings for USB and battery operation.
extern const ControllerGlobalTab::Layout commonTab;
extern const ControllerGlobalTab::Layout controllerTab;
extern const ControllerGlobalTab::Layout powerManagementTab;
// The Kavrin's panel of 23 cells, its scene pages and its global page (KavrinPanel.cpp).
extern const ControllerPanel panel;
} // namespace kavrin
using KavrinGuiController = ModelGuiController<kavrin::panel>;
using KavrinGlobalCommonEditComponent = ModelGlobalTab<kavrin::commonTab>;
using KavrinGlobalControllerEditComponent = ModelGlobalTab<kavrin::controllerTab>;
using KavrinGlobalPowerManagementEditComponent = ModelGlobalTab<kavrin::powerManagementTab>;
