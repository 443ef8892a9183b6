/*
 * Describes the Pelvoy global page's four tabs as constant layout tables and implements the one
 * tab with code of its own, the user chord set editor. The general, keyboard and pedal tabs are
 * described only by data here and built through makeGlobalTab. The chord set tab picks one of 32
 * sets with its own combo box and shows only that set's 96 note sliders. It reads and writes chord
 * data through the current global data. Its name goes through a ControllerNameField whose
 * callbacks supply the kept name and turn edits into undo actions. globalPage wraps this editor in
 * a scrolling viewport.
 */
#include "models/pelvoy/PelvoyGlobalPages.h"

#include "editor/ParameterSlider.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GlobalData.h"
#include "framework/GlobalParameterDataAccessor.h"
#include "models/controller/ControllerItems.h"
#include "models/controller/ControllerNameField.h"
#include "models/pelvoy/PelvoyAccessors.h"
#include "models/pelvoy/PelvoyModelSpec.h"
#include "models/pelvoy/PelvoyParameterTables.h"
#include "models/pelvoy/PelvoySliders.h"
#include "models/pelvoy/SetChordSetNameAction.h"

// The tables' own helpers, apart from the scene pages' in the same build unit.
namespace pelvoy::global_tabs
{
using Tab = ControllerGlobalTab;
using Kind = Tab::WidgetKind;

constexpr int tabWidth = 650;
constexpr int tabHeight = 380;

// Every caption built here sits in one column (x 140, 140 wide, 24 high), so only its row y
// varies; widget() puts the matching control at x 325 on the same row.
constexpr Tab::Caption caption(const char* text, int y)
{
    return {text, {140, y, 140, 24}};
}

constexpr Tab::Box widget(int y, int width)
{
    return {325, y, width, 24};
}

// clang-format off
constexpr Tab::Caption generalCaptions[] = {
    caption("Global MIDI Channel", 60), caption("Controller Mode", 100), caption("Contrast", 140),
    caption("Auto Power Off", 180), caption("Auto Screen Off", 220),
};
constexpr const char* controllerModes[] = {"Assignable", "Logic", "GarageBand", "Live", "FL Studio", "Cubase",
                                           "Studio One", "D.Performer", "Pro Tools", "Cakewalk"};
constexpr const char* powerTimes[] = {"Disabled", "1 hour", "2 hours", "3 hours", "4 hours"};
constexpr const char* screenTimes[] = {"Disabled", "1 min", "5 min", "15 min", "30 min",
                                       "1 hour", "2 hours", "3 hours", "4 hours"};
// Parameter numbers 0 to 4 follow the caption rows from top to bottom. Contrast converts through
// Tab::plusOne and Tab::minusOne and shows a range of 1 to 10.
constexpr Tab::Widget generalWidgets[] = {
    {Kind::channel, "MIDICh", 0, widget(60, 88)},
    {Kind::choice, "ControllerMode", 1, widget(100, 120), controllerModes},
    {.kind = Kind::value, .name = "Contrast", .parameter = 2, .bounds = widget(140, 88), .minimum = 1,
     .maximum = 10, .toShown = Tab::plusOne, .toValue = Tab::minusOne},
    {Kind::choice, "AutoPowerOff", 3, widget(180, 88), powerTimes, true},
    {Kind::choice, "AutoScreenOff", 4, widget(220, 88), screenTimes},
};

constexpr Tab::Caption keyboardCaptions[] = {
    caption("Velocity Curve", 60), caption("AT Mode", 100), caption("AT Curve", 140),
    caption("AT Threshold", 180), caption("AT Max", 220),
};
constexpr const char* aftertouchModes[] = {"Off", "Channel", "Polyphonic", "MPE"};
constexpr Tab::Widget keyboardWidgets[] = {
    {.kind = Kind::value, .name = "VelocityCurve", .parameter = 1, .bounds = widget(60, 88), .minimum = -10, .maximum = 10},
    {Kind::choice, "ATMode", 2, widget(100, 110), aftertouchModes},
    {.kind = Kind::value, .name = "ATCurve", .parameter = 3, .bounds = widget(140, 88), .minimum = -10, .maximum = 10},
    {Kind::value, "ATThreshold", 4, widget(180, 88)},
    {Kind::value, "ATMax", 5, widget(220, 88)},
};
// clang-format on

// Two pedals side by side, four parameters each: type, mode, CC number, curve.
constexpr const char* pedalTypes[] = {"Damper Pedal", "Exp. Pedal"};
constexpr const char* pedalModes[] = {"Damper", "Expression", "CC", "Program Up", "Program Down"};
// Index of "CC" in pedalModes, the one mode that enables a pedal's CC number field.
constexpr int pedalCcMode = 2;
constexpr const char* pedalCaptionTexts[2][4] = {
    {"Pedal 1 Type", "Pedal 1 Mode", "Pedal 1 CC#", "Pedal 1 Curve"},
    {"Pedal 2 Type", "Pedal 2 Mode", "Pedal 2 CC#", "Pedal 2 Curve"}};
constexpr const char* pedalWidgetNames[2][4] = {{"P1AssignType", "P1AssignMode", "P1CCNumber", "P1Curve"},
                                                {"P2AssignType", "P2AssignMode", "P2CCNumber", "P2Curve"}};

// Two columns of four rows, pedal 0 at x 40 and pedal 1 at x 325, with rows 40 apart from y 60.
// Pedal 1, row 2 lands at index 6, reads Pedal 2 CC# and sits at (325, 140).
constexpr std::array<Tab::Caption, 8> pedalCaptions()
{
    std::array<Tab::Caption, 8> captions{};
    for (int pedal = 0; pedal < 2; ++pedal)
        for (int row = 0; row < 4; ++row)
            captions[(size_t) (4 * pedal + row)] = {pedalCaptionTexts[pedal][row],
                                                    {pedal == 0 ? 40 : 325, 60 + 40 * row, 100, 24}};
    return captions;
}

std::unique_ptr<ParameterSlider> pedalCcSlider(const juce::String& name)
{
    return std::make_unique<PelvoyPedalCcSlider>(name);
}

// Each pedal owns four consecutive parameters, 0 to 3 for the first and 4 to 7 for the second, in
// the order type, mode, CC number, curve, and the array index equals the parameter number. The
// second pedal's CC number (parameter 6) is therefore gated by parameter 5.
constexpr std::array<Tab::Widget, 8> pedalWidgets()
{
    std::array<Tab::Widget, 8> widgets{};
    for (int pedal = 0; pedal < 2; ++pedal)
    {
        const int x = pedal == 0 ? 160 : 445, first = 4 * pedal;
        const auto* names = pedalWidgetNames[pedal];
        widgets[(size_t) first] = {Kind::choice, names[0], first, {x, 60, 120, 24}, pedalTypes, pedal == 0};
        widgets[(size_t) first + 1] = {Kind::choice, names[1], first + 1, {x, 100, 120, 24}, pedalModes};
        // A pedal's CC number applies only while it sends control changes.
        widgets[(size_t) first + 2] = Tab::enabledFor(first + 1, Tab::gateIs(pedalCcMode),
                                                      {.kind = Kind::value,
                                                       .name = names[2],
                                                       .parameter = first + 2,
                                                       .bounds = {x, 140, 88, 24},
                                                       .maximum = 119,
                                                       .slider = pedalCcSlider});
        widgets[(size_t) first + 3] = {.kind = Kind::value,
                                       .name = names[3],
                                       .parameter = first + 3,
                                       .bounds = {x, 180, 88, 24},
                                       .minimum = -10,
                                       .maximum = 10};
    }
    return widgets;
}

constexpr auto pedalCaptionRows = pedalCaptions();
constexpr auto pedalWidgetRows = pedalWidgets();

// The user chord sets: the set chosen (the page's own choice, not a global
// parameter) and the name, then the key names under the chords.
constexpr const char* keyCaptionTexts[] = {"keyC",  "keyC#", "keyD",  "keyD#", "keyE",  "keyF",
                                           "keyF#", "keyG",  "keyG#", "keyA",  "keyA#", "keyB"};

// The set choice and name captions come first, then one per key at indices 2 to 13. Keys 0 to 5
// form a row at y 200 and keys 6 to 11 a row at y 360, in six columns 100 apart. keyG (key 7)
// lands in column 1 at (140, 360), just under the slider stacks that end at y 196 and 356.
constexpr std::array<Tab::Caption, 14> userChordSetCaptions()
{
    std::array<Tab::Caption, 14> captions{};
    captions[0] = {"Chord Set", {20, 20, 80, 24}};
    captions[1] = {"Chord Set Name", {260, 20, 100, 24}};
    for (int key = 0; key < chordsPerSet; ++key)
        captions[(size_t) key + 2] = {keyCaptionTexts[key],
                                      {40 + 100 * (key % 6), key < 6 ? 200 : 360, 60, 24},
                                      15.0f,
                                      Tab::Align::centred};
    return captions;
}

constexpr auto userChordSetCaptionRows = userChordSetCaptions();
// The tab's only widget. Its numbers 33 to 64 (32 plus chordSetCount) match the user entries
// Chord33 to Chord64 on the scene chord page. Parameter -1 keeps it off the global data, and the
// component turns its selected index into currentSet.
constexpr Tab::Widget userChordSetWidgets[] = {
    {.kind = Kind::numbered,
     .name = "ChordSelect",
     .parameter = -1,
     .bounds = {120, 20, 100, 24},
     .minimum = 33,
     .maximum = 32 + chordSetCount,
     .numberPrefix = "Chord"},
};
} // namespace pelvoy::global_tabs

