// The Pelvoy's screens: the panel cells' texts, the GUI controller, every
// scene page and the global page, their layouts and enable rules as tables,
// and the edits they make.

#include "support/MessagePump.h"
#include "support/TestEditor.h"

#include "base/CZQBResource.h"
#include "editor/ParameterDisplayComponent.h"
#include "editor/ParameterSlider.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/GlobalData.h"
#include "framework/GuiController.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "models/pelvoy/PelvoyAccessors.h"
#include "models/pelvoy/PelvoyData.h"
#include "models/pelvoy/PelvoyDisplayOperators.h"
#include "models/pelvoy/PelvoyGlobalPages.h"
#include "models/pelvoy/PelvoyModule.h"
#include "models/pelvoy/PelvoyPages.h"
#include "models/pelvoy/PelvoySliders.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>

namespace pelvoy_pages_test
{

namespace
{
// The editor holding a Pelvoy document, and controls to select on it.
class PelvoyBench
{
public:
    // Assembles the Pelvoy environment for model index 3, the index the drive test chooses for the
    // Pelvoy, and hands it to the test editor as a unique_ptr, so every accessor below reads the
    // editor's own data center and controller.
    PelvoyBench()
    {
        DeviceId id;
        id.modelIndex = 3;
        editor.replaceDeviceEnvironment(
            std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(pelvoyModule, id)));
        // The knob bank is set through a static call, so it outlives any one bench; starting at
        // bank 0 keeps a test from seeing the bank an earlier test chose.
        PelvoySceneDataAccessor::setKnobBank(0);
    }
    // Resetting again on the way out matters because the tests pick banks 3, 8 and 15, and bank 8
    // leaves knob element 0 unselectable for whatever runs next.
    ~PelvoyBench() { PelvoySceneDataAccessor::setKnobBank(0); }

    DeviceEnvironment& environment() const { return *editor.getDeviceEnvironment(); }
    SceneData& scene() const { return *environment().getDataCenter()->getCurrentSceneData(); }
    GlobalData& global() const { return *environment().getDataCenter()->getGlobalData(); }
    // References straight into the current scene's and the global bytes: writes through them
    // bypass the pages and the undo manager, and the offset is used as given, so tests use them
    // only to prepare or read back state.
    std::uint8_t& sceneByte(int offset) const { return scene().getData()[offset]; }
    std::uint8_t& globalByte(int offset) const { return global().getData()[offset]; }
    GuiController& controller() const { return *environment().getGuiController(); }
    juce::UndoManager& undo() const { return *editor.getUndoManager(); }

    // Looks up each control index in the controller, keeping the given order; callers pass the
    // first element's editType to createEditComponent, so the first control decides which page is
    // built.
    juce::Array<ParameterInformation*> select(std::initializer_list<int> controls) const
    {
        juce::Array<ParameterInformation*> selection;
        for (const int index : controls)
            selection.add(controller().getController(index));
        return selection;
    }

    // Builds a fresh operator for the control, lets it fill the lines for one display type from
    // the control's record and the environment, and deletes it on return; no cell widget is
    // created.
    juce::StringArray cellText(int control, int displayType) const
    {
        juce::Array<ParameterDisplayComponent*> cells;
        juce::StringArray lines;
        std::unique_ptr<ParameterDisplayOperator> op(makeOperator(control));
        op->getDisplayStrings(lines, displayType, controller().getController(control), &environment());
        return lines;
    }

    // Chooses the display operator by control index; the caller owns the result. Controls 7 to 134
    // are the 128 knobs and 135 to 143 the nine buttons, so control 27 gets the knob operator and
    // shows CC 20, its distance from 7; every other index, such as 0, 2, 3 and 4, falls to the
    // common operator.
    static ParameterDisplayOperator* makeOperator(int control)
    {
        if (control >= 7 && control <= 134)
            return new PelvoyKnobParameterDisplayOperator();
        if (control >= 135 && control <= 143)
            return new PelvoyButtonParameterDisplayOperator();
        switch (control)
        {
        case 1:
            return new PelvoyKeyParameterDisplayOperator();
        case 5:
            return new PelvoyWheelParameterDisplayOperator();
        case 6:
            return new PelvoyEncoderParameterDisplayOperator();
        case 144:
            return new PelvoyKnobSelectParameterDisplayOperator();
        default:
            return new PelvoyCommonParameterDisplayOperator();
        }
    }

    // Runs queued messages so asynchronous refreshes of pages, cells and data finish before a
    // check reads them.
    static void settle() { tessary_test::pumpMessages(30); }

    tessary_test::TestEditor editor;
};

// Turns literals into a StringArray; lines({}) is the empty array expected where an operator
// writes no line.
juce::StringArray lines(std::initializer_list<const char*> texts)
{
    juce::StringArray out;
    for (const auto* text : texts)
        out.add(text);
    return out;
}

// Searches only the page's direct children, returns the first whose name matches and whose dynamic
// type is Widget, and skips a same-named child of another type; throwing when none fits fails the
// test instead of dereferencing null.
template <typename Widget> Widget& child(const juce::Component& page, const juce::String& name)
{
    for (auto* child : page.getChildren())
        if (child->getName() == name)
            if (auto* found = dynamic_cast<Widget*>(child))
                return *found;
    throw std::runtime_error(("no widget " + name).toStdString());
}

// The synchronous notification makes the box's listener, and so the page's write, run inside this
// call; settling then lets queued refreshes catch up.
void pickItem(juce::ComboBox& box, int index)
{
    box.setSelectedItemIndex(index, juce::sendNotificationSync);
    PelvoyBench::settle();
}

// The value is clamped to the slider's range and written through the synchronous notification
// before settling.
void slideTo(juce::Slider& slider, double value)
{
    slider.setValue(value, juce::sendNotificationSync);
    PelvoyBench::settle();
}
} // namespace

