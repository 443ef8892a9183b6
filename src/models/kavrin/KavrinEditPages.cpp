/*
 * Builds the constant form layouts for the Kavrin's scene pages. Each caption and field carries
 * its bounds, and each field carries the parameter index it edits. Pages that name a gateField let
 * that field's current choice enable or disable other fields through gateIs, enabledFor and
 * disabledFor, which ControllerFormPage applies. The trigger pad's chord notes convert between the
 * stored 255 for no note and the slider's off position in both directions. The touch pad's X-Y
 * page has no gate; its class recomputes enablement from three assign types after every base
 * refresh.
 */
#include "models/kavrin/KavrinEditPages.h"

#include "models/controller/NoteCcSlider.h"

namespace kavrin
{
namespace
{
using Page = ControllerFormPage;
using Kind = Page::FieldKind;
// Left alignment, used together with the 15-point size for section headings.
constexpr auto left = Page::Align::left;

constexpr const char* enableOrDisable[] = {"Enable", "Disable"};
// "Disable", the second item, disables the other widgets.
constexpr auto onDisable = Page::gateIs(1);

// clang-format off
constexpr Page::Caption channelCaptions[] = {{"MIDI Channel", {17, 16, 120, 24}}};
// A single channel field on parameter 0; channelPage serves both the keyboard and the chord scale
// pages.
constexpr Page::Field channelFields[] = {{Kind::channelOrGlobal, "MIDIChannel", 0, {176, 16, 104, 24}}};

constexpr Page::Caption pitchModCaptions[] = {
    {"Mod", {14, 6, 80, 24}, 15.0f, left},
    {"Mod Enable", {9, 36, 120, 24}},
    {"CC Number", {9, 76, 120, 24}},
    {"Lower Value", {9, 116, 120, 24}},
    {"Upper Value", {9, 156, 120, 24}},
};
// ModEnable on parameter 0 is the gate; the CC number and the two ends on parameters 1 to 3 grey
// out while it reads Disable.
constexpr Page::Field pitchModFields[] = {
    {Kind::choice, "ModEnable", 0, {176, 36, 104, 24}, enableOrDisable},
    Page::disabledFor(onDisable, {Kind::value, "CCNumber", 1, {176, 76, 104, 24}}),
    Page::disabledFor(onDisable, {Kind::value, "LowerValue", 2, {176, 116, 104, 24}}),
    Page::disabledFor(onDisable, {Kind::value, "UpperValue", 3, {176, 156, 104, 24}}),
};

constexpr Page::Caption touchScaleCaptions[] = {
    {"Y-axis", {12, 73, 130, 24}, 15.0f, left},
    {"MIDI Channel", {17, 16, 151, 24}},
    {"Y-axis Enable", {9, 96, 151, 24}},
    {"Y-axis CC Number", {9, 136, 151, 24}},
    {"Y-axis Lower Value", {9, 176, 151, 24}},
    {"Y-axis Upper Value", {9, 216, 151, 24}},
};
// The gate here is YAxisEnable, parameter 1 and second entry; the channel is tied to anyGate
// rather than onDisable, unlike the three Y-axis value fields.
constexpr Page::Field touchScaleFields[] = {
    Page::enabledFor(Page::anyGate, {Kind::channelOrGlobal, "MIDIChannel", 0, {176, 16, 104, 24}}),
    {Kind::choice, "YAxisEnable", 1, {176, 98, 104, 24}, enableOrDisable},
    Page::disabledFor(onDisable, {Kind::value, "YAxisCCNumber", 2, {176, 138, 104, 24}}),
    Page::disabledFor(onDisable, {Kind::value, "YAxisLowerValue", 3, {176, 178, 104, 24}}),
    Page::disabledFor(onDisable, {Kind::value, "YAxisUpperValue", 4, {176, 218, 104, 24}}),
};
// clang-format on
} // namespace

// Positional form of the Layout fields the pages below name: width, height, labelsLeftAligned,
// captions and fields, with no gateField.
extern constexpr Page::Layout channelPage{470, 250, false, channelCaptions, channelFields};
// gateField 0 is the first entry of pitchModFields, ModEnable, whose Enable or Disable index
// drives onDisable.
extern constexpr Page::Layout touchPadPitchModPage{.width = 470,
                                                   .height = 250,
                                                   .labelsLeftAligned = false,
                                                   .captions = pitchModCaptions,
                                                   .fields = pitchModFields,
                                                   .gateField = 0};
// gateField 1 is the second entry of touchScaleFields, YAxisEnable, which also happens to edit
// parameter 1.
extern constexpr Page::Layout touchPadTouchScalePage{.width = 470,
                                                     .height = 250,
                                                     .labelsLeftAligned = false,
                                                     .captions = touchScaleCaptions,
                                                     .fields = touchScaleFields,
                                                     .gateField = 1};
} // namespace kavrin

