/*
 * Lays out the four global tabs as constant tables of captions and widgets, builds the user-scale
 * tables in code, and joins the tabs into the global page. Widgets are tied to parameters by their
 * index within the tab's global group. enabledFor and disabledFor make a widget's enablement
 * follow another parameter's value. The user-scale tab finds its sliders by name once the base
 * class has built them. On each refresh it disables the offsets past the length and spells the
 * scale from the sliders' values.
 */
#include "models/fasko/FaskoGlobalEditComponent.h"

// The tables' own helpers, apart from the scene pages' in the same build unit.
namespace fasko::global_tabs
{
using Tab = ControllerGlobalTab;
using Kind = Tab::WidgetKind;
using Align = Tab::Align;

constexpr int tabWidth = 480;
constexpr int tabHeight = 250;

// Each tab's bold heading sits at the same top-left spot with a height of 24; only its width
// differs from tab to tab.
constexpr Tab::Caption title(const char* text, int width)
{
    return {text, {10, 10, width, 24}, 18.0f, Align::left, true, "Arial"};
}

constexpr const char* axisAssignTypes[] = {"No Assign", "CC", "Pitch Bend"};
constexpr const char* polarities[] = {"Normal", "Reverse"};
constexpr const char* onOff[] = {"Disable", "Enable"};
// Index 3 is constCurve, the only value that enables the constant-velocity field.
constexpr const char* velocityCurves[] = {"Light", "Normal", "Heavy", "Const"};
constexpr const char* clocks[] = {"Auto", "Internal", "External"};
// There are eleven speeds, matching the touch-scale speed row's range of 0 to 10.
constexpr const char* gateSpeeds[] = {"1/48", "1/32", "1/16", "1/12", "1/8", "1/6",
                                      "3/16", "1/4",  "1/3",  "3/8",  "1/2"};

// An axis sends its CC number only as a control change; pitch bend keeps the polarity.
constexpr auto numberOff = Tab::gateIs(0, 2);
// Disables a widget while its controlling value is 0, which is No Assign for an axis and Disable
// for a switch.
constexpr auto off = Tab::gateIs(0);

// clang-format off
constexpr Tab::Caption commonCaptions[] = {
    title("Common", 136),
    {"Global MIDI Channel", {10, 50, 136, 24}},
    {"Velocity Curve", {10, 90, 136, 24}},
    {"Const Velocity Value", {10, 130, 136, 24}},
    {"BPM", {10, 170, 136, 24}},
    {"MIDI Clock", {10, 210, 136, 24}},
};
// Indexes are CommonParameter values. The BPM field spans both tempo parameters, with
// commonTempoLow as its parameter and commonTempoHigh as its high parameter, and it is limited to
// 20 to 300.
constexpr Tab::Widget commonWidgets[] = {
    {Kind::channel, "MidiChannel", commonChannel, {170, 50, 90, 24}},
    {Kind::choice, "VelocityCurve", commonVelocityCurve, {170, 90, 90, 24}, velocityCurves},
    Tab::enabledFor(commonVelocityCurve, Tab::gateIs(constCurve),
                    {.kind = Kind::value, .name = "ConstVelocityValue", .parameter = commonConstVelocity,
                     .bounds = {170, 130, 90, 24}, .minimum = 1}),
    {.kind = Kind::tenths, .name = "BPM", .parameter = commonTempoLow, .bounds = {170, 170, 90, 24},
     .minimum = 20, .maximum = 300, .highParameter = commonTempoHigh},
    {Kind::choice, "MidiClock", commonMidiClock, {170, 210, 90, 24}, clocks},
};

// Parameters of group 3, in the order of the controls.
constexpr Tab::Caption xyPadCaptions[] = {
    title("X-Y Pad", 106),
    {"MIDI Channel", {10, 50, 126, 24}, 15.0f, Align::right, false, "Arial"},
    {"X Assign Type", {10, 90, 126, 24}},
    {"X CC Number", {10, 120, 126, 24}},
    {"X Polarity ", {10, 150, 126, 24}},
    {"Y Assign Type", {265, 90, 126, 24}},
    {"Y CC Number", {265, 120, 126, 24}},
    {"Y Polarity ", {265, 150, 126, 24}},
    {"Touch Enable", {10, 200, 126, 24}},
    {"CC Number", {10, 230, 126, 24}},
    {"On Value", {265, 200, 126, 24}},
    {"Off Value", {265, 230, 126, 24}},
};
// Parameters are positions in the X-Y pad group: 0 to 2 are the X axis, 3 to 5 the Y axis, 6 the
// channel, and 7 to 10 the touch message. Each dependent widget names the assign or enable
// parameter that gates it.
constexpr Tab::Widget xyPadWidgets[] = {
    {Kind::channelOrGlobal, "MidiChannel", 6, {170, 50, 90, 24}},
    {Kind::choice, "X AssignType", 0, {170, 90, 90, 24}, axisAssignTypes},
    Tab::disabledFor(0, numberOff, {.kind = Kind::value, .name = "X CcNumber", .parameter = 1, .bounds = {170, 120, 90, 24}, .textBoxWidth = 50}),
    Tab::disabledFor(0, off, {Kind::choice, "AssignType", 2, {170, 150, 90, 24}, polarities}),
    {Kind::choice, "AssignType", 3, {410, 90, 90, 24}, axisAssignTypes},
    Tab::disabledFor(3, numberOff, {.kind = Kind::value, .name = "Y CcNumber", .parameter = 4, .bounds = {410, 120, 90, 24}, .textBoxWidth = 50}),
    Tab::disabledFor(3, off, {Kind::choice, "AssignType", 5, {410, 150, 90, 24}, polarities}),
    {Kind::choice, "AssignType", 7, {170, 200, 90, 24}, onOff},
    Tab::disabledFor(7, off, {.kind = Kind::value, .name = "CcNumber", .parameter = 8, .bounds = {170, 230, 90, 24}, .textBoxWidth = 50}),
    Tab::disabledFor(7, off, {.kind = Kind::value, .name = "OffValue", .parameter = 9, .bounds = {410, 230, 90, 24}, .textBoxWidth = 50}),
    Tab::disabledFor(7, off, {.kind = Kind::value, .name = "OnValue", .parameter = 10, .bounds = {410, 200, 90, 24}, .textBoxWidth = 50}),
};

constexpr Tab::Caption touchScaleCaptions[] = {
    title("Touch Scale", 208),
    {"MIDI Channel", {10, 50, 126, 24}},
    {"Note On Velocity", {10, 80, 126, 24}},
    {"Y-axis CC Enable", {10, 120, 126, 24}},
    {"Y-axis CC Number", {10, 150, 126, 24}},
    {"Y-axis Polarity", {10, 180, 126, 24}},
    {"Gate Speed", {10, 220, 126, 24}},
};
// Parameters run as follows: 0 velocity, 1 Y-axis CC switch, 2 CC number, 3 polarity, 4 channel
// and 5 gate speed. The CC number is enabled only at 1, while the polarity is disabled at 0, so
// both follow the same switch.
constexpr Tab::Widget touchScaleWidgets[] = {
    {Kind::channelOrGlobal, "MidiChannel", 4, {170, 50, 90, 24}},
    {.kind = Kind::value, .name = "NoteOnVelocity", .parameter = 0, .bounds = {170, 80, 90, 24}, .minimum = 1, .textBoxWidth = 60},
    {Kind::choice, "AssignType", 1, {170, 120, 90, 24}, onOff},
    Tab::enabledFor(1, Tab::gateIs(1), {.kind = Kind::value, .name = "Y CcNumber", .parameter = 2, .bounds = {170, 150, 90, 24}, .textBoxWidth = 60}),
    Tab::disabledFor(1, off, {Kind::choice, "Y Polarity", 3, {170, 180, 90, 24}, polarities}),
    {Kind::choice, "Speed", 5, {170, 220, 90, 24}, gateSpeeds},
};
// clang-format on

// The user scale: the length, then twelve offsets in two columns of six.
constexpr const char* offsetNames[userScaleNotes] = {
    "Note Offset1", "Note Offset2", "Note Offset3", "Note Offset4",  "Note Offset5",  "Note Offset6",
    "Note Offset7", "Note Offset8", "Note Offset9", "Note Offset10", "Note Offset11", "Note Offset12"};

// Gives the row top for offset k, from 1 to 12. Offsets 1 to 6 fill the left column, and 7 to 12
// restart on the same rows on the right; for example, k = 8 gives 75 + 25 * 1 = 100.
constexpr int offsetTop(int k)
{
    return 75 + 25 * (k <= 6 ? k - 1 : k - 7);
}

// The captions are the title, the length, the twelve offsets, and then the label of the spelled
// scale at index 14, hence a size of userScaleNotes + 3.
constexpr std::array<Tab::Caption, userScaleNotes + 3> userScaleCaptions()
{
    std::array<Tab::Caption, userScaleNotes + 3> captions{};
    captions[0] = title("User Scale", 208);
    captions[1] = {"Length", {20, 40, 96, 24}};
    for (int k = 1; k <= userScaleNotes; ++k)
        captions[(size_t) k + 1] = {offsetNames[k - 1], {k <= 6 ? 20 : 290, offsetTop(k), 96, 24}};
    captions[userScaleNotes + 2] = {"Scale  in C", {20, 240, 96, 20}};
    return captions;
}

// Every offset widget is built by this maker, and the constructor's cast to FaskoNoteCcSlider
// relies on that.
std::unique_ptr<ParameterSlider> offsetSlider(const juce::String& name)
{
    auto slider = std::make_unique<FaskoNoteCcSlider>(name);
    slider->plusSign = true;
    return slider;
}

// Widget k edits parameter k of the user-scale group, so index 0 is the length and 1 to 12 are the
// offsets. The offsets stop at 12 semitones, the highest that noteName names.
constexpr std::array<Tab::Widget, userScaleNotes + 1> userScaleWidgets()
{
    std::array<Tab::Widget, userScaleNotes + 1> widgets{};
    // The length runs from 1 to 12 on the tab.
    widgets[0] = {.kind = Kind::value,
                  .name = "Length",
                  .parameter = 0,
                  .bounds = {140, 40, 90, 24},
                  .minimum = 1,
                  .maximum = 12,
                  .textBoxWidth = 60};
    for (int k = 1; k <= userScaleNotes; ++k)
        widgets[(size_t) k] = {.kind = Kind::value,
                               .name = offsetNames[k - 1],
                               .parameter = k,
                               .bounds = {k <= 6 ? 140 : 410, offsetTop(k), 90, 24},
                               .maximum = 12,
                               .textBoxWidth = 60,
                               .slider = offsetSlider};
    return widgets;
}

// Both arrays are built once at compile time, so that the constexpr user-scale layout can refer to
// them.
constexpr auto userScaleCaptionRows = userScaleCaptions();
constexpr auto userScaleWidgetRows = userScaleWidgets();
} // namespace fasko::global_tabs