TEST(PelvoyPanel, CellTextsByDisplayType)
{
    PelvoyBench bench;
    // One row: set prepares the scene or the knob bank, then the control's operator renders
    // displayType and must give exactly expected.
    struct Case
    {
        const char* name;
        std::function<void(PelvoyBench&)> set;
        int control, displayType;
        juce::StringArray expected;
    };
    const auto none = [](PelvoyBench&) {};
    // Knob records are 3 bytes from offset 62, channel first and Min next, so control 11 (knob 4)
    // has its Min at 62 + 3 * 4 + 1 = 75; button records are 6 bytes from 447, type, behaviour,
    // then number, so control 136 has its type at 453 and control 137 at 459. A channel, note or
    // behaviour out of range renders as an empty line.
    const std::vector<Case> cases = {
        {"keyboard channel", none, 1, 0, lines({"Global"})},
        {"keyboard other types", none, 1, 3, lines({"---"})},
        {"wheel channel", none, 5, 0, lines({"Global"})},
        {"wheel CC not mapped", none, 5, 3, lines({"CC#", "1"})},
        {"wheel lower", none, 5, 4, lines({"Min", "0"})},
        {"wheel upper", none, 5, 5, lines({"Max", "127"})},
        {"wheel assign type", none, 5, 1, lines({"---"})},
        {"encoder CC", none, 6, 3, lines({"CC#", "43"})},
        {"encoder has no lower value", none, 6, 4, lines({"Min", "---"})},
        {"encoder channel", none, 6, 0, lines({"Global"})},
        {"knob channel", none, 7, 0, lines({"Global"})},
        {"knob CC is its number", none, 27, 3, lines({"CC#", "20"})},
        {"knob type", none, 7, 1, lines({"CC"})},
        {"knob left", [](auto& b) { b.sceneByte(62 + 3 * 4 + 1) = 10; }, 11, 4, lines({"Min", "10"})},
        {"knob behaviour", none, 7, 2, lines({"---"})},
        {"knob channel out of range", [](auto& b) { b.sceneByte(62) = 200; }, 7, 0, lines({""})},
        {"button channel", none, 135, 0, lines({"Global"})},
        {"button CC", none, 135, 3, lines({"CC#", "41"})},
        {"button behaviour", none, 135, 2, lines({"Tgl"})},
        {"button off", none, 136, 4, lines({"Off", "0"})},
        {"button on", none, 136, 5, lines({"On", "127"})},
        {"button type", none, 137, 1, lines({"CC"})},
        {"note button",
         [](auto& b)
         {
             // Assign type 2 is a note, so byte 449 is read as a note number and 60 renders as C4.
             b.sceneByte(447) = 2;
             b.sceneByte(449) = 60;
         },
         135, 3, lines({"Note", "C4"})},
        {"note button type", [](auto& b) { b.sceneByte(447) = 2; }, 135, 1, lines({"Note"})},
        {"unassigned button", [](auto& b) { b.sceneByte(453) = 0; }, 136, 3, lines({"---"})},
        {"unassigned button type", [](auto& b) { b.sceneByte(453) = 0; }, 136, 1, lines({"No", "Assign"})},
        {"button of unknown type", [](auto& b) { b.sceneByte(459) = 9; }, 137, 3, lines({})},
        {"button of unknown type, channel", [](auto& b) { b.sceneByte(459) = 9; }, 137, 0, lines({"Global"})},
        {"button note out of range",
         [](auto& b)
         {
             // 200 is past the note range, so the name line comes out empty while the heading
             // stays.
             b.sceneByte(447) = 2;
             b.sceneByte(449) = 200;
         },
         135, 3, lines({"Note", ""})},
        {"button behaviour out of range", [](auto& b) { b.sceneByte(448) = 7; }, 135, 2, lines({""})},
        {"button beyond the types", none, 135, 6, lines({"---"})},
        {"common", none, 0, 3, lines({"---"})},
        {"midi 2.0", none, 2, 0, lines({"---"})},
        {"arp", none, 3, 5, lines({"---"})},
        {"chord", none, 4, 1, lines({"---"})},
        {"knob bank", [](auto&) { PelvoySceneDataAccessor::setKnobBank(3); }, 144, 2,
         lines({"Knob", "24~31"})},
        {"last knob bank", [](auto&) { PelvoySceneDataAccessor::setKnobBank(15); }, 144, 0,
         lines({"Knob", "120~127"})},
    };
    // Every case starts from an initialised scene and bank 0, so a write such as byte 453 = 0 or a
    // bank change in one case cannot reach the next.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        bench.scene().initialise();
        PelvoySceneDataAccessor::setKnobBank(0);
        c.set(bench);
        EXPECT_EQ(bench.cellText(c.control, c.displayType), c.expected);
    }

    // Without a current scene the value cells are empty; the others still say "---".
    bench.environment().getDataCenter()->setCurrentScene(16);
    EXPECT_EQ(bench.cellText(5, 0), lines({}));
    EXPECT_EQ(bench.cellText(144, 0), lines({}));
    EXPECT_EQ(bench.cellText(0, 0), lines({"---"}));
}

