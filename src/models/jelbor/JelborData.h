#pragma once

#include "models/controller/ControllerGlobalEditor.h"
#include "models/controller/ControllerGlobalTab.h"
#include "models/controller/ControllerModelClasses.h"
#include "models/jelbor/JelborModelSpec.h"
#include "models/padkeyboard/IvraneGuiController.h"

// The Jelbor's scenes of 640 bytes (the Ivrane's layout with its own
// defaults), its 104 bytes of global settings, its document of sixteen default
// scenes and the default global data, its first-generation dumps and the
// Ivrane's transfers for its id, and its global table (groups 1 and 2 lie as
// the Ivrane's do, so the Ivrane's tabs edit them unchanged).
using JelborSceneData = ModelSceneData<jelbor::spec>;
using JelborGlobalData = ModelGlobalData<jelbor::spec>;
using JelborDataCenter = ModelDataCenter<jelbor::spec>;
using JelborSysExGenerator = ModelSysExGenerator<jelbor::spec>;
using JelborConnectionManager = ModelConnectionManager<jelbor::spec>;
using JelborGlobalDataParameterTable = ModelParameterTable<jelbor::globalGroups>;

namespace jelbor
{
// The Ivrane's panel of 92 cells and its scene pages under the Jelbor's own
// picture; the count of edit types covers the Jelbor-only global tabs
// (Favorite 18, Sound 19), and the global page is the Jelbor's (JelborPanel.cpp).
extern const ControllerPanel panel;

// The global tabs of 580 x 400 (JelborGlobalEditComponent.cpp): "MIDI", the
// global MIDI channel, routing, clock source and local control (group 0);
// "Sound", what the touch pad and the touch scale control on the built-in
// sound (group 4); and the captions of "Favorite".
extern const ControllerGlobalTab::Layout midiTab;
extern const ControllerGlobalTab::Layout soundTab;
extern const ControllerGlobalTab::Layout favoriteTab;
// The Jelbor global page shown over the editor: MIDI, the Ivrane's Velocity
// and Common tabs, Favorite and Sound, above the transfer and file buttons.
extern const ControllerGlobalEditor::Page globalPage;
} // namespace jelbor
using JelborGlobalGlobalMIDIEditComponent = ModelGlobalTab<jelbor::midiTab>;
using JelborGlobalSoundEditComponent = ModelGlobalTab<jelbor::soundTab>;
using JelborGlobalEditComponent = ModelGlobalEditor<jelbor::globalPage>;
using JelborGuiController = ModelGuiController<jelbor::panel, IvraneGuiController>;
