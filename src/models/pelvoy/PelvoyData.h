#pragma once

#include "models/controller/ControllerGlobalEditor.h"
#include "models/controller/ControllerGlobalTab.h"
#include "models/controller/ControllerModelClasses.h"
#include "models/pelvoy/PelvoyModelSpec.h"
#include "models/pelvoy/PelvoyPages.h"

// The Pelvoy's scenes of 500 bytes (item i of a set is the device's scene
// i + 1), its 3667 bytes of global settings and user chord sets, its document
// of sixteen default scenes and the default global data, its files
// (".pelvoy_data", ".pelvoy_set", ".pelvoy_glob"), and its dumps and
// transfers: second-generation frames with member byte 0, every command
// inside the mode check.
using PelvoySceneData = ModelSceneData<pelvoy::spec>;
using PelvoyGlobalData = ModelGlobalData<pelvoy::spec>;
using PelvoyDataCenter = ModelDataCenter<pelvoy::spec>;
using PelvoyFileAccessor = ModelFileAccessor<pelvoy::spec>;
using PelvoySysExGenerator = ModelSysExGenerator<pelvoy::spec>;
using PelvoyConnectionManager = ModelConnectionManager<pelvoy::spec>;

// The scene pages that are only their tables.
using PelvoyMidiCiEditComponent = ModelPage<ControllerFormPage, pelvoy::midiCiPage>;
using PelvoyKeyEditComponent = ModelPage<ControllerFormPage, pelvoy::keyPage>;
using PelvoyWheelEditComponent = ModelPage<ControllerFormPage, pelvoy::wheelPage>;
using PelvoyKnobEditComponent = ModelPage<ControllerFormPage, pelvoy::knobPage>;
using PelvoyButtonEditComponent = ModelPage<ControllerFormPage, pelvoy::buttonPage>;
using PelvoyArpEditComponent = ModelPage<ControllerFormPage, pelvoy::arpPage>;

namespace pelvoy
{
// The global tabs of 650 x 380 (PelvoyGlobalPages.cpp): channel, controller
// mode, contrast and the power and screen timers; velocity and aftertouch;
// the two pedals, a pedal's CC number applying only in its CC mode; and the
// layout of the user chord sets.
extern const ControllerGlobalTab::Layout generalTab;
extern const ControllerGlobalTab::Layout keyboardTab;
extern const ControllerGlobalTab::Layout pedalTab;
extern const ControllerGlobalTab::Layout userChordSetTab;
// The global page shown over the editor: four tabs, the user chord sets in a
// scrolled view, and the transfer, file and close buttons (PelvoyGlobalPages.cpp).
extern const ControllerGlobalEditor::Page globalPage;
} // namespace pelvoy
using PelvoyGlobalGeneralEditComponent = ModelGlobalTab<pelvoy::generalTab>;
using PelvoyGlobalKeyboardEditComponent = ModelGlobalTab<pelvoy::keyboardTab>;
using PelvoyGlobalPedalEditComponent = ModelGlobalTab<pelvoy::pedalTab>;
using PelvoyGlobalEditComponent = ModelGlobalEditor<pelvoy::globalPage>;
