#pragma once

#include "models/controller/ControllerFormPage.h"
#include "models/controller/ControllerGlobalEditor.h"
#include "models/controller/ControllerGlobalTab.h"
#include "models/controller/ControllerModelClasses.h"
#include "models/controller/NoteCcSlider.h"
#include "models/fasko/FaskoModelSpec.h"

// The Fasko's scenes of 97 bytes (sixteen pads of six bytes and a spare
// byte), its 47 bytes of global settings, its document of four default scenes
// and the default global data, its files, its first-generation dumps and
// transfers inside the mode check (a scene write leaves the device on the
// written scene), and its group tables.
using FaskoSceneData = ModelSceneData<fasko::spec>;
using FaskoGlobalData = ModelGlobalData<fasko::spec>;
using FaskoDataCenter = ModelDataCenter<fasko::spec>;
using FaskoFileAccessor = ModelFileAccessor<fasko::spec>;
using FaskoSysExGenerator = ModelSysExGenerator<fasko::spec>;
using FaskoConnectionManager = ModelConnectionManager<fasko::spec>;
using FaskoSceneDataParameterTable = ModelParameterTable<fasko::sceneGroups>;
using FaskoGlobalDataParameterTable = ModelParameterTable<fasko::globalGroups>;

// Pad numbers and user-scale offsets: the layer's slider, with its note mode
// on note pads and its plus sign on offsets.
using FaskoNoteCcSlider = NoteCcSlider;

namespace fasko
{
// One or several trigger pads: assign type, channel, both gate-arpeggio
// switches, pad behaviour and the four note/CC/program numbers (note names
// on note pads).
extern const ControllerFormPage::Layout triggerPadPage;
// The global tabs, each with its title in bold: global MIDI channel, velocity
// curve and constant velocity, tempo and MIDI clock; what the X and Y axes
// send, the pad's channel and its touch message; the touch scale's velocity,
// Y-axis control change, channel and gate speed; the user scale
// (FaskoGlobalEditComponent.cpp).
extern const ControllerGlobalTab::Layout commonTab;
extern const ControllerGlobalTab::Layout xyPadTab;
extern const ControllerGlobalTab::Layout touchScaleTab;
extern const ControllerGlobalTab::Layout userScaleTab;
// The global page: Common, X-Y Pad, Touch Scale and User Scale.
extern const ControllerGlobalEditor::Page globalPage;
// The Fasko's panel of sixteen pad cells, its pad page and its global page (FaskoPanel.cpp).
extern const ControllerPanel panel;
} // namespace fasko
using FaskoTriggerPadEditComponent = ModelPage<ControllerFormPage, fasko::triggerPadPage>;
using FaskoGuiController = ModelGuiController<fasko::panel>;
using FaskoGlobalCommonEditComponent = ModelGlobalTab<fasko::commonTab>;
using FaskoGlobalXYPadEditComponent = ModelGlobalTab<fasko::xyPadTab>;
using FaskoGlobalTouchScaleEditComponent = ModelGlobalTab<fasko::touchScaleTab>;
using FaskoGlobalEditComponent = ModelGlobalEditor<fasko::globalPage>;
