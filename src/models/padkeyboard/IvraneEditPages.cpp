/*
 * Lays out each Ivrane scene page as constant tables of captions and fields. The helper plain only
 * places them. The helper gated also names the assign-type field whose value enables, disables or
 * note-formats the other fields, according to each field's gates. Page classes add the rules the
 * tables cannot state: IvraneEditPage blanks itself while the 25-key variant lacks the selected
 * control, the touch pad enables its parts by position from three assign types, and the model page
 * writes the variant straight into the scene data.
 */
#include "models/padkeyboard/IvraneEditPages.h"

#include "base/MessageEngine.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneDataAccessor.h"
#include "models/padkeyboard/IvraneGuiController.h"
#include "models/padkeyboard/IvraneLayout.h"

namespace ivrane
{
namespace
{
using Page = ControllerFormPage;
using Kind = Page::FieldKind;
using Box = Page::Box;

// The right-hand column of the side-by-side pages ends at 364 + 104 = 468, just inside this width.
constexpr int pageWidth = 470;
// The lowest row widget, rowWidget(5) on the switch page, ends at 216 + 24 = 240, inside this
// height; only the touch pad page is taller.
constexpr int pageHeight = 250;

// Most pages are a column of rows, 40 apart.
constexpr Box rowLabel(int row)
{
    // A label sits 3 pixels below its widget, so row 2 gives a label at y 99 beside a widget at y
    // 96.
    return {17, 19 + 40 * row, 120, 24};
}
// The widget for the same row: row 0 starts at y 16, and row 5 at 16 + 200 = 216.
constexpr Box rowWidget(int row)
{
    return {176, 16 + 40 * row, 104, 24};
}

// Item lists for choice fields; the gate values below count these items from 0, so in switchTypes
// No Assign is gate 0, CC is 1 and Note is 2.
constexpr const char* momentaryOrToggle[] = {"Momentary", "Toggle"};
constexpr const char* disableOrEnable[] = {"Disable", "Enable"};
constexpr const char* noAssignOrCc[] = {"No Assign", "CC"};
// Axis type 1 is CC, the value the touch pad refresh tests for the X and Y axes.
constexpr const char* axisTypes[] = {"No Assign", "CC", "Pitch Bend"};
// Shared by the DawFunction choices of the pedal and transport pages.
constexpr const char* dawFunctions[] = {"Play",         "Stop",         "Rewind",      "Forward",    "Record",
                                        "Cycle",        "Marker Set",   "Prv. Marker", "Nxt. Marker", "Prv. Bank",
                                        "Nxt. Bank",    "Prv. Channel", "Nxt. Channel", "Send",       "Pan",
                                        "Flip"};

// The values of an assign type the rules name.
constexpr auto notAssigned = Page::gateIs(0);
// Assign-type value 1: CC on the wheel, switch and transport pages, and Note on the trigger pad.
constexpr auto first = Page::gateIs(1);
constexpr auto second = Page::gateIs(2);
constexpr auto third = Page::gateIs(3);
constexpr auto fourth = Page::gateIs(4);
// On the trigger pad, Note and CC enable pad behavior, while No Assign and Program Change leave it
// disabled.
constexpr auto firstOrSecond = Page::gateIs(1, 2);
// On the transport page: No Assign and DAW Function, which disable channel, behavior, number and
// on value.
constexpr auto notAssignedOrThird = Page::gateIs(0, 3);
// On the pedal page: No Assign, Damper and DAW Function, the types that send no MIDI message of
// their own.
constexpr auto noMessageOfItsOwn = Page::gateIs(0, 1, 4);

// clang-format off
constexpr const char* dawModes[] = {"Cubase", "DP", "GarageBand", "Live", "Logic", "Pro Tools", "SONAR", "CONTROL"};
constexpr Page::Caption commonCaptions[] = {
    {"Scene Name", rowLabel(0)},
    {"Target DAW", rowLabel(1)},
};
// The scene name box is 150 wide, against 104 for row widgets; the target DAW is scene parameter
// 12.
constexpr Page::Field commonFields[] = {
    {Kind::choice, "DawMode", 12, rowWidget(1), dawModes},
    Page::sceneNameField({176, 16, 150, 24}),
};

// The arpeggiator label leaves the row grid: it starts at x 8 and is 130 wide, where rowLabel
// gives 17 and 120.
constexpr Page::Caption keyboardCaptions[] = {
    {"MIDI Channel", rowLabel(0)},
    {"Arp Enable", {8, 59, 130, 24}},
};
constexpr Page::Field keyboardFields[] = {
    {Kind::channelOrGlobal, "MIDIChannel", 0, rowWidget(0)},
    {Kind::choice, "ArpEnable", 1, rowWidget(1), disableOrEnable, 20, true},
};

constexpr Page::Caption channelCaptions[] = {{"MIDI Channel", rowLabel(0)}};
// The scaled chord page holds only the channel and reuses channelCaptions, with no gate.
constexpr Page::Field scaledChordFields[] = {{Kind::channelOrGlobal, "MIDIChannel", 0, rowWidget(0)}};

// The selected item's index, 0 or 1, is the variant that comboBoxChanged writes into the scene.
constexpr const char* modelItems[] = {"ivrane 25", "ivrane 49"};
constexpr Page::Caption modelCaptions[] = {{"Model", rowLabel(0)}};
constexpr Page::Field modelFields[] = {{Kind::choice, "Model", 0, rowWidget(0), modelItems}};

// Wheel type 1 is CC and 2 is After Touch.
constexpr const char* wheelTypes[] = {"No Assign", "CC", "After Touch"};
constexpr Page::Caption modWheelCaptions[] = {
    {"Assign Type", rowLabel(0)},
    {"CC Number", rowLabel(1)},
    {"Lower Value", rowLabel(2)},
    {"Upper Value", rowLabel(3)},
};
// AssignType is listed last, at index 3, which is the gateField that modWheelPage passes; only
// CCNumber is gated, and it is enabled for CC alone.
constexpr Page::Field modWheelFields[] = {
    {.kind = Kind::value, .name = "CCNumber", .parameter = 1, .bounds = rowWidget(1), .enabledForGates = first},
    {Kind::value, "BottomValue", 2, rowWidget(2)},
    {Kind::value, "TopValue", 3, rowWidget(3)},
    {Kind::choice, "AssignType", 0, rowWidget(0), wheelTypes},
};

constexpr Page::Caption knobSliderCaptions[] = {
    {"MIDI Channel", rowLabel(0)},
    {"Assign Type", rowLabel(1)},
    {"CC Number", rowLabel(2)},
    {"Left/Lower Value", rowLabel(3)},
    {"Right/Upper Value", rowLabel(4)},
};
// AssignType at index 1 is the gate; none of the other fields names a gate.
constexpr Page::Field knobSliderFields[] = {
    {Kind::channelOrGlobal, "MIDIChannel", 0, rowWidget(0)},
    {Kind::choice, "AssignType", 1, rowWidget(1), noAssignOrCc, 20, true},
    {Kind::value, "CCNumber", 2, rowWidget(2)},
    {Kind::value, "LeftValue", 3, rowWidget(3)},
    {Kind::value, "Transpose", 4, rowWidget(4)},
};

// Switch types: 1 is CC and 2 is Note, so the number reads as a note name for Note and the off
// value applies only to CC.
constexpr const char* switchTypes[] = {"No Assign", "CC", "Note"};
constexpr Page::Caption switchCaptions[] = {
    {"MIDI Channel", rowLabel(0)},
    {"Assign Type", rowLabel(1)},
    {"CC/Note Number", rowLabel(2)},
    {"Off Value", rowLabel(3)},
    {"On Value", rowLabel(4)},
    {"Button Behavior", rowLabel(5)},
};
// ButtonBehavior is third in the table but drawn on row 5; the table order, not the rows, fixes
// the gate index at 1 for AssignType.
constexpr Page::Field switchFields[] = {
    {Kind::channelOrGlobal, "MIDIChannel", 0, rowWidget(0)},
    {Kind::choice, "AssignType", 1, rowWidget(1), switchTypes},
    {Kind::choice, "ButtonBehavior", 5, rowWidget(5), momentaryOrToggle},
    {.kind = Kind::noteNumber, .name = "CCNumber", .parameter = 2, .bounds = rowWidget(2), .noteGates = second},
    {.kind = Kind::value, .name = "OffValue", .parameter = 3, .bounds = rowWidget(3), .enabledForGates = first},
    {Kind::value, "OnValue", 4, rowWidget(4)},
};

// The pedal switch and the transport buttons: a column of settings on the
// left, the number and values on the right.
constexpr Page::Caption pedalCaptions[] = {
    {"MIDI Channel", {4, 19, 105, 24}},
    {"Assign Type", {4, 59, 105, 24}},
    {"DAW Function", {4, 99, 105, 24}},
    {"Pedal Behavior", {4, 139, 105, 24}},
    {"CC/Note", {244, 10, 105, 24}},
    {"Number", {244, 24, 105, 24}},
    {"Off Value", {244, 59, 105, 24}},
    {"On Value", {244, 99, 105, 24}},
};
// Pedal types: 1 Damper, 2 CC, 3 Note, 4 DAW Function.
constexpr const char* pedalTypes[] = {"No Assign", "Damper", "CC", "Note", "DAW Function"};
// AssignType at index 3 gates this page. OffValue applies only to CC, the number reads as a note
// for Note, and DawFunction applies only to DAW Function. The remaining fields are disabled for
// the types in noMessageOfItsOwn.
constexpr Page::Field swPedalFields[] = {
    {.kind = Kind::noteNumber, .name = "CCNumber", .parameter = 3, .bounds = {364, 16, 104, 24}, .disabledForGates = noMessageOfItsOwn, .noteGates = third},
    {.kind = Kind::value, .name = "OffValue", .parameter = 4, .bounds = {364, 56, 104, 24}, .enabledForGates = second},
    {.kind = Kind::value, .name = "OnValue", .parameter = 5, .bounds = {364, 96, 104, 24}, .disabledForGates = noMessageOfItsOwn},
    {Kind::choice, "AssignType", 1, {124, 56, 104, 24}, pedalTypes, 20, true},
    {.kind = Kind::channelOrGlobal, .name = "MIDIChannel", .parameter = 0, .bounds = {124, 16, 104, 24}, .disabledForGates = noMessageOfItsOwn},
    {.kind = Kind::choice, .name = "ButtonBehavior", .parameter = 6, .bounds = {124, 136, 104, 24}, .items = momentaryOrToggle, .disabledForGates = noMessageOfItsOwn},
    {.kind = Kind::choice, .name = "DawFunction", .parameter = 2, .bounds = {124, 96, 104, 24}, .items = dawFunctions, .enabledForGates = fourth},
};

// The same grid as the pedal captions, with Button Behavior in place of Pedal Behavior.
constexpr Page::Caption transportCaptions[] = {
    {"MIDI Channel", {4, 19, 105, 24}},
    {"Assign Type", {4, 59, 105, 24}},
    {"DAW Function", {4, 99, 105, 24}},
    {"Button Behavior", {4, 139, 105, 24}},
    {"CC/Note", {244, 10, 105, 24}},
    {"Number", {244, 24, 105, 24}},
    {"Off Value", {244, 59, 105, 24}},
    {"On Value", {244, 99, 105, 24}},
};
// Transport types lack Damper, so CC is 1, Note 2 and DAW Function 3, one lower than on the pedal.
constexpr const char* transportTypes[] = {"No Assign", "CC", "Note", "DAW Function"};
// The gate is AssignType at index 1; the fields play the pedal fields' roles, keyed to the shifted
// values.
constexpr Page::Field transportFields[] = {
    {.kind = Kind::channelOrGlobal, .name = "MIDIChannel", .parameter = 0, .bounds = {124, 16, 104, 24}, .disabledForGates = notAssignedOrThird},
    {Kind::choice, "AssignType", 1, {124, 56, 104, 24}, transportTypes, 20, true},
    {.kind = Kind::choice, .name = "ButtonBehavior", .parameter = 6, .bounds = {124, 136, 104, 24}, .items = momentaryOrToggle, .disabledForGates = notAssignedOrThird},
    {.kind = Kind::noteNumber, .name = "CCNumber", .parameter = 3, .bounds = {364, 16, 104, 24}, .disabledForGates = notAssignedOrThird, .noteGates = second},
    {.kind = Kind::value, .name = "OffValue", .parameter = 4, .bounds = {364, 56, 104, 24}, .enabledForGates = first},
    {.kind = Kind::value, .name = "OnValue", .parameter = 5, .bounds = {364, 96, 104, 24}, .disabledForGates = notAssignedOrThird},
    {.kind = Kind::choice, .name = "DawFunction", .parameter = 2, .bounds = {124, 96, 104, 24}, .items = dawFunctions, .enabledForGates = third},
};

constexpr Page::Caption expPedalCaptions[] = {
    {"MIDI Channel", rowLabel(0)},
    {"Assign Type", rowLabel(1)},
    {"CC Number", rowLabel(2)},
    {"Lower Value", rowLabel(3)},
    {"Upper Value", rowLabel(4)},
};
// The assign type is last, at index 4, the gate that expPedalPage passes; none of these fields
// names a gate.
constexpr Page::Field expPedalFields[] = {
    {Kind::value, "MinValue", 3, rowWidget(3)},
    {Kind::value, "MaxValue", 4, rowWidget(4)},
    {Kind::value, "Transpose", 2, rowWidget(2)},
    {Kind::channelOrGlobal, "PedalMIDIChannel", 0, rowWidget(0)},
    {Kind::choice, "PedalAssignType", 1, rowWidget(1), noAssignOrCc, 20, true},
};

// Left-aligned headings mark the common, touch, X and Y blocks; the lowest caption ends at 436 +
// 24 = 460, past the usual 250 height.
constexpr Page::Caption touchPadCaptions[] = {
    {.text = "Common", .area = {14, 6, 60, 24}, .align = Page::Align::left},
    {.text = "Touch", .area = {14, 86, 60, 24}, .align = Page::Align::left},
    {.text = "X-axis", .area = {14, 286, 60, 24}, .align = Page::Align::left},
    {.text = "Y-axis", .area = {244, 286, 60, 24}, .align = Page::Align::left},
    {"MIDI Channel", {9, 36, 120, 24}},
    {"Assign Type", {9, 116, 120, 24}},
    {"CC Number", {9, 156, 120, 24}},
    {"Off Value", {9, 196, 120, 24}},
    {"On Value", {9, 236, 120, 24}},
    {"Assign Type", {5, 316, 100, 24}},
    {"Assign Type", {239, 316, 100, 24}},
    {"CC Number", {5, 356, 100, 24}},
    {"CC Number", {239, 356, 100, 24}},
    {"Left Value", {5, 396, 100, 24}},
    {"Lower Value", {239, 396, 100, 24}},
    {"Right Value", {5, 436, 100, 24}},
    {"Upper Value", {239, 436, 100, 24}},
};
// Touch, X and Y widgets in that order; the touch pad page enables them by index.
constexpr Page::Field touchPadFields[] = {
    {Kind::channelOrGlobal, "MIDIChannel", 0, {176, 33, 104, 24}},
    {Kind::choice, "AssignType", 1, {176, 113, 104, 24}, noAssignOrCc},
    {Kind::choice, "TouchAssignType", 5, {122, 313, 104, 24}, axisTypes},
    {Kind::value, "CCNumber", 2, {176, 153, 104, 24}},
    {Kind::value, "OffValue", 3, {176, 193, 104, 24}},
    {Kind::value, "OnValue", 4, {176, 233, 104, 24}},
    {Kind::value, "TouchCcNumber", 6, {124, 353, 104, 24}},
    {Kind::value, "XLeftValue", 7, {124, 393, 104, 24}},
    {Kind::value, "XRightValue", 8, {124, 433, 104, 24}},
    {Kind::value, "YLeftValue", 11, {360, 393, 104, 24}},
    {Kind::value, "YRightValue", 12, {360, 433, 104, 24}},
    {Kind::choice, "TouchAssignType", 9, {358, 313, 104, 24}, axisTypes},
    {Kind::value, "TouchCcNumber", 10, {360, 353, 104, 24}},
};

// The Y-axis labels start at x 7 and are 130 wide; the others start at 17 and are 120 wide.
constexpr Page::Caption touchScaleCaptions[] = {
    {"MIDI Channel", {17, 19, 120, 24}},
    {"Arp Enable", {17, 59, 120, 24}},
    {"Y-axis Assign Type", {7, 99, 130, 24}},
    {"Y-axis CC Number", {17, 139, 120, 24}},
    {"Y-axis Lower Value", {7, 179, 130, 24}},
    {"Y-axis Upper Value", {7, 216, 130, 24}},
};
// The gate is YAssignType at index 2; channel and arpeggiator take anyGate, so they stay enabled
// whatever it holds.
constexpr Page::Field touchScaleFields[] = {
    {.kind = Kind::channelOrGlobal, .name = "MIDIChannel", .parameter = 0, .bounds = {176, 16, 104, 24}, .enabledForGates = Page::anyGate},
    {.kind = Kind::choice, .name = "GateArpegittorEnable", .parameter = 1, .bounds = {176, 56, 104, 24}, .items = disableOrEnable, .enabledForGates = Page::anyGate},
    {Kind::choice, "YAssignType", 2, {176, 98, 104, 24}, noAssignOrCc},
    {Kind::value, "YCCNumber", 3, {176, 138, 104, 24}},
    {Kind::value, "YBottomValue", 4, {176, 178, 104, 24}},
    {Kind::value, "YTopValue", 5, {176, 218, 104, 24}},
};

// A pad's assign types: no assignment, note, control change, program change.
constexpr int padNote = 1;
// Note is item 1, the value padNote passes as the mixed gate and first names in the field gates.
constexpr const char* padTypes[] = {"No Assign", "Note", "CC", "Program Change"};
// Any stored value at or above offNumber is shown as offNumber itself: 255 shows as offNumber, and
// 60 as 60.
constexpr int chordNoteShown(int stored)
{
    return stored >= NoteCcSlider::offNumber ? NoteCcSlider::offNumber : stored;
}
// The reverse of chordNoteShown: any shown value at or above offNumber stores storedNoNote, 255,
// so every off value is written back the same way.
constexpr int chordNoteStored(int shown)
{
    return shown >= NoteCcSlider::offNumber ? IvraneTriggerPadEditComponent::storedNoNote : shown;
}
// Captions 1 to 4 label the number rows at y 19 to 139, and the Note/CC/Prog and Number lines
// stack to their left.
constexpr Page::Caption triggerPadCaptions[] = {
    {"MIDI Channel", {3, 19, 90, 24}},
    {"Assign Type", {3, 59, 90, 24}},
    {"Pad Behavior", {3, 99, 90, 24}},
    {"Arp Enable", {3, 139, 90, 24}},
    {"1", {344, 19, 10, 22}},
    {"2", {344, 59, 10, 22}},
    {"3", {344, 99, 10, 22}},
    {"4", {344, 139, 10, 22}},
    {"Note/CC/Prog", {235, 62, 96, 32}},
    {"Number", {235, 78, 96, 32}},
};
// Chord note n is parameter 2 + n on row n: note 1 is parameter 3 at y 56, and note 3 is parameter
// 5 at y 136. The box goes up to offNumber, converts through the two helpers above, and is enabled
// and note-named only for Note.
constexpr Page::Field chordNote(const char* name, int note)
{
    return {.kind = Kind::noteNumber, .name = name, .parameter = 2 + note, .bounds = {364, 16 + 40 * note, 104, 24},
            .maximum = NoteCcSlider::offNumber, .toShown = chordNoteShown, .toValue = chordNoteStored,
            .enabledForGates = first, .noteGates = first};
}
// AssignType at index 2 is the gate. The first number applies to every type but No Assign and
// reads as a note name for Note; numbers 2 to 4 apply to Note only.
constexpr Page::Field triggerPadFields[] = {
    {.kind = Kind::noteNumber, .name = "NoteCCNumber1", .parameter = 2, .bounds = {364, 16, 104, 24}, .disabledForGates = notAssigned, .noteGates = first},
    {.kind = Kind::channelOrGlobal, .name = "MIDIChannel", .parameter = 0, .bounds = {108, 16, 104, 24}, .disabledForGates = notAssigned},
    {Kind::choice, "AssignType", 1, {108, 56, 104, 24}, padTypes, 20, true},
    {.kind = Kind::choice, .name = "PadBehavior", .parameter = 6, .bounds = {108, 96, 104, 24}, .items = momentaryOrToggle, .enabledForGates = firstOrSecond},
    {.kind = Kind::choice, .name = "ArpeggiatorEnable", .parameter = 7, .bounds = {108, 136, 104, 24}, .items = disableOrEnable, .enabledForGates = first},
    chordNote("NoteCCNumber2", 1),
    chordNote("NoteCCNumber3", 2),
    chordNote("NoteCCNumber4", 3),
};
// clang-format on

// A gated page: gate field, value while the selection disagrees on it.
constexpr Page::Layout gated(std::span<const Page::Caption> captions, std::span<const Page::Field> fields,
                             int gateField, int mixedGate = 1)
{
    // Every gated page shares this size, right-aligned labels and noteModeOnlyWhileCommon;
    // mixedGate is the gate value used while the selected controls disagree on the gate field, 1
    // unless given.
    return {.width = pageWidth, .height = pageHeight, .labelsLeftAligned = false, .captions = captions,
            .fields = fields, .gateField = gateField, .mixedGate = mixedGate, .noteModeOnlyWhileCommon = true};
}
constexpr Page::Layout plain(std::span<const Page::Caption> captions, std::span<const Page::Field> fields)
{
    // An ungated page: the same size and label alignment, with no gate field given.
    return {pageWidth, pageHeight, false, captions, fields};
}
} // namespace

const ControllerFormPage::Layout commonPage = plain(commonCaptions, commonFields);
const ControllerFormPage::Layout keyboardPage = plain(keyboardCaptions, keyboardFields);
const ControllerFormPage::Layout scaledChordPage = plain(channelCaptions, scaledChordFields);
const ControllerFormPage::Layout modelPage = plain(modelCaptions, modelFields);
// The numbers given to gated are each page's assign-type position in its fields table: 3 is
// AssignType in modWheelFields, and 4 is PedalAssignType in expPedalFields.
const ControllerFormPage::Layout modWheelPage = gated(modWheelCaptions, modWheelFields, 3);
const ControllerFormPage::Layout knobSliderPage = gated(knobSliderCaptions, knobSliderFields, 1);
const ControllerFormPage::Layout switchPage = gated(switchCaptions, switchFields, 1);
const ControllerFormPage::Layout swPedalPage = gated(pedalCaptions, swPedalFields, 3);
const ControllerFormPage::Layout expPedalPage = gated(expPedalCaptions, expPedalFields, 4);
// Built without a gate: its 530 height holds the three blocks, and
// IvraneTouchPadEditComponent::refresh does its enabling.
const ControllerFormPage::Layout touchPadPage = {pageWidth, 530, false, touchPadCaptions, touchPadFields};
const ControllerFormPage::Layout touchScalePage = gated(touchScaleCaptions, touchScaleFields, 2);
// padNote, 1, equals the default mixedGate, so a mixed pad selection is treated as Note.
const ControllerFormPage::Layout triggerPadPage = gated(triggerPadCaptions, triggerPadFields, 2, padNote);
const ControllerFormPage::Layout transportPage = gated(transportCaptions, transportFields, 1);
} // namespace ivrane

