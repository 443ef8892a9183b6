#include "models/controller/SecondGenerationPages.h"

#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "models/controller/NoteCcSlider.h"

namespace
{
juce::Rectangle<int> box(int x, int y, int w, int h)
{
    return {x, y, w, h};
}
} // namespace

juce::StringArray SecondGenerationEditPage::channelItems()
{
    auto items = numberItems(1, 16);
    items.add("Global");
    return items;
}

bool SecondGenerationEditPage::commonValueIs(int parameter, int value) const
{
    return isParameterCommon(parameter) && getParameter(parameter) == value;
}

void SecondGenerationEditPage::addRightLabel(const juce::String& text, juce::Rectangle<int> area)
{
    addLabel(text, area, juce::Justification::centredRight);
}

void SecondGenerationEditPage::addTitle(const juce::String& text, juce::Rectangle<int> area)
{
    addLabel(text, area, juce::Justification::centredLeft);
}

void SecondGenerationEditPage::enableAll(std::initializer_list<juce::Component*> widgets, bool enabled)
{
    for (auto* widget : widgets)
        if (widget != nullptr)
            widget->setEnabled(enabled);
}

// Knobs and sliders -----------------------------------------------------------

SecondGenerationKnobSliderPage::SecondGenerationKnobSliderPage(
    const juce::Array<ParameterInformation*>& selection, const Captions& captions)
    : SecondGenerationEditPage(selection)
{
    for (int i = 0; i < 5; ++i)
        addRightLabel(captions.text[i], i == 1 ? captions.enableArea : box(17, 16 + 40 * i, 120, 24));
    addComboBox("MIDIChannel", 0, channelItems(), box(176, 16, 104, 24));
    addComboBox("AssignType", 1, {"Enable", "Disable"}, box(176, 56, 104, 24));
    addSlider("CCNumber", 2, 0, 127, 1, box(176, 96, 104, 24));
    addSlider("LeftValue", 3, 0, 127, 1, box(176, 136, 104, 24));
    addSlider("Transpose", 4, 0, 127, 1, box(176, 176, 104, 24));
    finishConstruction(470, 250);
}

void SecondGenerationKnobSliderPage::refresh()
{
    SecondGenerationEditPage::refresh();
    const bool enabled = !commonValueIs(1, 1);
    enableAll(
        {findWidget("MIDIChannel"), findWidget("CCNumber"), findWidget("LeftValue"), findWidget("Transpose")},
        enabled);
}

// Buttons ---------------------------------------------------------------------

SecondGenerationButtonPage::SecondGenerationButtonPage(const juce::Array<ParameterInformation*>& selection,
                                                       const char* numberCaption, const char* behaviourName,
                                                       bool noteNames)
    : SecondGenerationEditPage(selection)
{
    const char* captions[] = {"MIDI Channel", "Assign Type", numberCaption, "Off Value", "On Value"};
    for (int i = 0; i < 5; ++i)
        addRightLabel(captions[i], box(17, 16 + 40 * i, 120, 24));
    addRightLabel("Button Behavior", box(16, 216, 120, 24));
    addComboBox("MIDIChannel", 0, channelItems(), box(176, 16, 120, 24));
    addComboBox("AssignType", 1, {"Control Change", "Note", "No Assign"}, box(176, 56, 120, 24));
    if (noteNames)
        noteNumber = static_cast<NoteCcSlider*>(
            &addSlider(std::make_unique<NoteCcSlider>("CCNumber"), 2, 0, 127, 1, box(176, 96, 104, 24)));
    else
        addSlider("CCNumber", 2, 0, 127, 1, box(176, 96, 104, 24));
    addSlider("OffValue", 3, 0, 127, 1, box(176, 136, 104, 24));
    addSlider("OnValue", 4, 0, 127, 1, box(176, 176, 104, 24));
    behaviour = &addComboBox(behaviourName, 5, {"Momentary", "Toggle"}, box(176, 216, 120, 24));
    finishConstruction(470, 250);
}

void SecondGenerationButtonPage::refresh()
{
    SecondGenerationEditPage::refresh();
    constexpr int controlChange = 0;
    constexpr int note = 1;
    constexpr int noAssign = 2;
    enableAll({findWidget("MIDIChannel"), findWidget("CCNumber"), findWidget("OffValue"),
               findWidget("OnValue"), behaviour},
              !commonValueIs(1, noAssign));
    if (noteNumber == nullptr)
        return;
    // The number follows the assign type even when it did not change itself.
    const int assign = isParameterCommon(1) ? getParameter(1) : controlChange;
    noteNumber->noteMode = assign == note;
    noteNumber->updateText();
}
