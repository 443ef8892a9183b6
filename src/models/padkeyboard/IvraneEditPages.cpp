#include "models/padkeyboard/IvraneEditPages.h"

#include "base/MessageEngine.h"
#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneDataAccessor.h"
#include "models/padkeyboard/IvraneGuiController.h"
#include "models/padkeyboard/IvraneModelSpec.h"
#include "models/padkeyboard/IvraneNoteCcSlider.h"

namespace ivrane_page_layout
{
juce::Rectangle<int> box(int x, int y, int w, int h)
{
    return {x, y, w, h};
}

const juce::StringArray momentaryOrToggle{"Momentary", "Toggle"};
const juce::StringArray disableOrEnable{"Disable", "Enable"};
const juce::StringArray dawFunctions{"Play",        "Stop",        "Rewind",     "Forward",      "Record",
                                     "Cycle",       "Marker Set",  "Prv. Marker", "Nxt. Marker", "Prv. Bank",
                                     "Nxt. Bank",   "Prv. Channel", "Nxt. Channel", "Send",      "Pan",
                                     "Flip"};
constexpr int pageWidth = 470;
constexpr int pageHeight = 250;

bool oneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}
} // namespace ivrane_page_layout

using namespace ivrane_page_layout;

namespace ivrane_pages
{
juce::StringArray channelItems()
{
    juce::StringArray items;
    for (int channel = 1; channel <= 16; ++channel)
        items.add(juce::String(channel));
    items.add("Global");
    return items;
}

juce::Rectangle<int> rowLabel(int row)
{
    return box(17, 19 + 40 * row, 120, 24);
}

juce::Rectangle<int> rowWidget(int row)
{
    return box(176, 16 + 40 * row, 104, 24);
}
} // namespace ivrane_pages

using namespace ivrane_pages;

// Shared ---------------------------------------------------------------------

void IvraneEditPage::addRowLabel(const juce::String& text, juce::Rectangle<int> area)
{
    addLabel(text, area, juce::Justification::centredRight);
}

WheelSupportedComboBox& IvraneEditPage::addChannelBox(const juce::String& name, int parameter,
                                                      juce::Rectangle<int> bounds)
{
    return addComboBox(name, parameter, channelItems(), bounds);
}

WheelSupportedComboBox& IvraneEditPage::addClosedList(const juce::String& name, int parameter,
                                                      const juce::StringArray& items, juce::Rectangle<int> bounds)
{
    auto& list = addComboBox(name, parameter, items, bounds);
    list.addSeparator();
    return list;
}

IvraneNoteCcSlider& IvraneEditPage::addNoteSlider(const juce::String& name, int parameter,
                                                  juce::Rectangle<int> bounds, int maximum, Conversion toShown,
                                                  Conversion toValue)
{
    auto& slider = addSlider(std::make_unique<IvraneNoteCcSlider>(name), parameter, 0, maximum, 1, bounds, 20,
                             std::move(toShown), std::move(toValue));
    return static_cast<IvraneNoteCcSlider&>(slider);
}

void IvraneEditPage::setNoteMode(IvraneNoteCcSlider& slider, int parameter, bool noteMode)
{
    if (!common(parameter))
        return;
    slider.noteMode = noteMode;
    slider.updateText();
}

void IvraneEditPage::setShown(bool shouldShow)
{
    shown = shouldShow;
    for (auto* child : getChildren())
        child->setVisible(shown);
    repaint();
}

void IvraneEditPage::paint(juce::Graphics& g)
{
    if (shown)
        ControllerEditPage::paint(g);
}

// Common ---------------------------------------------------------------------

IvraneCommonEditComponent::IvraneCommonEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerSceneNamePage(selection)
{
    addLabel("Scene Name", rowLabel(0), juce::Justification::centredRight);
    addLabel("Target DAW", rowLabel(1), juce::Justification::centredRight);
    addComboBox("DawMode", 12,
                {"Cubase", "DP", "GarageBand", "Live", "Logic", "Pro Tools", "SONAR", "CONTROL"}, rowWidget(1));
    addSceneNameEditor(box(176, 16, 150, 24));
    finishConstruction(pageWidth, pageHeight);
}

