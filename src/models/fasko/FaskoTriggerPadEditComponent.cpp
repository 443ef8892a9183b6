/*
 * Builds the trigger-pad page from fixed-position labels, combo boxes and four number sliders,
 * then wires the enable rules. The assign-type box becomes the gate, and pad behaviour and numbers
 * 2 to 4 follow its value. refresh first lets the base page re-read the values. It then switches
 * each number slider between note names and plain numbers by the gate's value.
 */
#include "models/fasko/FaskoTriggerPadEditComponent.h"

#include "editor/WheelSupportedComboBox.h"
#include "models/controller/ControllerItems.h"
#include "models/fasko/FaskoModelSpec.h"

using namespace fasko;

FaskoTriggerPadEditComponent::FaskoTriggerPadEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    const auto right = juce::Justification::centredRight;
    addLabel("MIDI Channel", {0, 16, 90, 24}, right);
    addLabel("Assign Type", {0, 56, 90, 24}, right);
    addLabel("Gate Arp Enable", {230, 16, 110, 24}, right);
    addLabel("Touch Scale", {230, 49, 110, 24}, right);
    addLabel("Gate Arp Enable", {230, 61, 110, 24}, right);
    addLabel("Pad Behavior", {0, 96, 90, 24}, right);
    addLabel("Note/CC/Prog", {0, 180, 95, 24}, right);
    addLabel("Number", {0, 195, 95, 24}, right);
    for (int row = 1; row <= numNumbers; ++row)
        addLabel(juce::String(row), {100, 150 + 30 * (row - 1), 24, 24}, right);

    const juce::StringArray onOff{"Disable", "Enable"};
    auto& assign = addComboBox("AssignType", padAssignType,
                               {"No Assign", "Control Change", "Note", "Program Change"}, {100, 56, 126, 24});
    addComboBox("Gate Arp", padGateArp, onOff, {355, 16, 96, 24});
    addComboBox("TouchScaleGateArp", padTouchScaleGateArp, onOff, {355, 56, 96, 24});
    const auto& behavior = addComboBox("Pad Behavior", padBehavior, {"Momentary", "Toggle"}, {100, 96, 96, 24});
    addComboBox("MidiChannel", padChannel, channelItems(true), {100, 16, 96, 24});
    for (int number = 0; number < numNumbers; ++number)
    {
        const int y = 150 + 30 * number;
        // Number 1 always sends; 2 to 4 may send nothing (128).
        const int maximum = number == 0 ? 127 : numberNone;
        // Each slider steps by 1 from 0 to its maximum and edits padNumber1 plus its index, 30
        // pixels below the one before. For example, number 3 sits at y 210 and edits padNumber1 +
        // 2.
        auto& slider = addSlider(std::make_unique<FaskoNoteCcSlider>("CcNumber"), padNumber1 + number, 0, maximum, 1,
                                 {140, y, 96, 24});
        // Kept so refresh can reach each slider's note mode. The cast holds because the slider was
        // just made as a FaskoNoteCcSlider.
        numberSliders[(size_t) number] = static_cast<FaskoNoteCcSlider*>(&slider);
    }

    gateOnAssignType(assign, padAssignType);
    // A program change sends one number and never toggles.
    const auto notProgramChange = [](int type) { return type != assignNone && type != assignProgramChange; };
    // Behaviour and numbers 2 to 4 are enabled only for Control Change and Note, so No Assign
    // disables them too. Number 1 gets no rule here.
    enableWhen(behavior, notProgramChange);
    for (int number = 1; number < numNumbers; ++number)
        enableWhen(*numberSliders[(size_t) number], notProgramChange);
    finishConstruction(470, 265);
}

void FaskoTriggerPadEditComponent::refresh()
{
    ControllerEditPage::refresh();
    // Runs after the base refresh. Each slider is set to note names when the gate value is Note,
    // then redrawn with updateText. Null entries are skipped.
    for (auto* slider : numberSliders)
        if (slider != nullptr)
        {
            slider->noteMode = getGateValue() == assignNote;
            slider->updateText();
        }
}