TEST(PelvoyPanel, ControllerCellsAndKnobBanks)
{
    PelvoyBench bench;
    auto& controller = bench.controller();
    // Controls 0 to 144: seven single controls at 0 to 6, 128 knobs at 7 to 134, nine buttons at
    // 135 to 143 and the bank selector at 144.
    ASSERT_EQ(controller.getNumControllers(), 145);
    // The third field is the element within a group: control 7 is knob element 0 and 134 knob
    // element 127, so a knob's element is its index minus 7, and control 143 is button element 8,
    // its index minus 135.
    EXPECT_EQ(*controller.getController(144), ParameterInformation(10, 9, 0));
    EXPECT_EQ(*controller.getController(7), ParameterInformation(8, 7, 0));
    EXPECT_EQ(*controller.getController(134), ParameterInformation(8, 7, 127));
    EXPECT_EQ(*controller.getController(143), ParameterInformation(9, 8, 8));

    juce::Array<ParameterDisplayComponent*> cells;
    // The cells come back owned by the caller, one per control in control order, which is why the
    // loop below deletes them.
    controller.createParameterDisplays(cells, nullptr);
    ASSERT_EQ(cells.size(), 145);
    struct Place
    {
        int control, x, y;
    };
    // Knobs share eight places: controls 7 and 15 (elements 0 and 8) both sit at (425, 80), and 14
    // and 134 (elements 7 and 127) both at (761, 80).
    const Place places[] = {{0, 270, 150},  {1, 310, 150}, {2, 350, 150},  {3, 215, 0},
                            {4, 215, 105},  {5, 62, 150},  {6, 377, 0},    {7, 425, 80},
                            {14, 761, 80},  {15, 425, 80}, {134, 761, 80}, {135, 30, 105},
                            {140, 170, 50}, {141, 113, 0}, {143, 260, 0},  {144, 377, 80}};
    for (const auto& p : places)
    {
        EXPECT_EQ(cells[p.control]->getPosition(), juce::Point<int>(p.x, p.y)) << p.control;
        EXPECT_EQ(cells[p.control]->getIndex(), p.control);
    }
    for (auto* cell : cells)
        delete cell;

    // Display types are 0 to 5; asking for type 6 gives an empty name rather than failing.
    EXPECT_EQ(controller.getNumDisplayTypes(), 6);
    EXPECT_EQ(controller.getInitialDisplayType(), 3);
    EXPECT_EQ(controller.getDisplayTypeName(3), "Note/CC Number");
    EXPECT_EQ(controller.getDisplayTypeName(6), "");
    EXPECT_EQ(controller.getNumEditTypes(), 11);
    EXPECT_EQ(controller.getEditTypeName(1), "Arp");
    EXPECT_EQ(controller.getEditTypeName(8), "");
    EXPECT_FALSE(controller.getPanelImage().isNull());
    EXPECT_EQ(controller.getPanelImage().getBounds(), juce::Rectangle<int>(0, 0, 800, 200));

    // Bank 3 shows knobs 24 to 31; other controls always show.
    PelvoySceneDataAccessor::setKnobBank(3);
    // Bank b makes knob elements 8b to 8b + 7 selectable: bank 3 gives 24 to 31, so 23 and 32 are
    // refused, matching the "24~31" the bank cell shows.
    for (int element : {23, 24, 31, 32})
        EXPECT_EQ(controller.isSelectable(ParameterInformation(8, 7, element)),
                  element >= 24 && element <= 31);
    // Buttons and the bank selector stay selectable in every bank.
    EXPECT_TRUE(controller.isSelectable(ParameterInformation(9, 8, 2)));
    EXPECT_TRUE(controller.isSelectable(ParameterInformation(10, 9, 0)));

    // Each edit type opens its page; a mixed selection none.
    struct PageCase
    {
        int control;
        const std::type_info& type;
    };
    const PageCase pages[] = {
        {0, typeid(PelvoyCommonEditComponent)},   {1, typeid(PelvoyKeyEditComponent)},
        {2, typeid(PelvoyMidiCiEditComponent)},   {3, typeid(PelvoyArpEditComponent)},
        {4, typeid(PelvoyChordEditComponent)},    {5, typeid(PelvoyWheelEditComponent)},
        {6, typeid(PelvoyEncoderEditComponent)},  {40, typeid(PelvoyKnobEditComponent)},
        {139, typeid(PelvoyButtonEditComponent)}, {144, typeid(PelvoyKnobSelectEditComponent)},
    };
    // Each page is built from the single control's own edit type and owned here; typeid on the
    // dereferenced Component gives its dynamic type, which must be exactly the listed class.
    for (const auto& p : pages)
    {
        const auto selection = bench.select({p.control});
        std::unique_ptr<juce::Component> page(
            controller.createEditComponent(selection[0]->editType, selection));
        ASSERT_NE(page, nullptr) << p.control;
        EXPECT_EQ(typeid(*page), p.type) << p.control;
    }
    EXPECT_EQ(controller.createEditComponent(0, bench.select({7, 135})), nullptr);
    std::unique_ptr<juce::Component> global(controller.createGlobalEditComponent());
    EXPECT_NE(dynamic_cast<PelvoyGlobalEditComponent*>(global.get()), nullptr);
}

