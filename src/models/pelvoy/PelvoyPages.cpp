/*
 * Holds the constant form layouts of the Pelvoy's scene edit pages, along with the page classes
 * that add behaviour to the generic form. Each layout pairs captions with fields, and each field
 * names its scene parameter number. Where stored and shown values differ, toShown and toValue
 * convert, as for the arpeggiator's gate values and the 255 marking no assignment. The knob select
 * page writes the shared knob bank, the chord page relabels user sets from global data, the
 * encoder page enables fields by assign type, and the common page clears duplicate user page
 * assignments.
 */
#include "models/pelvoy/PelvoyPages.h"

#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "models/controller/ControllerItems.h"
#include "models/controller/NoteCcSlider.h"
#include "models/pelvoy/PelvoyAccessors.h"
#include "models/pelvoy/PelvoyModelSpec.h"
#include "models/pelvoy/PelvoySliders.h"

#include <array>

namespace pelvoy
{
namespace
{
using Page = ControllerFormPage;
using Kind = Page::FieldKind;
using Box = Page::Box;

// Width shared by all ten page layouts at the end of the file.
constexpr int pageWidth = 470;

// The small pages are a column of rows, 40 apart.
constexpr Box caption(int row, int width = 120)
{
    // Row 3 puts a caption at y 140, with its widget on the same line from x 180.
    return {20, 20 + 40 * row, width, 24};
}
constexpr Box widget(int row, int width = 104, int x = 180)
{
    return {x, 20 + 40 * row, width, 24};
}

// Slider factory for a field's slider member, so that field is built from the given slider class.
template <class Slider> std::unique_ptr<ParameterSlider> makeSlider(const juce::String& name)
{
    return std::make_unique<Slider>(name);
}

// clang-format off
constexpr const char* enableOrDisable[] = {"Enable", "Disable"};
constexpr const char* displayedItems[] = {"Displayed", "Not Displayed"};
constexpr Page::Caption midiCiCaptions[] = {
    {"Property Exchange Enable", caption(0, 170)},
    {"Program Number Display", caption(1, 170)},
};
// Both choices start further right, at x 230, because their captions are 170 wide.
constexpr Page::Field midiCiFields[] = {
    {Kind::choice, "enable", 0, widget(0, 120, 230), enableOrDisable},
    {Kind::choice, "Display", 1, widget(1, 120, 230), displayedItems},
};

constexpr Page::Caption keyCaptions[] = {
    {"MIDI Channel", caption(0)},
    {"Octave", caption(1)},
    {"Transpose", caption(2)},
};
constexpr Page::Field keyFields[] = {
    {Kind::channelOrGlobal, "MIDICh", 0, widget(0)},
    {.kind = Kind::value, .name = "Octave", .parameter = 1, .bounds = widget(1), .minimum = -3, .maximum = 3},
    {.kind = Kind::value, .name = "Transpose", .parameter = 2, .bounds = widget(2), .minimum = -12, .maximum = 12},
};

// A stored value above 127, such as 255, shows as 1; stored CC numbers 0 to 127 show unchanged.
constexpr int mappedCc(int stored)
{
    return stored > 127 ? 1 : stored;
}
constexpr Page::Caption wheelCaptions[] = {
    {"MIDI Channel", caption(0)},
    {"CC Number", caption(1)},
    {"Lower Value", caption(2)},
    {"Upper Value", caption(3)},
};
// The CC number is parameter 26 while the channel and the two values use 0 to 2, so field order
// and parameter order differ.
constexpr Page::Field wheelFields[] = {
    {Kind::channelOrGlobal, "MidiCh", 0, widget(0)},
    {.kind = Kind::value, .name = "CCNumber", .parameter = 26, .bounds = widget(1), .toShown = mappedCc},
    {Kind::value, "MinValue", 1, widget(2)},
    {Kind::value, "MaxValue", 2, widget(3)},
};

constexpr Page::Caption knobCaptions[] = {
    {"MIDI Channel", caption(0)},
    {"Left Value", caption(1)},
    {"Right Value", caption(2)},
};
constexpr Page::Field knobFields[] = {
    {Kind::channelOrGlobal, "MIDIChannel", 0, widget(0)},
    {Kind::value, "MinValue", 1, widget(1)},
    {Kind::value, "MaxValue", 2, widget(2)},
};

constexpr const char* buttonTypes[] = {"No Assign", "Control Change", "Note"};
constexpr const char* toggleOrMomentary[] = {"Toggle", "Momentary"};
// buttonTypes[2] is Note, so the number field is gated on the assign type being Note.
constexpr auto sendsNotes = Page::gateIs(2);
constexpr Page::Caption buttonCaptions[] = {
    {"MIDI Channel", caption(0)},
    {"Assign Type", caption(1)},
    {"Note/CC Number", caption(2)},
    {"Off Value", caption(3)},
    {"On Value", caption(4)},
    {"Button Behavior", caption(5)},
};
// Fields follow the captions, not parameter numbers: Behavior is parameter 2 but is shown last.
constexpr Page::Field buttonFields[] = {
    {Kind::channelOrGlobal, "midich", 0, widget(0)},
    {Kind::choice, "AssignType", 1, widget(1, 120), buttonTypes, 20, true},
    {.kind = Kind::noteNumber, .name = "CCNumber", .parameter = 3, .bounds = widget(2), .noteGates = sendsNotes},
    {Kind::value, "OffValue", 4, widget(3)},
    {Kind::value, "OnValue", 5, widget(4)},
    {Kind::choice, "Behavior", 2, widget(5, 120), toggleOrMomentary},
};

// Bank n covers knobs 8n to 8n + 7, the split knobsPerBank gives the panel. The static_assert
// keeps this list as long as the accessor's bank count.
constexpr const char* knobBanks[] = {
    "Knob CC 0~7",     "Knob CC 8~15",    "Knob CC 16~23",   "Knob CC 24~31",
    "Knob CC 32~39",   "Knob CC 40~47",   "Knob CC 48~55",   "Knob CC 56~63",
    "Knob CC 64~71",   "Knob CC 72~79",   "Knob CC 80~87",   "Knob CC 88~95",
    "Knob CC 96~103",  "Knob CC 104~111", "Knob CC 112~119", "Knob CC 120~127"};
static_assert(std::size(knobBanks) == PelvoySceneDataAccessor::numKnobBanks);
constexpr Page::Caption knobSelectCaptions[] = {{"Knob Select", caption(0)}};
// The bank is the page's own choice, not a parameter.
constexpr Page::Field knobSelectFields[] = {{Kind::choice, "KnobSelect", -1, widget(0, 130), knobBanks}};

// Arpeggiator: gate time and depth are stored 100 above what they show.
constexpr int shownGate(int stored)
{
    // A stored gate of 150 shows as 50 %, and storedGate turns 50 back into 150. The shown range
    // of −100 to 100 covers stored values 0 to 200.
    return stored - 100;
}
constexpr int storedGate(int shown)
{
    return shown + 100;
}
constexpr Page::Caption arpCaption(const char* text, int x, int y)
{
    return {text, {x, y, 100, 24}};
}
constexpr const char* arpModes[] = {"Up", "Down", "Up-down", "Down-up", "Played", "Random", "Trigger"};
constexpr const char* octaves[] = {"1", "2", "3", "4"};
constexpr const char* offOn[] = {"Off", "On"};
constexpr const char* rates[] = {"1/1", "1/2", "1/3", "1/4", "1/6", "1/8", "1/12", "1/16", "1/24", "1/32", "1/48", "1/64"};
constexpr const char* patterns[] = {
    "Repeat",      "01:ooxx",     "02:ooox",     "03:oxoo",     "04:ooxo",
    "05:oxx",      "06:oox",      "07:oxo",      "08:oooxox",   "09:oooxxxxx",
    "10:ooooxxxx", "11:ooxooxox", "12:oxoxooxo", "13:oxoxxoxx", "14:oxooxoxx",
    "15:oxxoxxxx", "16:oxxoxoxx", "17:oxxoxxox", "18:oxxoooxo", "19:oxxxooox",
    "20:oxxxxoxo"};
constexpr const char* ratchetControls[] = {"Off", "Always", "Aftertouch", "ModWheel", "Pedal 1", "Pedal 2",
                                           "Velocity", "First Note", "Last Note", "Lowest Note", "Highest Note"};
constexpr const char* ratchetSpeeds[] = {"1/1", "1/2", "3/8", "1/3", "1/4", "1/6", "3/16", "1/8", "3/32",
                                         "1/12", "1/16", "1/24", "1/32", "1/48", "1/64", "1/96", "1/128"};
constexpr const char* gateControls[] = {"Off", "Aftertouch", "ModWheel", "Pedal 1", "Pedal 2"};
// Captions pair one for one with arpFields, in two columns: captions at x 0 and 230 label fields
// at x 110 and 340.
constexpr Page::Caption arpCaptions[] = {
    arpCaption("Mode", 0, 20),           arpCaption("Octaves", 0, 55),        arpCaption("Swing", 0, 200),
    arpCaption("Ratchet Thre.", 230, 20), arpCaption("Gate Time", 230, 130),  arpCaption("Latch", 0, 95),
    arpCaption("Key Sync", 0, 130),      arpCaption("Rate", 0, 165),          arpCaption("Pattern", 0, 235),
    arpCaption("Ratchet Control", 0, 265), arpCaption("Ratchet Cycle", 230, 95), arpCaption("Ratchet Speed", 230, 55),
    arpCaption("Chance", 230, 265),      arpCaption("Velocity", 230, 230),    arpCaption("Gate Depth", 230, 200),
    arpCaption("Gate Control", 230, 165),
};
// Shared by GateTime (parameter 11) and GateDepth (13), shown from −100 % to 100 % on a
// PelvoyArpGateSlider.
constexpr Page::Field gateSlider(const char* name, int parameter, Box bounds)
{
    return {.kind = Kind::value, .name = name, .parameter = parameter, .bounds = bounds, .minimum = -100,
            .maximum = 100, .slider = makeSlider<PelvoyArpGateSlider>, .toShown = shownGate, .toValue = storedGate,
            .suffix = "%"};
}
// Parameters by number, widgets in the order of the device's pages.
constexpr Page::Field arpFields[] = {
    {Kind::choice, "Mode", 0, {110, 20, 100, 24}, arpModes},
    {Kind::choice, "Octave", 1, {110, 55, 100, 24}, octaves},
    {.kind = Kind::value, .name = "Swing", .parameter = 5, .bounds = {110, 195, 104, 24}, .maximum = 100, .suffix = "%"},
    {Kind::value, "RatThre", 8, {340, 20, 104, 24}},
    gateSlider("GateTime", 11, {340, 125, 104, 24}),
    {Kind::choice, "Latch", 2, {110, 90, 100, 24}, offOn},
    {Kind::choice, "KeySync", 3, {110, 125, 100, 24}, offOn},
    {Kind::choice, "Rate", 4, {110, 160, 100, 24}, rates},
    {Kind::choice, "Pattern", 6, {110, 230, 120, 24}, patterns},
    {Kind::choice, "RatControl", 7, {110, 265, 100, 24}, ratchetControls},
    {Kind::choice, "RatCycle", 10, {340, 90, 100, 24}, offOn},
    {Kind::choice, "RatSpeed", 9, {340, 55, 100, 24}, ratchetSpeeds},
    {.kind = Kind::value, .name = "Chance", .parameter = 15, .bounds = {340, 265, 104, 24}, .minimum = 1, .maximum = 100, .suffix = "%"},
    {.kind = Kind::value, .name = "Velocity", .parameter = 14, .bounds = {340, 230, 104, 24}, .slider = makeSlider<PelvoyArpVelocitySlider>},
    gateSlider("GateDepth", 13, {340, 195, 104, 24}),
    {Kind::choice, "GateControl", 12, {340, 160, 100, 24}, gateControls},
};

// The preset sets, then the user sets 33 to 64 under the names the global
// data gives them (these until it is read).
constexpr const char* chordSets[] = {
    "Chord01: Major1", "Chord02: Major2", "Chord03: Major3", "Chord04: minor1",  "Chord05: minor2",
    "Chord06: minor3", "Chord07: Kanon1", "Chord08: Kanon2", "Chord09: Cliche1", "Chord10: Cliche2",
    "Chord11: Pop1",   "Chord12: Pop2",   "Chord13: Pop3",   "Chord14: R&B1",    "Chord15: R&B2",
    "Chord16: R&B3",   "Chord17: Jazz1",  "Chord18: Jazz2",  "Chord19: Jazz3",   "Chord20: Blues1",
    "Chord21: Blues2", "Chord22: Latin",  "Chord23: Bossa",  "Chord24: Motion1", "Chord25: Motion2",
    "Chord26: Hit1",   "Chord27: Hit2",   "Chord28: Hit3",   "Chord29: Hit4",    "Chord30: Hit5",
    "Chord31: Hit6",   "Chord32: HitOct",
    "Chord33: User01", "Chord34: User02", "Chord35: User03", "Chord36: User04", "Chord37: User05",
    "Chord38: User06", "Chord39: User07", "Chord40: User08", "Chord41: User09", "Chord42: User10",
    "Chord43: User11", "Chord44: User12", "Chord45: User13", "Chord46: User14", "Chord47: User15",
    "Chord48: User16", "Chord49: User17", "Chord50: User18", "Chord51: User19", "Chord52: User20",
    "Chord53: User21", "Chord54: User22", "Chord55: User23", "Chord56: User24", "Chord57: User25",
    "Chord58: User26", "Chord59: User27", "Chord60: User28", "Chord61: User29", "Chord62: User30",
    "Chord63: User31", "Chord64: User32"};
// 32 preset sets, then 32 user sets. PelvoyChordEditComponent::refresh rewrites entries 33 to 64
// from the global names.
static_assert(std::size(chordSets) == 32 + chordSetCount);
constexpr const char* strumDirections[] = {"Up", "Down", "Up & Down", "Random", "Velocity"};
constexpr Page::Caption chordCaptions[] = {
    {"Chord Set", caption(0)},
    {"Strum Time", caption(1)},
    {"Strum Direction", caption(2)},
};
// Parameter 0 picks one of the 64 sets; items from 33 on are the user sets.
constexpr Page::Field chordFields[] = {
    {Kind::choice, "ChordSet", 0, widget(0, 150), chordSets},
    {.kind = Kind::value, .name = "StrumTime", .parameter = 1, .bounds = widget(1, 100), .maximum = 100},
    {Kind::choice, "StrumDirection", 2, widget(2, 100), strumDirections},
};

// Two sections, "REW" from parameter 0 and "FF" from 3: channel, type, number.
constexpr const char* encoderTypes[] = {"NoAssign", "CC", "Note"};
// The two sections are 130 pixels apart, each under a left-aligned heading.
constexpr Page::Caption encoderCaptions[] = {
    {.text = "REW", .area = {20, 10, 80, 24}, .align = Page::Align::left},
    {"MIDI Channel", {20, 30, 120, 28}},
    {"Assign Type", {20, 60, 120, 24}},
    {"Note/CC Number", {20, 90, 120, 24}},
    {.text = "FF", .area = {20, 140, 80, 24}, .align = Page::Align::left},
    {"MIDI Channel", {20, 160, 120, 28}},
    {"Assign Type", {20, 190, 120, 24}},
    {"CC/Note Number", {20, 220, 120, 24}},
};
// Section s holds parameters 3s to 3s + 2, so the type is parameter 1 for REW and 4 for FF, as
// refresh computes.
constexpr Page::Field encoderFields[] = {
    {Kind::channelOrGlobal, "RewMidiCh", 0, {180, 30, 104, 24}},
    {Kind::choice, "RewType", 1, {180, 60, 104, 24}, encoderTypes},
    {.kind = Kind::noteNumber, .name = "RewCcNumber", .parameter = 2, .bounds = {180, 90, 104, 24}},
    {Kind::channelOrGlobal, "FFMidiCh", 3, {180, 160, 104, 24}},
    {Kind::choice, "FFType", 4, {180, 190, 104, 24}, encoderTypes},
    {.kind = Kind::noteNumber, .name = "FFCcNumber", .parameter = 5, .bounds = {180, 220, 104, 24}},
};
// clang-format on

// Common: the scene name, the knob and arp user pages (knobs 1 to 4 in the
// left column, 5 to 8 in the right) and the mod mapping. A user page's
// entries are its parameters from firstKnobCc and firstArpParam; 255 is no
// assignment, shown as the value or item past the last.
constexpr int noAssignment = 255;
// The knob CCs are parameters 10 to 17 and the arp assignments 18 to 25, one per user knob; the
// mod mappings follow from 26 to 28.
constexpr int firstKnobCc = 10;
constexpr int lastKnobCc = 17;
constexpr int firstArpParam = 18;
constexpr int lastArpParam = 25;
constexpr int firstModMapping = 26;
constexpr const char* userKnobs[] = {"Knob1", "Knob2", "Knob3", "Knob4", "Knob5", "Knob6", "Knob7", "Knob8"};
constexpr const char* arpKnobs[] = {"ArpKnob1", "ArpKnob2", "ArpKnob3", "ArpKnob4",
                                    "ArpKnob5", "ArpKnob6", "ArpKnob7", "ArpKnob8"};
// Arpeggiator parameters in the order of their numbers, as the arp user page names them.
constexpr const char* arpParameterNames[] = {
    "Mode",         "Octaves",         "Latch",         "Key Sync",      "Rate",          "Swing",
    "Pattern",      "Ratchet Control", "Ratchet Thre.", "Ratchet Speed", "Ratchet Cycle", "Gate Time",
    "Gate Control", "Gate Depth",      "Velocity",      "Chance",        "NoAssign"};
constexpr const char* modMappingCaptions[] = {"Mod Wheel", "Velocity", "After Touch"};
constexpr const char* modMappingNames[] = {"ModWheel", "Velocity", "AfterTouch"};
// Derived from the tables (8 user knobs, 3 mod mappings), these size the common page's arrays.
constexpr int numUserKnobs = (int) std::size(userKnobs);
constexpr int numModMappings = (int) std::size(modMappingNames);

// The CC sliders run 0 to 128, with 128 standing for no assignment. Stored 255 shows as 128,
// storedCc turns 128 back into 255, and 0 to 127 pass through.
constexpr int shownCc(int stored)
{
    return juce::jmin(stored, 128);
}
constexpr int storedCc(int shown)
{
    return shown < 128 ? shown : noAssignment;
}
// Likewise for the arp choices: stored 255 selects position 16, NoAssign, and choosing it stores
// 255. Positions 0 to 15 are the parameter numbers themselves.
constexpr int shownArpParameter(int stored)
{
    return juce::jmin(stored, 16);
}
constexpr int storedArpParameter(int position)
{
    return position < 16 ? position : noAssignment;
}

// A knob's place on a user page whose first row is at top.
constexpr Box userKnobCaption(int knob, int top)
{
    // Knobs 0 to 3 fill the left column and 4 to 7 the right, 220 further over, with rows 30
    // apart. Knob 5 of the knob page (top 120) sits at (230, 150).
    return {10 + 220 * (knob / 4), top + 30 * (knob % 4), 60, 24};
}
constexpr Box userKnobWidget(int knob, int top, int width)
{
    return {90 + 220 * (knob / 4), top + 30 * (knob % 4), width, 24};
}
// A CC field of the knob user page or the mod mapping, built on PelvoyUserPageSlider.
constexpr Page::Field userPageCc(const char* name, int parameter, Box bounds)
{
    return {.kind = Kind::value, .name = name, .parameter = parameter, .bounds = bounds, .maximum = 128,
            .slider = makeSlider<PelvoyUserPageSlider>, .toShown = shownCc, .toValue = storedCc};
}

// 23 captions: the scene name, three section headings, eight per user page and three mod mappings,
// in that order, with next counting through the array.
constexpr auto commonCaptions = []
{
    constexpr auto left = Page::Align::left;
    std::array<Page::Caption, 4 + 2 * numUserKnobs + numModMappings> captions{};
    size_t next = 0;
    captions[next++] = {"Scene Name", {20, 20, 120, 24}};
    captions[next++] = {.text = "Knob User Page (CC Number)", .area = {10, 80, 200, 24}, .align = left};
    for (int knob = 0; knob < numUserKnobs; ++knob)
        captions[next++] = {userKnobs[knob], userKnobCaption(knob, 120)};
    captions[next++] = {.text = "Arp User Page", .area = {10, 260, 200, 24}, .align = left};
    for (int knob = 0; knob < numUserKnobs; ++knob)
        captions[next++] = {userKnobs[knob], userKnobCaption(knob, 300)};
    captions[next++] = {.text = "Mod Mapping  (CC Number)", .area = {10, 440, 200, 24}, .align = left};
    for (int m = 0; m < numModMappings; ++m)
        captions[next++] = {modMappingCaptions[m], {20, 480 + 30 * m, 120, 24}};
    return captions;
}();

// 20 fields in caption order without the headings: scene name, eight knob CCs, eight arp choices,
// three mod mappings.
constexpr auto commonFields = []
{
    std::array<Page::Field, 1 + 2 * numUserKnobs + numModMappings> fields{};
    size_t next = 0;
    fields[next++] = Page::sceneNameField({180, 20, 150, 24});
    for (int knob = 0; knob < numUserKnobs; ++knob)
        fields[next++] = userPageCc(userKnobs[knob], firstKnobCc + knob, userKnobWidget(knob, 120, 102));
    for (int knob = 0; knob < numUserKnobs; ++knob)
        fields[next++] = {.kind = Kind::choice, .name = arpKnobs[knob], .parameter = firstArpParam + knob,
                          .bounds = userKnobWidget(knob, 300, 110), .items = arpParameterNames,
                          .toShown = shownArpParameter, .toValue = storedArpParameter};
    for (int m = 0; m < numModMappings; ++m)
        fields[next++] = userPageCc(modMappingNames[m], firstModMapping + m, {180, 480 + 30 * m, 102, 24});
    return fields;
}();
} // namespace

// The common page is 600 tall because its mod mapping rows reach y 540.
const ControllerFormPage::Layout commonPage = {pageWidth, 600, false, commonCaptions, commonFields};
const ControllerFormPage::Layout midiCiPage = {pageWidth, 300, false, midiCiCaptions, midiCiFields};
const ControllerFormPage::Layout keyPage = {pageWidth, 250, false, keyCaptions, keyFields};
const ControllerFormPage::Layout wheelPage = {pageWidth, 250, false, wheelCaptions, wheelFields};
const ControllerFormPage::Layout knobPage = {pageWidth, 250, false, knobCaptions, knobFields};
// AssignType is both field 1 and parameter 1 of the button page, the number given here as
// gateField.
const ControllerFormPage::Layout buttonPage = {.width = pageWidth, .height = 250, .labelsLeftAligned = false,
                                              .captions = buttonCaptions, .fields = buttonFields,
                                              .gateField = 1, .mixedGate = 1};
const ControllerFormPage::Layout arpPage = {pageWidth, 300, false, arpCaptions, arpFields};
const ControllerFormPage::Layout knobSelectPage = {pageWidth, 250, false, knobSelectCaptions, knobSelectFields};
const ControllerFormPage::Layout chordPage = {pageWidth, 250, false, chordCaptions, chordFields};
const ControllerFormPage::Layout encoderPage = {pageWidth, 250, false, encoderCaptions, encoderFields};
} // namespace pelvoy