namespace fasko
{

// All four tabs share the same 480 by 250 size.
extern constexpr ControllerGlobalTab::Layout commonTab{
    global_tabs::tabWidth, global_tabs::tabHeight, global_tabs::commonCaptions, global_tabs::commonWidgets};
extern constexpr ControllerGlobalTab::Layout xyPadTab{global_tabs::tabWidth, global_tabs::tabHeight,
                                                      global_tabs::xyPadCaptions, global_tabs::xyPadWidgets};
extern constexpr ControllerGlobalTab::Layout touchScaleTab{global_tabs::tabWidth, global_tabs::tabHeight,
                                                           global_tabs::touchScaleCaptions,
                                                           global_tabs::touchScaleWidgets};
extern constexpr ControllerGlobalTab::Layout userScaleTab{global_tabs::tabWidth, global_tabs::tabHeight,
                                                          global_tabs::userScaleCaptionRows,
                                                          global_tabs::userScaleWidgetRows};
} // namespace fasko

// User scale -----------------------------------------------------------------------

FaskoUserScaleEditComponent::FaskoUserScaleEditComponent(const ParameterInformation* tabInformation)
    : ControllerGlobalTab(tabInformation, fasko::userScaleTab, false)
{
    // Widgets are looked up by the names given in userScaleWidgets, so the two must stay in step.
    length = dynamic_cast<juce::Slider*>(findWidget("Length"));
    for (int k = 1; k <= fasko::userScaleNotes; ++k)
    {
        auto* offset = dynamic_cast<FaskoNoteCcSlider*>(findWidget(fasko::global_tabs::offsetNames[k - 1]));
        offset->updateText();
        offsets[(size_t) (k - 1)] = offset;
    }
    // A single-line, read-only box for the spelled scale, placed at the same top of 240 as its
    // "Scale in C" caption.
    scale.setMultiLine(false);
    scale.setReadOnly(true);
    scale.setScrollbarsShown(false);
    scale.setCaretVisible(false);
    scale.setPopupMenuEnabled(false);
    scale.setReturnKeyStartsNewLine(false);
    scale.setColour(juce::TextEditor::highlightColourId, juce::Colours::white);
    scale.setBounds(140, 240, 300, 20);
    addAndMakeVisible(scale);
    finishConstruction();
}

