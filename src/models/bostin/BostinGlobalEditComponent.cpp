/*
 * Builds the Bostin global overlay: five buttons along the bottom, two combo boxes and a slider.
 * refresh reads the three values from the current device environment without notifying, so showing
 * them writes nothing back. User edits go to setGlobalValue with the parameter number. The buttons
 * call the editor command context, except Close, which broadcasts a close message.
 */
#include "models/bostin/BostinGlobalEditComponent.h"

#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "editor/EditorCommands.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GlobalDataAccessor.h"
#include "models/bostin/BostinModelSpec.h"

namespace
{
// Item ids start at 1, but the code reads and sets selections by index, so index 0 is the first
// item.
void setUpBox(WheelSupportedComboBox& box, const juce::StringArray& items, juce::Rectangle<int> bounds)
{
    box.setEditableText(false);
    box.setJustificationType(juce::Justification::centredLeft);
    box.setTextWhenNothingSelected({});
    box.setTextWhenNoChoicesAvailable("(no choices)");
    box.addItemList(items, 1);
    box.setBounds(bounds);
}
} // namespace

BostinGlobalEditComponent::BostinGlobalEditComponent()
{
    // Left edges of the 80-pixel buttons, placed at y 200 in the grey band painted from y 176.
    const int x[] = {24, 112, 216, 304, 408};
    juce::TextButton* buttons[] = {&receiveButton, &writeButton, &openButton, &saveButton, &closeButton};
    for (int i = 0; i < 5; ++i)
    {
        // The destructor sets the look and feel back to nullptr.
        buttons[i]->setLookAndFeel(&buttonLook);
        buttons[i]->setBounds(x[i], 200, 80, 24);
        buttons[i]->addListener(this);
        addAndMakeVisible(*buttons[i]);
    }

    juce::StringArray channels;
    // Labels 1 to 16 at indices 0 to 15, which match the raw channel values 0 to 15.
    for (int channel = 1; channel <= 16; ++channel)
        channels.add(juce::String(channel));
    setUpBox(midiChannel, channels, {176, 40, 88, 24});
    // The fourth item, at index 3, is the constant curve.
    setUpBox(velocityCurve, {"Curve 1", "Curve 2", "Curve 3", "Const"}, {176, 88, 88, 24});
    constVelocity.setSliderStyle(juce::Slider::IncDecButtons);
    constVelocity.setTextBoxStyle(juce::Slider::TextBoxLeft, false, 45, 20);
    // Whole steps from 1 to 127, the range of the constant velocity value.
    constVelocity.setRange(1, 127, 1);
    constVelocity.setBounds(176, 120, 88, 24);
    for (auto* box : {&midiChannel, &velocityCurve})
    {
        box->addListener(this);
        addAndMakeVisible(*box);
    }
    constVelocity.addListener(this);
    addAndMakeVisible(constVelocity);

    setSize(520, 250);
    // Fills the controls before the page is first shown.
    refresh();
}

BostinGlobalEditComponent::~BostinGlobalEditComponent()
{
    for (auto* button : {&receiveButton, &writeButton, &openButton, &saveButton, &closeButton})
        button->setLookAndFeel(nullptr);
}

void BostinGlobalEditComponent::refresh()
{
    // The values stay 0 when there is no environment, accessor or global data, so the first items
    // are shown.
    int values[3] = {0, 0, 0};
    if (auto* environment = getCurrentDeviceEnvironment())
    {
        auto* accessor = environment->getGlobalDataAccessor();
        auto* data = environment->getDataCenter() != nullptr ? environment->getDataCenter()->getGlobalData() : nullptr;
        if (accessor != nullptr && data != nullptr)
            for (int index = 0; index < 3; ++index)
                values[index] = accessor->getValue(data, index);
    }
    // No notification here, so refreshing does not call comboBoxChanged and write the value back.
    midiChannel.setSelectedItemIndex(values[bostin::globalMidiChannel], juce::dontSendNotification);
    velocityCurve.setSelectedItemIndex(values[bostin::velocityCurve], juce::dontSendNotification);
    // The slider is usable only while the curve is the constant one.
    constVelocity.setEnabled(values[bostin::velocityCurve] == bostin::constantCurve);
    constVelocity.setValue(values[bostin::constVelocity], juce::dontSendNotification);
}

void BostinGlobalEditComponent::paint(juce::Graphics& g)
{
    g.setColour(juce::Colour(0xff2d2d2d));
    g.fillRect(0, 0, 520, 176);
    g.setColour(juce::Colours::white);
    g.setFont(juce::Font(15.0f, juce::Font::plain));
    const auto left = juce::Justification::centredLeft;
    // Captions line up with the controls at y 40, 88 and 120.
    g.drawText("Global MIDI Channel", juce::Rectangle<int>(26, 40, 150, 24), left, true);
    g.drawText("Velocity Curve", juce::Rectangle<int>(26, 88, 150, 24), left, true);
    g.drawText("Const Velocity Value", juce::Rectangle<int>(26, 120, 150, 24), left, true);
    g.setColour(juce::Colour(0xff646464));
    g.fillRect(0, 176, 520, 100);
}

void BostinGlobalEditComponent::buttonClicked(juce::Button* button)
{
    // Close is handled before the context check, so it works even with no command context.
    if (button == &closeButton)
    {
        postBroadcastMessage(Message4Param::closeGlobalOverlay);
        return;
    }
    auto* context = EditorCommandContext::get();
    if (context == nullptr)
        return;
    if (button == &receiveButton)
        context->receiveGlobalData();
    else if (button == &writeButton)
        context->writeGlobalData();
    else if (button == &openButton)
        context->openGlobalDataFile();
    else if (button == &saveButton)
        context->saveGlobalDataFile();
}

void BostinGlobalEditComponent::comboBoxChanged(juce::ComboBox* box)
{
    const int index = box->getSelectedItemIndex();
    // An index of -1 means nothing is selected, and nothing is written.
    if (index < 0)
        return;
    // Any box other than the channel box is taken as the velocity curve box.
    setGlobalValue(box == &midiChannel ? bostin::globalMidiChannel : bostin::velocityCurve, index);
}

void BostinGlobalEditComponent::sliderValueChanged(juce::Slider*)
{
    // The argument is ignored because constVelocity is the only slider listened to.
    setGlobalValue(bostin::constVelocity, (int) constVelocity.getValue());
}