TEST(PelvoyPages, LayoutsOfTheScenePages)
{
    PelvoyBench bench;
    // items holds a combo box's item count, -1 marks a slider whose range is checked, and -2 a
    // widget such as the scene name's text box whose bounds alone are checked.
    struct Row
    {
        int control;
        const char* name;
        juce::Rectangle<int> bounds;
        int items;      // combo boxes: the number of items; sliders: -1
        double minimum; // sliders
        double maximum;
    };
    const Row rows[] = {
        {2, "enable", {230, 20, 120, 24}, 2, 0, 0},
        {2, "Display", {230, 60, 120, 24}, 2, 0, 0},
        {1, "MIDICh", {180, 20, 104, 24}, 17, 0, 0},
        {1, "Octave", {180, 60, 104, 24}, -1, -3, 3},
        {1, "Transpose", {180, 100, 104, 24}, -1, -12, 12},
        {5, "MidiCh", {180, 20, 104, 24}, 17, 0, 0},
        {5, "CCNumber", {180, 60, 104, 24}, -1, 0, 127},
        {5, "MinValue", {180, 100, 104, 24}, -1, 0, 127},
        {5, "MaxValue", {180, 140, 104, 24}, -1, 0, 127},
        {7, "MIDIChannel", {180, 20, 104, 24}, 17, 0, 0},
        {7, "MinValue", {180, 60, 104, 24}, -1, 0, 127},
        {7, "MaxValue", {180, 100, 104, 24}, -1, 0, 127},
        {135, "midich", {180, 20, 104, 24}, 17, 0, 0},
        {135, "AssignType", {180, 60, 120, 24}, 3, 0, 0},
        {135, "CCNumber", {180, 100, 104, 24}, -1, 0, 127},
        {135, "OffValue", {180, 140, 104, 24}, -1, 0, 127},
        {135, "OnValue", {180, 180, 104, 24}, -1, 0, 127},
        {135, "Behavior", {180, 220, 120, 24}, 2, 0, 0},
        {144, "KnobSelect", {180, 20, 130, 24}, 16, 0, 0},
        {4, "ChordSet", {180, 20, 150, 24}, 64, 0, 0},
        {4, "StrumTime", {180, 60, 100, 24}, -1, 0, 100},
        {4, "StrumDirection", {180, 100, 100, 24}, 5, 0, 0},
        {6, "RewMidiCh", {180, 30, 104, 24}, 17, 0, 0},
        {6, "RewType", {180, 60, 104, 24}, 3, 0, 0},
        {6, "RewCcNumber", {180, 90, 104, 24}, -1, 0, 127},
        {6, "FFMidiCh", {180, 160, 104, 24}, 17, 0, 0},
        {6, "FFType", {180, 190, 104, 24}, 3, 0, 0},
        {6, "FFCcNumber", {180, 220, 104, 24}, -1, 0, 127},
        {3, "Mode", {110, 20, 100, 24}, 7, 0, 0},
        {3, "Pattern", {110, 230, 120, 24}, 21, 0, 0},
        {3, "RatSpeed", {340, 55, 100, 24}, 17, 0, 0},
        {3, "GateTime", {340, 125, 104, 24}, -1, -100, 100},
        {3, "Chance", {340, 265, 104, 24}, -1, 1, 100},
        {0, "SceneName", {180, 20, 150, 24}, -2, 0, 0},
        {0, "Knob5", {310, 120, 102, 24}, -1, 0, 128},
        {0, "ArpKnob8", {310, 390, 110, 24}, 17, 0, 0},
        {0, "AfterTouch", {180, 540, 102, 24}, -1, 0, 128},
    };
    // Page size per control that opens a page; the common page of control 0 is the tall one, and
    // at() throws for a control missing here.
    const std::map<int, juce::Point<int>> sizes = {
        {0, {470, 600}}, {1, {470, 250}}, {2, {470, 300}}, {3, {470, 300}},   {4, {470, 250}},
        {5, {470, 250}}, {6, {470, 250}}, {7, {470, 250}}, {135, {470, 250}}, {144, {470, 250}}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        const auto selection = bench.select({row.control});
        std::unique_ptr<juce::Component> page(
            bench.controller().createEditComponent(selection[0]->editType, selection));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getWidth(), sizes.at(row.control).x);
        EXPECT_EQ(page->getHeight(), sizes.at(row.control).y);
        juce::Component* found = nullptr;
        // Unlike child<>, this keeps the last child with the name and checks its type only
        // afterwards, so a wrong-typed widget fails the cast assertion instead of being skipped.
        for (auto* child : page->getChildren())
            if (child->getName() == row.name)
                found = child;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->getBounds(), row.bounds);
        if (row.items >= 0)
        {
            auto* box = dynamic_cast<juce::ComboBox*>(found);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->getNumItems(), row.items);
        }
        else if (row.items == -1)
        {
            auto* slider = dynamic_cast<juce::Slider*>(found);
            ASSERT_NE(slider, nullptr);
            EXPECT_EQ(slider->getMinimum(), row.minimum);
            EXPECT_EQ(slider->getMaximum(), row.maximum);
        }
    }
}

