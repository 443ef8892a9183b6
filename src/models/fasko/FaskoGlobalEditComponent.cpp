#include "models/fasko/FaskoGlobalEditComponent.h"

#include "editor/WheelSupportedComboBox.h"
#include "models/controller/ControllerItems.h"

using namespace fasko;

namespace
{
juce::Rectangle<int> rect(int x, int y, int w, int h)
{
    return {x, y, w, h};
}

const juce::StringArray axisAssignTypes{"No Assign", "CC", "Pitch Bend"};
const juce::StringArray polarities{"Normal", "Reverse"};
const juce::StringArray onOff{"Disable", "Enable"};

// An axis sends its CC number only as a control change; pitch bend keeps the polarity.
void enableAxis(ControllerGlobalFormTab& tab, int assignType, const char* ccNumber, juce::Component* polarity)
{
    constexpr int noAssign = 0, pitchBend = 2;
    if (auto* number = tab.findWidget(ccNumber))
        number->setEnabled(assignType != noAssign && assignType != pitchBend);
    if (polarity != nullptr)
        polarity->setEnabled(assignType != noAssign);
}
} // namespace

// Tabs ---------------------------------------------------------------------------

FaskoGlobalTab::FaskoGlobalTab(const ParameterInformation* tabInformation, const juce::String& title,
                               int titleWidth)
    : ControllerGlobalFormTab(tabInformation, width, height)
{
    addLabel(title, rect(10, 10, titleWidth, 24), juce::Justification::centredLeft,
             juce::Font("Arial", 18.0f, juce::Font::bold));
}

// Common ---------------------------------------------------------------------------

FaskoGlobalCommonEditComponent::FaskoGlobalCommonEditComponent(const ParameterInformation* tabInformation)
    : FaskoGlobalTab(tabInformation, "Common", 136)
{
    addItemLabel("Global MIDI Channel", rect(10, 50, 136, 24));
    addItemLabel("Velocity Curve", rect(10, 90, 136, 24));
    addItemLabel("Const Velocity Value", rect(10, 130, 136, 24));
    addItemLabel("BPM", rect(10, 170, 136, 24));
    addItemLabel("MIDI Clock", rect(10, 210, 136, 24));

    addChooser("MidiChannel", commonChannel, channelItems(false), rect(170, 50, 90, 24));
    addChooser("VelocityCurve", commonVelocityCurve, {"Light", "Normal", "Heavy", "Const"}, rect(170, 90, 90, 24));
    addSlider("ConstVelocityValue", commonConstVelocity, 1, 127, rect(170, 130, 90, 24));
    // The tempo spans two bytes: shown and written here, not by the table.
    tempo = &addSlider("BPM", -1, 20.0, 300.0, rect(170, 170, 90, 24));
    tempo->setRange(20.0, 300.0, 0.1);
    tempo->setNumDecimalPlacesToDisplay(1);
    addChooser("MidiClock", commonMidiClock, {"Auto", "Internal", "External"}, rect(170, 210, 90, 24));
    finishConstruction();
}

void FaskoGlobalCommonEditComponent::refresh()
{
    FaskoGlobalTab::refresh();
    if (auto* constVelocity = findWidget("ConstVelocityValue"))
        constVelocity->setEnabled(readValue(commonVelocityCurve) == constCurve);
    if (tempo != nullptr)
    {
        const int tenths = (readValue(commonTempoHigh) << 8) + readValue(commonTempoLow);
        tempo->setValue(tenths / 10.0, juce::dontSendNotification);
    }
}

void FaskoGlobalCommonEditComponent::sliderValueChanged(juce::Slider* slider)
{
    if (slider != tempo)
    {
        FaskoGlobalTab::sliderValueChanged(slider);
        return;
    }
    // Rounded: the value carries the binary error of its one decimal, and
    // cutting it off could store a tenth less than the slider shows.
    const int tenths = juce::roundToInt(slider->getValue() * 10.0);
    writeValue(commonTempoHigh, tenths >> 8);
    writeValue(commonTempoLow, tenths & 0xFF);
}

