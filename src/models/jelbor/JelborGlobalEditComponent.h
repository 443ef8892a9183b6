#pragma once

#include "framework/ParameterInformation.h"
#include "models/controller/ControllerGlobalEditor.h"
#include "models/controller/ControllerGlobalFormTab.h"

// "MIDI" tab: global MIDI channel, routing, clock source and local control (group 0).
class JelborGlobalGlobalMIDIEditComponent final : public ControllerGlobalFormTab
{
public:
    explicit JelborGlobalGlobalMIDIEditComponent(const ParameterInformation* tabInformation);
};

// "Sound" tab: what the touch pad and the touch scale control on the
// built-in sound (group 4).
class JelborGlobalSoundEditComponent final : public ControllerGlobalFormTab
{
public:
    explicit JelborGlobalSoundEditComponent(const ParameterInformation* tabInformation);
};

// The Jelbor global page shown over the editor: MIDI, the Ivrane's Velocity
// and Common tabs, Favorite and Sound, above the transfer and file buttons.
class JelborGlobalEditComponent final : public ControllerGlobalEditor
{
public:
    JelborGlobalEditComponent();

private:
    ParameterInformation midiInformation{14, 0, 0};
    ParameterInformation velocityInformation{15, 1, 0};
    ParameterInformation commonInformation{16, 2, 0};
    ParameterInformation favoriteInformation{18, 3, 0};
    ParameterInformation soundInformation{19, 4, 0};
};
