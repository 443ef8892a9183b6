/*
 * Builds the Pelvoy's chord, encoder, arpeggiator and common editor pages from labels, combo boxes
 * and sliders. Each widget is bound to a parameter number of the selection, sometimes through a
 * pair of functions that convert between stored and shown values. Every refresh override runs the
 * base refresh first, then adjusts what the base cannot know. The chord page fills in the user
 * chord-set names from the global data, and the encoder page enables widgets by assignment type.
 * The common page watches its knob and arp user-page widgets and, after each change, frees that
 * value from the page's other knobs.
 */
#include "models/pelvoy/PelvoySettingsPages.h"

#include "base/Message4Param.h"
#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "models/controller/ControllerItems.h"
#include "models/pelvoy/PelvoyAccessors.h"
#include "models/pelvoy/PelvoyImages.h"
#include "models/pelvoy/PelvoySliders.h"
#include "models/pelvoy/PelvoySmallPages.h"

namespace
{
const auto right = juce::Justification::centredRight;
const auto left = juce::Justification::centredLeft;

// User sets follow the 32 presets, so set 0 is labelled "Chord33: " plus its name, and set 31 is
// labelled "Chord64: ".
juce::String userChordSetItem(int set, const juce::String& name)
{
    return "Chord" + juce::String(33 + set) + ": " + name;
}

// The presets fill the first 32 entries, so user set n sits at list index 32 + n.
const juce::StringArray presetChordSets{
    "Chord01: Major1", "Chord02: Major2", "Chord03: Major3", "Chord04: minor1",  "Chord05: minor2",
    "Chord06: minor3", "Chord07: Kanon1", "Chord08: Kanon2", "Chord09: Cliche1", "Chord10: Cliche2",
    "Chord11: Pop1",   "Chord12: Pop2",   "Chord13: Pop3",   "Chord14: R&B1",    "Chord15: R&B2",
    "Chord16: R&B3",   "Chord17: Jazz1",  "Chord18: Jazz2",  "Chord19: Jazz3",   "Chord20: Blues1",
    "Chord21: Blues2", "Chord22: Latin",  "Chord23: Bossa",  "Chord24: Motion1", "Chord25: Motion2",
    "Chord26: Hit1",   "Chord27: Hit2",   "Chord28: Hit3",   "Chord29: Hit4",    "Chord30: Hit5",
    "Chord31: Hit6",   "Chord32: HitOct"};

// Arpeggiator parameters in the order of their numbers, as the arp user
// page names them.
const juce::StringArray arpParameterNames{
    "Mode",         "Octaves",         "Latch",         "Key Sync",      "Rate",          "Swing",
    "Pattern",      "Ratchet Control", "Ratchet Thre.", "Ratchet Speed", "Ratchet Cycle", "Gate Time",
    "Gate Control", "Gate Depth",      "Velocity",      "Chance",        "NoAssign"};

// Stored for "nothing assigned". A CC slider shows it as 128, and an arp box shows it as entry 16,
// "NoAssign".
constexpr int noAssignment = 255;
// Inclusive parameter ranges of the two user pages, matching commonRows ids 10 to 17 (knob CCs)
// and 18 to 25 (arp choices).
constexpr int firstKnobCc = 10;
constexpr int lastKnobCc = 17;
constexpr int firstArpParam = 18;
constexpr int lastArpParam = 25;
} // namespace

// Chord ------------------------------------------------------------------

PelvoyChordEditComponent::PelvoyChordEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    // Until refresh reads the global data, user sets show placeholder names. paddedLeft turns set
    // 0 into "User01".
    auto items = presetChordSets;
    for (int set = 0; set < pelvoy::chordSetCount; ++set)
        items.add(userChordSetItem(set, "User" + juce::String(set + 1).paddedLeft('0', 2)));
    addLabel("Chord Set", {20, 20, 120, 24}, right);
    // Kept so that refresh can rename the user-set items later.
    chordSet = &addComboBox("ChordSet", 0, items, {180, 20, 150, 24});
    addLabel("Strum Time", {20, 60, 120, 24}, right);
    addSlider("StrumTime", 1, 0, 100, 1, {180, 60, 100, 24});
    addLabel("Strum Direction", {20, 100, 120, 24}, right);
    addComboBox("StrumDirection", 2, {"Up", "Down", "Up & Down", "Random", "Velocity"}, {180, 100, 100, 24});
    finishConstruction(470, 250);
}

