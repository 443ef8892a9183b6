/*
 * Describes the Galden's scene pages as constant layouts of captions and fields on a grid: a
 * caption column at x 10 and a control column at x 155. It also builds the transport page's extra
 * DAW-function row. ccModePage gives every strip and transport layout the same width and the
 * inCcMode predicate, so those pages show their controls only while the current scene's stored
 * control mode is 0. The Common page has no such predicate. Gated layouts name field 0, the assign
 * type, as the gate whose value enables the other fields.
 */
#include "models/galden/GaldenEditPages.h"

#include "framework/CurrentDeviceEnvironment.h"
#include "framework/ParameterInformation.h"
#include "models/galden/GaldenModelSpec.h"
#include "models/galden/GaldenSceneDataAccessor.h"

#include <array>
#include <span>

namespace
{
constexpr int pageWidth = 400;
constexpr int pageHeight = 200;
constexpr int transportPageHeight = 260;
constexpr int captionX = 10;
constexpr int captionWidth = 128;
constexpr int controlX = 155;
constexpr int rowHeight = 24;

// Read from the current scene through the device environment at each call.
int controlMode()
{
    return GaldenSceneDataAccessor::currentControlMode(getCurrentDeviceEnvironment());
}

// Compares the stored byte without controlModeInEffect, so a stored mode outside 0 to 5 also hides
// every page that uses this predicate.
bool inCcMode()
{
    return controlMode() == galden::modeCc;
}

using Page = ControllerFormPage;
using Kind = Page::FieldKind;

constexpr const char* controlModeItems[] = {"CC", "Cubase", "Digital Performer", "Live", "Pro Tools", "SONAR"};
constexpr const char* ledModeItems[] = {"Internal", "External"};
constexpr const char* assignItems[] = {"No Assign", "Control Change", "Note"};
constexpr const char* dawFunctionItems[] = {"Default",   "No Assign",    "Send",         "Pan", "Prev Bank",
                                            "Next Bank", "Prev Channel", "Next Channel", "Flip"};
// Gates for the button fields: most are enabled for Control Change or Note, but the off value only
// for Control Change.
constexpr auto sendsSomething = Page::gateIs(galden::assignControlChange, galden::assignNote);
constexpr auto sendsControlChange = Page::gateIs(galden::assignControlChange);

// Both boxes are one 24-pixel row high. Rows sit at y 25, 70 and then step by 35, except on
// Common, where they step by 45.
constexpr ControllerEditPage::Box captionBox(int y)
{
    return {captionX, y, captionWidth, rowHeight};
}

constexpr ControllerEditPage::Box controlBox(int y, int width)
{
    return {controlX, y, width, rowHeight};
}

// clang-format off
constexpr Page::Caption commonCaptions[] = {
    {"Global MIDI Channel", captionBox(25)},
    {"Control Mode", captionBox(70)},
    {"LED Mode", captionBox(115)},
};
// The third value of each field is its parameter number in the group: channel 0, control mode 1,
// LED mode 2.
constexpr Page::Field commonFields[] = {
    {Kind::channel, "MidiChannel", 0, controlBox(25, 96)},
    {Kind::choice, "ControlMode", 1, controlBox(70, 116), controlModeItems},
    {Kind::choice, "LEDMode", 2, controlBox(115, 96), ledModeItems},
};

constexpr Page::Caption blockCommonCaptions[] = {{"MIDI Channel", captionBox(25)}};
constexpr Page::Field blockCommonFields[] = {
    Page::showingFirstSelected({Kind::channelOrGlobal, "MidiChannel", 0, controlBox(25, 128)}),
};

// A knob and a slider share the page: each keeps its own values 2 and 3.
constexpr Page::Caption knobSliderCaptions[] = {
    {"Knob/Slider Enable", captionBox(25)},
    {"CC Number", captionBox(70)},
    {"Left/Lower Value", captionBox(105)},
    {"Right/Upper Value", captionBox(140)},
};
// The sliders carry the parameter they edit as component id, the enable box none.
constexpr Page::Field knobSliderFields[] = {
    {Kind::choice, "Assign Type", 0, controlBox(25, 96), Page::enableItems},
    Page::withComponentId("1", {Kind::value, "CcNumber", 1, controlBox(70, 96)}),
    Page::withComponentId("2", {Kind::value, "LowerValue", 2, controlBox(105, 96)}),
    Page::withComponentId("3", {Kind::value, "UpperValue", 3, controlBox(140, 96)}),
};

// One caption over two lines.
constexpr Page::Caption transportCommonCaptions[] = {
    {"Transport Button", {captionX, 25, 110, rowHeight}},
    {"MIDI Channel", {captionX, 40, 110, rowHeight}},
};
constexpr Page::Field transportCommonFields[] = {
    Page::showingFirstSelected({Kind::channelOrGlobal, "MidiChannel", 0, controlBox(33, 96)}),
};
constexpr Page::Caption buttonCaptions[] = {
    {"Assign Type", captionBox(25)},
    {"Button Behavior", captionBox(70)},
    {"CC/Note Number", captionBox(105)},
    {"Off Value", captionBox(140)},
    {"On Value", captionBox(175)},
};
// The number shows note names while the buttons send notes. Every widget
// carries the parameter it edits as component id.
constexpr std::array<Page::Field, 5> buttonFields(const char* numberName)
{
    return {{
        Page::withComponentId("0", Page::clearWhenMixed({Kind::choice, "AssignType", 0, controlBox(25, 126), assignItems})),
        Page::withComponentId("1", Page::clearWhenMixed(Page::enabledFor(sendsSomething, {Kind::choice, "SwitchType", 1, controlBox(70, 96), Page::behaviorItems}))),
        Page::withComponentId("2", Page::enabledFor(sendsSomething, {.kind = Kind::noteNumber, .name = numberName, .parameter = 2, .bounds = controlBox(105, 96), .noteGates = Page::gateIs(galden::assignNote)})),
        Page::withComponentId("3", Page::enabledFor(sendsControlChange, {Kind::value, "OffValue", 3, controlBox(140, 96)})),
        Page::withComponentId("4", Page::enabledFor(sendsSomething, {Kind::value, "OnValue", 4, controlBox(175, 96)})),
    }};
}
constexpr auto switchFields = buttonFields("Number");
constexpr auto transportFields = buttonFields("ccNumber");

// Shown instead of the assign type in the program modes.
constexpr Page::Caption dawFunctionCaption{"DAW Function", captionBox(25)};
// Parameter 5 takes the assign type's box at y 25 and is cleared for a mixed selection, as the
// assign type is.
constexpr Page::Field dawFunctionField = Page::withComponentId("5", Page::clearWhenMixed(
    Page::enabledFor(Page::anyGate, {Kind::choice, "DAW Function", 5, controlBox(25, 126), dawFunctionItems})));
// clang-format on

// The field that is the gate: the assign type, first on its page.
constexpr int assignTypeGate = 0;

// A page whose captions and widgets show only in mode 0 ("CC").
constexpr Page::Layout ccModePage(std::span<const Page::Caption> captions,
                                  std::span<const Page::Field> fields, int gateField = -1,
                                  int height = pageHeight)
{
    // Labels are right-aligned against the control column. The default gateField of -1 is kept by
    // the pages whose only field is a channel.
    return {.width = pageWidth,
            .height = height,
            .labelsLeftAligned = false,
            .captions = captions,
            .fields = fields,
            .gateField = gateField,
            .shownWhile = inCcMode};
}
} // namespace