// Keyboard, chord scale and model --------------------------------------------

IvraneKeyboardEditComponent::IvraneKeyboardEditComponent(const juce::Array<ParameterInformation*>& selection)
    : IvraneEditPage(selection)
{
    addRowLabel("MIDI Channel", rowLabel(0));
    addRowLabel("Arp Enable", box(8, 59, 130, 24));
    addChannelBox("MIDIChannel", 0, rowWidget(0));
    addClosedList("ArpEnable", 1, disableOrEnable, rowWidget(1));
    finishConstruction(pageWidth, pageHeight);
}

IvraneScaledChordEditComponent::IvraneScaledChordEditComponent(const juce::Array<ParameterInformation*>& selection)
    : IvraneEditPage(selection)
{
    addRowLabel("MIDI Channel", rowLabel(0));
    addChannelBox("MIDIChannel", 0, rowWidget(0));
    finishConstruction(pageWidth, pageHeight);
}

IvraneModelEditComponent::IvraneModelEditComponent(const juce::Array<ParameterInformation*>& selection)
    : IvraneEditPage(selection)
{
    addRowLabel("Model", rowLabel(0));
    addComboBox("Model", 0, {"ivrane 25", "ivrane 49"}, rowWidget(0));
    finishConstruction(pageWidth, pageHeight);
}

void IvraneModelEditComponent::comboBoxChanged(juce::ComboBox* box)
{
    const int variant = box != nullptr ? box->getSelectedItemIndex() : -1;
    auto* environment = getCurrentDeviceEnvironment();
    auto* accessor = environment != nullptr ? environment->getSceneDataAccessor() : nullptr;
    if (variant < 0 || accessor == nullptr)
        return;
    // Not a scene edit: the choice lives outside the scene, so it is set
    // directly; every page and the panel follow through the data-changed message.
    accessor->setValue(DataCenter::getCurrentSceneData(environment->getDataCenter()), ivrane::modelGroup, 0, 0,
                       variant);
    postBroadcastMessage(1);
}

// Mod wheel ------------------------------------------------------------------

IvraneModWheelEditComponent::IvraneModWheelEditComponent(const juce::Array<ParameterInformation*>& selection)
    : IvraneEditPage(selection)
{
    const char* texts[] = {"Assign Type", "CC Number", "Lower Value", "Upper Value"};
    for (int row = 0; row < 4; ++row)
        addRowLabel(texts[row], rowLabel(row));
    auto& ccNumber = addSlider("CCNumber", 1, 0, 127, 1, rowWidget(1));
    addSlider("BottomValue", 2, 0, 127, 1, rowWidget(2));
    addSlider("TopValue", 3, 0, 127, 1, rowWidget(3));
    auto& assign = addComboBox("AssignType", 0, {"No Assign", "CC", "After Touch"}, rowWidget(0));
    gateOnAssignType(assign, 0, 1);
    enableWhen(ccNumber, [](int a) { return a == 1; });
    finishConstruction(pageWidth, pageHeight);
}

// Knobs and sliders ----------------------------------------------------------

IvraneKnobSliderEditComponent::IvraneKnobSliderEditComponent(const juce::Array<ParameterInformation*>& selection)
    : IvraneEditPage(selection)
{
    const char* texts[] = {"MIDI Channel", "Assign Type", "CC Number", "Left/Lower Value", "Right/Upper Value"};
    for (int row = 0; row < 5; ++row)
        addRowLabel(texts[row], rowLabel(row));
    addChannelBox("MIDIChannel", 0, rowWidget(0));
    auto& assign = addClosedList("AssignType", 1, {"No Assign", "CC"}, rowWidget(1));
    addSlider("CCNumber", 2, 0, 127, 1, rowWidget(2));
    addSlider("LeftValue", 3, 0, 127, 1, rowWidget(3));
    addSlider("Transpose", 4, 0, 127, 1, rowWidget(4));
    gateOnAssignType(assign, 1, 1);
    finishConstruction(pageWidth, pageHeight);
}