void PelvoyChordEditComponent::refresh()
{
    // The base refresh runs first, so the item texts set below are the last change made.
    ControllerEditPage::refresh();
    GlobalData* global = nullptr;
    // findCurrent also fills in global. With no current accessor or global data, the user items
    // keep whatever text they had.
    auto* accessor = PelvoyGlobalParameterDataAccessor::findCurrent(global);
    if (accessor == nullptr || global == nullptr || chordSet == nullptr)
        return;
    for (int set = 0; set < pelvoy::chordSetCount; ++set)
        chordSet->changeItemText(33 + set, userChordSetItem(set, accessor->getChordSetName(global, set)));
}

void PelvoyChordEditComponent::handleOtherMessage(const juce::Message& message)
{
    // Only the close-global-overlay message triggers a refresh, because that is when the user
    // names may have changed. All other messages are ignored here.
    if (const auto* bus = dynamic_cast<const Message4Param*>(&message);
        bus != nullptr && bus->id == Message4Param::closeGlobalOverlay)
        refresh();
}

// Encoder ----------------------------------------------------------------

PelvoyEncoderEditComponent::PelvoyEncoderEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    // REW is bound to parameters 0 to 2 and FF to parameters 3 to 5, the two triples of
    // encoderRows.
    addSection(sections[0], "REW", "Rew", "Note/CC Number", 10, 0);
    addSection(sections[1], "FF", "FF", "CC/Note Number", 140, 3);
    finishConstruction(470, 250);
}

// Adds one encoder section's caption, channel, type and number widgets, and records them in
// section for refreshSection.
void PelvoyEncoderEditComponent::addSection(Section& section, const juce::String& title,
                                            const juce::String& prefix, const juce::String& numberCaption,
                                            int top, int firstParameter)
{
    addLabel(title, {20, top, 80, 24}, left);
    addLabel("MIDI Channel", {20, top + 20, 120, 28}, right);
    section.channel =
        &addComboBox(prefix + "MidiCh", firstParameter, channelItems(true), {180, top + 20, 104, 24});
    addLabel("Assign Type", {20, top + 50, 120, 24}, right);
    section.type = &addComboBox(prefix + "Type", firstParameter + 1, {"NoAssign", "CC", "Note"},
                                {180, top + 50, 104, 24});
    addLabel(numberCaption, {20, top + 80, 120, 24}, right);
    // Kept as a NoteCcSlider so that refreshSection can switch its note mode.
    section.number = dynamic_cast<NoteCcSlider*>(
        &addSlider(std::make_unique<NoteCcSlider>(prefix + "CcNumber"), firstParameter + 2, 0, 127, 1,
                   {180, top + 80, 104, 24}));
    section.typeParameter = firstParameter + 1;
}

void PelvoyEncoderEditComponent::refresh()
{
    ControllerEditPage::refresh();
    for (const auto& section : sections)
        refreshSection(section);
}

void PelvoyEncoderEditComponent::refreshSection(const Section& section)
{
    // Assignments that disagree count as control changes.
    const int type = isParameterCommon(section.typeParameter) ? getParameter(section.typeParameter) : 1;
    section.channel->setEnabled(type != 0);
    section.number->setEnabled(type != 0);
    section.number->noteMode = type == 2;
    // Redraws the text, since changing noteMode alone does not change what the slider shows.
    section.number->updateText();
}

// Arpeggiator ------------------------------------------------------------

