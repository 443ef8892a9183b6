#pragma once

#include "framework/ParameterInformation.h"
#include "models/controller/ControllerGlobalEditor.h"
#include "models/controller/ControllerGlobalFormTab.h"

// The Ivrane's tabs are forms of 540 x 300.
class IvraneGlobalTab : public ControllerGlobalFormTab
{
public:
    explicit IvraneGlobalTab(const ParameterInformation* tabInformation)
        : ControllerGlobalFormTab(tabInformation, 540, 300)
    {
    }
};

// "MIDI" tab: global MIDI channel, MIDI routing and clock source (group 0).
class IvraneGlobalGlobalMIDIEditComponent final : public IvraneGlobalTab
{
public:
    explicit IvraneGlobalGlobalMIDIEditComponent(const ParameterInformation* tabInformation);
};

// "Velocity" tab: the keyboard's and the pads' velocity curves with their
// constant velocities, and the touch scale's note-on velocity (group 1).
class IvraneGlobalVelocityEditComponent final : public IvraneGlobalTab
{
public:
    explicit IvraneGlobalVelocityEditComponent(const ParameterInformation* tabInformation);

    // A constant velocity applies only while its curve is "Const".
    void refresh() override;
};

// "Common" tab: trigger-pad retrigger, track-pad tap click and scroll
// direction, display brightness and automatic display off (group 2).
class IvraneGlobalScaledChord_EditComponent final : public IvraneGlobalTab
{
public:
    explicit IvraneGlobalScaledChord_EditComponent(const ParameterInformation* tabInformation);
};

// The Ivrane global page shown over the editor: the three tabs above the
// Receive, Write, Open, Save and Close buttons.
class IvraneGlobalEditComponent final : public ControllerGlobalEditor
{
public:
    IvraneGlobalEditComponent();

private:
    ParameterInformation midiInformation{14, 0, 0};
    ParameterInformation velocityInformation{15, 1, 0};
    ParameterInformation commonInformation{16, 2, 0};
};
