// The Ivrane's scene pages on the model's own environment: what each shows,
// what it enables and what one user gesture writes; the model variant as a
// view choice; the same pages on the Jelbor's environment.

#include "ControllerPageTesting.h"

#include "support/ControllerTesting.h"

#include "support/MessagePump.h"
#include "support/TestEditor.h"

#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/GuiController.h"
#include "midi/DeviceId.h"
#include "models/ivrane/IvraneModule.h"
#include "models/jelbor/JelborModule.h"
#include "models/padkeyboard/IvraneEditPages.h"
#include "models/padkeyboard/IvraneGuiController.h"
#include "models/padkeyboard/IvraneNoteCcSlider.h"
#include "models/padkeyboard/IvraneSceneDataAccessor.h"

#include <gtest/gtest.h>

#include <functional>

using controller_test::enabledStates;
using controller_test::pick;
using controller_test::slide;
using controller_test::textOf;
using controller_test::widget;

namespace ivrane_pages_test
{
// Fixture for the Ivrane's scene pages: each test gets a TestEditor whose device environment is
// built from ivraneModule, and ControlSelections supplies select(), which turns {edit type, group,
// element} triples into the selection a page is built from.
class IvranePages : public ::testing::Test, public controller_test::ControlSelections
{
protected:
    IvranePages()
    {
        // The editor's own environment is replaced at once, so every accessor, GUI controller and
        // undo manager used below belongs to the Ivrane environment.
        DeviceId id;
        id.modelIndex = 8;
        editor.replaceDeviceEnvironment(
            std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(ivraneModule, id)));
    }
    // The model variant is static state in IvraneSceneDataAccessor, shared by every test;
    // resetting it to 0 keeps a test that switched to variant 1 from changing the pages that later
    // tests build.
    ~IvranePages() override { IvraneSceneDataAccessor::setModelVariant(0); }

    DeviceEnvironment& environment() const { return *editor.getDeviceEnvironment(); }
    SceneData& scene() const { return *environment().getDataCenter()->getCurrentSceneData(); }
    // Reads one parameter of one element in a group through the environment's accessor, from the
    // current scene.
    int value(int group, int element, int parameter) const
    {
        return environment().getSceneDataAccessor()->getValue(&scene(), group, element, parameter);
    }
    // Writes straight through the accessor rather than through a page widget, so open pages only
    // see the new value after refresh().
    void store(int group, int element, int parameter, int v) const
    {
        environment().getSceneDataAccessor()->setValue(&scene(), group, element, parameter, v);
    }
    juce::UndoManager& undo() const { return *editor.getUndoManager(); }
    // A full copy of the scene image, so a comparison catches a write to any byte, not only the
    // expected one.
    std::vector<std::uint8_t> bytes() const { return {scene().getData(), scene().getData() + scene().getSize()}; }

    tessary_test::TestEditor editor;
};

TEST_F(IvranePages, EveryEditTypeGetsItsPage)
{
    auto* gui = environment().getGuiController();
    // Edit types that must get a page; every other type from 0 to 19 must make createEditComponent
    // return null.
    const int withPage[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17};
    for (int editType = 0; editType < 20; ++editType)
    {
        const bool expected = std::find(std::begin(withPage), std::end(withPage), editType) != std::end(withPage);
        // Group and element 0 are enough for the factory, which chooses the page by edit type
        // alone here.
        std::unique_ptr<juce::Component> page(gui->createEditComponent(editType, select({{editType, 0, 0}})));
        EXPECT_EQ(page != nullptr, expected) << editType;
        if (page != nullptr)
        {
            // Every page built for this model is 470 pixels wide.
            EXPECT_EQ(page->getWidth(), 470) << editType;
        }
    }
}

