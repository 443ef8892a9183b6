// The Lomadi's scene pages and global page on the model's own environment:
// what each shows, what it enables and what one user gesture writes.

#include "ControllerPageTesting.h"

#include "support/ControllerTesting.h"

#include "support/TestEditor.h"

#include "framework/DeviceEnvironmentFactory.h"
#include "framework/GlobalData.h"
#include "framework/GuiController.h"
#include "midi/DeviceId.h"
#include "models/controller/NoteCcSlider.h"
#include "models/lomadi/LomadiData.h"
#include "models/lomadi/LomadiEditPages.h"
#include "models/lomadi/LomadiModule.h"

#include <gtest/gtest.h>

using controller_test::enabledStates;
using controller_test::pick;
using controller_test::slide;
using controller_test::textOf;
using controller_test::widget;

namespace lomadi_pages_test
{
// The editor with a Lomadi document, and controls to select on it.
class LomadiPages : public ::testing::Test, public controller_test::ControlSelections
{
protected:
    // Builds the Lomadi environment from its module, using a device id whose model index is 5, and
    // hands it to the editor. The editor member is already constructed when this body runs, and
    // every accessor below reaches the environment through it.
    LomadiPages()
    {
        DeviceId id;
        id.modelIndex = 5;
        editor.replaceDeviceEnvironment(
            std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(lomadiModule, id)));
    }

    // Each accessor dereferences without a check, so each relies on the environment that the
    // constructor installed.
    DeviceEnvironment& environment() const { return *editor.getDeviceEnvironment(); }
    // The tests read the current scene in two ways: as raw bytes through getData(), and by group,
    // element and parameter through accessor().
    SceneData& scene() const { return *environment().getDataCenter()->getCurrentSceneData(); }
    GlobalData& global() const { return *environment().getDataCenter()->getGlobalData(); }
    SceneDataAccessor& accessor() const { return *environment().getSceneDataAccessor(); }
    juce::UndoManager& undo() const { return *editor.getUndoManager(); }

    tessary_test::TestEditor editor;
};

// Each edit type from 1 to 6 gets a page from the GUI controller on a one-control selection. A
// control is written as edit type, group and element.
TEST_F(LomadiPages, EachEditTypeOpensItsPage)
{
    auto* gui = environment().getGuiController();
    struct Case
    {
        int editType;
        ParameterInformation control;
        int width, height;
    };
    const Case cases[] = {{1, {1, 0, 0}, 400, 200}, {2, {2, 1, 0}, 470, 250}, {3, {3, 2, 0}, 470, 250},
                          {4, {4, 3, 0}, 470, 250}, {5, {5, 7, 6}, 470, 250}, {6, {6, 8, 0}, 470, 300}};
    for (const auto& c : cases)
    {
        std::unique_ptr<juce::Component> page(gui->createEditComponent(c.editType, select({c.control})));
        ASSERT_NE(page, nullptr) << c.editType;
        EXPECT_EQ(page->getWidth(), c.width) << c.editType;
        EXPECT_EQ(page->getHeight(), c.height) << c.editType;
    }
    // Edit type 3 must build the same class that the knob test constructs directly. The temporary
    // page is only cast and compared.
    EXPECT_NE(dynamic_cast<LomadiKnobSliderEditComponent*>(
                  std::unique_ptr<juce::Component>(gui->createEditComponent(3, select({{3, 2, 0}}))).get()),
              nullptr);
}

// Item 1 of LedMode stores 1 at scene byte 12 as one undo step. Undoing it restores 0 and leaves
// the scene unmodified.
TEST_F(LomadiPages, CommonPageNameAndLedMode)
{
    LomadiCommonEditComponent page(select({{1, 0, 0}}));
    auto& name = widget<juce::TextEditor>(page, "SceneName");
    auto& led = widget<juce::ComboBox>(page, "LedMode");
    EXPECT_EQ(name.getText(), "");
    EXPECT_EQ(led.getText(), "Internal");

    pick(led, 1);
    EXPECT_EQ(scene().getData()[12], 1);
    EXPECT_EQ(undo().getUndoDescription(), "SetParameterByEditPage");
    ASSERT_TRUE(undo().undo());
    EXPECT_EQ(scene().getData()[12], 0);
    EXPECT_FALSE(environment().getDataCenter()->isSceneModified());

    // A twelfth character is not stored, and the field shows what was.
    name.setText("ABCDEFGHIJKL", true);
    // Pending messages are run before the checks. Of the twelve letters typed, the field keeps
    // eleven, and byte 11 still holds a space.
    tessary_test::pumpMessages(40);
    EXPECT_EQ(undo().getUndoDescription(), "SetSceneName");
    EXPECT_EQ(name.getText(), "ABCDEFGHIJK");
    EXPECT_EQ(scene().getData()[11], ' ');

    // A 5 is written past the page into parameter 12 of group 0, element 0. No LedMode item
    // matches it, so after the refresh none is selected.
    accessor().setValue(&scene(), 0, 0, 12, 5);
    page.refresh();
    EXPECT_EQ(led.getSelectedItemIndex(), -1);
}