void IvraneKnobSliderEditComponent::refresh()
{
    const auto& selection = getSelectedControls();
    const bool knob = !selection.isEmpty() && selection.getFirst() != nullptr &&
                      selection.getFirst()->group == ivrane::knobGroup;
    setShown(!(knob && IvraneGuiController::currentModelVariant() == ivrane::keys25));
    IvraneEditPage::refresh();
}

// F buttons ------------------------------------------------------------------

IvraneSwitchEditComponent::IvraneSwitchEditComponent(const juce::Array<ParameterInformation*>& selection)
    : IvraneEditPage(selection)
{
    const char* texts[] = {"MIDI Channel", "Assign Type", "CC/Note Number", "Off Value", "On Value",
                            "Button Behavior"};
    for (int row = 0; row < 6; ++row)
        addRowLabel(texts[row], rowLabel(row));
    addChannelBox("MIDIChannel", 0, rowWidget(0));
    auto& assign = addComboBox("AssignType", 1, {"No Assign", "CC", "Note"}, rowWidget(1));
    addComboBox("ButtonBehavior", 5, momentaryOrToggle, rowWidget(5));
    number = &addNoteSlider("CCNumber", 2, rowWidget(2));
    auto& off = addSlider("OffValue", 3, 0, 127, 1, rowWidget(3));
    addSlider("OnValue", 4, 0, 127, 1, rowWidget(4));
    gateOnAssignType(assign, 1, 1);
    enableWhen(off, [](int a) { return a == 1; });
    finishConstruction(pageWidth, pageHeight);
}

void IvraneSwitchEditComponent::refresh()
{
    IvraneEditPage::refresh();
    if (number != nullptr)
        setNoteMode(*number, 2, getGateValue() == 2);
}

// Pedal switch ---------------------------------------------------------------

IvraneSwPedalEditComponent::IvraneSwPedalEditComponent(const juce::Array<ParameterInformation*>& selection)
    : IvraneEditPage(selection)
{
    addRowLabel("MIDI Channel", box(4, 19, 105, 24));
    addRowLabel("Assign Type", box(4, 59, 105, 24));
    addRowLabel("DAW Function", box(4, 99, 105, 24));
    addRowLabel("Pedal Behavior", box(4, 139, 105, 24));
    addRowLabel("CC/Note", box(244, 10, 105, 24));
    addRowLabel("Number", box(244, 24, 105, 24));
    addRowLabel("Off Value", box(244, 59, 105, 24));
    addRowLabel("On Value", box(244, 99, 105, 24));
    number = &addNoteSlider("CCNumber", 3, box(364, 16, 104, 24));
    auto& off = addSlider("OffValue", 4, 0, 127, 1, box(364, 56, 104, 24));
    addSlider("OnValue", 5, 0, 127, 1, box(364, 96, 104, 24));
    auto& assign = addClosedList("AssignType", 1, {"No Assign", "Damper", "CC", "Note", "DAW Function"},
                                 box(124, 56, 104, 24));
    addChannelBox("MIDIChannel", 0, box(124, 16, 104, 24));
    addComboBox("ButtonBehavior", 6, momentaryOrToggle, box(124, 136, 104, 24));
    auto& function = addComboBox("DawFunction", 2, dawFunctions, box(124, 96, 104, 24));
    // Damper and DAW functions send no MIDI message of their own.
    gateOnAssignType(assign, 1, 1);
    for (auto* widget : getChildren())
        if (widget != &assign)
            enableWhen(*widget, [](int a) { return !oneOf(a, {0, 1, 4}); });
    enableWhen(off, [](int a) { return a == 2; });
    enableWhen(function, [](int a) { return a == 4; });
    finishConstruction(pageWidth, pageHeight);
}

void IvraneSwPedalEditComponent::refresh()
{
    IvraneEditPage::refresh();
    if (number != nullptr)
        setNoteMode(*number, 3, getGateValue() == 3);
}

// Expression pedal -----------------------------------------------------------

