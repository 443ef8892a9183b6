/*
 * Lays out the Jelbor's global page as constant tables. The MIDI and Sound tabs are plain caption
 * and widget lists that ModelGlobalTab draws. The Favorite tab has captions only, and its
 * component adds sixteen program choosers of its own. That component reads each slot's two bytes
 * through readValue when refreshed and writes them back through writeValue when a chooser changes,
 * with the low byte at element 2k and the high byte at 2k + 1. The page table at the end ties each
 * tab's name to its edit type, its group and the factory that builds it.
 */
#include "models/jelbor/JelborGlobalEditComponent.h"

#include "models/jelbor/JelborProgramComboBox.h"
#include "models/padkeyboard/IvraneGlobalEditComponent.h"

// The tables' own helpers, apart from the other pages' in the same build unit.
namespace jelbor::global_tabs
{
using Tab = ControllerGlobalTab;
using Kind = Tab::WidgetKind;

constexpr int tabWidth = 580;
constexpr int tabHeight = 400;

// Section titles and key names use this form: 15-point text, aligned left.
constexpr Tab::Caption heading(const char* text, Tab::Box area)
{
    return {text, area, 15.0f, Tab::Align::left};
}

constexpr Tab::Caption midiCaptions[] = {
    {"Global MIDI Channel", {30, 40, 150, 24}}, heading("Global", {10, 12, 70, 24}),
    heading("MIDI", {10, 86, 70, 24}),          {"Routing", {30, 118, 150, 24}},
    {"ClockSource", {30, 162, 150, 24}},        {"Local Control", {30, 215, 150, 24}},
};
constexpr const char* routings[] = {"Controller", "MIDI I/F"};
constexpr const char* clockSources[] = {"Auto", "Internal", "Ext. USB"};
constexpr const char* offOn[] = {"Off", "On"};
constexpr Tab::Widget midiWidgets[] = {
    {Kind::channel, "MidiChannel", 0, {212, 44, 88, 24}},
    {Kind::choice, "MidiRouting", 1, {212, 118, 88, 24}, routings},
    {Kind::choice, "MidiClockSource", 2, {212, 162, 88, 24}, clockSources},
    {Kind::choice, "MidiLocalControl", 3, {212, 218, 88, 24}, offOn},
};

constexpr Tab::Caption soundCaptions[] = {
    {"Touch Pad Touch Scale Y", {35, 45, 165, 24}},
    {"Touch Pad Control X", {50, 85, 150, 24}},
    {"Touch Pad Control Y", {50, 125, 150, 24}},
    heading("Sound", {10, 12, 70, 24}),
};
// There are fourteen names, so a stored value of 0 to 13 picks one, which is the range the sound
// rows allow.
constexpr const char* targets[] = {"Off",       "Pitch Bend", "Modulation",   "Expression", "Cutoff",
                                   "Resonance", "Attack",     "Decay",        "Release",    "MFx1",
                                   "MFx2",      "Pan",        "Porta On/Off", "Porta Time"};
constexpr Tab::Widget soundWidgets[] = {
    {Kind::choice, "TouchScaleY", 0, {232, 45, 120, 24}, targets},
    {Kind::choice, "TouchControlX", 1, {232, 85, 120, 24}, targets},
    {Kind::choice, "TouchControlY", 2, {232, 125, 120, 24}, targets},
};

// The favourites: two sets of eight function keys side by side.
constexpr int keysPerSet = 8;
constexpr int rowTops[] = {32, 62, 92, 122, 152, 183, 212, 242};
constexpr const char* keyNames[keysPerSet] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8"};

// Builds eighteen captions: the two set titles first, then for each key n its SET A name at index
// 2 + 2n and its SET B name at 3 + 2n. Rows are 30 pixels apart from top 30, so F3 (n = 2) sits at
// top 90 in both columns.
constexpr std::array<Tab::Caption, 2 + 2 * keysPerSet> favoriteCaptions()
{
    std::array<Tab::Caption, 2 + 2 * keysPerSet> captions{};
    captions[0] = heading("SET A", {10, 6, 70, 24});
    captions[1] = heading("SET B", {276, 6, 70, 24});
    for (int n = 0; n < keysPerSet; ++n)
    {
        captions[(size_t) (2 + 2 * n)] = heading(keyNames[n], {34, 30 + 30 * n, 32, 24});
        captions[(size_t) (3 + 2 * n)] = heading(keyNames[n], {298, 30 + 30 * n, 32, 24});
    }
    return captions;
}
constexpr auto favoriteCaptionRows = favoriteCaptions();
} // namespace jelbor::global_tabs

