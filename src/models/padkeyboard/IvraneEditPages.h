#pragma once

#include "models/controller/ControllerEditPage.h"
#include "models/controller/ControllerSceneNamePage.h"

class IvraneNoteCcSlider;

// What the Ivrane scene pages share: the form rows (label at (17, 19 + 40 r),
// widget at (176, 16 + 40 r)), the MIDI channel list and the lists that end
// in a separator.
namespace ivrane_pages
{
juce::StringArray channelItems();
juce::Rectangle<int> rowLabel(int row);
juce::Rectangle<int> rowWidget(int row);
} // namespace ivrane_pages

class IvraneEditPage : public ControllerEditPage
{
public:
    using ControllerEditPage::ControllerEditPage;

protected:
    void addRowLabel(const juce::String& text, juce::Rectangle<int> area);
    WheelSupportedComboBox& addChannelBox(const juce::String& name, int parameter, juce::Rectangle<int> bounds);
    // A list whose last item is followed by a separator: the wheel stops at it.
    WheelSupportedComboBox& addClosedList(const juce::String& name, int parameter, const juce::StringArray& items,
                                          juce::Rectangle<int> bounds);
    IvraneNoteCcSlider& addNoteSlider(const juce::String& name, int parameter, juce::Rectangle<int> bounds,
                                      int maximum = 127, Conversion toShown = {}, Conversion toValue = {});
    // Whether the selection agrees on the parameter.
    bool common(int parameter) const { return isParameterCommon(parameter); }
    // Sets the slider's note mode when the selection agrees on its parameter
    // and re-makes its text.
    void setNoteMode(IvraneNoteCcSlider& slider, int parameter, bool noteMode);
    // While false the page is blank: no labels, no widgets (a control the
    // chosen model variant does not have).
    void setShown(bool shown);
    void paint(juce::Graphics& g) override;

private:
    bool shown = true;
};

class IvraneCommonEditComponent : public ControllerSceneNamePage
{
public:
    explicit IvraneCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
};

class IvraneKeyboardEditComponent : public IvraneEditPage
{
public:
    explicit IvraneKeyboardEditComponent(const juce::Array<ParameterInformation*>& selection);
};

class IvraneScaledChordEditComponent : public IvraneEditPage
{
public:
    explicit IvraneScaledChordEditComponent(const juce::Array<ParameterInformation*>& selection);
};

// The 25- or 49-key variant: a view choice, never a scene edit, so it makes
// no undo step and leaves the scene-modified flag alone.
class IvraneModelEditComponent : public IvraneEditPage
{
public:
    explicit IvraneModelEditComponent(const juce::Array<ParameterInformation*>& selection);

    void comboBoxChanged(juce::ComboBox* box) override;
};

class IvraneModWheelEditComponent : public IvraneEditPage
{
public:
    explicit IvraneModWheelEditComponent(const juce::Array<ParameterInformation*>& selection);
};

// Knobs and sliders; blank for a knob while the variant has 25 keys.
class IvraneKnobSliderEditComponent : public IvraneEditPage
{
public:
    explicit IvraneKnobSliderEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;
};

// The F buttons Solo, Mute and Rec.
class IvraneSwitchEditComponent : public IvraneEditPage
{
public:
    explicit IvraneSwitchEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;

private:
    IvraneNoteCcSlider* number = nullptr;
};

class IvraneSwPedalEditComponent : public IvraneEditPage
{
public:
    explicit IvraneSwPedalEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;

private:
    IvraneNoteCcSlider* number = nullptr;
};

class IvraneExpPedalEditComponent : public IvraneEditPage
{
public:
    explicit IvraneExpPedalEditComponent(const juce::Array<ParameterInformation*>& selection);
};

// The touch pad: touch, X axis and Y axis, each with its own assign type.
class IvraneTouchPadEditComponent : public IvraneEditPage
{
public:
    explicit IvraneTouchPadEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;
};

class IvraneTouchScaleEditComponent : public IvraneEditPage
{
public:
    explicit IvraneTouchScaleEditComponent(const juce::Array<ParameterInformation*>& selection);
};

// Trigger pads of both banks; blank for pads 9 to 16 while the variant has 25 keys.
class IvraneTriggerPadEditComponent : public IvraneEditPage
{
public:
    explicit IvraneTriggerPadEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;

    static constexpr int storedNoNote = 255;

private:
    IvraneNoteCcSlider* numbers[4] = {};
};

class IvraneTransportEditComponent : public IvraneEditPage
{
public:
    explicit IvraneTransportEditComponent(const juce::Array<ParameterInformation*>& selection);

    void refresh() override;

private:
    IvraneNoteCcSlider* number = nullptr;
};