TEST_F(LomadiPages, KnobAndSliderPage)
{
    LomadiKnobSliderEditComponent knob(select({{2, 1, 0}}));
    EXPECT_EQ(widget<juce::ComboBox>(knob, "MIDIChannel").getText(), "Global");
    EXPECT_EQ(widget<juce::ComboBox>(knob, "AssignType").getText(), "Enable");
    EXPECT_EQ((int) widget<juce::Slider>(knob, "CCNumber").getValue(), 13);
    EXPECT_EQ((int) widget<juce::Slider>(knob, "LeftValue").getValue(), 0);
    EXPECT_EQ((int) widget<juce::Slider>(knob, "Transpose").getValue(), 127);

    const std::initializer_list<const char*> names = {"MIDIChannel", "AssignType", "CCNumber", "LeftValue",
                                                      "Transpose"};
    // Assign item 1 stores 1 in parameter 1 and disables every listed widget except AssignType.
    // Item 0 enables all five again.
    pick(widget<juce::ComboBox>(knob, "AssignType"), 1);
    EXPECT_EQ(accessor().getValue(&scene(), 1, 0, 1), 1);
    EXPECT_EQ(enabledStates(knob, names), (std::vector<bool>{false, true, false, false, false}));
    pick(widget<juce::ComboBox>(knob, "AssignType"), 0);
    EXPECT_EQ(enabledStates(knob, names), (std::vector<bool>{true, true, true, true, true}));

    // Three sliders, one with another number: the number shows 0 until moved,
    // then one step writes all three.
    accessor().setValue(&scene(), 2, 2, 2, 40);
    // Element 2 holds 40 in parameter 2, so the three sliders disagree on the CC number and the
    // slider shows 0.
    LomadiKnobSliderEditComponent sliders(select({{3, 2, 0}, {3, 2, 1}, {3, 2, 2}}));
    auto& number = widget<juce::Slider>(sliders, "CCNumber");
    EXPECT_EQ((int) number.getValue(), 0);
    // One slide writes parameter 2 of all three elements as a single undo step. One undo returns
    // element 0 to its default of 2 and element 2 to 40.
    slide(number, 90);
    for (int e = 0; e < 3; ++e)
        EXPECT_EQ(accessor().getValue(&scene(), 2, e, 2), 90) << e;
    ASSERT_TRUE(undo().undo());
    EXPECT_EQ(accessor().getValue(&scene(), 2, 0, 2), 2);
    EXPECT_EQ(accessor().getValue(&scene(), 2, 2, 2), 40);
}

TEST_F(LomadiPages, ButtonPageNotesAndEnabling)
{
    LomadiButtonEditComponent page(select({{4, 4, 0}}));
    EXPECT_EQ(widget<juce::ComboBox>(page, "MIDIChannel").getText(), "Global");
    EXPECT_EQ(widget<juce::ComboBox>(page, "AssignType").getText(), "Control Change");
    // The number is a NoteCcSlider whose text follows the assign type. A stored 60 reads "60"
    // under Control Change and "C4" once item 1 is picked and messages have run, while the stored
    // value stays 60.
    auto& number = widget<NoteCcSlider>(page, "CCNumber");
    EXPECT_EQ((int) number.getValue(), 21);
    EXPECT_EQ(widget<juce::ComboBox>(page, "Behavior").getText(), "Momentary");

    accessor().setValue(&scene(), 4, 0, 2, 60);
    page.refresh();
    EXPECT_EQ(textOf(number), "60");
    pick(widget<juce::ComboBox>(page, "AssignType"), 1);
    EXPECT_EQ(accessor().getValue(&scene(), 4, 0, 1), 1);
    EXPECT_EQ(accessor().getValue(&scene(), 4, 0, 2), 60) << "only the assign type is written";
    tessary_test::pumpMessages(40);
    EXPECT_EQ(textOf(number), "C4");

    const std::initializer_list<const char*> names = {"MIDIChannel", "AssignType", "CCNumber",
                                                      "OffValue",    "OnValue",    "Behavior"};
    // Item 2 disables every widget except AssignType, and the number reads "60" again. Item 0
    // enables all six.
    pick(widget<juce::ComboBox>(page, "AssignType"), 2);
    tessary_test::pumpMessages(40);
    EXPECT_EQ(enabledStates(page, names), (std::vector<bool>{false, true, false, false, false, false}));
    EXPECT_EQ(textOf(number), "60");
    pick(widget<juce::ComboBox>(page, "AssignType"), 0);
    tessary_test::pumpMessages(40);
    EXPECT_EQ(enabledStates(page, names), (std::vector<bool>(6, true)));

    // Note names typed in note mode.
    pick(widget<juce::ComboBox>(page, "AssignType"), 1);
    tessary_test::pumpMessages(40);
    // In note mode, typed text is parsed as a note: "d#2" stores 39 and a dash stores 127.
    slide(number, number.getValueFromText("d#2"));
    EXPECT_EQ(accessor().getValue(&scene(), 4, 0, 2), 39);
    slide(number, number.getValueFromText("-"));
    EXPECT_EQ(accessor().getValue(&scene(), 4, 0, 2), 127);

    // A solo and a mute button: one page; each change goes into both groups.
    accessor().setValue(&scene(), 3, 0, 1, 0);
    // Groups 3 and 4 now disagree on the assign type, 0 against the 1 picked above. So no item is
    // selected and no widget is disabled, and one Behavior pick writes parameter 5 in both groups.
    LomadiButtonEditComponent mixed(select({{4, 3, 0}, {4, 4, 0}}));
    EXPECT_EQ(widget<juce::ComboBox>(mixed, "AssignType").getSelectedItemIndex(), -1);
    EXPECT_EQ(enabledStates(mixed, names), (std::vector<bool>(6, true)));
    EXPECT_EQ(textOf(widget<NoteCcSlider>(mixed, "CCNumber")), ""); // their numbers differ
    pick(widget<juce::ComboBox>(mixed, "Behavior"), 1);
    EXPECT_EQ(accessor().getValue(&scene(), 3, 0, 5), 1);
    EXPECT_EQ(accessor().getValue(&scene(), 4, 0, 5), 1);

    // A transport button shows the same page.
    LomadiButtonEditComponent play(select({{5, 7, 0}}));
    // The transport control in group 7 builds the same button class, and its CC number defaults to
    // 80.
    EXPECT_EQ((int) widget<juce::Slider>(play, "CCNumber").getValue(), 80);
}