// Knob select ------------------------------------------------------------

PelvoyKnobSelectEditComponent::PelvoyKnobSelectEditComponent(
    const juce::Array<ParameterInformation*>& selection)
    : ControllerFormPage(selection, pelvoy::knobSelectPage)
{
    // Refreshed at construction so the widgets show the selection's values as soon as the page
    // appears.
    refresh();
}

void PelvoyKnobSelectEditComponent::refresh()
{
    // The generic refresh runs first. The bank box has no parameter, so its selection is then set
    // from the shared bank.
    ControllerFormPage::refresh();
    if (auto* bank = dynamic_cast<juce::ComboBox*>(findWidget("KnobSelect")))
        bank->setSelectedItemIndex(PelvoySceneDataAccessor::getKnobBank(), juce::dontSendNotification);
}

void PelvoyKnobSelectEditComponent::comboBoxChanged(juce::ComboBox* box)
{
    // Which knobs the panel shows is a choice of view: it changes no scene
    // and is no undo step; the panel follows on message 1.
    const int chosen = box != nullptr ? box->getSelectedItemIndex() : -1;
    // Reacts only to the bank box, and only when an item is selected.
    if (box == nullptr || box != findWidget("KnobSelect") || chosen < 0)
        return;
    // The bank is held through PelvoySceneDataAccessor's static functions, the same value
    // PelvoyGuiController::isSelectable reads.
    PelvoySceneDataAccessor::setKnobBank(chosen);
    postBroadcastMessage(Message4Param::dataChanged);
}