IvraneExpPedalEditComponent::IvraneExpPedalEditComponent(const juce::Array<ParameterInformation*>& selection)
    : IvraneEditPage(selection)
{
    const char* texts[] = {"MIDI Channel", "Assign Type", "CC Number", "Lower Value", "Upper Value"};
    for (int row = 0; row < 5; ++row)
        addRowLabel(texts[row], rowLabel(row));
    addSlider("MinValue", 3, 0, 127, 1, rowWidget(3));
    addSlider("MaxValue", 4, 0, 127, 1, rowWidget(4));
    addSlider("Transpose", 2, 0, 127, 1, rowWidget(2));
    addChannelBox("PedalMIDIChannel", 0, rowWidget(0));
    auto& assign = addClosedList("PedalAssignType", 1, {"No Assign", "CC"}, rowWidget(1));
    gateOnAssignType(assign, 1, 1);
    finishConstruction(pageWidth, pageHeight);
}

// Touch pad and touch scale --------------------------------------------------

IvraneTouchPadEditComponent::IvraneTouchPadEditComponent(const juce::Array<ParameterInformation*>& selection)
    : IvraneEditPage(selection)
{
    for (auto [text, x, y] : {std::tuple{"Common", 14, 6}, {"Touch", 14, 86}, {"X-axis", 14, 286}, {"Y-axis", 244, 286}})
        addLabel(text, box(x, y, 60, 24), juce::Justification::centredLeft);
    addRowLabel("MIDI Channel", box(9, 36, 120, 24));
    addRowLabel("Assign Type", box(9, 116, 120, 24));
    addRowLabel("CC Number", box(9, 156, 120, 24));
    addRowLabel("Off Value", box(9, 196, 120, 24));
    addRowLabel("On Value", box(9, 236, 120, 24));
    const char* axisLabels[] = {"Assign Type", "CC Number", "Left Value", "Right Value"};
    const char* yLabels[] = {"Assign Type", "CC Number", "Lower Value", "Upper Value"};
    for (int row = 0; row < 4; ++row)
    {
        addRowLabel(axisLabels[row], box(5, 316 + 40 * row, 100, 24));
        addRowLabel(yLabels[row], box(239, 316 + 40 * row, 100, 24));
    }
    const juce::StringArray axisTypes{"No Assign", "CC", "Pitch Bend"};
    addChannelBox("MIDIChannel", 0, box(176, 33, 104, 24));
    addComboBox("AssignType", 1, {"No Assign", "CC"}, box(176, 113, 104, 24));
    addComboBox("TouchAssignType", 5, axisTypes, box(122, 313, 104, 24));
    addSlider("CCNumber", 2, 0, 127, 1, box(176, 153, 104, 24));
    addSlider("OffValue", 3, 0, 127, 1, box(176, 193, 104, 24));
    addSlider("OnValue", 4, 0, 127, 1, box(176, 233, 104, 24));
    addSlider("TouchCcNumber", 6, 0, 127, 1, box(124, 353, 104, 24));
    addSlider("XLeftValue", 7, 0, 127, 1, box(124, 393, 104, 24));
    addSlider("XRightValue", 8, 0, 127, 1, box(124, 433, 104, 24));
    addSlider("YLeftValue", 11, 0, 127, 1, box(360, 393, 104, 24));
    addSlider("YRightValue", 12, 0, 127, 1, box(360, 433, 104, 24));
    addComboBox("TouchAssignType", 9, axisTypes, box(358, 313, 104, 24));
    addSlider("TouchCcNumber", 10, 0, 127, 1, box(360, 353, 104, 24));
    finishConstruction(pageWidth, 530);
}

