#pragma once

#include "models/controller/ControllerFormPage.h"
#include "models/controller/ControllerModelClasses.h"
#include "models/padkeyboard/IvraneNoteCcSlider.h"

// The Ivrane scene pages as data: captions and widgets of each page, for the
// Ivrane and the Jelbor. Classes remain for the rules the tables cannot say.
namespace ivrane
{
// The scene name and the DAW the device's DAW functions speak to.
extern const ControllerFormPage::Layout commonPage;
// MIDI channel and arpeggiator switch.
extern const ControllerFormPage::Layout keyboardPage;
extern const ControllerFormPage::Layout scaledChordPage;
extern const ControllerFormPage::Layout modelPage;
// The CC number applies only to control changes.
extern const ControllerFormPage::Layout modWheelPage;
extern const ControllerFormPage::Layout knobSliderPage;
// The F buttons Solo, Mute and Rec: the number is a note name while they send notes.
extern const ControllerFormPage::Layout switchPage;
// Damper and DAW functions send no MIDI message of their own.
extern const ControllerFormPage::Layout swPedalPage;
extern const ControllerFormPage::Layout expPedalPage;
// Touch, X axis and Y axis, each with its own assign type.
extern const ControllerFormPage::Layout touchPadPage;
// Channel and arpeggiator apply whatever the Y axis sends.
extern const ControllerFormPage::Layout touchScalePage;
// Numbers 2 to 4 make a chord and apply only to notes; 128 and above is no note.
extern const ControllerFormPage::Layout triggerPadPage;
extern const ControllerFormPage::Layout transportPage;
} // namespace ivrane

// A page that is blank (no captions, no widgets) while the selection holds a
// control the chosen model variant does not have.
class IvraneEditPage : public ControllerFormPage
{
public:
    using ControllerFormPage::ControllerFormPage;

protected:
    void setShown(bool shown);
    void paint(juce::Graphics& g) override;

private:
    bool shown = true;
};

using IvraneCommonEditComponent = ModelPage<ControllerFormPage, ivrane::commonPage>;
using IvraneKeyboardEditComponent = ModelPage<ControllerFormPage, ivrane::keyboardPage>;
using IvraneScaledChordEditComponent = ModelPage<ControllerFormPage, ivrane::scaledChordPage>;
using IvraneModWheelEditComponent = ModelPage<ControllerFormPage, ivrane::modWheelPage>;
using IvraneSwitchEditComponent = ModelPage<ControllerFormPage, ivrane::switchPage>;
using IvraneSwPedalEditComponent = ModelPage<ControllerFormPage, ivrane::swPedalPage>;
using IvraneExpPedalEditComponent = ModelPage<ControllerFormPage, ivrane::expPedalPage>;
using IvraneTouchScaleEditComponent = ModelPage<ControllerFormPage, ivrane::touchScalePage>;
using IvraneTransportEditComponent = ModelPage<ControllerFormPage, ivrane::transportPage>;

// The 25- or 49-key variant: a view choice, never a scene edit, so it makes
// no undo step and leaves the scene-modified flag alone.
class IvraneModelEditComponent final : public ControllerFormPage
{
public:
    explicit IvraneModelEditComponent(const juce::Array<ParameterInformation*>& selection);

    void comboBoxChanged(juce::ComboBox* box) override;
};

// Knobs and sliders; blank for a knob while the variant has 25 keys.
class IvraneKnobSliderEditComponent final : public IvraneEditPage
{
public:
    explicit IvraneKnobSliderEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;
};

// Each part's widgets follow their own assign type; the channel applies
// while the first control sends anything at all.
class IvraneTouchPadEditComponent final : public ControllerFormPage
{
public:
    explicit IvraneTouchPadEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;
};

// Trigger pads of both banks; blank for pads 9 to 16 while the variant has 25 keys.
class IvraneTriggerPadEditComponent final : public IvraneEditPage
{
public:
    explicit IvraneTriggerPadEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;

    static constexpr int storedNoNote = 255;
};
