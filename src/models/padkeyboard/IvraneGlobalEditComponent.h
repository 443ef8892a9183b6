#pragma once

#include "models/controller/ControllerGlobalEditor.h"
#include "models/controller/ControllerGlobalTab.h"

namespace ivrane
{
// The Ivrane's tabs, forms of 540 x 300, the Jelbor's Velocity and Common too.
// "MIDI": global MIDI channel, MIDI routing and clock source (group 0).
extern const ControllerGlobalTab::Layout midiTab;
// "Velocity": the keyboard's and the pads' velocity curves with their
// constant velocities, each applying only while its curve is "Const", and
// the touch scale's note-on velocity (group 1).
extern const ControllerGlobalTab::Layout velocityTab;
// "Common": trigger-pad retrigger, track-pad tap click and scroll direction,
// display brightness and automatic display off (group 2).
extern const ControllerGlobalTab::Layout commonTab;
// The Ivrane global page shown over the editor: the three tabs above the
// Receive, Write, Open, Save and Close buttons.
extern const ControllerGlobalEditor::Page globalPage;
} // namespace ivrane

using IvraneGlobalGlobalMIDIEditComponent = ModelGlobalTab<ivrane::midiTab>;
using IvraneGlobalVelocityEditComponent = ModelGlobalTab<ivrane::velocityTab>;
using IvraneGlobalScaledChord_EditComponent = ModelGlobalTab<ivrane::commonTab>;

using IvraneGlobalEditComponent = ModelGlobalEditor<ivrane::globalPage>;