void IvraneTouchPadEditComponent::refresh()
{
    IvraneEditPage::refresh();
    // A deciding value the selection disagrees on enables what it decides.
    const auto decides = [this](int parameter, auto rule) { return !common(parameter) || rule(getParameter(parameter)); };
    const bool touch = decides(1, [](int a) { return a != 0; });
    const bool xAxis = decides(5, [](int a) { return a == 1; });
    const bool yAxis = decides(9, [](int a) { return a == 1; });
    const auto children = getChildren();
    // Widgets in creation order: channel, touch type, X type, touch numbers
    // (3), X numbers (3), Y values (2), Y type, Y CC number.
    const bool enabled[] = {true, true, true, touch, touch, touch, xAxis, xAxis, xAxis, yAxis, yAxis, true, yAxis};
    for (int i = 0; i < children.size() && i < (int) std::size(enabled); ++i)
        children[i]->setEnabled(enabled[i]);
    auto* environment = getCurrentDeviceEnvironment();
    auto* accessor = environment != nullptr ? environment->getSceneDataAccessor() : nullptr;
    const auto& selection = getSelectedControls();
    if (accessor != nullptr && !selection.isEmpty() && selection.getFirst() != nullptr && !children.isEmpty())
    {
        const auto* scene = DataCenter::getCurrentSceneData(environment->getDataCenter());
        const auto* first = selection.getFirst();
        const int sum = accessor->getValue(scene, first->group, first->element, 1) +
                        accessor->getValue(scene, first->group, first->element, 5) +
                        accessor->getValue(scene, first->group, first->element, 9);
        children[0]->setEnabled(sum != 0);
    }
}

IvraneTouchScaleEditComponent::IvraneTouchScaleEditComponent(const juce::Array<ParameterInformation*>& selection)
    : IvraneEditPage(selection)
{
    addRowLabel("MIDI Channel", box(17, 19, 120, 24));
    addRowLabel("Arp Enable", box(17, 59, 120, 24));
    addRowLabel("Y-axis Assign Type", box(7, 99, 130, 24));
    addRowLabel("Y-axis CC Number", box(17, 139, 120, 24));
    addRowLabel("Y-axis Lower Value", box(7, 179, 130, 24));
    addRowLabel("Y-axis Upper Value", box(7, 216, 130, 24));
    auto& channel = addChannelBox("MIDIChannel", 0, box(176, 16, 104, 24));
    auto& arp = addComboBox("GateArpegittorEnable", 1, disableOrEnable, box(176, 56, 104, 24));
    auto& assign = addComboBox("YAssignType", 2, {"No Assign", "CC"}, box(176, 98, 104, 24));
    addSlider("YCCNumber", 3, 0, 127, 1, box(176, 138, 104, 24));
    addSlider("YBottomValue", 4, 0, 127, 1, box(176, 178, 104, 24));
    addSlider("YTopValue", 5, 0, 127, 1, box(176, 218, 104, 24));
    gateOnAssignType(assign, 2, 1);
    enableWhen(channel, [](int) { return true; });
    enableWhen(arp, [](int) { return true; });
    finishConstruction(pageWidth, pageHeight);
}

// Trigger pads ---------------------------------------------------------------

namespace
{
enum PadAssign
{
    padNoAssign,
    padNote,
    padControlChange,
    padProgramChange,
};

int chordNoteShown(int stored)
{
    return stored >= NoteCcSlider::offNumber ? NoteCcSlider::offNumber : stored;
}

int chordNoteStored(int shown)
{
    return shown >= NoteCcSlider::offNumber ? IvraneTriggerPadEditComponent::storedNoNote : shown;
}
} // namespace

