#include "KeyboardPageTesting.h"

#include "support/ControllerTesting.h"

#include "editor/WheelSupportedComboBox.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "models/ambrel/AmbrelData.h"
#include "models/bostin/BostinModule.h"
#include "models/controller/ControllerFormPage.h"
#include "models/controller/NoteCcSlider.h"

#include <gtest/gtest.h>

using namespace keyboard_test;

namespace
{
// Ambrel's Common page stands for every form page: channel boxes by
// position, refresh without writes, one undo step per choice.
TEST(ControllerEditPage, ShowsWritesAndUndoesByItemPosition)
{
    PageBench bench("Ambrel");
    bench.store(0, 0, 0, 5);
    AmbrelCommonEditComponent page(bench.select({{1, 0, 0}}));
    EXPECT_EQ(page.getWidth(), 400);
    EXPECT_EQ(page.getHeight(), 200);
    auto& channel = widget<juce::ComboBox>(page, "GlobalMidiChannel");
    EXPECT_EQ(channel.getText(), "6");
    EXPECT_EQ(channel.getBounds(), juce::Rectangle<int>(184, 24, 72, 24));
    EXPECT_EQ(bench.undo().getNumActionsInCurrentTransaction(), 0);
    EXPECT_FALSE(bench.undo().canUndo()); // opening wrote nothing

    pick(channel, 9);
    EXPECT_EQ(bench.value(0, 0, 0), 9);
    EXPECT_EQ(bench.undo().getUndoDescription(), "SetParameterByEditPage");
    pick(channel, 9); // the same item again is no change
    bench.undo().undo();
    PageBench::settle();
    EXPECT_EQ(bench.value(0, 0, 0), 5);
    EXPECT_EQ(channel.getText(), "6");
    EXPECT_FALSE(bench.undo().canUndo());
}

TEST(ControllerEditPage, ValueWithoutItemShowsNothingUntilTheUserChooses)
{
    PageBench bench("Ambrel");
    bench.store(0, 0, 0, 16);
    AmbrelCommonEditComponent page(bench.select({{1, 0, 0}}));
    auto& channel = widget<WheelSupportedComboBox>(page, "GlobalMidiChannel");
    EXPECT_EQ(channel.getSelectedItemIndex(), -1);
    EXPECT_EQ(channel.getText(), "");
    EXPECT_EQ(bench.value(0, 0, 0), 16);

    // A wheel step down from nothing selects the first item and writes it.
    wheel(channel, -1.0f);
    EXPECT_EQ(bench.value(0, 0, 0), 0);
    EXPECT_EQ(channel.getText(), "1");
}

TEST(ControllerEditPage, PitchBendSpeedBoxEndsWithASeparatorAndCaptionsArePainted)
{
    PageBench bench("Ambrel");
    AmbrelCommonEditComponent page(bench.select({{1, 0, 0}}));
    auto& speed = widget<juce::ComboBox>(page, "PitchBendSpeed");
    EXPECT_EQ(speed.getNumItems(), 4);
    EXPECT_EQ(speed.getItemText(3), "4");
    bool separatorLast = false;
    for (juce::PopupMenu::MenuItemIterator items(*speed.getRootMenu()); items.next();)
        separatorLast = items.getItem().isSeparator;
    EXPECT_TRUE(separatorLast);

    // The captions are white text on a transparent page.
    auto image = page.createComponentSnapshot(page.getLocalBounds(), true, 1.0f);
    int white = 0;
    for (int y = 24; y < 48; ++y)
        for (int x = 16; x < 168; ++x)
            white += image.getPixelAt(x, y).getBrightness() > 0.8f ? 1 : 0;
    EXPECT_GT(white, 30);
    EXPECT_EQ(image.getPixelAt(2, 190).getAlpha(), 0);
}
// The form's rows beyond plain widgets: a gate that is not the first field,
// enable rules given as gate values, a slider of its own range and a
// note-number box whose names follow the gate (kept while the numbers differ).
namespace form_rows
{
using Page = ControllerFormPage;
using Kind = Page::FieldKind;
constexpr const char* types[] = {"No Assign", "CC", "Note", "Other"};
constexpr auto ccOnly = Page::gateIs(1);
constexpr auto noteOrOther = Page::gateIs(2, 3);
constexpr auto notes = Page::gateIs(2);
// clang-format off
constexpr Page::Field fields[] = {
    {.kind = Kind::noteNumber, .name = "Number", .parameter = 1, .bounds = {0, 0, 100, 24}, .noteGates = notes},
    {Kind::choice, "Type", 0, {0, 30, 100, 24}, types},
    {.kind = Kind::value, .name = "Always", .parameter = 3, .bounds = {0, 60, 100, 24}, .enabledForGates = Page::anyGate},
    {.kind = Kind::value, .name = "WhenCc", .parameter = 4, .bounds = {0, 90, 100, 24}, .enabledForGates = ccOnly},
    {.kind = Kind::value, .name = "Unless", .parameter = 2, .bounds = {0, 120, 100, 24}, .minimum = -5, .maximum = 5, .disabledForGates = noteOrOther},
};
// clang-format on
constexpr Page::Layout layout = {.width = 200, .height = 160, .labelsLeftAligned = false, .captions = {},
                                 .fields = fields, .gateField = 1, .mixedGate = 2,
                                 .noteModeOnlyWhileCommon = true};
} // namespace form_rows

TEST(ControllerFormPage, GateOnAnyFieldEnableRulesAndNoteNames)
{
    struct Case
    {
        const char* what;
        int firstGate, secondGate; // the second key only when selected
        bool twoKeys;
        int secondNumber;
        std::vector<bool> enabled; // Number, Type, Always, WhenCc, Unless
        bool noteMode;
    };
    const Case cases[] = {
        {"not assigned", 0, 0, false, 60, {false, true, true, false, true}, false},
        {"CC", 1, 0, false, 60, {true, true, true, true, true}, false},
        {"note", 2, 0, false, 60, {true, true, true, false, false}, true},
        {"other", 3, 0, false, 60, {true, true, true, false, false}, false},
        {"mixed gate counts as note", 1, 2, true, 60, {true, true, true, false, false}, true},
        {"mixed numbers keep their mode", 2, 2, true, 61, {true, true, true, false, false}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        PageBench bench("Ambrel");
        bench.store(3, 0, 0, c.firstGate);
        bench.store(3, 1, 0, c.secondGate);
        bench.store(3, 0, 1, 60);
        bench.store(3, 1, 1, c.secondNumber);
        auto selection = c.twoKeys ? bench.select({{3, 3, 0}, {3, 3, 1}}) : bench.select({{3, 3, 0}});
        ControllerFormPage page(selection, form_rows::layout);
        EXPECT_EQ(enabledStates(page, {"Number", "Type", "Always", "WhenCc", "Unless"}), c.enabled);
        EXPECT_EQ(widget<NoteCcSlider>(page, "Number").noteMode, c.noteMode);
        auto& unless = widget<juce::Slider>(page, "Unless");
        EXPECT_EQ(unless.getMinimum(), -5.0);
        EXPECT_EQ(unless.getMaximum(), 5.0);
    }
}

// A scene-name row between a gate and a value: the field keeps its place in
// the table, the gate never disables it, and every change of its text is one
// "SetSceneName" step; what the accessor kept of it is shown after.
namespace name_rows
{
using Page = ControllerFormPage;
using Kind = Page::FieldKind;
constexpr int padEditType = 4, padGroup = 3; // a Bostin pad: its assign type is parameter 0
constexpr const char* types[] = {"No Assign", "CC"};
constexpr Page::Caption captions[] = {{"Scene Name", {0, 0, 100, 24}}};
constexpr Page::Field fields[] = {
    {Kind::choice, "AssignType", 0, {0, 30, 100, 24}, types},
    Page::sceneNameField({110, 0, 150, 24}),
    {Kind::value, "Number", 1, {0, 60, 100, 24}},
};
constexpr Page::Layout layout = {.width = 300, .height = 100, .labelsLeftAligned = false, .captions = captions,
                                 .fields = fields, .gateField = 0};
} // namespace name_rows

TEST(ControllerFormPage, SceneNameRowStoresEveryChangeAndIsNeverGated)
{
    struct Case
    {
        const char* what;
        int gate;
        juce::String typed;
        const char* stored; // the scene's twelve name bytes after
        const char* shown;
        std::vector<bool> enabled; // AssignType, SceneName, Number
    };
    const Case cases[] = {
        {"a name", 0, "Kit", "Kit         ", "Kit", {true, true, false}},
        {"a blank at the end reads back without it", 1, "Kit ", "Kit         ", "Kit", {true, true, true}},
        {"thirteen characters keep twelve", 0, "ABCDEFGHIJKLM", "ABCDEFGHIJKL", "ABCDEFGHIJKL",
         {true, true, false}},
        {"a character beyond ASCII stores nothing", 1, juce::String::fromUTF8("Pad\xc3\xa9"), "Mix         ",
         "Mix", {true, true, true}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        controller_test::ControlSelections controls;
        controller_test::HostWithEnvironment host{bostinModule, 0};
        auto& environment = host.environment();
        auto& scene = *environment.getDataCenter()->getCurrentSceneData();
        environment.getSceneDataAccessor()->setSceneName(&scene, "Mix");
        environment.getSceneDataAccessor()->setValue(&scene, name_rows::padGroup, 0, 0, c.gate);
        ControllerFormPage page(controls.select({{name_rows::padEditType, name_rows::padGroup, 0}}),
                                name_rows::layout);
        auto& name = widget<juce::TextEditor>(page, "SceneName");
        std::vector<juce::String> order;
        for (auto* child : page.getChildren())
            order.push_back(child->getName());
        EXPECT_EQ(order, (std::vector<juce::String>{"AssignType", "SceneName", "Number"}));
        EXPECT_EQ(name.getBounds(), juce::Rectangle<int>(110, 0, 150, 24));
        EXPECT_EQ(name.getText(), "Mix");
        EXPECT_FALSE(host.undoManager().canUndo()); // opening wrote nothing

        name.setText("", juce::dontSendNotification);
        name.insertTextAtCaret(c.typed);
        controller_test::settlePages();
        EXPECT_EQ(juce::String((const char*) scene.getData(), 12), c.stored);
        EXPECT_EQ(name.getText(), c.shown);
        EXPECT_EQ(host.undoManager().getUndoDescriptions(), juce::StringArray("SetSceneName"));
        EXPECT_EQ(enabledStates(page, {"AssignType", "SceneName", "Number"}), c.enabled);

        // Return stores the text once more; Escape leaves everything as it is.
        EXPECT_TRUE(name.keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
        EXPECT_TRUE(name.keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
        controller_test::settlePages();
        const juce::StringArray twoSteps{"SetSceneName", "SetSceneName"};
        EXPECT_EQ(host.undoManager().getUndoDescriptions(), twoSteps);
        EXPECT_EQ(juce::String((const char*) scene.getData(), 12), c.stored);
        EXPECT_EQ(name.getText(), c.shown);
    }
}

// A page class adds a row after the layout's under a show rule of its own;
// the row keeps the layout's gate (it is never the gate) and its own enable rule.
class PageWithOwnRow final : public ControllerFormPage
{
public:
    PageWithOwnRow(const juce::Array<ParameterInformation*>& selection, const bool& shown)
        : ControllerFormPage(selection, form_rows::layout, false)
    {
        showWhile([&shown] { return shown; });
        addCaption({"Own", {110, 0, 80, 24}});
        addField(enabledFor(gateIs(0), {FieldKind::choice, "Own", 4, {110, 30, 80, 24}, form_rows::types}));
        finishConstruction(form_rows::layout.width, form_rows::layout.height);
    }
};

TEST(ControllerFormPage, ARowAPageClassAddsFollowsItsShowRuleAndTheLayoutsGate)
{
    PageBench bench("Ambrel");
    bench.store(3, 0, 0, 0);
    bench.store(3, 0, 4, 2);
    bool shown = false;
    PageWithOwnRow page(bench.select({{3, 3, 0}}), shown);
    auto& own = widget<juce::ComboBox>(page, "Own");
    auto& type = widget<juce::ComboBox>(page, "Type");
    EXPECT_FALSE(own.isVisible());
    EXPECT_TRUE(type.isVisible());
    EXPECT_EQ(own.getText(), "Note");
    EXPECT_EQ(enabledStates(page, {"Number", "Own"}), (std::vector<bool>{false, true}));

    shown = true;
    page.refresh();
    EXPECT_TRUE(own.isVisible());
    // Choosing in the added row writes its parameter and leaves the gate as it was.
    pick(own, 1);
    page.refresh();
    EXPECT_EQ(bench.value(3, 0, 4), 1);
    EXPECT_EQ(type.getText(), "No Assign");
    EXPECT_EQ(enabledStates(page, {"Number", "Own"}), (std::vector<bool>{false, true}));
    pick(type, 1);
    page.refresh();
    EXPECT_EQ(enabledStates(page, {"Number", "Own"}), (std::vector<bool>{true, false}));
}
} // namespace
