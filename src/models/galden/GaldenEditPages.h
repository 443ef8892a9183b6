#pragma once

#include "models/controller/ControllerEditPage.h"
#include "models/galden/GaldenData.h"

// The Galden's scene pages, one per edit type. Every page but Common shows
// its controls only in control mode 0 ("CC"): in the music-program modes the
// program fixes the strips, and the transport page offers only the DAW
// function of the five buttons that keep one (none in "Pro Tools").

// Scene channel, control mode and LED mode.
class GaldenCommonEditComponent final : public ControllerEditPage
{
public:
    explicit GaldenCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
    // Without a current scene the boxes keep what they show.
    void refresh() override;
};

// The MIDI channel of one or more strips.
class GaldenBlockCommonEditComponent final : public ControllerEditPage
{
public:
    explicit GaldenBlockCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
    void refresh() override;
};

// Any mix of knobs and sliders.
class GaldenKnobSliderEditComponent final : public ControllerEditPage
{
public:
    explicit GaldenKnobSliderEditComponent(const juce::Array<ParameterInformation*>& selection);
};

// Any mix of Solo, Mute and Rec buttons: assign type, behaviour, the number
// (a note name on a note button), off and on values. The transport page
// adds its own controls to these.
class GaldenButtonEditPage : public ControllerEditPage
{
public:
    explicit GaldenButtonEditPage(const juce::Array<ParameterInformation*>& selection);
    void refresh() override;

protected:
    // For a page that adds controls and then finishes the construction.
    GaldenButtonEditPage(const juce::Array<ParameterInformation*>& selection, const char* numberName);

private:
    GaldenNoteCcSlider* number = nullptr;
};

using GaldenSwitchEditComponent = GaldenButtonEditPage;

// The transport buttons' MIDI channel.
class GaldenTransportCommonEditComponent final : public ControllerEditPage
{
public:
    explicit GaldenTransportCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
    void refresh() override;
};

// One or more transport buttons: a plain button in mode 0, the DAW function
// in the other program modes.
class GaldenTransportEditComponent final : public GaldenButtonEditPage
{
public:
    explicit GaldenTransportEditComponent(const juce::Array<ParameterInformation*>& selection);
};