namespace jelbor
{
extern constexpr ControllerGlobalTab::Layout midiTab{global_tabs::tabWidth, global_tabs::tabHeight,
                                                     global_tabs::midiCaptions, global_tabs::midiWidgets};
extern constexpr ControllerGlobalTab::Layout soundTab{global_tabs::tabWidth, global_tabs::tabHeight,
                                                      global_tabs::soundCaptions, global_tabs::soundWidgets};
// Has no widgets, because the favourite component adds its choosers itself.
extern constexpr ControllerGlobalTab::Layout favoriteTab{
    global_tabs::tabWidth, global_tabs::tabHeight, global_tabs::favoriteCaptionRows, {}};
} // namespace jelbor

// Favourites ----------------------------------------------------------------------

JelborGlobalFavoriteEditComponent::JelborGlobalFavoriteEditComponent(
    const ParameterInformation* tabInformation)
    : ControllerGlobalTab(tabInformation, jelbor::favoriteTab, false)
{
    // Each chooser takes its items from the current environment's strings at this moment, so the
    // list does not follow a later change of table.
    for (auto& chooser : choosers)
    {
        chooser = std::make_unique<JelborProgramComboBox>("new combo box");
        addAndMakeVisible(*chooser);
        chooser->setEditableText(false);
        chooser->setJustificationType(juce::Justification::centredLeft);
        chooser->setTextWhenNothingSelected({});
        chooser->setTextWhenNoChoicesAvailable("(no choices)");
        chooser->addListener(this);
    }
    // Called last, after all sixteen choosers are added and listened to.
    finishConstruction();
}

JelborGlobalFavoriteEditComponent::~JelborGlobalFavoriteEditComponent() = default;

JelborProgramComboBox& JelborGlobalFavoriteEditComponent::getChooser(int slot) const
{
    // Clamps out-of-range slots, so -1 gives slot 0 and 20 gives slot 15.
    return *choosers[(size_t) juce::jlimit(0, slots - 1, slot)];
}

void JelborGlobalFavoriteEditComponent::resized()
{
    using jelbor::global_tabs::keysPerSet;
    // Slots 0 to 7 (SET A) go in the left column at x 86 and slots 8 to 15 (SET B) at x 350, on
    // row k % 8; slot 9, SET B F2, lands at (350, 62). Slots whose chooser is not yet made are
    // skipped.
    for (int k = 0; k < slots; ++k)
        if (choosers[(size_t) k] != nullptr)
            choosers[(size_t) k]->setBounds(k < keysPerSet ? 86 : 350,
                                            jelbor::global_tabs::rowTops[k % keysPerSet], 150, 24);
}

void JelborGlobalFavoriteEditComponent::refresh()
{
    for (int k = 0; k < slots; ++k)
    {
        auto& chooser = *choosers[(size_t) k];
        // The index is the low byte plus 256 times the high byte: bytes 4 and 1 give 260, which
        // selects item index 260, shown as "[261] ..." because ids start at 1.
        const int index = readValue(2 * k) + 256 * readValue(2 * k + 1);
        // An index from a file or the device may lie past the programs: no choice then.
        if (index >= 0 && index < chooser.getNumItems())
            chooser.setSelectedItemIndex(index, juce::dontSendNotification);
        else
            chooser.setSelectedId(0, juce::dontSendNotification);
    }
}

void JelborGlobalFavoriteEditComponent::comboBoxChanged(juce::ComboBox* changed)
{
    for (int k = 0; k < slots; ++k)
    {
        // Finds the slot by pointer, since all sixteen choosers share this listener.
        if (choosers[(size_t) k].get() != changed)
            continue;
        const int index = changed->getSelectedItemIndex();
        // With nothing selected, the stored bytes stay as they were.
        if (index < 0)
            return;
        // Splits the index back into the two bytes that refresh reads: 300 writes 44, then 1.
        writeValue(2 * k, index & 0xFF);
        writeValue(2 * k + 1, index >> 8);
        return;
    }
}

namespace jelbor
{
// Each entry gives the tab caption, its edit type (the same five as jelbor::globalEditTypes, so
// hasBlock accepts each), its group, and the factory that builds its component.
constexpr ControllerGlobalEditor::Tab globalTabs[] = {
    {"MIDI", 14, 0, makeGlobalTab<JelborGlobalGlobalMIDIEditComponent>},
    {"Velocity", 15, 1, makeGlobalTab<IvraneGlobalVelocityEditComponent>},
    {"Common", 16, 2, makeGlobalTab<IvraneGlobalScaledChord_EditComponent>},
    {"Favorite", 18, 3, makeGlobalTab<JelborGlobalFavoriteEditComponent>},
    {"Sound", 19, 4, makeGlobalTab<JelborGlobalSoundEditComponent>},
};
extern const ControllerGlobalEditor::Page globalPage{juce::Colour(0xff2d2d2d), {}, globalTabs};
} // namespace jelbor