IvraneTriggerPadEditComponent::IvraneTriggerPadEditComponent(const juce::Array<ParameterInformation*>& selection)
    : IvraneEditPage(selection)
{
    const char* texts[] = {"MIDI Channel", "Assign Type", "Pad Behavior", "Arp Enable"};
    for (int row = 0; row < 4; ++row)
        addRowLabel(texts[row], box(3, 19 + 40 * row, 90, 24));
    for (int note = 0; note < 4; ++note)
        addRowLabel(juce::String(note + 1), box(344, 19 + 40 * note, 10, 22));
    addRowLabel("Note/CC/Prog", box(235, 62, 96, 32));
    addRowLabel("Number", box(235, 78, 96, 32));

    numbers[0] = &addNoteSlider("NoteCCNumber1", 2, box(364, 16, 104, 24));
    auto& channel = addChannelBox("MIDIChannel", 0, box(108, 16, 104, 24));
    auto& assign = addClosedList("AssignType", 1, {"No Assign", "Note", "CC", "Program Change"},
                                 box(108, 56, 104, 24));
    auto& behaviour = addComboBox("PadBehavior", 6, momentaryOrToggle, box(108, 96, 104, 24));
    auto& arp = addComboBox("ArpeggiatorEnable", 7, disableOrEnable, box(108, 136, 104, 24));
    for (int note = 1; note < 4; ++note)
        numbers[note] = &addNoteSlider("NoteCCNumber" + juce::String(note + 1), 2 + note,
                                       box(364, 16 + 40 * note, 104, 24), NoteCcSlider::offNumber,
                                       chordNoteShown, chordNoteStored);
    gateOnAssignType(assign, 1, padNote);
    enableWhen(channel, [](int a) { return a != padNoAssign; });
    enableWhen(*numbers[0], [](int a) { return a != padNoAssign; });
    for (int note = 1; note < 4; ++note)
        enableWhen(*numbers[note], [](int a) { return a == padNote; });
    enableWhen(behaviour, [](int a) { return a == padNote || a == padControlChange; });
    enableWhen(arp, [](int a) { return a == padNote; });
    finishConstruction(pageWidth, pageHeight);
}

void IvraneTriggerPadEditComponent::refresh()
{
    const auto& selection = getSelectedControls();
    const bool secondHalf = !selection.isEmpty() && selection.getFirst() != nullptr &&
                            selection.getFirst()->element >= ivrane::padsOn25Keys;
    setShown(!(secondHalf && IvraneGuiController::currentModelVariant() == ivrane::keys25));
    IvraneEditPage::refresh();
    for (int note = 0; note < 4; ++note)
        if (numbers[note] != nullptr)
            setNoteMode(*numbers[note], 2 + note, getGateValue() == padNote);
}

// Transport ------------------------------------------------------------------

IvraneTransportEditComponent::IvraneTransportEditComponent(const juce::Array<ParameterInformation*>& selection)
    : IvraneEditPage(selection)
{
    addRowLabel("MIDI Channel", box(4, 19, 105, 24));
    addRowLabel("Assign Type", box(4, 59, 105, 24));
    addRowLabel("DAW Function", box(4, 99, 105, 24));
    addRowLabel("Button Behavior", box(4, 139, 105, 24));
    addRowLabel("CC/Note", box(244, 10, 105, 24));
    addRowLabel("Number", box(244, 24, 105, 24));
    addRowLabel("Off Value", box(244, 59, 105, 24));
    addRowLabel("On Value", box(244, 99, 105, 24));
    addChannelBox("MIDIChannel", 0, box(124, 16, 104, 24));
    auto& assign = addClosedList("AssignType", 1, {"No Assign", "CC", "Note", "DAW Function"},
                                 box(124, 56, 104, 24));
    addComboBox("ButtonBehavior", 6, momentaryOrToggle, box(124, 136, 104, 24));
    number = &addNoteSlider("CCNumber", 3, box(364, 16, 104, 24));
    auto& off = addSlider("OffValue", 4, 0, 127, 1, box(364, 56, 104, 24));
    addSlider("OnValue", 5, 0, 127, 1, box(364, 96, 104, 24));
    auto& function = addComboBox("DawFunction", 2, dawFunctions, box(124, 96, 104, 24));
    gateOnAssignType(assign, 1, 1);
    for (auto* widget : getChildren())
        if (widget != &assign)
            enableWhen(*widget, [](int a) { return a != 0 && a != 3; });
    enableWhen(off, [](int a) { return a == 1; });
    enableWhen(function, [](int a) { return a == 3; });
    finishConstruction(pageWidth, pageHeight);
}

void IvraneTransportEditComponent::refresh()
{
    IvraneEditPage::refresh();
    if (number != nullptr)
        setNoteMode(*number, 3, getGateValue() == 2);
}