TEST_F(LomadiPages, JogDialPage)
{
    LomadiJogDialEditComponent page(select({{6, 8, 0}}));
    EXPECT_EQ(widget<juce::ComboBox>(page, "MIDIChannel").getText(), "Global");
    EXPECT_EQ(widget<juce::ComboBox>(page, "ValueType").getText(), "Continuous");
    EXPECT_EQ(widget<juce::ComboBox>(page, "Acceleration").getText(), "2");
    const std::pair<const char*, int> numbers[] = {{"SignCcNumber", 82},      {"IncDecCwCcNumber", 83},
                                                   {"IncDecCcwCcNumber", 85}, {"ContinuousCCNumber", 86},
                                                   {"ContinuousMinValue", 0}, {"ContinuousMaxValue", 127}};
    for (const auto& [name, shown] : numbers)
        EXPECT_EQ((int) widget<juce::Slider>(page, name).getValue(), shown) << name;

    // The jog dial's choosers and sliders write raw scene bytes. Acceleration item 2 stores 2 at
    // byte 514, ValueType item 6 stores 6 at byte 513, and the counter-clockwise CC slider stores
    // 12 at byte 517. With ValueType 6, no child is disabled.
    pick(widget<juce::ComboBox>(page, "Acceleration"), 2);
    EXPECT_EQ(scene().getData()[514], 2);
    pick(widget<juce::ComboBox>(page, "ValueType"), 6);
    EXPECT_EQ(scene().getData()[513], 6);
    for (auto* child : page.getChildren())
        EXPECT_TRUE(child->isEnabled()) << child->getName();
    slide(widget<juce::Slider>(page, "IncDecCcwCcNumber"), 12);
    EXPECT_EQ(scene().getData()[517], 12);

    // Parameter 2 of group 8 is set directly to 3. No Acceleration item matches it after the
    // refresh, so none is selected.
    accessor().setValue(&scene(), 8, 0, 2, 3);
    page.refresh();
    EXPECT_EQ(widget<juce::ComboBox>(page, "Acceleration").getSelectedItemIndex(), -1);
}