// Chord ------------------------------------------------------------------

PelvoyChordEditComponent::PelvoyChordEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerFormPage(selection, pelvoy::chordPage)
{
    refresh();
}

void PelvoyChordEditComponent::refresh()
{
    // The generic refresh selects the set first, and then the 32 user entries are relabelled. With
    // no current global data or no ChordSet box it stops there, keeping the table's labels such as
    // Chord33: User01.
    ControllerFormPage::refresh();
    GlobalData* global = nullptr;
    auto* accessor = PelvoyGlobalParameterDataAccessor::findCurrent(global);
    auto* chordSet = dynamic_cast<juce::ComboBox*>(findWidget("ChordSet"));
    if (accessor == nullptr || global == nullptr || chordSet == nullptr)
        return;
    // Set s becomes entry 33 + s, so set 0 reads Chord33: followed by its stored name.
    for (int set = 0; set < pelvoy::chordSetCount; ++set)
        chordSet->changeItemText(33 + set, "Chord" + juce::String(33 + set) + ": " +
                                               accessor->getChordSetName(global, set));
}

void PelvoyChordEditComponent::handleOtherMessage(const juce::Message& message)
{
    // Re-reads the user set names when the global overlay closes, since they can be renamed on its
    // chord set tab.
    if (const auto* bus = dynamic_cast<const Message4Param*>(&message);
        bus != nullptr && bus->id == Message4Param::closeGlobalOverlay)
        refresh();
}