namespace pelvoy
{
// extern gives these constexpr objects external linkage, which a namespace-scope const object
// would otherwise lack, so other units can refer to them.
extern constexpr ControllerGlobalTab::Layout generalTab{
    global_tabs::tabWidth, global_tabs::tabHeight, global_tabs::generalCaptions, global_tabs::generalWidgets};
extern constexpr ControllerGlobalTab::Layout keyboardTab{global_tabs::tabWidth, global_tabs::tabHeight,
                                                         global_tabs::keyboardCaptions,
                                                         global_tabs::keyboardWidgets};
extern constexpr ControllerGlobalTab::Layout pedalTab{global_tabs::tabWidth, global_tabs::tabHeight,
                                                      global_tabs::pedalCaptionRows,
                                                      global_tabs::pedalWidgetRows};
extern constexpr ControllerGlobalTab::Layout userChordSetTab{
    630, global_tabs::tabHeight, global_tabs::userChordSetCaptionRows, global_tabs::userChordSetWidgets};
} // namespace pelvoy

// User chord sets ------------------------------------------------------------

PelvoyGlobalUserChordSetEditComponent::PelvoyGlobalUserChordSetEditComponent(const ParameterInformation* tab)
    : ControllerGlobalTab(tab, pelvoy::userChordSetTab, false)
{
    // The base class built ChordSelect from userChordSetWidgets. Its pointer is kept so refresh
    // can set it and comboBoxChanged can tell it apart.
    setSelector = dynamic_cast<juce::ComboBox*>(findWidget("ChordSelect"));
    // The field asks keptName for the name to show and hands each edit to nameActions. Both read
    // currentSet, so the field follows the chosen set.
    nameField = std::make_unique<ControllerNameField>(
        "ChordSetName", juce::Rectangle<int>(380, 20, 150, 24), "SetChordSetName",
        [this](const juce::String& text) { return nameActions(text); }, [this] { return keptName(); });
    addAndMakeVisible(nameField->editor());

    // One slider per note slot: 32 sets × 12 keys × 8 notes = 3072, pushed in the order
    // getNoteSlider's index assumes.
    noteSliders.reserve((size_t) pelvoy::chordCount * 8);
    for (int set = 0; set < pelvoy::chordSetCount; ++set)
        for (int key = 0; key < pelvoy::chordsPerSet; ++key)
            for (int note = 0; note < 8; ++note)
            {
                auto slider = std::make_unique<PelvoyUserChordSlider>("chordSlider", set, key, note);
                slider->setSliderStyle(juce::Slider::IncDecButtons);
                slider->setIncDecButtonsMode(juce::Slider::incDecButtonsDraggable_Vertical);
                slider->setTextBoxStyle(juce::Slider::TextBoxLeft, false, 40, 20);
                slider->setRange(0, 127, 1);
                slider->addListener(this);
                // A key's eight slots stack upwards from its row's bottom, 16 pixels apart. Key 8,
                // note 3 sits in column 2 at x 230, y 340 − 48 = 292.
                const int column = key % 6;
                const int bottom = key < 6 ? 180 : 340;
                slider->setBounds(30 + 100 * column, bottom - 16 * note, 90, 16);
                addChildComponent(*slider);
                noteSliders.push_back(std::move(slider));
            }
    finishConstruction();
}