namespace galden
{
// The only layout without a shownWhile predicate, so it stays usable in every control mode,
// including while the mode itself is being chosen.
extern constexpr Page::Layout commonPage{.width = pageWidth,
                                         .height = pageHeight,
                                         .labelsLeftAligned = false,
                                         .captions = commonCaptions,
                                         .fields = commonFields,
                                         .keptWithoutScene = true};
// clang-format off
extern constexpr Page::Layout blockCommonPage = ccModePage(blockCommonCaptions, blockCommonFields);
extern constexpr Page::Layout knobSliderPage = ccModePage(knobSliderCaptions, knobSliderFields, assignTypeGate);
extern constexpr Page::Layout transportCommonPage = ccModePage(transportCommonCaptions, transportCommonFields);
extern constexpr Page::Layout buttonPage = ccModePage(buttonCaptions, switchFields, assignTypeGate);
// Switch and transport layouts share buttonCaptions. The transport page is 260 pixels high instead
// of 200.
extern constexpr Page::Layout transportPage = ccModePage(buttonCaptions, transportFields, assignTypeGate, transportPageHeight);
// clang-format on
} // namespace galden

GaldenTransportEditComponent::GaldenTransportEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerFormPage(selection, galden::transportPage, false)
{
    // In the program modes the five buttons with a mirror byte keep their
    // DAW function; it lies where the assign type does in mode 0.
    const int element = selection.isEmpty() || selection.getFirst() == nullptr ? -1 : selection.getFirst()->element;
    // The predicate reads the mode at each call rather than at construction. Example: element 3 in
    // mode 1 gives mirror byte 320 and shows the row. Element 2 gives -1 and does not. In mode 4
    // the row shows for no button.
    showWhile([element] {
        const int mode = controlMode();
        return mode != galden::modeCc && mode != galden::modeProTools && galden::dawMirrorByte(element) >= 0;
    });
    addCaption(dawFunctionCaption);
    addField(dawFunctionField);
    // Sized from the transport layout, 400 by 260, after the extra caption and field are added.
    finishConstruction(galden::transportPage.width, galden::transportPage.height);
}