// Shared ---------------------------------------------------------------------

void IvraneEditPage::setShown(bool shouldShow)
{
    // The widgets stay in place and only their visibility changes, so showing the page again
    // restores them as they were.
    shown = shouldShow;
    for (auto* child : getChildren())
        child->setVisible(shown);
    repaint();
}

void IvraneEditPage::paint(juce::Graphics& g)
{
    // A hidden page draws nothing, so the captions drawn by the base paint vanish along with the
    // widgets.
    if (shown)
        ControllerFormPage::paint(g);
}

// Model ----------------------------------------------------------------------

IvraneModelEditComponent::IvraneModelEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerFormPage(selection, ivrane::modelPage)
{
}

void IvraneModelEditComponent::comboBoxChanged(juce::ComboBox* box)
{
    // getSelectedItemIndex gives -1 when nothing is selected, so a missing box, no selection or no
    // accessor each return without writing.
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

// Knobs and sliders ----------------------------------------------------------

IvraneKnobSliderEditComponent::IvraneKnobSliderEditComponent(const juce::Array<ParameterInformation*>& selection)
    : IvraneEditPage(selection, ivrane::knobSliderPage)
{
    // Virtual calls made while the base part is being built do not reach this override, so the
    // constructor calls refresh itself to apply the 25-key rule from the start.
    refresh();
}

void IvraneKnobSliderEditComponent::refresh()
{
    const auto& selection = getSelectedControls();
    // Only the first selected control decides; an empty selection or a null first entry counts as
    // not a knob and leaves the page shown.
    const bool knob = !selection.isEmpty() && selection.getFirst() != nullptr &&
                      selection.getFirst()->group == ivrane::knobGroup;
    // Blank only for a knob on the 25-key variant; sliders, and knobs on the other variant, stay
    // shown.
    setShown(!(knob && IvraneGuiController::currentModelVariant() == ivrane::keys25));
    // The form's own refresh still runs while the page is blank.
    IvraneEditPage::refresh();
}

// Touch pad ------------------------------------------------------------------

IvraneTouchPadEditComponent::IvraneTouchPadEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerFormPage(selection, ivrane::touchPadPage)
{
    // Applies the per-part enabling from the start, as the base constructor cannot reach this
    // override.
    refresh();
}

void IvraneTouchPadEditComponent::refresh()
{
    // The table-driven refresh runs first, and the per-part enabling below is applied after it.
    ControllerFormPage::refresh();
    // A deciding value the selection disagrees on enables what it decides.
    const auto decides = [this](int parameter, auto rule)
    { return !isParameterCommon(parameter) || rule(getParameter(parameter)); };
    // Touch applies for any assign type but No Assign, read from parameter 1.
    const bool touch = decides(1, [](int a) { return a != 0; });
    // X applies only for CC, axis value 1, so Pitch Bend or No Assign disables its CC number and
    // range; a selection whose parameter 5 differs counts as enabled.
    const bool xAxis = decides(5, [](int a) { return a == 1; });
    // The Y axis follows the same rule, read from parameter 9.
    const bool yAxis = decides(9, [](int a) { return a == 1; });
    const auto children = getChildren();
    // Widgets in field order: channel, touch type, X type, touch numbers
    // (3), X numbers (3), Y values (2), Y type, Y CC number.
    const bool enabled[] = {true, true, true, touch, touch, touch, xAxis, xAxis, xAxis, yAxis, yAxis, true, yAxis};
    // Children are matched to flags by position: extra flags go unused when there are fewer
    // children, and children past the thirteenth are left as they are.
    for (int i = 0; i < children.size() && i < (int) std::size(enabled); ++i)
        children[i]->setEnabled(enabled[i]);
    auto* environment = getCurrentDeviceEnvironment();
    auto* accessor = environment != nullptr ? environment->getSceneDataAccessor() : nullptr;
    const auto& selection = getSelectedControls();
    // With no accessor, an empty or null selection, or no children, the channel keeps the true set
    // in the loop.
    if (accessor != nullptr && !selection.isEmpty() && selection.getFirst() != nullptr && !children.isEmpty())
    {
        const auto* scene = DataCenter::getCurrentSceneData(environment->getDataCenter());
        const auto* control = selection.getFirst();
        // Only the first selected control is read, from the current scene: types 0, 0 and 0 sum to
        // 0 and disable the channel, while 0, 2 and 0 give 2 and enable it.
        const int sum = accessor->getValue(scene, control->group, control->element, 1) +
                        accessor->getValue(scene, control->group, control->element, 5) +
                        accessor->getValue(scene, control->group, control->element, 9);
        children[0]->setEnabled(sum != 0);
    }
}

// Trigger pads ---------------------------------------------------------------

IvraneTriggerPadEditComponent::IvraneTriggerPadEditComponent(const juce::Array<ParameterInformation*>& selection)
    : IvraneEditPage(selection, ivrane::triggerPadPage)
{
    // Applies the second-bank rule from the start, as the base constructor cannot reach this
    // override.
    refresh();
}

void IvraneTriggerPadEditComponent::refresh()
{
    const auto& selection = getSelectedControls();
    // Elements from padsOn25Keys upward are the pads the 25-key variant lacks; an empty selection
    // counts as the first bank.
    const bool secondHalf = !selection.isEmpty() && selection.getFirst() != nullptr &&
                            selection.getFirst()->element >= ivrane::padsOn25Keys;
    // Blank only for those pads while the 25-key variant is chosen.
    setShown(!(secondHalf && IvraneGuiController::currentModelVariant() == ivrane::keys25));
    IvraneEditPage::refresh();
}
