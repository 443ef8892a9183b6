#pragma once

#include "models/controller/ControllerFormPage.h"

// The Cadrel's scene pages: tables, and classes for the two rules of their own.
namespace cadrel
{
// The scene's name and MIDI channel; without a current scene they keep what they show.
extern const ControllerFormPage::Layout commonPage;
// The MIDI channel of one or more channel strips, or of the transport
// section; "Scene" follows the scene's. Shows the first selected strip's
// channel, whatever the others hold.
extern const ControllerFormPage::Layout blockCommonPage;
// Knobs and sliders: enable, CC number and the two ends of the range.
extern const ControllerFormPage::Layout knobSliderPage;
// The strips' buttons: a control change or a note, with its values and times.
extern const ControllerFormPage::Layout switchPage;
// The transport buttons: a control change or an MMC command.
extern const ControllerFormPage::Layout transportPage;
} // namespace cadrel

// The switch page, whose on value starts at 1 while the buttons send notes.
class CadrelSwitchEditComponent final : public ControllerFormPage
{
public:
    explicit CadrelSwitchEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;
};