TEST_F(IvranePages, ChoosingTheModelIsAViewSettingWithoutAnUndoStep)
{
    IvraneModelEditComponent page(select({{17, 16, 0}}));
    auto& model = widget<juce::ComboBox>(page, "Model");
    EXPECT_EQ(model.getText(), "ivrane 25");
    // Snapshot of the whole scene, to prove that picking a model touches no scene byte.
    const auto before = bytes();
    pick(model, 1);
    EXPECT_EQ(IvraneSceneDataAccessor::getModelVariant(), 1);
    EXPECT_EQ(bytes(), before);
    // The variant changes neither the undo history nor the scene's modified flag, in either
    // direction.
    EXPECT_FALSE(undo().canUndo());
    EXPECT_FALSE(environment().getDataCenter()->isSceneModified());
    pick(model, 0);
    EXPECT_EQ(IvraneSceneDataAccessor::getModelVariant(), 0);
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(IvranePages, PadPageFollowsTheAssignTypeAndTheVariant)
{
    IvraneTriggerPadEditComponent page(select({{4, 3, 0}}));
    auto& number = widget<IvraneNoteCcSlider>(page, "NoteCCNumber1");
    auto& chord = widget<IvraneNoteCcSlider>(page, "NoteCCNumber2");
    // With variant 0 and the default scene, the first number reads as a note name and the chord
    // note as "---", its empty value.
    EXPECT_EQ(textOf(number), "C#2");
    EXPECT_EQ(textOf(chord), "---");
    const std::initializer_list<const char*> names = {"MIDIChannel", "NoteCCNumber1", "NoteCCNumber2",
                                                      "NoteCCNumber4", "PadBehavior", "ArpeggiatorEnable",
                                                      "AssignType"};
    // One assign type stored in parameter 1, the enabled state of each widget in names order, and
    // the text the first number slider shows for the value 60.
    struct Case
    {
        int assign;
        std::vector<bool> enabled;
        const char* numberText;
    };
    // For example, assign 1 shows 60 as "C4" and enables every widget, while assign 0 disables
    // everything but AssignType; the other types show the plain number "60".
    const Case cases[] = {
        {0, {false, false, false, false, false, false, true}, "60"},
        {1, {true, true, true, true, true, true, true}, "C4"},
        {2, {true, true, false, false, true, false, true}, "60"},
        {3, {true, true, false, false, false, false, true}, "60"},
        {5, {true, true, false, false, false, false, true}, "60"},
    };
    // Parameter 2 holds 60 in all cases, so only the assign type differs between them.
    store(3, 0, 2, 60);
    for (const auto& c : cases)
    {
        store(3, 0, 1, c.assign);
        // Needed because store() bypasses the page; without it the widgets would keep the previous
        // case's states.
        page.refresh();
        EXPECT_EQ(enabledStates(page, names), c.enabled) << c.assign;
        EXPECT_EQ(textOf(number), c.numberText) << c.assign;
    }

    // Choosing "CC" writes only the type; a chord note steps between 127 and none.
    store(3, 0, 1, 1);
    page.refresh();
    auto before = bytes();
    pick(widget<juce::ComboBox>(page, "AssignType"), 2);
    // The only byte that may change is 25, which receives the picked item 2; the page records the
    // edit as one undo step.
    before[25] = 2;
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(undo().getUndoDescription(), "SetParameterByEditPage");
    // At 127 the chord note stores 127; one step past, at 128, it stores 255, the value shown as
    // "---".
    slide(chord, 127);
    EXPECT_EQ(value(3, 0, 3), 127);
    slide(chord, 128);
    EXPECT_EQ(value(3, 0, 3), 255);

    // Pads 9 to 16 exist only on 49 keys.
    IvraneTriggerPadEditComponent ninth(select({{4, 4, 8}, {4, 3, 0}}));
    // The second control in the selection is pad 1, yet a selection led by pad 9 hides its widgets
    // on variant 0, and shows them after refresh() once variant 1 is set.
    EXPECT_FALSE(ninth.findWidget("AssignType")->isVisible());
    IvraneSceneDataAccessor::setModelVariant(1);
    ninth.refresh();
    EXPECT_TRUE(ninth.findWidget("AssignType")->isVisible());
}

TEST_F(IvranePages, KnobPageIsBlankOnTwentyFiveKeys)
{
    // A selection led by group 8 hides its widgets on variant 0; one led by group 9 shows them
    // even though group 8 is also selected.
    IvraneKnobSliderEditComponent knob(select({{5, 8, 2}}));
    IvraneKnobSliderEditComponent slider(select({{5, 9, 2}, {5, 8, 2}}));
    EXPECT_FALSE(knob.findWidget("CCNumber")->isVisible());
    EXPECT_TRUE(slider.findWidget("CCNumber")->isVisible());
    // The blank page still keeps its full height of 250.
    EXPECT_EQ(knob.getHeight(), 250);
    IvraneSceneDataAccessor::setModelVariant(1);
    knob.refresh();
    EXPECT_TRUE(knob.findWidget("CCNumber")->isVisible());
    // One edit reaches both selected controls, each in its group.
    slide(widget<juce::Slider>(slider, "CCNumber"), 77);
    EXPECT_EQ(value(9, 2, 2), 77);
    EXPECT_EQ(value(8, 2, 2), 77);
    // Assign type 0 leaves only AssignType enabled on this page, as it does on the pad page.
    pick(widget<juce::ComboBox>(slider, "AssignType"), 0);
    EXPECT_EQ(enabledStates(slider, {"MIDIChannel", "CCNumber", "LeftValue", "Transpose", "AssignType"}),
              (std::vector<bool>{false, false, false, false, true}));
}

// Table-driven: each case stores one value in one parameter of every element in a group, then
// builds a page and checks the enabled state of the named widgets.
TEST_F(IvranePages, EnablingOfTheOtherPages)
{
    struct Case
    {
        const char* name;
        // The page is made only after the value is stored, so these cases test what a page reads
        // when it is built, without refresh().
        std::function<std::unique_ptr<ControllerEditPage>()> make;
        int group, parameter, value;
        std::vector<const char*> widgets;
        std::vector<bool> enabled;
    };
    const std::vector<Case> cases = {
        {"wheel after touch", [&] { return std::make_unique<IvraneModWheelEditComponent>(select({{3, 2, 0}})); },
         2, 0, 2, {"CCNumber", "BottomValue", "TopValue", "AssignType"}, {false, true, true, true}},
        {"wheel unassigned", [&] { return std::make_unique<IvraneModWheelEditComponent>(select({{3, 2, 0}})); },
         2, 0, 0, {"CCNumber", "BottomValue", "TopValue"}, {false, false, false}},
        {"F button note", [&] { return std::make_unique<IvraneSwitchEditComponent>(select({{6, 11, 3}})); }, 11,
         1, 2, {"MIDIChannel", "CCNumber", "OffValue", "OnValue", "ButtonBehavior"}, {true, true, false, true, true}},
        {"F button unassigned", [&] { return std::make_unique<IvraneSwitchEditComponent>(select({{6, 11, 3}})); },
         11, 1, 0, {"MIDIChannel", "CCNumber", "OffValue", "OnValue", "AssignType"}, {false, false, false, false, true}},
        {"pedal damper", [&] { return std::make_unique<IvraneSwPedalEditComponent>(select({{11, 14, 0}})); }, 14,
         1, 1, {"MIDIChannel", "CCNumber", "OffValue", "OnValue", "DawFunction", "ButtonBehavior", "AssignType"},
         {false, false, false, false, false, false, true}},
        {"pedal CC", [&] { return std::make_unique<IvraneSwPedalEditComponent>(select({{11, 14, 0}})); }, 14, 1,
         2, {"MIDIChannel", "CCNumber", "OffValue", "OnValue", "DawFunction"}, {true, true, true, true, false}},
        {"pedal DAW", [&] { return std::make_unique<IvraneSwPedalEditComponent>(select({{11, 14, 0}})); }, 14, 1,
         4, {"MIDIChannel", "OffValue", "DawFunction"}, {false, false, true}},
        {"pedal unknown type", [&] { return std::make_unique<IvraneSwPedalEditComponent>(select({{11, 14, 0}})); },
         14, 1, 6, {"MIDIChannel", "OffValue", "DawFunction", "OnValue"}, {true, false, false, true}},
        {"expression off", [&] { return std::make_unique<IvraneExpPedalEditComponent>(select({{12, 15, 0}})); },
         15, 1, 0, {"PedalMIDIChannel", "Transpose", "MinValue", "MaxValue", "PedalAssignType"},
         {false, false, false, false, true}},
        {"transport DAW", [&] { return std::make_unique<IvraneTransportEditComponent>(select({{7, 13, 4}})); }, 13,
         1, 3, {"MIDIChannel", "CCNumber", "OffValue", "OnValue", "DawFunction", "ButtonBehavior"},
         {false, false, false, false, true, false}},
        {"transport note", [&] { return std::make_unique<IvraneTransportEditComponent>(select({{7, 13, 4}})); },
         13, 1, 2, {"MIDIChannel", "CCNumber", "OffValue", "OnValue", "DawFunction"},
         {true, true, false, true, false}},
        {"touch scale off", [&] { return std::make_unique<IvraneTouchScaleEditComponent>(select({{10, 7, 0}})); },
         7, 2, 0, {"MIDIChannel", "GateArpegittorEnable", "YCCNumber", "YBottomValue", "YTopValue"},
         {true, true, false, false, false}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto* table = environment().getSceneDataAccessor()->getParameterTable();
        // Each element of the group gets the value, so the result does not depend on which element
        // the page's selection names.
        for (int element = 0; element < table->getElementCount(c.group); ++element)
            store(c.group, element, c.parameter, c.value);
        auto page = c.make();
        std::vector<bool> states;
        for (const auto* name : c.widgets)
            states.push_back(page->findWidget(name)->isEnabled());
        EXPECT_EQ(states, c.enabled);
    }
}

TEST_F(IvranePages, TouchPadAxesAndTheChannelRule)
{
    // The touch-pad page is 530 pixels tall, taller than the 250 of the knob page.
    IvraneTouchPadEditComponent page(select({{9, 6, 0}}));
    EXPECT_EQ(page.getHeight(), 530);
    auto children = page.getChildren();
    // The X type combo is taken as the third child rather than by name, so reordering the page's
    // children breaks this test.
    auto& xType = dynamic_cast<juce::ComboBox&>(*children[2]);
    pick(xType, 2); // Pitch Bend
    // Picking item 2 stores 2 at byte 290 of the scene.
    EXPECT_EQ(scene().getData()[290], 2);
    page.refresh();
    // Pitch Bend on X disables XLeftValue but leaves the Y axis enabled.
    EXPECT_FALSE(page.findWidget("XLeftValue")->isEnabled());
    EXPECT_TRUE(page.findWidget("YLeftValue")->isEnabled());
    // With parameters 1, 5 and 9 all 0, channel and CC are disabled; setting parameter 9 alone
    // back to 2 enables the channel again while 1 and 5 stay 0.
    store(6, 0, 1, 0);
    store(6, 0, 5, 0);
    store(6, 0, 9, 0);
    page.refresh();
    EXPECT_FALSE(page.findWidget("MIDIChannel")->isEnabled());
    EXPECT_FALSE(page.findWidget("CCNumber")->isEnabled());
    store(6, 0, 9, 2);
    page.refresh();
    EXPECT_TRUE(page.findWidget("MIDIChannel")->isEnabled());
}

TEST_F(IvranePages, SwitchNumbersTurnIntoNoteNames)
{
    IvraneSwitchEditComponent page(select({{6, 10, 0}}));
    auto& number = widget<IvraneNoteCcSlider>(page, "CCNumber");
    // The same stored value reads "32" before the pick and "G#1" after picking assign type 2.
    EXPECT_EQ(textOf(number), "32");
    pick(widget<juce::ComboBox>(page, "AssignType"), 2);
    EXPECT_EQ(textOf(number), "G#1");
    // getValueFromText turns "C#3" into 49, which is stored and shown back as "C#3".
    slide(number, number.getValueFromText("C#3"));
    EXPECT_EQ(value(10, 0, 2), 49);
    EXPECT_EQ(textOf(number), "C#3");
}

TEST_F(IvranePages, CommonPageNamesTheSceneAndChoosesTheDaw)
{
    IvraneCommonEditComponent page(select({{1, 0, 0}}));
    auto& name = widget<juce::TextEditor>(page, "SceneName");
    // The default scene starts with an empty name.
    EXPECT_EQ(name.getText(), "");
    name.setText("Bass", true);
    // The name reaches the scene and the undo history only after messages are pumped.
    tessary_test::pumpMessages(40);
    EXPECT_EQ(undo().getUndoDescription(), "SetSceneName");
    // The name fills the first 12 bytes, padded with spaces: "Bass" plus eight spaces.
    EXPECT_EQ(juce::String((const char*) scene().getData(), 12), "Bass        ");
    ASSERT_TRUE(undo().undo());
    // Undo restores the twelve name bytes to zero.
    EXPECT_EQ(std::vector<std::uint8_t>(scene().getData(), scene().getData() + 12), std::vector<std::uint8_t>(12, 0));
    pick(widget<juce::ComboBox>(page, "DawMode"), 7);
    // The DAW mode picked as item 7 is stored as 7 at byte 12.
    EXPECT_EQ(scene().getData()[12], 7);
    // Parameter 12 of group 0 set to 9, which matches no item, so the combo shows empty text.
    store(0, 0, 12, 9);
    page.refresh();
    EXPECT_EQ(widget<juce::ComboBox>(page, "DawMode").getText(), "");
}
// The Jelbor's scene pages are the Ivrane's, on the Jelbor's own
// environment: the page of each edit type, for controls of either pad bank,
// and a page edit on a Jelbor scene as one undo step.
class JelborPages : public IvranePages
{
protected:
    // The base constructor builds the Ivrane environment first and this one replaces it, with
    // modelIndex 9; the inherited destructor still resets the model variant.
    JelborPages()
    {
        DeviceId id;
        id.modelIndex = 9;
        editor.replaceDeviceEnvironment(
            std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(jelborModule, id)));
    }
};

// Builds a predicate that tells whether a component is of the given page class.
template <typename Page> bool is(juce::Component* component)
{
    return dynamic_cast<Page*>(component) != nullptr;
}

TEST_F(JelborPages, EveryEditTypeGetsTheIvranesPage)
{
    struct Case
    {
        ParameterInformation control;
        // A null predicate means createEditComponent must return null for that edit type.
        std::function<bool(juce::Component*)> isItsPage; // null: no page
    };
    // Controls of groups 3 and 4, with elements 6 and 15, both get the Ivrane's pad page; edit
    // types 0, 13 to 16, 18 and 19 get no page.
    const Case cases[] = {
        {{0, 0, 0}, nullptr},
        {{1, 0, 0}, is<IvraneCommonEditComponent>},
        {{2, 1, 0}, is<IvraneKeyboardEditComponent>},
        {{3, 2, 0}, is<IvraneModWheelEditComponent>},
        {{4, 3, 6}, is<IvraneTriggerPadEditComponent>},
        {{4, 4, 15}, is<IvraneTriggerPadEditComponent>},
        {{5, 8, 0}, is<IvraneKnobSliderEditComponent>},
        {{6, 12, 7}, is<IvraneSwitchEditComponent>},
        {{7, 13, 10}, is<IvraneTransportEditComponent>},
        {{8, 5, 0}, is<IvraneScaledChordEditComponent>},
        {{9, 6, 0}, is<IvraneTouchPadEditComponent>},
        {{10, 7, 0}, is<IvraneTouchScaleEditComponent>},
        {{11, 14, 0}, is<IvraneSwPedalEditComponent>},
        {{12, 15, 0}, is<IvraneExpPedalEditComponent>},
        {{13, 0, 0}, nullptr},
        {{14, 0, 0}, nullptr},
        {{15, 1, 0}, nullptr},
        {{16, 2, 0}, nullptr},
        {{17, 16, 0}, is<IvraneModelEditComponent>},
        {{18, 3, 0}, nullptr},
        {{19, 4, 0}, nullptr},
    };
    auto* gui = environment().getGuiController();
    for (const auto& c : cases)
    {
        const int editType = c.control.editType;
        std::unique_ptr<juce::Component> page(gui->createEditComponent(editType, select({c.control})));
        if (c.isItsPage == nullptr)
        {
            EXPECT_EQ(page, nullptr) << editType;
        }
        else
        {
            EXPECT_TRUE(c.isItsPage(page.get())) << editType << " for group " << c.control.group;
        }
    }
}

TEST_F(JelborPages, APadPageEditsTheJelborScene)
{
    // Pad A 7 sends the Jelbor's own 48 (C3); a new note is one undo step.
    IvraneTriggerPadEditComponent page(select({{4, 3, 6}}));
    auto& note = widget<IvraneNoteCcSlider>(page, "NoteCCNumber1");
    EXPECT_EQ(textOf(note), "C3");
    const auto before = bytes();
    // A synchronous notification commits the edit; the pumping afterwards lets the scene and undo
    // history follow.
    note.setValue(note.getValueFromText("D3"), juce::sendNotificationSync);
    tessary_test::pumpMessages(30);
    // D3 is stored as 50 at byte 74, two above the pad's 48.
    EXPECT_EQ(scene().getData()[74], 50);
    ASSERT_TRUE(undo().undo());
    EXPECT_EQ(bytes(), before);
    // One undo restores the whole image and leaves nothing more to undo, so the edit was exactly
    // one step.
    EXPECT_FALSE(undo().canUndo());
}
} // namespace ivrane_pages_test