// Encoder ----------------------------------------------------------------

PelvoyEncoderEditComponent::PelvoyEncoderEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerFormPage(selection, pelvoy::encoderPage)
{
    refresh();
}

void PelvoyEncoderEditComponent::refresh()
{
    ControllerFormPage::refresh();
    // Each section's channel and number follow its own type; assignments
    // that disagree count as control changes.
    const char* const sections[][2] = {{"RewMidiCh", "RewCcNumber"}, {"FFMidiCh", "FFCcNumber"}};
    for (int s = 0; s < 2; ++s)
    {
        const int typeParameter = 3 * s + 1;
        // For REW (s = 0) the type is parameter 1, and for FF it is 4. Type 0 (NoAssign) disables
        // the channel and number, and type 2 (Note) puts the number into note mode.
        const int type = isParameterCommon(typeParameter) ? getParameter(typeParameter) : 1;
        auto* channel = findWidget(sections[s][0]);
        auto* number = dynamic_cast<NoteCcSlider*>(findWidget(sections[s][1]));
        if (channel == nullptr || number == nullptr)
            continue;
        channel->setEnabled(type != 0);
        number->setEnabled(type != 0);
        number->noteMode = type == 2;
        // Redraws the number's text for the mode just set.
        number->updateText();
    }
}