PelvoyGlobalUserChordSetEditComponent::~PelvoyGlobalUserChordSetEditComponent() = default;

PelvoyUserChordSlider* PelvoyGlobalUserChordSetEditComponent::getNoteSlider(int set, int key, int note) const
{
    if (set < 0 || set >= pelvoy::chordSetCount || key < 0 || key >= pelvoy::chordsPerSet || note < 0 ||
        note >= 8)
        return nullptr;
    // Mirrors the fill order: set 1, key 2, note 3 gives (1 × 12 + 2) × 8 + 3 = 115.
    return noteSliders[(size_t) ((set * pelvoy::chordsPerSet + key) * 8 + note)].get();
}

int PelvoyGlobalUserChordSetEditComponent::chordValue(int element, int parameter) const
{
    // Parameter 0 of a chord element is its note count and parameters 1 to 8 its notes, as refresh
    // and sliderValueChanged use them. Without current global data every read is 0, so each chord
    // shows as empty.
    const CurrentGlobalData target;
    return target.found() ? target.accessor->getValue(target.data, PelvoyGlobalDataParameterTable::chordGroup,
                                                      element, parameter)
                          : 0;
}

void PelvoyGlobalUserChordSetEditComponent::refresh()
{
    setSelector->setSelectedItemIndex(currentSet, juce::dontSendNotification);
    // Only the 96 sliders of the current set are shown; the others keep their values while hidden.
    for (const auto& slider : noteSliders)
        slider->setVisible(slider->chordSetIndex == currentSet);

    nameField->showKept();

    // Slots below the count show stored notes, the slot at the count is enabled but reads 0 so a
    // note can be added, and later slots are disabled. With a count of 3, notes 0 to 2 show
    // values, note 3 is open and empty, and notes 4 to 7 are off.
    for (int key = 0; key < pelvoy::chordsPerSet; ++key)
    {
        const int element = pelvoy::chordsPerSet * currentSet + key;
        const int count = chordValue(element, 0);
        for (int note = 0; note < 8; ++note)
        {
            auto* slider = getNoteSlider(currentSet, key, note);
            slider->setEnabled(note <= count);
            // Set without notification so that showing stored values does not reach
            // sliderValueChanged and write them back.
            slider->setValue(note < count ? chordValue(element, note + 1) : 0, juce::dontSendNotification);
        }
    }
}

