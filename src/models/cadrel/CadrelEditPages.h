#pragma once

#include "models/controller/ControllerSceneNamePage.h"

class NoteCcSlider;
class ParameterSlider;

// The scene's name and MIDI channel.
class CadrelCommonEditComponent final : public ControllerSceneNamePage
{
public:
    explicit CadrelCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};

// The MIDI channel of one or more channel strips; "Scene" follows the scene's.
class CadrelBlockCommonEditComponent : public ControllerEditPage
{
public:
    explicit CadrelBlockCommonEditComponent(const juce::Array<ParameterInformation*>& selection);

    // Shows the first selected strip's channel, whatever the others hold.
    void refresh() override;

private:
    juce::ComboBox* channel = nullptr;
};

// The transport section's MIDI channel: the strips' page on its own control.
class CadrelTransportCommonEditComponent final : public CadrelBlockCommonEditComponent
{
public:
    using CadrelBlockCommonEditComponent::CadrelBlockCommonEditComponent;
};

// Knobs and sliders: enable, CC number and the two ends of the range.
class CadrelKnobSliderEditComponent final : public ControllerEditPage
{
public:
    explicit CadrelKnobSliderEditComponent(const juce::Array<ParameterInformation*>& selection);
};

// The strips' buttons: a control change or a note, with its values and times.
class CadrelSwitchEditComponent final : public ControllerEditPage
{
public:
    explicit CadrelSwitchEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;

private:
    NoteCcSlider* number = nullptr;
    ParameterSlider* onValue = nullptr;
};

// The transport buttons: a control change or an MMC command.
class CadrelTransportEditComponent final : public ControllerEditPage
{
public:
    explicit CadrelTransportEditComponent(const juce::Array<ParameterInformation*>& selection);
};