// X-Y pad --------------------------------------------------------------------------

FaskoGlobalXYPadEditComponent::FaskoGlobalXYPadEditComponent(const ParameterInformation* tabInformation)
    : FaskoGlobalTab(tabInformation, "X-Y Pad", 106)
{
    addLabel("MIDI Channel", rect(10, 50, 126, 24), juce::Justification::centredRight,
             juce::Font("Arial", 15.0f, juce::Font::plain));
    addItemLabel("X Assign Type", rect(10, 90, 126, 24));
    addItemLabel("X CC Number", rect(10, 120, 126, 24));
    addItemLabel("X Polarity ", rect(10, 150, 126, 24));
    addItemLabel("Y Assign Type", rect(265, 90, 126, 24));
    addItemLabel("Y CC Number", rect(265, 120, 126, 24));
    addItemLabel("Y Polarity ", rect(265, 150, 126, 24));
    addItemLabel("Touch Enable", rect(10, 200, 126, 24));
    addItemLabel("CC Number", rect(10, 230, 126, 24));
    addItemLabel("On Value", rect(265, 200, 126, 24));
    addItemLabel("Off Value", rect(265, 230, 126, 24));

    // Parameters of group 3, in the order of the controls.
    addChooser("MidiChannel", 6, channelItems(true), rect(170, 50, 90, 24));
    addChooser("X AssignType", 0, axisAssignTypes, rect(170, 90, 90, 24));
    addSlider("X CcNumber", 1, 0, 127, rect(170, 120, 90, 24), 50);
    xPolarity = &addChooser("AssignType", 2, polarities, rect(170, 150, 90, 24));
    addChooser("AssignType", 3, axisAssignTypes, rect(410, 90, 90, 24));
    addSlider("Y CcNumber", 4, 0, 127, rect(410, 120, 90, 24), 50);
    yPolarity = &addChooser("AssignType", 5, polarities, rect(410, 150, 90, 24));
    addChooser("AssignType", 7, onOff, rect(170, 200, 90, 24));
    addSlider("CcNumber", 8, 0, 127, rect(170, 230, 90, 24), 50);
    addSlider("OffValue", 9, 0, 127, rect(410, 230, 90, 24), 50);
    addSlider("OnValue", 10, 0, 127, rect(410, 200, 90, 24), 50);
    finishConstruction();
}

void FaskoGlobalXYPadEditComponent::refresh()
{
    FaskoGlobalTab::refresh();
    enableAxis(*this, readValue(0), "X CcNumber", xPolarity);
    enableAxis(*this, readValue(3), "Y CcNumber", yPolarity);
    const bool touch = readValue(7) != 0;
    for (const char* name : {"CcNumber", "OffValue", "OnValue"})
        if (auto* slider = findWidget(name))
            slider->setEnabled(touch);
}

// Touch scale ----------------------------------------------------------------------

FaskoGlobalTouchScaleEditComponent::FaskoGlobalTouchScaleEditComponent(const ParameterInformation* tabInformation)
    : FaskoGlobalTab(tabInformation, "Touch Scale", 208)
{
    addItemLabel("MIDI Channel", rect(10, 50, 126, 24));
    addItemLabel("Note On Velocity", rect(10, 80, 126, 24));
    addItemLabel("Y-axis CC Enable", rect(10, 120, 126, 24));
    addItemLabel("Y-axis CC Number", rect(10, 150, 126, 24));
    addItemLabel("Y-axis Polarity", rect(10, 180, 126, 24));
    addItemLabel("Gate Speed", rect(10, 220, 126, 24));

    addChooser("MidiChannel", 4, channelItems(true), rect(170, 50, 90, 24));
    addSlider("NoteOnVelocity", 0, 1, 127, rect(170, 80, 90, 24), 60);
    addChooser("AssignType", 1, onOff, rect(170, 120, 90, 24));
    addSlider("Y CcNumber", 2, 0, 127, rect(170, 150, 90, 24), 60);
    addChooser("Y Polarity", 3, polarities, rect(170, 180, 90, 24));
    addChooser("Speed", 5, {"1/48", "1/32", "1/16", "1/12", "1/8", "1/6", "3/16", "1/4", "1/3", "3/8", "1/2"},
               rect(170, 220, 90, 24));
    finishConstruction();
}