TEST(PelvoyPages, SmallPagesShowAndWrite)
{
    PelvoyBench bench;
    auto open = [&](std::initializer_list<int> controls)
    {
        const auto selection = bench.select(controls);
        return std::unique_ptr<juce::Component>(
            bench.controller().createEditComponent(selection[0]->editType, selection));
    };

    // Octave and transpose show the value, not the stored byte.
    bench.sceneByte(51) = 0;
    // The octave is stored offset by 3, so byte 0 shows -3; the transpose is offset by 12, so
    // moving it to 5 stores 17.
    auto key = open({1});
    EXPECT_EQ(child<juce::Slider>(*key, "Octave").getValue(), -3);
    EXPECT_EQ(child<juce::Slider>(*key, "Transpose").getValue(), 0);
    slideTo(child<juce::Slider>(*key, "Transpose"), 5);
    EXPECT_EQ(bench.sceneByte(52), 17);

    // The wheel shows 1 for "not mapped" and writes only when changed.
    auto wheel = open({5});
    // Byte 26 holds 255 for "not mapped", shown as 1; moving to 200 is clamped to the slider's 127
    // before it is written.
    EXPECT_EQ(child<juce::Slider>(*wheel, "CCNumber").getValue(), 1);
    EXPECT_EQ(bench.sceneByte(26), 255);
    slideTo(child<juce::Slider>(*wheel, "CCNumber"), 200);
    EXPECT_EQ(bench.sceneByte(26), 127);

    // Two knobs that disagree: the box shows nothing; a choice writes both as one step.
    bench.sceneByte(62 + 3 * 2) = 2;
    bench.sceneByte(62 + 3 * 4) = 4;
    bench.undo().clearUndoHistory();
    // Knob 9 (element 2) keeps its channel at 62 + 3 * 2 = 68 and knob 11 (element 4) at 74; with
    // 2 and 4 stored, the shared box has no common value to select.
    auto knobs = open({9, 11});
    auto& channel = child<juce::ComboBox>(*knobs, "MIDIChannel");
    EXPECT_EQ(channel.getSelectedItemIndex(), -1);
    // Item 6 writes channel 6 to both knobs in one undo step, so a single undo restores 2 and 4;
    // item 16, the last of 17, writes 16.
    pickItem(channel, 6);
    EXPECT_EQ(bench.sceneByte(68), 6);
    EXPECT_EQ(bench.sceneByte(74), 6);
    EXPECT_EQ(bench.undo().getUndoDescription(), "SetParameterByEditPage");
    ASSERT_TRUE(bench.undo().undo());
    EXPECT_EQ(bench.sceneByte(68), 2);
    EXPECT_EQ(bench.sceneByte(74), 4);
    pickItem(channel, 16);
    EXPECT_EQ(bench.sceneByte(68), 16);

    // Buttons: enabled while they send something; a note shows as its name.
    bench.sceneByte(453) = 0; // Stop: no assign
    auto stop = open({136});
    for (const char* name : {"midich", "CCNumber", "OffValue", "OnValue", "Behavior"})
        EXPECT_FALSE(child<juce::Component>(*stop, name).isEnabled()) << name;
    EXPECT_TRUE(child<juce::Component>(*stop, "AssignType").isEnabled());
    // Item 2 makes Stop a note button: the number box is enabled and reads in note mode, so its
    // stored 42 shows as F#2.
    pickItem(child<juce::ComboBox>(*stop, "AssignType"), 2);
    EXPECT_EQ(bench.sceneByte(453), 2);
    EXPECT_TRUE(child<juce::Component>(*stop, "CCNumber").isEnabled());
    auto& number = child<NoteCcSlider>(*stop, "CCNumber");
    EXPECT_TRUE(number.noteMode);
    EXPECT_EQ(number.getTextFromValue(number.getValue()), "F#2");
    // Two buttons of different types: enabled, plain numbers.
    auto both = open({135, 136});
    EXPECT_TRUE(child<juce::Component>(*both, "CCNumber").isEnabled());
    EXPECT_FALSE(child<NoteCcSlider>(*both, "CCNumber").noteMode);
    // Behaviour items: "Toggle" is 0.
    pickItem(child<juce::ComboBox>(*both, "Behavior"), 0);
    // The chosen item index goes into both buttons' behaviour bytes, 448 and 454.
    EXPECT_EQ(bench.sceneByte(448), 0);
    EXPECT_EQ(bench.sceneByte(454), 0);

    // The knob bank is a view choice: no scene change, no undo step.
    bench.undo().clearUndoHistory();
    bench.environment().getDataCenter()->setSceneModified(false);
    // Only the first 500 bytes are compared; with the history cleared and the modified flag reset,
    // a write by the selector would show in one of the checks below.
    const std::vector<std::uint8_t> sceneBefore(bench.scene().getData(), bench.scene().getData() + 500);
    auto select = open({144});
    pickItem(child<juce::ComboBox>(*select, "KnobSelect"), 8);
    EXPECT_EQ(PelvoySceneDataAccessor::getKnobBank(), 8);
    EXPECT_EQ(child<juce::ComboBox>(*select, "KnobSelect").getSelectedItemIndex(), 8);
    EXPECT_FALSE(bench.undo().canUndo());
    EXPECT_FALSE(bench.environment().getDataCenter()->isSceneModified());
    EXPECT_EQ(std::vector<std::uint8_t>(bench.scene().getData(), bench.scene().getData() + 500), sceneBefore);
    // Bank 8 covers elements 64 to 71 (8 * 8 = 64), so element 64 becomes selectable and element 0
    // does not.
    EXPECT_TRUE(bench.controller().isSelectable(ParameterInformation(8, 7, 64)));
    EXPECT_FALSE(bench.controller().isSelectable(ParameterInformation(8, 7, 0)));
}