// Common -----------------------------------------------------------------

PelvoyCommonEditComponent::PelvoyCommonEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerFormPage(selection, pelvoy::commonPage)
{
}

void PelvoyCommonEditComponent::sliderValueChanged(juce::Slider* slider)
{
    // The base stores the new value first, so the moved knob already holds its CC when duplicates
    // are cleared.
    ControllerFormPage::sliderValueChanged(slider);
    // Only the eight knob CC sliders clear duplicates, and never for 128, the no-assignment value;
    // the mod mapping sliders may share CCs. If Knob3 is set to CC 20 while Knob1 holds 20, Knob1
    // (parameter 10) becomes 255.
    const int value = slider != nullptr ? (int) slider->getValue() : 128;
    for (int knob = 0; knob < pelvoy::numUserKnobs; ++knob)
        if (slider != nullptr && slider->getName() == pelvoy::userKnobs[knob] && value < 128)
            clearDuplicateKnobCc(pelvoy::firstKnobCc + knob, value);
}

void PelvoyCommonEditComponent::comboBoxChanged(juce::ComboBox* box)
{
    ControllerFormPage::comboBoxChanged(box);
    const int position = box != nullptr ? box->getSelectedItemIndex() : -1;
    // Position 16 (NoAssign) and −1 (nothing selected) clear nothing.
    if (position < 0 || position >= 16)
        return;
    for (int knob = 0; knob < pelvoy::numUserKnobs; ++knob)
        if (box->getName() == pelvoy::arpKnobs[knob])
            clearDuplicateArpParam(pelvoy::firstArpParam + knob, position);
}

void PelvoyCommonEditComponent::clearDuplicateKnobCc(int parameter, int value)
{
    // Searches only the knob CC parameters 10 to 17.
    clearDuplicates(pelvoy::firstKnobCc, pelvoy::lastKnobCc, parameter, value);
}

void PelvoyCommonEditComponent::clearDuplicateArpParam(int parameter, int value)
{
    // Searches only the arp assignment parameters 18 to 25.
    clearDuplicates(pelvoy::firstArpParam, pelvoy::lastArpParam, parameter, value);
}

// value is a shown number compared against stored ones. This works because, below the
// no-assignment mark, shown and stored values are equal. The parameter just set is skipped.
void PelvoyCommonEditComponent::clearDuplicates(int first, int last, int parameter, int value)
{
    // Each displaced knob is an undo step of its own, after the new assignment.
    for (int other = first; other <= last; ++other)
        if (other != parameter && getParameter(other) == value)
            setParameter(other, pelvoy::noAssignment);
}
