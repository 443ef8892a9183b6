#include "models/lomadi/LomadiEditPages.h"

namespace
{
juce::Rectangle<int> box(int x, int y, int w, int h)
{
    return {x, y, w, h};
}
} // namespace

LomadiJogDialEditComponent::LomadiJogDialEditComponent(const juce::Array<ParameterInformation*>& selection)
    : SecondGenerationEditPage(selection)
{
    addTitle("Common", box(9, 6, 80, 24));
    addTitle("Sign Magnitude", box(9, 108, 111, 24));
    addTitle("Continuous", box(257, 108, 80, 24));
    addTitle("Inc / Dec", box(9, 172, 80, 24));
    addRightLabel("MIDI Channel", box(9, 28, 120, 28));
    addRightLabel("Acceleration", box(233, 28, 120, 28));
    addRightLabel("Jog Wheel Type", box(0, 60, 129, 24));
    addRightLabel("CC Number", box(17, 140, 105, 24));
    addRightLabel("CC Number", box(257, 140, 100, 24));
    addRightLabel("Min Value", box(257, 180, 100, 24));
    addRightLabel("Max Value", box(257, 220, 100, 24));
    addRightLabel("CW CC Number", box(17, 204, 100, 24));
    addRightLabel("CCW CC Number", box(8, 244, 109, 24));

    addComboBox("MIDIChannel", 0, channelItems(), box(144, 32, 104, 24));
    addSlider("SignCcNumber", 3, 0, 127, 1, box(144, 144, 102, 24));
    addSlider("ContinuousCCNumber", 6, 0, 127, 1, box(365, 142, 102, 24));
    addSlider("ContinuousMinValue", 7, 0, 127, 1, box(365, 182, 102, 24));
    addSlider("ContinuousMaxValue", 8, 0, 127, 1, box(365, 222, 102, 24));
    addComboBox("ValueType", 1,
                {"Inc/Dec 1", "Inc/Dec 2", "Continuous", "Sign Magnitude", "No Assign", "Encoder 01/7F",
                 "Encoder 3F/41"},
                box(144, 64, 104, 24));
    addComboBox("Acceleration", 2, {"1", "2", "Const"}, box(360, 32, 104, 24));
    addSlider("IncDecCwCcNumber", 4, 0, 127, 1, box(144, 208, 102, 24));
    addSlider("IncDecCcwCcNumber", 5, 0, 127, 1, box(144, 248, 102, 24));
    finishConstruction(470, 300);
}