void FaskoGlobalTouchScaleEditComponent::refresh()
{
    FaskoGlobalTab::refresh();
    const int enable = readValue(1);
    if (auto* number = findWidget("Y CcNumber"))
        number->setEnabled(enable == 1);
    if (auto* polarity = findWidget("Y Polarity"))
        polarity->setEnabled(enable != 0);
}

// User scale -----------------------------------------------------------------------

FaskoUserScaleEditComponent::FaskoUserScaleEditComponent(const ParameterInformation* tabInformation)
    : FaskoGlobalTab(tabInformation, "User Scale", 208)
{
    addItemLabel("Length", rect(20, 40, 96, 24));
    for (int k = 1; k <= userScaleNotes; ++k)
    {
        const bool left = k <= 6;
        addItemLabel("Note Offset" + juce::String(k),
                   rect(left ? 20 : 290, 75 + 25 * (left ? k - 1 : k - 7), 96, 24));
    }
    addLabel("Scale  in C", rect(20, 240, 96, 20), juce::Justification::centredRight,
             juce::Font(15.0f, juce::Font::plain));

    length = &addSlider("Length", 0, 1, 12, rect(140, 40, 90, 24), 60);
    for (int k = 1; k <= userScaleNotes; ++k)
    {
        const bool left = k <= 6;
        auto& slider = addSlider(std::make_unique<FaskoNoteCcSlider>("Note Offset" + juce::String(k)), k, 0, 12,
                                 rect(left ? 140 : 410, 75 + 25 * (left ? k - 1 : k - 7), 90, 24), 60);
        auto* offset = static_cast<FaskoNoteCcSlider*>(&slider);
        offset->plusSign = true;
        offset->updateText();
        offsets[(size_t) (k - 1)] = offset;
    }
    scale.setMultiLine(false);
    scale.setReadOnly(true);
    scale.setScrollbarsShown(false);
    scale.setCaretVisible(false);
    scale.setPopupMenuEnabled(false);
    scale.setReturnKeyStartsNewLine(false);
    scale.setColour(juce::TextEditor::highlightColourId, juce::Colours::white);
    scale.setBounds(140, 240, 300, 20);
    addAndMakeVisible(scale);
    finishConstruction();
}

juce::String FaskoUserScaleEditComponent::noteName(int offset)
{
    static const char* const names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B", "C"};
    return names[juce::jlimit(0, (int) std::size(names) - 1, offset)];
}

void FaskoUserScaleEditComponent::refresh()
{
    FaskoGlobalTab::refresh();
    const int stored = readValue(0);
    for (int k = 1; k <= userScaleNotes; ++k)
        if (auto* offset = offsets[(size_t) (k - 1)])
            offset->setEnabled(k <= stored);
    if (length == nullptr)
        return;
    // Spelled from what the sliders show, which their ranges keep within
    // the names, never from the stored bytes.
    scale.clear();
    const int shown = juce::jlimit(1, userScaleNotes, (int) length->getValue());
    for (int k = 1; k <= shown; ++k)
        scale.insertTextAtCaret(noteName((int) offsets[(size_t) (k - 1)]->getValue()) + "  ");
}

// Container ------------------------------------------------------------------------

FaskoGlobalEditComponent::FaskoGlobalEditComponent() : ControllerGlobalEditor(juce::Colour(0xff2d2d2d))
{
    addTab("Common", new FaskoGlobalCommonEditComponent(&commonInformation));
    addTab("X-Y Pad", new FaskoGlobalXYPadEditComponent(&xyPadInformation));
    addTab("Touch Scale", new FaskoGlobalTouchScaleEditComponent(&touchScaleInformation));
    addTab("User Scale", new FaskoUserScaleEditComponent(&userScaleInformation));
    finishConstruction();
}
