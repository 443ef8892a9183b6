/*
 * Describes the three tabs of the Ivrane global editor as constant tables: headings, captions, and
 * widgets each tied to a global parameter number and placed by bounds. The two constant velocity
 * values are enabled only while their curve parameter holds the constant curve value. The tables
 * become layouts for the MIDI, velocity and common tabs. globalTabs pairs each layout with a
 * label, two numbers and a factory for its component, and globalPage gathers the tabs.
 */
#include "models/padkeyboard/IvraneGlobalEditComponent.h"

// The tables' own helpers, apart from the scene pages' in the same build unit.
namespace ivrane::global_tabs
{
using Tab = ControllerGlobalTab;
using Kind = Tab::WidgetKind;
using Align = Tab::Align;

// The right column of widgets ends at 448 + 88 = 536, inside this width.
constexpr int tabWidth = 540;
constexpr int tabHeight = 300;

// Section headings: left-aligned and given 15.0f, which the plain captions leave out.
constexpr Tab::Caption heading(const char* text, Tab::Box area)
{
    return {text, area, 15.0f, Align::left};
}

constexpr const char* disableEnable[] = {"Disable", "Enable"};
constexpr const char* constItem[] = {"Const"};
// Pad curve item 3 is Const, the value padConstCurve names.
constexpr const char* padCurves[] = {"Light", "Normal", "Heavy", "Const"};

// The curve items that make the constant velocity apply.
constexpr int keyConstCurve = 8;
// The pad's constant velocity value is enabled only while the pad curve reads 3, and the key's
// only while the key curve reads 8.
constexpr int padConstCurve = 3;

// clang-format off
constexpr Tab::Caption midiCaptions[] = {
    heading("Global", {14, 6, 85, 24}),
    {"Global MIDI Channel", {30, 36, 150, 24}},
    heading("MIDI", {14, 86, 85, 24}),
    {"Routing", {30, 116, 150, 24}},
    {"Clock Source", {30, 156, 150, 24}},
};
constexpr const char* routings[] = {"Controller", "MIDI I/F"};
constexpr const char* clockSources[] = {"Auto", "Internal", "Ext. USB", "Ext. MIDI"};
// Only the global MIDI channel asks for a separator after its items.
constexpr Tab::Widget midiWidgets[] = {
    {.kind = Kind::channel, .name = "MidiChannel", .parameter = 0, .bounds = {196, 33, 88, 24}, .separatorAfterItems = true},
    {Kind::choice, "MidiRouting", 1, {196, 113, 88, 24}, routings, true},
    {Kind::choice, "MidiClockSource", 2, {196, 153, 88, 24}, clockSources},
};

constexpr Tab::Caption velocityCaptions[] = {
    heading("Keyboard", {14, 6, 85, 24}),
    {"Velocity Curve", {14, 36, 150, 24}},
    {"Const Velocity Value", {14, 76, 150, 24}},
    heading("Trigger Pad", {14, 126, 85, 24}),
    {"Velocity Curve", {14, 156, 150, 24}},
    {"Const Velocity Value", {14, 196, 150, 24}},
    heading("Touch Scale", {290, 6, 85, 24}),
    {"Note On Velocity", {310, 36, 120, 24}},
};
// enabledFor takes the deciding parameter, not a widget position: 0 is the key curve and 2 is the
// pad curve, which is the second widget. The key curve is numbered 1 to 8 with the prefix Curve
// plus a Const item, and the constant and note-on velocities start at 1.
constexpr Tab::Widget velocityWidgets[] = {
    {.kind = Kind::numbered, .name = "KeyVelocityCurve", .parameter = 0, .bounds = {176, 33, 88, 24},
     .items = constItem, .minimum = 1, .maximum = 8, .numberPrefix = "Curve"},
    {Kind::choice, "PadVelocityCurve", 2, {176, 153, 88, 24}, padCurves, true},
    Tab::enabledFor(0, Tab::gateIs(keyConstCurve), {.kind = Kind::value, .name = "KeyConstVelocityValue", .parameter = 1, .bounds = {176, 73, 88, 24}, .minimum = 1}),
    Tab::enabledFor(2, Tab::gateIs(padConstCurve), {.kind = Kind::value, .name = "PadConstVelocityValue", .parameter = 3, .bounds = {176, 193, 88, 24}, .minimum = 1}),
    {.kind = Kind::value, .name = "NoteOnVelocity", .parameter = 4, .bounds = {448, 33, 88, 24}, .minimum = 1},
};

constexpr Tab::Caption commonCaptions[] = {
    heading("Chord Scale", {14, 6, 85, 24}),
    {"Trigger Pad Retrigger", {14, 36, 150, 24}},
    heading("Track Pad", {14, 86, 85, 24}),
    {"Tap Click", {14, 116, 150, 24}},
    {"Scroll Direction", {14, 156, 150, 24}},
    heading("Display", {290, 6, 146, 24}),
    {"Brightness", {310, 36, 120, 24}},
    {"Auto Display Off", {310, 76, 120, 24}},
};
// Retrigger modes, from Off upward, for the chord scale's trigger pad retrigger.
constexpr const char* retriggers[] = {"Off", "Difference", "All"};
constexpr const char* directions[] = {"Normal", "Reverse"};
// Made in this order; the scroll direction is parameter 2 all the same.
constexpr Tab::Widget commonWidgets[] = {
    {Kind::choice, "TouchPadRetrigger", 0, {176, 33, 88, 24}, retriggers, true},
    {Kind::choice, "TapClick", 1, {176, 116, 88, 24}, disableEnable},
    {.kind = Kind::numbered, .name = "Brightness", .parameter = 4, .bounds = {448, 33, 88, 24}, .minimum = 1, .maximum = 10},
    {Kind::choice, "AutoDisplayOff", 5, {448, 73, 88, 24}, disableEnable, true},
    {Kind::choice, "ScrollDirection", 2, {176, 156, 88, 24}, directions, true},
};
// clang-format on
} // namespace ivrane::global_tabs

namespace ivrane
{
// Each tab shares the size above and joins one caption table with one widget table.
extern constexpr ControllerGlobalTab::Layout midiTab{global_tabs::tabWidth, global_tabs::tabHeight,
                                                     global_tabs::midiCaptions, global_tabs::midiWidgets};
extern constexpr ControllerGlobalTab::Layout velocityTab{global_tabs::tabWidth, global_tabs::tabHeight,
                                                         global_tabs::velocityCaptions,
                                                         global_tabs::velocityWidgets};
extern constexpr ControllerGlobalTab::Layout commonTab{
    global_tabs::tabWidth, global_tabs::tabHeight, global_tabs::commonCaptions, global_tabs::commonWidgets};

// The tabs in display order, each with its label, two numbers and the factory for its component.
constexpr ControllerGlobalEditor::Tab globalTabs[] = {
    {"MIDI", 14, 0, makeGlobalTab<IvraneGlobalGlobalMIDIEditComponent>},
    {"Velocity", 15, 1, makeGlobalTab<IvraneGlobalVelocityEditComponent>},
    {"Common", 16, 2, makeGlobalTab<IvraneGlobalScaledChord_EditComponent>},
};
// The global page: its colour, an empty second argument and the three tabs.
extern const ControllerGlobalEditor::Page globalPage{juce::Colour(0xff2d2d2d), {}, globalTabs};
} // namespace ivrane
