// The component names and ids of every model's page controls, read from pages
// that the model's GUI controller builds: the Cadrel's and Galden's pages
// control by control with their ids (the parameter each control edits),
// every other page and global tab by the names its table gives.

#include "ControllerPageTesting.h"

#include "support/ControllerTesting.h"

#include "framework/ControllerModel.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GuiController.h"
#include "framework/SceneDataAccessor.h"
#include "models/ambrel/AmbrelModule.h"
#include "models/bostin/BostinModule.h"
#include "models/cadrel/CadrelModule.h"
#include "models/dovra/DovraModule.h"
#include "models/elvint/ElvintModule.h"
#include "models/fasko/FaskoModule.h"
#include "models/galden/GaldenModule.h"
#include "models/hestra/HestraModule.h"
#include "models/ivrane/IvraneModule.h"
#include "models/jelbor/JelborModule.h"
#include "models/kavrin/KavrinModule.h"
#include "models/lomadi/LomadiModule.h"
#include "models/mivoss/MivossModule.h"
#include "models/nembra/NembraModule.h"
#include "models/pelvoy/PelvoyModule.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Named, since unity builds join the page tests of several models.
namespace page_names_test
{
using NameAndId = std::pair<std::string, std::string>;

// A page's controls in child order: component name and component id.
std::vector<NameAndId> namesAndIds(const juce::Component& page)
{
    // Only the page's direct children are listed, in the order getChildren returns them. Nested
    // components and the page itself are not included.
    std::vector<NameAndId> controls;
    // Names and ids are converted to std::string so that the expected tables can be written as
    // plain string pairs.
    for (auto* child : page.getChildren())
        controls.emplace_back(child->getName().toStdString(), child->getComponentID().toStdString());
    return controls;
}

// How often each name occurs among a component and everything inside it,
// the contents of tabs that are not shown included.
void countNames(juce::Component& root, std::set<juce::Component*>& seen, std::map<std::string, int>& counts)
{
    // The seen set makes each component count once. In JUCE the content of the tab on show is also
    // a child of the tabbed component, so without the set that content's names would be counted
    // twice.
    if (!seen.insert(&root).second)
        return;
    // The component's own name is counted too, empty names included, so a root with no name adds
    // one to the count of the empty string.
    ++counts[root.getName().toStdString()];
    // Children are walked before the tabs, so the shown tab's content is reached here first and
    // skipped later by the seen set.
    for (auto* child : root.getChildren())
        countNames(*child, seen, counts);
    // Content of a tab not on show is held by the tabbed component but is not among its children,
    // so each tab's content is visited explicitly.
    if (auto* tabs = dynamic_cast<juce::TabbedComponent*>(&root))
        for (int tab = 0; tab < tabs->getNumTabs(); ++tab)
            if (auto* content = tabs->getTabContentComponent(tab))
                countNames(*content, seen, counts);
}

// Each call makes a fresh walk, and its seen set lives only for that call.
std::map<std::string, int> nameCounts(juce::Component& root)
{
    std::set<juce::Component*> seen;
    std::map<std::string, int> counts;
    countNames(root, seen, counts);
    return counts;
}

// Searches depth-first, checking the root first. It returns the first tabbed component met in
// child order, or null if there is none.
juce::TabbedComponent* findTabs(juce::Component& root)
{
    if (auto* tabs = dynamic_cast<juce::TabbedComponent*>(&root))
        return tabs;
    // A tabbed component nested anywhere among the children is found. One sitting inside another
    // tabbed component's hidden tab is not, because hidden contents are not children.
    for (auto* child : root.getChildren())
        if (auto* tabs = findTabs(*child))
            return tabs;
    return nullptr;
}

// A model's environment and selections of its controls, one model at a time.
class ModelBench : public controller_test::ControlSelections
{
public:
    // Each bench builds one environment, with the host given the model and 0. The loops below
    // destroy each bench before the next model's is built.
    explicit ModelBench(const ControllerModel& model) : host(model, 0) {}

