#pragma once

#include "models/controller/ControllerFormPage.h"
#include "models/controller/ControllerModelClasses.h"
#include "models/controller/SecondGenerationPages.h"

namespace kavrin
{
// The scene name.
inline constexpr ControllerFormPage::Caption commonCaptions[] = {{"Scene Name", {17, 16, 120, 24}}};
inline constexpr ControllerFormPage::Field commonFields[] = {
    ControllerFormPage::sceneNameField({176, 16, 150, 24})};
inline constexpr ControllerFormPage::Layout commonPage{400, 200, false, commonCaptions, commonFields};
// A MIDI channel and nothing else: the keyboard and the chord scale.
extern const ControllerFormPage::Layout channelPage;
// The touch pad's mod: enable, CC number and the two ends.
extern const ControllerFormPage::Layout touchPadPitchModPage;
// The touch pad as touch scale: channel, Y-axis enable, CC number and the two ends.
extern const ControllerFormPage::Layout touchPadTouchScalePage;
// Trigger pads: note, control change or program change, up to three further
// notes while the pad plays notes.
extern const ControllerFormPage::Layout triggerPadPage;
// A chord note that plays nothing, as stored.
constexpr int storedNoNote = 255;
} // namespace kavrin

using KavrinCommonEditComponent = ModelPage<ControllerFormPage, kavrin::commonPage>;
using KavrinChannelEditComponent = ModelPage<ControllerFormPage, kavrin::channelPage>;

using KavrinKeyboardEditComponent = KavrinChannelEditComponent;
using KavrinChordScaleEditComponent = KavrinChannelEditComponent;

using KavrinTriggerPadEditComponent = ModelPage<ControllerFormPage, kavrin::triggerPadPage>;

namespace kavrin
{
inline constexpr auto knobCaptions = second_generation::knobSliderCaptions(
    {"MIDI Channel", "Knob Enable", "CC Number", "Left Value", "Right Value"}, {17, 56, 120, 24});
inline constexpr auto knobSliderPage = second_generation::knobSliderPage(knobCaptions);
inline constexpr auto buttonCaptions = second_generation::buttonCaptions("CC Number");
inline constexpr auto buttonFields = second_generation::buttonFields("ButtonBehavior", false);
inline constexpr auto buttonPage = second_generation::buttonPage(buttonCaptions, buttonFields);
} // namespace kavrin

// Knobs: enable, CC number and the two ends.
using KavrinKnobSliderEditComponent = ModelPage<ControllerFormPage, kavrin::knobSliderPage>;

namespace kavrin
{
extern const ControllerFormPage::Layout touchPadMidiPage;
}

// The touch pad as X-Y pad: touch, X axis and Y axis, each its own control
// change; each part's assign type enables its widgets, and the channel goes
// only when all three are off.
class KavrinTouchPadMIDIEditComponent : public ControllerFormPage
{
public:
    explicit KavrinTouchPadMIDIEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;
};

using KavrinTouchPadPitchModEditComponent = ModelPage<ControllerFormPage, kavrin::touchPadPitchModPage>;
using KavrinTouchPadTouchScaleEditComponent = ModelPage<ControllerFormPage, kavrin::touchPadTouchScalePage>;

// The sustain button.
using KavrinButtonEditComponent = ModelPage<ControllerFormPage, kavrin::buttonPage>;
