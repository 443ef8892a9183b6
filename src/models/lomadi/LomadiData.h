#pragma once

#include "models/controller/ControllerGlobalEditor.h"
#include "models/controller/ControllerGlobalTab.h"
#include "models/controller/ControllerModelClasses.h"
#include "models/lomadi/LomadiModelSpec.h"

// The Lomadi's scenes of 560 bytes, its document of five default scenes and
// the default global data, its files and its second-generation dumps.
using LomadiSceneData = ModelSceneData<lomadi::spec>;
using LomadiDataCenter = ModelDataCenter<lomadi::spec>;
using LomadiFileAccessor = ModelFileAccessor<lomadi::spec>;
using LomadiSysExGenerator = ModelSysExGenerator<lomadi::spec>;
using LomadiConnectionManager = ModelConnectionManager<lomadi::spec>;

namespace lomadi
{
// The global tabs (LomadiGlobalEditComponent.cpp): global MIDI channel,
// controller mode, battery type, the scene button as scrub and the wireless
// device name; LED and power settings for USB and battery operation.
extern const ControllerGlobalTab::Layout commonTab;
extern const ControllerGlobalTab::Layout powerManagementTab;
// The global page: the tabs "Common" and "Power Management", whatever keys
// are held while it is built.
extern const ControllerGlobalEditor::Page globalPage;
// The Lomadi's panel of 62 cells, its scene pages and its global page (LomadiPanel.cpp).
extern const ControllerPanel panel;
} // namespace lomadi
using LomadiGuiController = ModelGuiController<lomadi::panel>;
using LomadiGlobalCommonEditComponent = ModelGlobalTab<lomadi::commonTab>;
using LomadiGlobalPowerManagementEditComponent = ModelGlobalTab<lomadi::powerManagementTab>;
using LomadiGlobalEditComponent = ModelGlobalEditor<lomadi::globalPage>;