TEST(PelvoyPages, CommonArpChordAndEncoderPages)
{
    PelvoyBench bench;
    auto open = [&](int control)
    {
        const auto selection = bench.select({control});
        return std::unique_ptr<juce::Component>(
            bench.controller().createEditComponent(selection[0]->editType, selection));
    };

    // One holder per CC on the knob user page, each displacement its own step.
    auto common = open(0);
    bench.undo().clearUndoHistory();
    slideTo(child<juce::Slider>(*common, "Knob3"), 20); // Knob1 holds 20
    // The knob user page keeps Knob n at byte 9 + n; giving Knob3 (byte 12) the 20 Knob1 (byte 10)
    // holds clears Knob1 to 255, shown as "NoAssign", and the two writes are separate undo steps.
    EXPECT_EQ(bench.sceneByte(12), 20);
    EXPECT_EQ(bench.sceneByte(10), 255);
    EXPECT_EQ(child<juce::Slider>(*common, "Knob1")
                  .getTextFromValue(child<juce::Slider>(*common, "Knob1").getValue()),
              "NoAssign");
    // The first undo gives Knob1 its 20 back while Knob3 keeps 20; the second returns Knob3 to its
    // default 22.
    ASSERT_TRUE(bench.undo().undo());
    EXPECT_EQ(bench.sceneByte(10), 20);
    EXPECT_EQ(bench.sceneByte(12), 20);
    ASSERT_TRUE(bench.undo().undo());
    EXPECT_EQ(bench.sceneByte(12), 22);
    // Slider value 128 is the "NoAssign" position and is stored as 255.
    slideTo(child<juce::Slider>(*common, "Knob2"), 128);
    EXPECT_EQ(bench.sceneByte(11), 255);
    // ArpKnob n sits at byte 17 + n: giving ArpKnob5 (byte 22) item 11, already held by ArpKnob2
    // (byte 19), clears ArpKnob2 to 255; item 16 stores 255 itself.
    pickItem(child<juce::ComboBox>(*common, "ArpKnob2"), 11);
    pickItem(child<juce::ComboBox>(*common, "ArpKnob5"), 11);
    EXPECT_EQ(bench.sceneByte(22), 11);
    EXPECT_EQ(bench.sceneByte(19), 255);
    pickItem(child<juce::ComboBox>(*common, "ArpKnob5"), 16);
    EXPECT_EQ(bench.sceneByte(22), 255);
    // Mod mapping may repeat numbers.
    slideTo(child<juce::Slider>(*common, "ModWheel"), 20);
    slideTo(child<juce::Slider>(*common, "Velocity"), 20);
    // ModWheel and Velocity write bytes 26 and 27 and both keep 20, unlike the knob mappings
    // above.
    EXPECT_EQ(bench.sceneByte(26), 20);
    EXPECT_EQ(bench.sceneByte(27), 20);
    // Renames: every change a step; the stored name comes back into the editor.
    auto& name = child<juce::TextEditor>(*common, "SceneName");
    // Ten letters are typed but the name holds nine, so "ABCDEFGHI" is stored and the editor text
    // is replaced by what was stored.
    name.setText("ABCDEFGHIJ", true);
    PelvoyBench::settle();
    EXPECT_EQ(bench.undo().getUndoDescription(), "SetSceneName");
    EXPECT_EQ(bench.environment().getSceneDataAccessor()->getSceneName(&bench.scene()), "ABCDEFGHI");
    EXPECT_EQ(name.getText(), "ABCDEFGHI");

    // Arpeggiator: gate shown +/- around 100.
    auto arp = open(3);
    // Gate byte 42 holds the shown value plus 100: the default shows 0, -100 stores 0, and a
    // stored 150 shows as +50%.
    auto& gate = child<juce::Slider>(*arp, "GateTime");
    EXPECT_EQ(gate.getValue(), 0);
    slideTo(gate, -100);
    EXPECT_EQ(bench.sceneByte(42), 0);
    bench.sceneByte(42) = 150;
    // The byte was written directly behind the open page, so a new page is opened to read it.
    auto arpAgain = open(3);
    auto& shownGate = child<juce::Slider>(*arpAgain, "GateTime");
    EXPECT_EQ(shownGate.getTextFromValue(shownGate.getValue()), "+50%");
    pickItem(child<juce::ComboBox>(*arpAgain, "Octave"), 3);
    EXPECT_EQ(bench.sceneByte(32), 3);
    // Mode has 7 items, 0 to 6, so a stored 7 matches none and the box selects nothing.
    bench.sceneByte(31) = 7;
    auto arpOutOfRange = open(3);
    EXPECT_EQ(child<juce::ComboBox>(*arpOutOfRange, "Mode").getSelectedItemIndex(), -1);
    EXPECT_EQ(child<juce::Slider>(*arpOutOfRange, "Velocity").getTextFromValue(0), "Enable");

    // Chord: the user sets carry the global names.
    auto* accessor = dynamic_cast<PelvoyGlobalParameterDataAccessor*>(
        bench.environment().getGlobalParameterDataAccessor());
    accessor->setChordSetName(&bench.global(), 0, "Warm");
    auto chord = open(4);
    auto& chordSet = child<juce::ComboBox>(*chord, "ChordSet");
    // User chord set 0 names item 32, so items 32 to 63 are the 32 user sets, and set 31 keeps its
    // default name User32.
    EXPECT_EQ(chordSet.getItemText(32), "Chord33: Warm");
    EXPECT_EQ(chordSet.getItemText(63), "Chord64: User32");
    pickItem(chordSet, 63);
    // The item index is stored as is: 63 in byte 47, and StrumDirection's 4 in byte 49.
    EXPECT_EQ(bench.sceneByte(47), 63);
    pickItem(child<juce::ComboBox>(*chord, "StrumDirection"), 4);
    EXPECT_EQ(bench.sceneByte(49), 4);

    // Encoder: REW off disables its channel and number; FF in note mode.
    bench.sceneByte(57) = 0;
    bench.sceneByte(60) = 2;
    // Byte 57, the REW type, at 0 turns REW off; byte 60 = 2 puts FF on notes, so its number box
    // works in note mode; FF's channel sits at byte 59.
    auto encoder = open(6);
    EXPECT_FALSE(child<juce::Component>(*encoder, "RewMidiCh").isEnabled());
    EXPECT_FALSE(child<juce::Component>(*encoder, "RewCcNumber").isEnabled());
    EXPECT_TRUE(child<juce::Component>(*encoder, "FFCcNumber").isEnabled());
    EXPECT_TRUE(child<NoteCcSlider>(*encoder, "FFCcNumber").noteMode);
    pickItem(child<juce::ComboBox>(*encoder, "FFMidiCh"), 16);
    EXPECT_EQ(bench.sceneByte(59), 16);
}