juce::String FaskoUserScaleEditComponent::noteName(int offset)
{
    static const char* const names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B", "C"};
    // The offset is clamped to 0 to 12, so 12 names the C an octave up, and -3 would show C.
    return names[juce::jlimit(0, (int) std::size(names) - 1, offset)];
}

void FaskoUserScaleEditComponent::refresh()
{
    ControllerGlobalTab::refresh();
    // Parameter 0 is the stored length, and offsets numbered above it are disabled. A length of 5
    // leaves offsets 6 to 12 greyed out.
    const int stored = readValue(0);
    for (int k = 1; k <= fasko::userScaleNotes; ++k)
        if (auto* offset = offsets[(size_t) (k - 1)])
            offset->setEnabled(k <= stored);
    if (length == nullptr)
        return;
    // Spelled from what the sliders show, which their ranges keep within
    // the names, never from the stored bytes.
    scale.clear();
    // The length slider's value is clamped to 1 to 12, and each note is followed by two spaces.
    // For a length of 3 with offsets 0, 4 and 7, the box reads "C  E  G  ".
    const int shown = juce::jlimit(1, fasko::userScaleNotes, (int) length->getValue());
    for (int k = 1; k <= shown; ++k)
        scale.insertTextAtCaret(noteName((int) offsets[(size_t) (k - 1)]->getValue()) + "  ");
}

namespace fasko
{
// In tab order, each entry gives the title, the edit type from 2 to 5, the global group it edits
// and the maker of its component.
constexpr ControllerGlobalEditor::Tab globalTabs[] = {
    {"Common", 2, commonGroup, makeGlobalTab<FaskoGlobalCommonEditComponent>},
    {"X-Y Pad", 3, xyPadGroup, makeGlobalTab<FaskoGlobalXYPadEditComponent>},
    {"Touch Scale", 4, touchScaleGroup, makeGlobalTab<FaskoGlobalTouchScaleEditComponent>},
    {"User Scale", 5, userScaleGroup, makeGlobalTab<FaskoUserScaleEditComponent>},
};
extern const ControllerGlobalEditor::Page globalPage{juce::Colour(0xff2d2d2d), {}, globalTabs};
} // namespace fasko