PelvoyArpEditComponent::PelvoyArpEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerEditPage(selection)
{
    // Gate values are shown 100 lower than they are stored: stored 100 shows as 0%, and stored 180
    // shows as 80%.
    const auto toShownGate = [](int stored) { return stored - 100; };
    const auto toStoredGate = [](int shown) { return shown + 100; };
    const auto caption = [this](const char* text, int x, int y) { addLabel(text, {x, y, 100, 24}, right); };

    // Built in the order of the device's pages; parameters by number.
    caption("Mode", 0, 20);
    // Seven entries, one for each value 0 to 6 of arpRows id 31.
    addComboBox("Mode", 0, {"Up", "Down", "Up-down", "Down-up", "Played", "Random", "Trigger"},
                {110, 20, 100, 24});
    caption("Octaves", 0, 55);
    addComboBox("Octave", 1, {"1", "2", "3", "4"}, {110, 55, 100, 24});
    caption("Swing", 0, 200);
    addSlider("Swing", 5, 0, 100, 1, {110, 195, 104, 24}).setTextValueSuffix("%");
    caption("Ratchet Thre.", 230, 20);
    addSlider("RatThre", 8, 0, 127, 1, {340, 20, 104, 24});
    caption("Gate Time", 230, 130);
    addSlider(std::make_unique<PelvoyArpGateSlider>("GateTime"), 11, -100, 100, 1, {340, 125, 104, 24}, 20,
              toShownGate, toStoredGate)
        .setTextValueSuffix("%");
    caption("Latch", 0, 95);
    addComboBox("Latch", 2, {"Off", "On"}, {110, 90, 100, 24});
    caption("Key Sync", 0, 130);
    addComboBox("KeySync", 3, {"Off", "On"}, {110, 125, 100, 24});
    caption("Rate", 0, 165);
    // Twelve rates, one for each value 0 to 11 of the Rate row.
    addComboBox("Rate", 4,
                {"1/1", "1/2", "1/3", "1/4", "1/6", "1/8", "1/12", "1/16", "1/24", "1/32", "1/48", "1/64"},
                {110, 160, 100, 24});
    // "Repeat" plus twenty numbered patterns gives 21 entries, one for each value 0 to 20 of the
    // Pattern row.
    juce::StringArray patterns{"Repeat",      "01:ooxx",     "02:ooox",     "03:oxoo",     "04:ooxo",
                               "05:oxx",      "06:oox",      "07:oxo",      "08:oooxox",   "09:oooxxxxx",
                               "10:ooooxxxx", "11:ooxooxox", "12:oxoxooxo", "13:oxoxxoxx", "14:oxooxoxx",
                               "15:oxxoxxxx", "16:oxxoxoxx", "17:oxxoxxox", "18:oxxoooxo", "19:oxxxooox",
                               "20:oxxxxoxo"};
    caption("Pattern", 0, 235);
    addComboBox("Pattern", 6, patterns, {110, 230, 120, 24});
    caption("Ratchet Control", 0, 265);
    // Eleven entries, one for each value 0 to 10 of the Ratchet Control row.
    addComboBox("RatControl", 7,
                {"Off", "Always", "Aftertouch", "ModWheel", "Pedal 1", "Pedal 2", "Velocity", "First Note",
                 "Last Note", "Lowest Note", "Highest Note"},
                {110, 265, 100, 24});
    caption("Ratchet Cycle", 230, 95);
    addComboBox("RatCycle", 10, {"Off", "On"}, {340, 90, 100, 24});
    caption("Ratchet Speed", 230, 55);
    // Seventeen entries, one for each value 0 to 16 of the Ratchet Speed row.
    addComboBox("RatSpeed", 9,
                {"1/1", "1/2", "3/8", "1/3", "1/4", "1/6", "3/16", "1/8", "3/32", "1/12", "1/16", "1/24",
                 "1/32", "1/48", "1/64", "1/96", "1/128"},
                {340, 55, 100, 24});
    caption("Chance", 230, 265);
    // Starts at 1, as the Chance row's minimum does.
    addSlider("Chance", 15, 1, 100, 1, {340, 265, 104, 24}).setTextValueSuffix("%");
    caption("Velocity", 230, 230);
    addSlider(std::make_unique<PelvoyArpVelocitySlider>("Velocity"), 14, 0, 127, 1, {340, 230, 104, 24});
    caption("Gate Depth", 230, 200);
    addSlider(std::make_unique<PelvoyArpGateSlider>("GateDepth"), 13, -100, 100, 1, {340, 195, 104, 24}, 20,
              toShownGate, toStoredGate)
        .setTextValueSuffix("%");
    caption("Gate Control", 230, 165);
    addComboBox("GateControl", 12, {"Off", "Aftertouch", "ModWheel", "Pedal 1", "Pedal 2"},
                {340, 160, 100, 24});
    finishConstruction(470, 300);
}

// Common -----------------------------------------------------------------