TEST(PelvoyPages, SliderTextsReadingsAndSnapping)
{
    PelvoyBench bench;
    NoteCcSlider note("n");
    note.setRange(0, 127, 1);
    struct Reading
    {
        const char* typed;
        int value;
    };
    // In note mode C4 is 60 and C-1 is 0, names are read case-blind with surrounding spaces
    // ignored, and plain digits stay numbers; "---" reads as 128, text that is not a note reads as
    // 0, and B9 reads as 131, past the range, because reading does not clamp.
    note.noteMode = true;
    for (const auto& r : {Reading{"a#3", 58}, Reading{"x4", 0}, Reading{"12", 12}, Reading{" C4 ", 60},
                          Reading{"C-1", 0}, Reading{"G9", 127}, Reading{"B9", 131}, Reading{"---", 128},
                          Reading{"", 0}, Reading{"F#2", 42}, Reading{"c", 0}, Reading{"cx", 0}})
        EXPECT_EQ((int) note.getValueFromText(r.typed), r.value) << r.typed;
    EXPECT_EQ(note.getTextFromValue(60), "C4");
    EXPECT_EQ(note.getTextFromValue(0), "C-1");
    // 128 is the "---" position, the value the text "---" reads back as.
    EXPECT_EQ(note.getTextFromValue(128), "---");
    note.noteMode = false;
    EXPECT_EQ(note.getTextFromValue(60), "60");
    EXPECT_EQ((int) note.getValueFromText("12"), 12);

    // Values 96 to 101 are skipped in the direction of travel: from 95 a target of 96 jumps to
    // 102, from 102 a target of 101 drops to 95, and for a target of 98 the current value picks
    // the side, 90 giving 102 and 110 giving 95; 50 lies outside the gap and is kept.
    PelvoyPedalCcSlider pedal;
    pedal.setRange(0, 119, 1);
    pedal.setValue(95, juce::dontSendNotification);
    EXPECT_EQ(pedal.snapValue(96, juce::Slider::notDragging), 102);
    pedal.setValue(102, juce::dontSendNotification);
    EXPECT_EQ(pedal.snapValue(101, juce::Slider::notDragging), 95);
    pedal.setValue(90, juce::dontSendNotification);
    EXPECT_EQ(pedal.snapValue(98, juce::Slider::notDragging), 102);
    pedal.setValue(110, juce::dontSendNotification);
    EXPECT_EQ(pedal.snapValue(98, juce::Slider::notDragging), 95);
    EXPECT_EQ(pedal.snapValue(50, juce::Slider::notDragging), 50);

    // A chord of set 0, key 0 with the notes 60, 64, 67 and five empty ones.
    const int base = 211;
    const std::uint8_t chord[] = {3, 60, 64, 67, 0, 0, 0, 0, 0};
    // A chord record is a count byte followed by eight note bytes, 9 bytes in all, and the first
    // record starts at global byte 211.
    std::copy(std::begin(chord), std::end(chord), &bench.globalByte(base));
    PelvoyUserChordSlider slider("chordSlider", 0, 0, 3);
    slider.setRange(0, 127, 1);
    slider.setValue(63, juce::dontSendNotification);
    // Snapping skips notes the chord already holds: 64 is taken, so from 63 it moves up to 65 and
    // from 65 down to 63; at 0 nothing free lies below, and the result is -1.
    EXPECT_EQ(slider.snapValue(64, juce::Slider::notDragging), 65);
    slider.setValue(65, juce::dontSendNotification);
    EXPECT_EQ(slider.snapValue(64, juce::Slider::notDragging), 63);
    EXPECT_EQ(slider.snapValue(0, juce::Slider::notDragging), -1); // the empty notes count as used
    // 0 shows "---" and 61 shows C#4, one above C4 = 60.
    EXPECT_EQ(slider.getTextFromValue(0), "---");
    EXPECT_EQ(slider.getTextFromValue(61), "C#4");

    PelvoyUserPageSlider userPage;
    userPage.setRange(0, 128, 1);
    // 128, the top of the 0 to 128 range, is the position the common page stores as 255.
    EXPECT_EQ(userPage.getTextFromValue(128), "NoAssign");
    PelvoyArpGateSlider gateSlider;
    gateSlider.setRange(-100, 100, 1);
    EXPECT_EQ(gateSlider.getTextFromValue(30), "+30");
    EXPECT_EQ(gateSlider.getTextFromValue(-40), "-40");
}

TEST(PelvoyGlobalPage, TabsShowAndWriteTheGlobalData)
{
    PelvoyBench bench;
    // The page is built without a selection and reads and writes the bench's global data, as the
    // checks below show.
    PelvoyGlobalEditComponent page;
    EXPECT_EQ(page.getWidth(), 700);
    EXPECT_EQ(page.getHeight(), 500);
    auto& tabs = page.getTabs();
    ASSERT_EQ(tabs.getNumTabs(), 4);
    EXPECT_EQ(tabs.getTabNames(), juce::StringArray({"General", "Keyboard", "Pedal", "User Chord Set"}));
    EXPECT_EQ(tabs.getCurrentTabIndex(), 0);
    EXPECT_EQ(tabs.getBounds(), juce::Rectangle<int>(25, 20, 650, 420));
    for (const auto* name : {"Receive", "Write", "Open", "Save", "Close"})
        EXPECT_NE(child<juce::TextButton>(page, name).getWidth(), 0);

    auto& general = *tabs.getTabContentComponent(0);
    auto& keyboard = *tabs.getTabContentComponent(1);
    auto& pedal = *tabs.getTabContentComponent(2);
    // The defaults.
    EXPECT_EQ(child<juce::ComboBox>(general, "MIDICh").getText(), "1");
    EXPECT_EQ(child<juce::ComboBox>(general, "ControllerMode").getText(), "Assignable");
    EXPECT_EQ(child<juce::Slider>(general, "Contrast").getValue(), 5);
    EXPECT_EQ(child<juce::ComboBox>(general, "AutoPowerOff").getText(), "4 hours");
    EXPECT_EQ(child<juce::ComboBox>(general, "AutoScreenOff").getText(), "15 min");
    EXPECT_EQ(child<juce::ComboBox>(keyboard, "ATMode").getText(), "Polyphonic");
    EXPECT_EQ(child<juce::Slider>(keyboard, "ATMax").getValue(), 127);
    EXPECT_EQ(child<juce::ComboBox>(pedal, "P1AssignType").getText(), "Damper Pedal");
    EXPECT_EQ(child<juce::ComboBox>(pedal, "P2AssignMode").getText(), "Expression");
    // Pedal 1's CC number stays disabled under its default assign mode and is enabled once assign
    // mode 2 is chosen below.
    EXPECT_FALSE(child<juce::Slider>(pedal, "P1CCNumber").isEnabled());
    EXPECT_EQ(child<juce::Slider>(pedal, "P1CCNumber").getValue(), 7);

    // Writes go straight into the image, with no undo step.
    bench.undo().clearUndoHistory();
    // ControllerMode stores its item index, so item 9 puts 9 in byte 1.
    pickItem(child<juce::ComboBox>(general, "ControllerMode"), 9);
    EXPECT_EQ(bench.globalByte(1), 9);
    // Contrast is stored one lower than shown, so 1 stores 0; the velocity curve and P2 curve are
    // stored 10 higher, so -10 stores 0 and 10 stores 20.
    slideTo(child<juce::Slider>(general, "Contrast"), 1);
    EXPECT_EQ(bench.globalByte(16), 0);
    slideTo(child<juce::Slider>(keyboard, "VelocityCurve"), -10);
    EXPECT_EQ(bench.globalByte(3), 0);
    pickItem(child<juce::ComboBox>(pedal, "P1AssignMode"), 2);
    EXPECT_EQ(bench.globalByte(9), 2);
    EXPECT_TRUE(child<juce::Slider>(pedal, "P1CCNumber").isEnabled());
    slideTo(child<juce::Slider>(pedal, "P2Curve"), 10);
    EXPECT_EQ(bench.globalByte(15), 20);
    // Global edits mark the global data modified but, unlike scene edits, leave no undo step.
    EXPECT_TRUE(bench.environment().getDataCenter()->isGlobalModified());
    EXPECT_FALSE(bench.undo().canUndo());
    // A value outside a list selects nothing.
    bench.globalByte(18) = 40;
    GlobalParameterEditComponent::setGlobalParameterOf(0, 0, 0, 3);
    PelvoyBench::settle();
    // The stored 40 matches none of the AutoScreenOff items, whose default showed as 15 min.
    EXPECT_EQ(child<juce::ComboBox>(general, "AutoScreenOff").getSelectedItemIndex(), -1);
}