// The page is 600 by 400 with two ControllerGlobalTab tabs. Widgets are found by name inside a
// tab, and the lambdas cast without a null check, so each name used must exist with that widget
// type.
TEST_F(LomadiPages, GlobalPageTabsAndWrites)
{
    LomadiGlobalEditComponent page;
    EXPECT_EQ(page.getTabs().getTabNames(), (juce::StringArray{"Common", "Power Management"}));
    EXPECT_EQ(page.getWidth(), 600);
    EXPECT_EQ(page.getHeight(), 400);
    auto* common = dynamic_cast<ControllerGlobalTab*>(page.getTabs().getTabContentComponent(0));
    auto* power = dynamic_cast<ControllerGlobalTab*>(page.getTabs().getTabContentComponent(1));
    ASSERT_NE(common, nullptr);
    ASSERT_NE(power, nullptr);
    auto chooser = [](ControllerGlobalTab& tab, const char* name) -> juce::ComboBox&
    { return *dynamic_cast<juce::ComboBox*>(tab.findWidget(name)); };
    auto slider = [](ControllerGlobalTab& tab, const char* name) -> juce::Slider&
    { return *dynamic_cast<juce::Slider*>(tab.findWidget(name)); };

    // The default image as the tabs show it.
    EXPECT_EQ(chooser(*common, "MIDIChannel").getText(), "1");
    EXPECT_EQ(chooser(*common, "ControllerMode").getText(), "Assignable");
    EXPECT_EQ(chooser(*common, "BatteryType").getText(), "Alkaline");
    EXPECT_EQ(chooser(*common, "SceneButtonScrub").getText(), "Disable");
    EXPECT_EQ(dynamic_cast<juce::TextEditor*>(common->findWidget("DeviceName"))->getText(), "Lomadi");
    EXPECT_EQ(chooser(*power, "USBAutoLEDOff").getText(), "Disable");
    EXPECT_EQ((int) slider(*power, "USBLEDBrightness").getValue(), 3);
    EXPECT_EQ(chooser(*power, "USBLEDIllumination").getText(), "Enable");
    EXPECT_EQ(chooser(*power, "BatteryAutoPowerSave").getText(), "2 hours");
    EXPECT_EQ(chooser(*power, "BatteryAutoLEDOff").getText(), "Enable");
    EXPECT_EQ((int) slider(*power, "BatteryLEDBrightness").getValue(), 2);
    EXPECT_EQ(chooser(*power, "BatteryLEDIllumination").getText(), "Enable");

    // Global choosers write the bytes directly and mark the global data modified, with no undo
    // step. ControllerMode 6 goes to byte 1, and BatteryType 1 and SceneButtonScrub 1 go to bytes
    // 2 and 3.
    auto& bytes = global();
    pick(chooser(*common, "ControllerMode"), 6);
    EXPECT_EQ(bytes.getData()[1], 6);
    EXPECT_TRUE(environment().getDataCenter()->isGlobalModified());
    EXPECT_FALSE(undo().canUndo()) << "global values are written directly";
    pick(chooser(*common, "BatteryType"), 1);
    pick(chooser(*common, "SceneButtonScrub"), 1);
    EXPECT_EQ(bytes.getData()[2], 1);
    EXPECT_EQ(bytes.getData()[3], 1);
    // USB LED brightness position 1 is stored as 0 at byte 66. BatteryAutoPowerSave item 1 stores
    // 1 at byte 72.
    slide(slider(*power, "USBLEDBrightness"), 1);
    EXPECT_EQ(bytes.getData()[66], 0);
    pick(chooser(*power, "BatteryAutoPowerSave"), 1);
    EXPECT_EQ(bytes.getData()[72], 1);
    EXPECT_EQ(bytes.getData()[64], 0) << "the USB power-off byte has no widget";

    // Stored values outside the items leave choosers empty.
    bytes.getData()[1] = 7;
    // The 7 written into byte 1 outside any widget matches no ControllerMode item, so the refresh
    // selects none.
    common->refresh();
    EXPECT_EQ(chooser(*common, "ControllerMode").getSelectedItemIndex(), -1);

    // Typing "AB" into an empty name field: two steps; undo gives back the exact bytes.
    environment().getDataCenter()->setGlobalModified(false);
    const auto* start = bytes.getData();
    const std::vector<std::uint8_t> before(start, start + bytes.getSize());
    auto& name = *dynamic_cast<juce::TextEditor*>(common->findWidget("DeviceName"));
    // Emptying the field, then typing A, then AB, with messages pumped after each, makes three
    // undo steps.
    name.setText("", true);
    tessary_test::pumpMessages(40);
    name.setText("A", true);
    tessary_test::pumpMessages(40);
    name.setText("AB", true);
    tessary_test::pumpMessages(40);
    EXPECT_EQ(undo().getUndoDescription(), "SetDeviceName");
    EXPECT_TRUE(environment().getDataCenter()->isGlobalModified());
    // The device name starts at global byte 8. After AB, the third byte is a space.
    EXPECT_EQ(juce::String((const char*) bytes.getData() + 8, 3), "AB ");
    // ASSERT_TRUE stops the test if fewer than three steps can be undone. Afterwards the bytes,
    // the text "Lomadi" and the cleared flag all come back.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(undo().undo());
    tessary_test::pumpMessages(40);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.getData(), bytes.getData() + bytes.getSize()), before);
    EXPECT_EQ(name.getText(), "Lomadi");
    EXPECT_FALSE(environment().getDataCenter()->isGlobalModified());
}
} // namespace lomadi_pages_test