void PelvoyGlobalUserChordSetEditComponent::comboBoxChanged(juce::ComboBox* box)
{
    if (box != setSelector || box->getSelectedItemIndex() < 0)
        return;
    currentSet = box->getSelectedItemIndex();
    refresh();
}

void PelvoyGlobalUserChordSetEditComponent::sliderValueChanged(juce::Slider* moved)
{
    const auto* slider = dynamic_cast<const PelvoyUserChordSlider*>(moved);
    if (slider == nullptr || slider->chordSetIndex != currentSet)
        return;
    constexpr int chords = PelvoyGlobalDataParameterTable::chordGroup;
    const int element = pelvoy::chordsPerSet * currentSet + slider->chordKeyIndex;
    const int note = slider->noteIndex;
    const int value = (int) slider->getValue();
    const int count = chordValue(element, 0);
    // Keeps the count in step with the slot moved. A nonzero value at or past the count makes the
    // chord end there: count 3 with note 3 set to 60 gives count 4. A zero cuts the chord just
    // before that slot: count 4 with note 1 set to 0 gives count 1. A nonzero value inside the
    // chord leaves the count alone, and the note is written last in every case.
    if (value > 0 && count <= note)
        setGlobalParameterOf(chords, element, 0, note + 1);
    else if (value == 0)
        setGlobalParameterOf(chords, element, 0, note);
    setGlobalParameterOf(chords, element, note + 1, value);
}

std::optional<juce::String> PelvoyGlobalUserChordSetEditComponent::keptName() const
{
    GlobalData* global = nullptr;
    if (auto* accessor = PelvoyGlobalParameterDataAccessor::findCurrent(global))
        return accessor->getChordSetName(global, currentSet);
    return std::nullopt;
}

std::vector<std::unique_ptr<juce::UndoableAction>>
PelvoyGlobalUserChordSetEditComponent::nameActions(const juce::String& text) const
{
    std::vector<std::unique_ptr<juce::UndoableAction>> actions;
    const CurrentGlobalData target;
    // Without global data or parameter information an edit yields no action; otherwise one
    // SetChordSetNameAction renames currentSet.
    if (target.found() && getInformation() != nullptr)
        actions.push_back(
            std::make_unique<SetChordSetNameAction>(target.environment, *getInformation(), text, currentSet));
    return actions;
}

// The page ---------------------------------------------------------------------

namespace pelvoy
{
namespace
{
// The user chord sets are taller than the tab: they scroll.
juce::Component* makeUserChordArea(const ParameterInformation* information)
{
    auto* userChordArea = new juce::Viewport("UserChordArea");
    // With true, the viewport owns the editor and deletes it along with itself, as JUCE defines
    // for setViewedComponent.
    userChordArea->setViewedComponent(new PelvoyGlobalUserChordSetEditComponent(information), true);
    return userChordArea;
}

constexpr ControllerGlobalEditor::Tab globalTabs[] = {
    {"General", 1, 0, makeGlobalTab<PelvoyGlobalGeneralEditComponent>},
    {"Keyboard", 2, 1, makeGlobalTab<PelvoyGlobalKeyboardEditComponent>},
    {"Pedal", 3, 2, makeGlobalTab<PelvoyGlobalPedalEditComponent>},
    {"User Chord Set", 4, 4, makeUserChordArea},
};
} // namespace

extern const ControllerGlobalEditor::Page globalPage{
    juce::Colour(0xff646464), {700, 500, {25, 20, 650, 420}, 450, {120, 210, 320, 410, 500}}, globalTabs};
} // namespace pelvoy