// Trigger pads ---------------------------------------------------------------

namespace kavrin
{
namespace
{
// The order matches padAssignItems, so each value is the index the AssignType choice stores and
// the gateIs tests compare against.
enum PadAssign
{
    padNote,
    padControlChange,
    padProgramChange,
    padNoAssign
};

constexpr const char* padAssignItems[] = {"Note", "Control Change", "Program Change", "No Assign"};
constexpr auto onNoAssign = Page::gateIs(padNoAssign);
constexpr auto onNote = Page::gateIs(padNote);

// The chord notes store "no note" as 255; the slider shows it as "---".
int chordNoteShown(int stored)
{
    // Any stored value at or above offNumber, including 255, is shown as offNumber; lower notes
    // pass through unchanged.
    return stored >= NoteCcSlider::offNumber ? NoteCcSlider::offNumber : stored;
}

int chordNoteStored(int shown)
{
    // The reverse conversion: the slider's off position and above store 255, and lower notes are
    // stored as shown, so a note below offNumber round-trips unchanged.
    return shown >= NoteCcSlider::offNumber ? storedNoNote : shown;
}

constexpr Page::Field chordNote(const char* name, int parameter, int y)
{
    // One of the three further chord notes in the column at x 364. It is enabled only while the
    // assign type is Note, with maximum offNumber so the slider reaches its off position, and with
    // the two converters above.
    return Page::enabledFor(onNote, {.kind = Kind::noteNumber,
                                     .name = name,
                                     .parameter = parameter,
                                     .bounds = {364, y, 104, 24},
                                     .maximum = NoteCcSlider::offNumber,
                                     .toShown = chordNoteShown,
                                     .toValue = chordNoteStored,
                                     .noteGates = onNote});
}

// clang-format off
constexpr Page::Caption triggerPadCaptions[] = {
    {"MIDI Channel", {3, 16, 90, 24}},
    {"Assign Type", {3, 56, 90, 24}},
    {"Pad Behavior", {3, 96, 90, 24}},
    {"1", {344, 16, 10, 22}},
    {"2", {344, 56, 10, 22}},
    {"3", {344, 96, 10, 22}},
    {"4", {344, 136, 10, 22}},
    {"Note/CC/Prog", {235, 62, 96, 32}},
    {"Number", {235, 78, 96, 32}},
};
// Up to three further notes while the pad plays notes; pads that disagree
// on the assign type count as sending control changes.
constexpr Page::Field triggerPadFields[] = {
    Page::disabledFor(onNoAssign, {.kind = Kind::noteNumber, .name = "NoteCCNumber1", .parameter = 2, .bounds = {364, 16, 104, 24}, .noteGates = onNote}),
    Page::disabledFor(onNoAssign, {Kind::channelOrGlobal, "MIDIChannel", 0, {108, 16, 108, 24}}),
    {Kind::choice, "AssignType", 1, {108, 56, 108, 24}, padAssignItems},
    Page::enabledFor(Page::gateIs(padNote, padControlChange), {Kind::choice, "PadBehavior", 6, {108, 96, 108, 24}, Page::behaviorItems}),
    chordNote("NoteCCNumber2", 3, 56),
    chordNote("NoteCCNumber3", 4, 96),
    chordNote("NoteCCNumber4", 5, 136),
};
// clang-format on
} // namespace

// gateField 2 is the third entry of triggerPadFields, AssignType on parameter 1, not parameter 2.
// The first note and the channel follow No Assign, PadBehavior follows Note or Control Change, and
// the chord notes follow Note, while mixedGate supplies the value used when the selected pads
// differ.
extern constexpr Page::Layout triggerPadPage{.width = 470,
                                             .height = 250,
                                             .labelsLeftAligned = false,
                                             .captions = triggerPadCaptions,
                                             .fields = triggerPadFields,
                                             .gateField = 2,
                                             .mixedGate = padControlChange,
                                             .noteModeOnlyWhileCommon = true};
} // namespace kavrin

// Touch pad --------------------------------------------------------------------

