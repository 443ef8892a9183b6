#pragma once

#include "models/controller/ControllerFormPage.h"

// The Galden's scene pages, one per edit type. Every page but Common shows
// its controls only in control mode 0 ("CC"): in the music-program modes the
// program fixes the strips, and the transport page offers only the DAW
// function of the five buttons that keep one (none in "Pro Tools").

namespace galden
{
// Scene channel, control mode and LED mode; without a current scene the
// boxes keep what they show.
extern const ControllerFormPage::Layout commonPage;
// The MIDI channel of one or more strips; several strips show the first one's.
extern const ControllerFormPage::Layout blockCommonPage;
// Any mix of knobs and sliders.
extern const ControllerFormPage::Layout knobSliderPage;
// The transport buttons' MIDI channel, shown as the first selected button's.
extern const ControllerFormPage::Layout transportCommonPage;
// Any mix of Solo, Mute and Rec buttons: assign type, behaviour, the number
// (a note name on a note button), off and on values.
extern const ControllerFormPage::Layout buttonPage;
// The same for transport buttons in mode 0.
extern const ControllerFormPage::Layout transportPage;
} // namespace galden

// One or more transport buttons: a plain button in mode 0, the DAW function
// in the other program modes.
class GaldenTransportEditComponent final : public ControllerFormPage
{
public:
    explicit GaldenTransportEditComponent(const juce::Array<ParameterInformation*>& selection);
};