    GuiController& gui() const { return *host.environment().getGuiController(); }
    // The caller owns the returned page. The edit type comes from the control itself, and the
    // selection holds only that control.
    std::unique_ptr<juce::Component> page(const ParameterInformation& control)
    {
        return std::unique_ptr<juce::Component>(
            gui().createEditComponent(control.editType, select({control})));
    }
    // Reads one parameter of the control's group and element in the current scene, the same data
    // the page's widgets write, as the id check below confirms.
    int value(const ParameterInformation& control, int parameter) const
    {
        auto& environment = host.environment();
        // Both value and store look up the current scene at the time of the call, so they follow
        // whichever scene the data center holds as current.
        return environment.getSceneDataAccessor()->getValue(
            environment.getDataCenter()->getCurrentSceneData(), control.group, control.element, parameter);
    }
    // Writes straight into the current scene without going through a page. The test refreshes the
    // page after each such write.
    void store(const ParameterInformation& control, int parameter, int v) const
    {
        auto& environment = host.environment();
        environment.getSceneDataAccessor()->setValue(environment.getDataCenter()->getCurrentSceneData(),
                                                     control.group, control.element, parameter, v);
    }

private:
    controller_test::HostWithEnvironment host;
};

// An expected name, and how many components under the examined page or tab carry it.
struct Named
{
    const char* name;
    // The count is compared exactly: a count of 2 fails if the name occurs once or three times.
    int count = 1; // controls of the page that share the name
};

// A scene page of a control, or a global page: tab -1 is the page itself
// (its buttons), tab t the content of its tab t.
struct PageNames
{
    // Shown in the failure trace to name the case.
    const char* what;
    // The control's edit type picks the page, and the whole control forms the one-control
    // selection.
    ParameterInformation control; // edit type 0: the global page
    // An index into the tabs of the first tabbed component found under the page.
    int tab;
    // Only these names are checked, so other names on the page do not fail the test.
    std::vector<Named> names;
};

struct ModelPages
{
    // The model's name for the trace, its module and the pages to open on it.
    const char* name;
    const ControllerModel* model;
    std::vector<PageNames> pages;
};

// Edit type 0 tells the loop to open the model's global page instead of a scene page.
const ParameterInformation globalPage{0, 0, 0};

// Shared by the keyboard pages of several models, each name occurring once.
const std::vector<Named> keyboardPage = {{"VelocityCurve"}, {"Transpose"}, {"ConstVelocity"}};
// The buttons expected on every global page in the table, checked on the page itself with tab -1.
const std::vector<Named> globalButtons = {{"Receive"}, {"Write"}, {"Open"}, {"Save"}, {"Close"}};
// Used by both the Ivrane's and the Jelbor's global pages, as tab 1, with ivraneCommonTab as tab
// 2.
const std::vector<Named> ivraneVelocityTab = {{"KeyVelocityCurve"},
                                              {"PadVelocityCurve"},
                                              {"KeyConstVelocityValue"},
                                              {"PadConstVelocityValue"},
                                              {"NoteOnVelocity"}};
const std::vector<Named> ivraneCommonTab = {
    {"TouchPadRetrigger"}, {"TapClick"}, {"Brightness"}, {"AutoDisplayOff"}, {"ScrollDirection"}};
// Used as is by the Lomadi's power management tab, and by the Kavrin's with two animation levels
// added.
const std::vector<Named> powerTab = {
    {"USBLEDIllumination"},     {"USBLEDBrightness"},     {"USBAutoLEDOff"},    {"BatteryAutoPowerSave"},
    {"BatteryLEDIllumination"}, {"BatteryLEDBrightness"}, {"BatteryAutoLEDOff"}};

// First is taken by value and extended, so the shared lists stay unchanged. The result holds
// first's names, then second's.
std::vector<Named> joined(std::vector<Named> first, const std::vector<Named>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
} // namespace page_names_test

// Each Cadrel and Galden page must have exactly the listed direct children, by name and id, in
// child order. Then every child with an id must write the parameter that its id names.
TEST(PageComponentNames, CadrelAndGaldenControlsCarryTheNamesAndIdsOfTheirTables)
{
    using namespace page_names_test;
    struct IdPage
    {
        const char* what;
        ParameterInformation control;
        // An id holds a parameter index as decimal text. Children with an empty id are left out of
        // the write check.
        std::vector<NameAndId> controls; // in child order; an empty id is none
    };
    struct ModelIdPages
    {
        const char* name;
        const ControllerModel* model;
        std::vector<IdPage> pages;
    };
    // The Cadrel's knob and slider pages list the same children, CcNumber with id 1, UpperValue 3
    // and LowerValue 2. The Galden's put LowerValue before UpperValue. The slider cases use
    // elements 5 and 4 of group 3.
    const ModelIdPages models[] = {
        {"Cadrel",
         &cadrelModule,
         {
             {"common", {1, 0, 0}, {{"SceneName", ""}, {"MidiChannel", ""}}},
             {"group common", {2, 1, 0}, {{"MidiChannel", ""}}},
             {"knob",
              {3, 2, 0},
              {{"Enable", ""}, {"CcNumber", "1"}, {"UpperValue", "3"}, {"LowerValue", "2"}}},
             {"slider",
              {3, 3, 5},
              {{"Enable", ""}, {"CcNumber", "1"}, {"UpperValue", "3"}, {"LowerValue", "2"}}},
             {"button",
              {4, 4, 0},
              {{"AssignType", "0"},
               {"Number", "1"},
               {"OnValue", "3"},
               {"OffValue", "2"},
               {"SwitchType", "6"},
               {"AttackTime", "4"},
               {"ReleaseTime", "5"}}},
             {"transport common", {5, 6, 0}, {{"MidiChannel", ""}}},
             {"transport",
              {6, 7, 0},
              {{"AssignType", "0"},
               {"ccNumber", "1"},
               {"MMCDeviceID", "3"},
               {"SwitchType", "4"},
               {"MMCCommand", "2"}}},
         }},
        {"Galden",
         &galdenModule,
         {
             {"common", {1, 0, 0}, {{"MidiChannel", ""}, {"ControlMode", ""}, {"LEDMode", ""}}},
             {"group common", {2, 1, 0}, {{"MidiChannel", ""}}},
             {"knob",
              {3, 2, 0},
              {{"Assign Type", ""}, {"CcNumber", "1"}, {"LowerValue", "2"}, {"UpperValue", "3"}}},
             {"slider",
              {3, 3, 4},
              {{"Assign Type", ""}, {"CcNumber", "1"}, {"LowerValue", "2"}, {"UpperValue", "3"}}},
             {"button",
              {4, 5, 0},
              {{"AssignType", "0"},
               {"SwitchType", "1"},
               {"Number", "2"},
               {"OffValue", "3"},
               {"OnValue", "4"}}},
             {"transport common", {5, 7, 0}, {{"MidiChannel", ""}}},
             {"transport",
              {6, 8, 0},
              {{"AssignType", "0"},
               {"SwitchType", "1"},
               {"ccNumber", "2"},
               {"OffValue", "3"},
               {"OnValue", "4"},
               {"DAW Function", "5"}}},
         }},
    };
    for (const auto& model : models)
    {
        ModelBench bench(*model.model);
        // Every page case of a model runs on the same bench, so a value stored for one case is
        // still there for the next.
        for (const auto& c : model.pages)
        {
            // The trace names the model and then the page, so a failure deep in the id loop still
            // says where it came from.
            SCOPED_TRACE(model.name);
            SCOPED_TRACE(c.what);
            auto page = bench.page(c.control);
            // ASSERT ends the whole test, so after a null page no later page or model is checked.
            ASSERT_NE(page, nullptr);
            // The vectors are compared as a whole, so an extra, missing or reordered child fails
            // here.
            EXPECT_EQ(namesAndIds(*page), c.controls);

            // The id is the parameter the control edits: with the parameter
            // stored as 0, the user's change lands in the parameter of that index.
            for (auto* child : page->getChildren())
            {
                // Children listed with an empty id, such as the scene name fields and channel
                // choosers, are not write-checked.
                if (child->getComponentID().isEmpty())
                    continue;
                // getIntValue reads the id's leading decimal number, so the id "6" gives parameter
                // 6.
                const int parameter = child->getComponentID().getIntValue();
                bench.store(c.control, parameter, 0);
                // The refresh makes the page read the 0 just stored before the gesture is made.
                dynamic_cast<ParameterEditComponent&>(*page).refresh();
                int chosen = 0;
                // Picking item 1 must store 1, so the test expects item index and stored value to
                // coincide for these choosers.
                if (auto* box = dynamic_cast<juce::ComboBox*>(child))
                {
                    chosen = 1;
                    controller_test::pick(*box, chosen);
                }
                else if (auto* slider = dynamic_cast<juce::Slider*>(child))
                {
                    chosen = 77;
                    controller_test::slide(*slider, chosen);
                }
                else
                {
                    // Any other kind of widget that carries an id is reported by name.
                    ADD_FAILURE() << child->getName() << " has an id but edits nothing";
                }
                EXPECT_EQ(bench.value(c.control, parameter), chosen) << child->getName();
            }
        }
    }
}

// Every listed page or tab of each model must contain each listed name exactly as often as given.
// The count covers the page or tab and everything inside it, hidden tab contents included. For
// example, the Bostin trigger pad must have eight CcNumber components, and the Jelbor favourite
// tab sixteen "new combo box" components.
TEST(PageComponentNames, EveryModelsPagesCarryTheNamesOfTheirTables)
{
    using namespace page_names_test;
    // Pages whose tables give no component names (the keyboards' joystick,
    // sustain and arpeggiator pages, the Kavrin's touch and button pages) are
    // left out.
    const ModelPages models[] = {
        {"Ambrel",
         &ambrelModule,
         {
             {"common", {1, 0, 0}, -1, {{"GlobalMidiChannel"}, {"CcModeMidiCh"}, {"PitchBendSpeed"}}},
             {"keyboard", {2, 1, 0}, -1, keyboardPage},
             {"keys",
              {3, 3, 0},
              -1,
              {{"AssignType"}, {"CcNumber"}, {"OffValue"}, {"OnValue"}, {"KeyBehavior"}}},
         }},
        {"Dovra",
         &dovraModule,
         {
             {"common", {1, 0, 0}, -1, {{"MidiChannel"}}},
             {"keyboard", {2, 1, 0}, -1, keyboardPage},
             {"mod wheel", {3, 2, 0}, -1, {{"AssignType"}, {"CcNumber"}, {"BottomValue"}, {"TopValue"}}},
         }},
        {"Elvint",
         &elvintModule,
         {
             {"common", {1, 0, 0}, -1, {{"GlobalMidiChannel"}}},
             {"keyboard", {2, 1, 0}, -1, keyboardPage},
             {"keys",
              {3, 3, 0},
              -1,
              {{"AssignType"},
               {"CcNumber"},
               {"OffValue"},
               {"OnValue"},
               {"Button Behavior"},
               {"Switch Speed"}}},
             {"pitch", {4, 4, 0}, -1, {{"Pitch Bend Response"}}},
         }},
        {"Hestra",
         &hestraModule,
         {
             {"common", {1, 0, 0}, -1, {{"MidiChannel"}}},
             {"keyboard", {2, 1, 0}, -1, keyboardPage},
         }},
        {"Mivoss",
         &mivossModule,
         {
             {"common", {1, 0, 0}, -1, {{"MidiChannel"}}},
             {"keyboard", {2, 1, 0}, -1, keyboardPage},
             {"mod wheel", {3, 2, 0}, -1, {{"AssignType"}, {"CcNumber"}, {"BottomValue"}, {"TopValue"}}},
             {"pedal", {4, 3, 0}, -1, {{"CcNumber"}, {"PedalPolarity"}}},
             {"wireless",
              {5, 4, 0},
              -1,
              {{"AutoPowerOff"}, {"BatteryType"}, {"Advertisement Name"}, {"Encryption"}}},
         }},
        {"Nembra",
         &nembraModule,
         {
             {"common", {1, 0, 0}, -1, {{"MidiChannel"}}},
             {"keyboard", {2, 1, 0}, -1, keyboardPage},
             {"wireless",
              {8, 7, 0},
              -1,
              {{"AutoPowerOff"}, {"BatteryType"}, {"new text editor"}, {"Encryption"}}},
         }},
        {"Pelvoy",
         &pelvoyModule,
         {
             {"common", {1, 0, 0}, -1, {{"SceneName"}, {"Knob1"},    {"Knob2"},    {"Knob3"},
                                        {"Knob4"},     {"Knob5"},    {"Knob6"},    {"Knob7"},
                                        {"Knob8"},     {"ArpKnob1"}, {"ArpKnob2"}, {"ArpKnob3"},
                                        {"ArpKnob4"},  {"ArpKnob5"}, {"ArpKnob6"}, {"ArpKnob7"},
                                        {"ArpKnob8"},  {"ModWheel"}, {"Velocity"}, {"AfterTouch"}}},
             {"MIDI-CI", {2, 2, 0}, -1, {{"enable"}, {"Display"}}},
             {"arpeggiator",
              {3, 3, 0},
              -1,
              {{"Mode"},
               {"Octave"},
               {"Swing"},
               {"RatThre"},
               {"GateTime"},
               {"Latch"},
               {"KeySync"},
               {"Rate"},
               {"Pattern"},
               {"RatControl"},
               {"RatCycle"},
               {"RatSpeed"},
               {"Chance"},
               {"Velocity"},
               {"GateDepth"},
               {"GateControl"}}},
             {"chord", {4, 4, 0}, -1, {{"ChordSet"}, {"StrumTime"}, {"StrumDirection"}}},
             {"key", {5, 1, 0}, -1, {{"MIDICh"}, {"Octave"}, {"Transpose"}}},
             {"wheel", {6, 5, 0}, -1, {{"MidiCh"}, {"CCNumber"}, {"MinValue"}, {"MaxValue"}}},
             {"encoder",
              {7, 6, 0},
              -1,
              {{"RewMidiCh"}, {"RewType"}, {"RewCcNumber"}, {"FFMidiCh"}, {"FFType"}, {"FFCcNumber"}}},
             {"knob", {8, 7, 0}, -1, {{"MIDIChannel"}, {"MinValue"}, {"MaxValue"}}},
             {"button",
              {9, 8, 0},
              -1,
              {{"midich"}, {"AssignType"}, {"CCNumber"}, {"OffValue"}, {"OnValue"}, {"Behavior"}}},
             {"knob select", {10, 9, 0}, -1, {{"KnobSelect"}}},
             {"global page", globalPage, -1, globalButtons},
             {"general tab",
              globalPage,
              0,
              {{"MIDICh"}, {"ControllerMode"}, {"Contrast"}, {"AutoPowerOff"}, {"AutoScreenOff"}}},
             {"keyboard tab",
              globalPage,
              1,
              {{"VelocityCurve"}, {"ATMode"}, {"ATCurve"}, {"ATThreshold"}, {"ATMax"}}},
             {"pedal tab",
              globalPage,
              2,
              {{"P1AssignType"},
               {"P1AssignMode"},
               {"P1CCNumber"},
               {"P1Curve"},
               {"P2AssignType"},
               {"P2AssignMode"},
               {"P2CCNumber"},
               {"P2Curve"}}},
             {"user chord set tab",
              globalPage,
              3,
              {{"UserChordArea"}, {"ChordSelect"}, {"ChordSetName"}, {"chordSlider", 32 * 12 * 8}}},
         }},
        {"Bostin",
         &bostinModule,
         {
             {"common", {1, 0, 0}, -1, {{"SceneName"}}},
             {"X-Y axis", {2, 2, 1}, -1, {{"AssignType"}, {"CcNumber"}, {"Polarity"}}},
             {"X-Y common",
              {3, 1, 0},
              -1,
              {{"MidiChannel"},
               {"AssignType"},
               {"CcNumber"},
               {"OffValue"},
               {"OnValue"},
               {"AttackTime"},
               {"ReleaseTime"}}},
             {"trigger pad",
              {4, 3, 0},
              -1,
              {{"AssignType"},
               {"CcNumber", 8},
               {"SwitchType"},
               {"OffValue"},
               {"OnValue"},
               {"MidiChannel"},
               {"RollFlamEnable"}}},
             {"global page", globalPage, -1,
              joined(globalButtons, {{"MidiChannel"}, {"VelocityCurve"}, {"ConstVelocityValue"}})},
         }},
        {"Fasko",
         &faskoModule,
         {
             {"trigger pad",
              {1, 1, 0},
              -1,
              {{"AssignType"},
               {"Gate Arp"},
               {"TouchScaleGateArp"},
               {"Pad Behavior"},
               {"MidiChannel"},
               {"CcNumber", 4}}},
             {"global page", globalPage, -1, globalButtons},
             {"common tab",
              globalPage,
              0,
              {{"MidiChannel"}, {"VelocityCurve"}, {"ConstVelocityValue"}, {"BPM"}, {"MidiClock"}}},
             {"X-Y pad tab",
              globalPage,
              1,
              {{"MidiChannel"},
               {"X AssignType"},
               {"X CcNumber"},
               {"AssignType", 4},
               {"Y CcNumber"},
               {"CcNumber"},
               {"OffValue"},
               {"OnValue"}}},
             {"touch scale tab",
              globalPage,
              2,
              {{"MidiChannel"},
               {"NoteOnVelocity"},
               {"AssignType"},
               {"Y CcNumber"},
               {"Y Polarity"},
               {"Speed"}}},
             {"user scale tab",
              globalPage,
              3,
              {{"Length"},
               {"Note Offset1"},
               {"Note Offset2"},
               {"Note Offset3"},
               {"Note Offset4"},
               {"Note Offset5"},
               {"Note Offset6"},
               {"Note Offset7"},
               {"Note Offset8"},
               {"Note Offset9"},
               {"Note Offset10"},
               {"Note Offset11"},
               {"Note Offset12"},
               {"text"}}},
         }},
        {"Ivrane",
         &ivraneModule,
         {
             {"common", {1, 0, 0}, -1, {{"SceneName"}, {"DawMode"}}},
             {"keyboard", {2, 1, 0}, -1, {{"MIDIChannel"}, {"ArpEnable"}}},
             {"mod wheel", {3, 2, 0}, -1, {{"CCNumber"}, {"BottomValue"}, {"TopValue"}, {"AssignType"}}},
             {"trigger pad",
              {4, 3, 0},
              -1,
              {{"NoteCCNumber1"},
               {"MIDIChannel"},
               {"AssignType"},
               {"PadBehavior"},
               {"ArpeggiatorEnable"},
               {"NoteCCNumber2"},
               {"NoteCCNumber3"},
               {"NoteCCNumber4"}}},
             {"knob and slider",
              {5, 8, 0},
              -1,
              {{"MIDIChannel"}, {"AssignType"}, {"CCNumber"}, {"LeftValue"}, {"Transpose"}}},
             {"switch",
              {6, 10, 0},
              -1,
              {{"MIDIChannel"}, {"AssignType"}, {"ButtonBehavior"}, {"CCNumber"}, {"OffValue"}, {"OnValue"}}},
             {"transport",
              {7, 13, 0},
              -1,
              {{"MIDIChannel"},
               {"AssignType"},
               {"ButtonBehavior"},
               {"CCNumber"},
               {"OffValue"},
               {"OnValue"},
               {"DawFunction"}}},
             {"chord scale", {8, 5, 0}, -1, {{"MIDIChannel"}}},
             {"touch pad",
              {9, 6, 0},
              -1,
              {{"MIDIChannel"},
               {"AssignType"},
               {"TouchAssignType", 2},
               {"CCNumber"},
               {"OffValue"},
               {"OnValue"},
               {"TouchCcNumber", 2},
               {"XLeftValue"},
               {"XRightValue"},
               {"YLeftValue"},
               {"YRightValue"}}},
             {"touch scale",
              {10, 7, 0},
              -1,
              {{"MIDIChannel"},
               {"GateArpegittorEnable"},
               {"YAssignType"},
               {"YCCNumber"},
               {"YBottomValue"},
               {"YTopValue"}}},
             {"foot switch",
              {11, 14, 0},
              -1,
              {{"CCNumber"},
               {"OffValue"},
               {"OnValue"},
               {"AssignType"},
               {"MIDIChannel"},
               {"ButtonBehavior"},
               {"DawFunction"}}},
             {"expression pedal",
              {12, 15, 0},
              -1,
              {{"MinValue"}, {"MaxValue"}, {"Transpose"}, {"PedalMIDIChannel"}, {"PedalAssignType"}}},
             {"model", {17, 16, 0}, -1, {{"Model"}}},
             {"global page", globalPage, -1, globalButtons},
             {"MIDI tab", globalPage, 0, {{"MidiChannel"}, {"MidiRouting"}, {"MidiClockSource"}}},
             {"velocity tab", globalPage, 1, ivraneVelocityTab},
             {"common tab", globalPage, 2, ivraneCommonTab},
         }},
        {"Jelbor",
         &jelborModule,
         {
             {"global page", globalPage, -1, globalButtons},
             {"MIDI tab",
              globalPage,
              0,
              {{"MidiChannel"}, {"MidiRouting"}, {"MidiClockSource"}, {"MidiLocalControl"}}},
             {"velocity tab", globalPage, 1, ivraneVelocityTab},
             {"common tab", globalPage, 2, ivraneCommonTab},
             {"favourite tab", globalPage, 3, {{"new combo box", 16}}},
             {"sound tab", globalPage, 4, {{"TouchScaleY"}, {"TouchControlX"}, {"TouchControlY"}}},
         }},
        {"Kavrin",
         &kavrinModule,
         {
             {"common", {1, 0, 0}, -1, {{"SceneName"}}},
             {"keyboard", {2, 1, 0}, -1, {{"MIDIChannel"}}},
             {"trigger pad",
              {3, 2, 0},
              -1,
              {{"NoteCCNumber1"},
               {"MIDIChannel"},
               {"AssignType"},
               {"PadBehavior"},
               {"NoteCCNumber2"},
               {"NoteCCNumber3"},
               {"NoteCCNumber4"}}},
             {"chord scale", {4, 3, 0}, -1, {{"MIDIChannel"}}},
             {"knob",
              {5, 4, 0},
              -1,
              {{"MIDIChannel"}, {"AssignType"}, {"CCNumber"}, {"LeftValue"}, {"Transpose"}}},
             {"global page", globalPage, -1, globalButtons},
             {"common tab",
              globalPage,
              0,
              {{"ClockSource"}, {"DeviceName"}, {"MIDIChannel"}, {"BatteryType"}}},
             {"controller tab",
              globalPage,
              1,
              {{"KeyVelocityCurve"},
               {"PadVelocityCurve"},
               {"KeyConstVelocityValue"},
               {"PadConstVelocityValue"},
               {"NoteOnVelocity"},
               {"padSensitivity"},
               {"TouchPad Return Speed"},
               {"Chord Pad Octave Offset"},
               {"Easy Scale Octave Offset"}}},
             {"power management tab", globalPage, 2,
              joined(powerTab, {{"USB LED Animation Level"}, {"Battery LED Animation Level"}})},
         }},
        {"Lomadi",
         &lomadiModule,
         {
             {"common", {1, 0, 0}, -1, {{"SceneName"}, {"LedMode"}}},
             {"knob",
              {2, 1, 0},
              -1,
              {{"MIDIChannel"}, {"AssignType"}, {"CCNumber"}, {"LeftValue"}, {"Transpose"}}},
             {"slider",
              {3, 2, 0},
              -1,
              {{"MIDIChannel"}, {"AssignType"}, {"CCNumber"}, {"LeftValue"}, {"Transpose"}}},
             {"track button",
              {4, 3, 0},
              -1,
              {{"MIDIChannel"}, {"AssignType"}, {"CCNumber"}, {"OffValue"}, {"OnValue"}, {"Behavior"}}},
             {"transport button",
              {5, 7, 6},
              -1,
              {{"MIDIChannel"}, {"AssignType"}, {"CCNumber"}, {"OffValue"}, {"OnValue"}, {"Behavior"}}},
             {"jog wheel",
              {6, 8, 0},
              -1,
              {{"MIDIChannel"},
               {"SignCcNumber"},
               {"ContinuousCCNumber"},
               {"ContinuousMinValue"},
               {"ContinuousMaxValue"},
               {"ValueType"},
               {"Acceleration"},
               {"IncDecCwCcNumber"},
               {"IncDecCcwCcNumber"}}},
             {"global page", globalPage, -1, globalButtons},
             {"common tab", globalPage, 0, {{"DeviceName"}, {"MIDIChannel"}, {"ControllerMode"}}},
             {"power management tab", globalPage, 1, powerTab},
         }},
    };

    // Models run one after another, and a failed ASSERT inside ends the whole test, not just the
    // case.
    for (const auto& model : models)
    {
        ModelBench bench(*model.model);
        for (const auto& c : model.pages)
        {
            SCOPED_TRACE(model.name);
            SCOPED_TRACE(c.what);
            // Edit type 0 opens the global page from the GUI controller. Any other edit type
            // builds the scene page through the bench, whose unique_ptr is released into this one.
            const bool global = c.control.editType == 0;
            std::unique_ptr<juce::Component> page(global ? bench.gui().createGlobalEditComponent()
                                                         : bench.page(c.control).release());
            ASSERT_NE(page, nullptr);
            // The examined component starts as the page itself, which is the case for tab -1.
            juce::Component* examined = page.get();
            // A tab of 0 or more examines that tab's content instead. The page's first tabbed
            // component must exist and have that many tabs; for example, the Pelvoy's user chord
            // set tab is index 3 and needs at least four tabs.
            if (c.tab >= 0)
            {
                // findTabs checks the page itself first, so a page that is a tabbed component is
                // used directly.
                auto* tabs = findTabs(*page);
                ASSERT_NE(tabs, nullptr);
                // ASSERT_LT keeps getTabContentComponent from being asked for a tab index the page
                // does not have.
                ASSERT_LT(c.tab, tabs->getNumTabs());
                examined = tabs->getTabContentComponent(c.tab);
                ASSERT_NE(examined, nullptr);
            }
            // With tab -1 the whole page is walked, its tabs and their hidden contents included,
            // so a name listed for the page itself may be found in any of its tabs.
            const auto counts = nameCounts(*examined);
            for (const auto& named : c.names)
            {
                const auto found = counts.find(named.name);
                // A name that never occurs counts as 0, so a listed name missing from the page
                // fails. For example, the Pelvoy's chordSlider must occur 32 × 12 × 8 = 3072
                // times.
                EXPECT_EQ(found == counts.end() ? 0 : found->second, named.count) << named.name;
            }
        }
    }
}