namespace kavrin
{
namespace
{
// Index 0 is Control Change and index 1 No Assign, the noAssign value the refresh below tests.
constexpr const char* controlChangeOrNoneItems[] = {"Control Change", "No Assign"};

// clang-format off
constexpr Page::Caption touchPadMidiCaptions[] = {
    {"Common", {9, 6, 80, 24}, 15.0f, left},
    {"Touch", {9, 86, 80, 24}, 15.0f, left},
    {"X-axis", {9, 286, 80, 24}, 15.0f, left},
    {"Y-axis", {244, 286, 80, 24}, 15.0f, left},
    {"MIDI Channel", {9, 36, 120, 24}},
    {"Touch Enable", {9, 116, 120, 24}},
    {"CC Number", {9, 156, 120, 24}},
    {"Off Value", {9, 196, 120, 24}},
    {"On Value", {9, 236, 120, 24}},
    {"Assign Type", {5, 316, 100, 24}},
    {"Assign Type", {240, 316, 100, 24}},
    {"CC Number", {5, 356, 100, 24}},
    {"CC Number", {240, 356, 100, 24}},
    {"Left Value", {5, 396, 100, 24}},
    {"Lower Value", {240, 396, 100, 24}},
    {"Right Value", {5, 436, 100, 24}},
    {"Upper Value", {240, 436, 100, 24}},
};
// Touch, X and Y each have an assign type on parameters 1, 5 and 9, followed by three values; the
// refresh below sets their enablement.
constexpr Page::Field touchPadMidiFields[] = {
    {Kind::channelOrGlobal, "MIDIChannel", 0, {176, 36, 128, 24}},
    {Kind::choice, "TouchEnable", 1, {176, 116, 128, 24}, controlChangeOrNoneItems},
    {Kind::value, "TouchCCNumber", 2, {176, 156, 104, 24}},
    {Kind::value, "TouchOffValue", 3, {176, 196, 104, 24}},
    {Kind::value, "TouchOnValue", 4, {176, 236, 104, 24}},
    {Kind::choice, "XAssignType", 5, {120, 316, 104, 24}, controlChangeOrNoneItems},
    {Kind::value, "XCCNumber", 6, {120, 356, 104, 24}},
    {Kind::value, "XLeftValue", 7, {120, 396, 104, 24}},
    {Kind::value, "XRightValue", 8, {120, 436, 104, 24}},
    {Kind::choice, "YAssignType", 9, {355, 316, 104, 24}, controlChangeOrNoneItems},
    {Kind::value, "YCCNumber", 10, {355, 356, 104, 24}},
    {Kind::value, "YLowerValue", 11, {355, 396, 104, 24}},
    {Kind::value, "YUpperValue", 12, {355, 436, 104, 24}},
};
// clang-format on
} // namespace

// The page is taller, at 530, to hold the X and Y columns under the touch rows, and it has no
// gateField.
extern constexpr Page::Layout touchPadMidiPage{470, 530, false, touchPadMidiCaptions, touchPadMidiFields};
} // namespace kavrin

KavrinTouchPadMIDIEditComponent::KavrinTouchPadMIDIEditComponent(
    const juce::Array<ParameterInformation*>& selection)
    : ControllerFormPage(selection, kavrin::touchPadMidiPage, false)
{
    // Sizes the page from the layout it was built with.
    finishConstruction(kavrin::touchPadMidiPage.width, kavrin::touchPadMidiPage.height);
}

void KavrinTouchPadMIDIEditComponent::refresh()
{
    // The base refresh runs first so the rules below override whatever enablement it set.
    ControllerFormPage::refresh();
    constexpr int noAssign = 1;
    // True only when every selected pad shares the parameter and it equals value; a mixed
    // selection gives false.
    const auto commonValueIs = [this](int parameter, int value)
    { return isParameterCommon(parameter) && getParameter(parameter) == value; };
    const auto enableAll = [](std::initializer_list<juce::Component*> targets, bool enabled)
    {
        // findWidget may not find a name, so null entries are skipped.
        for (auto* widget : targets)
            if (widget != nullptr)
                widget->setEnabled(enabled);
    };
    // The touch values grey out only when every selected pad is at No Assign; a mixed selection
    // keeps them editable.
    enableAll({findWidget("TouchCCNumber"), findWidget("TouchOffValue"), findWidget("TouchOnValue")},
              !commonValueIs(1, noAssign));
    // The axes send only while they are set to control change.
    enableAll({findWidget("XCCNumber"), findWidget("XLeftValue"), findWidget("XRightValue")},
              !isParameterCommon(5) || getParameter(5) == 0);
    // Same rule for Y through parameter 9: a mixed selection or Control Change (0) keeps the
    // widgets on.
    enableAll({findWidget("YCCNumber"), findWidget("YLowerValue"), findWidget("YUpperValue")},
              !isParameterCommon(9) || getParameter(9) == 0);
    // With touch at No Assign, X at Control Change and Y at No Assign, silent is false and the
    // channel stays on; the touch and Y widgets grey out while the X ones stay on.
    const bool silent =
        getParameter(1) == noAssign && getParameter(5) == noAssign && getParameter(9) == noAssign;
    enableAll({findWidget("MIDIChannel")}, !silent);
}