TEST(PelvoyGlobalPage, UserChordSets)
{
    PelvoyBench bench;
    ParameterInformation record(4, 4, 0);
    // The page keeps the record's address; being declared after it, the page is destroyed first.
    PelvoyGlobalUserChordSetEditComponent page(&record);
    EXPECT_EQ(page.getWidth(), 630);
    auto& name = child<juce::TextEditor>(page, "ChordSetName");
    EXPECT_EQ(name.getText(), "User01");
    // Key D: three notes, the fourth slider free, the rest disabled.
    for (int note = 0; note < 8; ++note)
    {
        auto* slider = page.getNoteSlider(0, 2, note);
        EXPECT_TRUE(slider->isVisible());
        // Key D is key index 2; its record holds count 3 and notes 50, 54 and 57, so sliders 0 to
        // 3, the three notes plus the next free slot, are enabled, and those past the count read
        // 0.
        EXPECT_EQ(slider->isEnabled(), note <= 3) << note;
        EXPECT_EQ((int) slider->getValue(), note < 3 ? 50 + (note == 1 ? 4 : note == 2 ? 7 : 0) : 0) << note;
    }
    EXPECT_EQ(page.getNoteSlider(0, 2, 0)->getBounds(), juce::Rectangle<int>(230, 180, 90, 16));
    EXPECT_EQ(page.getNoteSlider(0, 7, 7)->getBounds(), juce::Rectangle<int>(130, 228, 90, 16));
    // Set 7's sliders exist but stay hidden while set 0 is current.
    EXPECT_FALSE(page.getNoteSlider(7, 0, 0)->isVisible());

    // Append a note, then end the chord early.
    slideTo(*page.getNoteSlider(0, 2, 3), 70);
    // Set 0, key 2 starts at 211 + 9 * 2 = 229; filling slider 3 raises the count to 4 and puts 70
    // in the fourth note byte, 229 + 4.
    EXPECT_EQ(bench.globalByte(211 + 9 * 2), 4);
    EXPECT_EQ(bench.globalByte(211 + 9 * 2 + 4), 70);
    // Setting note 1 to 0 ends the chord there: the count drops to 1 and the later sliders are
    // disabled.
    slideTo(*page.getNoteSlider(0, 2, 1), 0);
    EXPECT_EQ(bench.globalByte(211 + 9 * 2), 1);
    EXPECT_FALSE(page.getNoteSlider(0, 2, 2)->isEnabled());

    // Another set, and a rename as undo steps of the global data.
    pickItem(child<juce::ComboBox>(page, "ChordSelect"), 7);
    // Item 7 is the eighth set, named User08 by default, and its sliders become visible.
    EXPECT_EQ(page.getCurrentSet(), 7);
    EXPECT_TRUE(page.getNoteSlider(7, 0, 0)->isVisible());
    EXPECT_EQ(name.getText(), "User08");
    bench.undo().clearUndoHistory();
    bench.environment().getDataCenter()->setGlobalModified(false);
    // Chord set names hold six characters, so "ABCDEFG" is stored as "ABCDEF"; unlike the other
    // global writes this rename is an undo step, and it marks only the global data modified.
    name.setText("ABCDEFG", true);
    PelvoyBench::settle();
    auto* accessor = dynamic_cast<PelvoyGlobalParameterDataAccessor*>(
        bench.environment().getGlobalParameterDataAccessor());
    EXPECT_EQ(accessor->getChordSetName(&bench.global(), 7), "ABCDEF");
    EXPECT_EQ(name.getText(), "ABCDEF");
    EXPECT_EQ(bench.undo().getUndoDescription(), "SetChordSetName");
    EXPECT_TRUE(bench.environment().getDataCenter()->isGlobalModified());
    EXPECT_FALSE(bench.environment().getDataCenter()->isSceneModified());
    // Undoing brings back User08, the name before the rename.
    ASSERT_TRUE(bench.undo().undo());
    EXPECT_EQ(accessor->getChordSetName(&bench.global(), 7), "User08");
}
} // namespace pelvoy_pages_test