PelvoyCommonEditComponent::PelvoyCommonEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ControllerSceneNamePage(selection, {180, 20, 150, 24})
{
    // Stored 255 shows as 128, the slider's top, and 128 is stored back as 255. A stored 64 stays
    // 64 both ways.
    const auto toShownCc = [](int stored) { return juce::jmin(stored, 128); };
    const auto toStoredCc = [](int shown) { return shown < 128 ? shown : noAssignment; };
    // Stored 255 selects position 16, "NoAssign", and choosing position 16 stores 255. Positions 0
    // to 15 are stored as they are.
    const auto toShownArp = [](int stored) { return juce::jmin(stored, 16); };
    const auto toStoredArp = [](int position) { return position < 16 ? position : noAssignment; };

    addLabel("Scene Name", {20, 20, 120, 24}, right);

    addLabel("Knob User Page (CC Number)", {10, 80, 200, 24}, left);
    for (int knob = 0; knob < 8; ++knob)
    {
        // Two columns of four. Knob index 5 (Knob6) lands in column 1, row 1, at x 310 and y 150.
        const int column = knob / 4, row = knob % 4;
        const int y = 120 + 30 * row;
        addLabel("Knob" + juce::String(knob + 1), {10 + 220 * column, y, 60, 24}, right);
        addSlider(std::make_unique<PelvoyUserPageSlider>("Knob" + juce::String(knob + 1)), firstKnobCc + knob,
                  0, 128, 1, {90 + 220 * column, y, 102, 24}, 20, toShownCc, toStoredCc);
    }
    addLabel("Arp User Page", {10, 260, 200, 24}, left);
    for (int knob = 0; knob < 8; ++knob)
    {
        const int column = knob / 4, row = knob % 4;
        const int y = 300 + 30 * row;
        addLabel("Knob" + juce::String(knob + 1), {10 + 220 * column, y, 60, 24}, right);
        addComboBox("ArpKnob" + juce::String(knob + 1), firstArpParam + knob, arpParameterNames,
                    {90 + 220 * column, y, 110, 24}, toShownArp, toStoredArp);
    }
    addLabel("Mod Mapping  (CC Number)", {10, 440, 200, 24}, left);
    const char* mappings[][2] = {
        {"Mod Wheel", "ModWheel"}, {"Velocity", "Velocity"}, {"After Touch", "AfterTouch"}};
    for (int m = 0; m < 3; ++m)
    {
        addLabel(mappings[m][0], {20, 480 + 30 * m, 120, 24}, right);
        // Parameters 26 to 28. Parameter 26 is the same byte that the scene table also answers for
        // the wheel group.
        addSlider(std::make_unique<PelvoyUserPageSlider>(mappings[m][1]), 26 + m, 0, 128, 1,
                  {180, 480 + 30 * m, 102, 24}, 20, toShownCc, toStoredCc);
    }
    finishConstruction(470, 600);
}

void PelvoyCommonEditComponent::sliderValueChanged(juce::Slider* slider)
{
    ControllerEditPage::sliderValueChanged(slider);
    // Only a slider named "Knob1" to "Knob8" holding a CC below 128 clears duplicates. "Knob3"
    // maps to parameter 12. The mod-mapping sliders match no knob name, and 128 (not assigned) may
    // repeat freely.
    const int value = slider != nullptr ? (int) slider->getValue() : 128;
    for (int knob = 0; knob < 8; ++knob)
        if (slider != nullptr && slider->getName() == "Knob" + juce::String(knob + 1) && value < 128)
            clearDuplicateKnobCc(firstKnobCc + knob, value);
}

void PelvoyCommonEditComponent::comboBoxChanged(juce::ComboBox* box)
{
    ControllerEditPage::comboBoxChanged(box);
    const int position = box != nullptr ? box->getSelectedItemIndex() : -1;
    // Nothing selected (-1) and "NoAssign" (16) may repeat, so neither clears anything.
    if (position < 0 || position >= 16)
        return;
    for (int knob = 0; knob < 8; ++knob)
        if (box->getName() == "ArpKnob" + juce::String(knob + 1))
            clearDuplicateArpParam(firstArpParam + knob, position);
}

void PelvoyCommonEditComponent::clearDuplicateKnobCc(int parameter, int value)
{
    clearDuplicates(firstKnobCc, lastKnobCc, parameter, value);
}

void PelvoyCommonEditComponent::clearDuplicateArpParam(int parameter, int value)
{
    clearDuplicates(firstArpParam, lastArpParam, parameter, value);
}

void PelvoyCommonEditComponent::clearDuplicates(int first, int last, int parameter, int value)
{
    // Each displaced knob is an undo step of its own, after the new assignment.
    for (int other = first; other <= last; ++other)
        if (other != parameter && getParameter(other) == value)
            setParameter(other, noAssignment);
}
