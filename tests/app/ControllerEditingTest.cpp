// The panel picture, control list and scene row driven through their
// components: selection in step, wheel undo steps, drags of controls and
// scenes, and the edit commands.

#include "../framework/FrameworkDoubles.h"
#include "../framework/HostedEnvironment.h"
#include "support/MessagePump.h"

#include "app/ActionManager.h"
#include "app/Host.h"
#include "base/Clipboard.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "editor/ParameterDisplayComponent.h"
#include "editor/ParameterDisplayComponentHolder.h"
#include "editor/SceneSelectComponent.h"
#include "editor/TargetListComponent.h"
#include "editor/TargetSelectComponent.h"
#include "framework/GuiController.h"
#include "framework/ParameterDisplayOperator.h"
#include "framework/SceneData.h"
#include "framework/SetParameterAction.h"

#include <gtest/gtest.h>

using namespace framework_doubles;

// These cases run on the application's host: its commands and document
// opener take part.
template <> struct framework_doubles::EditorLifetime<Host>
{
    static Host* start()
    {
        auto* host = Host::acquire();
        // Installs a new undo manager built with the host's own limits before any test uses the
        // host, so the undo checks below begin from an empty history.
        host->setUndoManager(std::make_unique<juce::UndoManager>(Host::undoMaxUnits, Host::undoMinTransactions));
        return host;
    }
    // Releases the host taken by Host::acquire in start; the two calls are paired so each test's
    // acquire is balanced.
    static void stop(Host*) { Host::release(); }
};

namespace
{
// Shows a control's element number as its one display line and adds nothing for a null control, so
// a cell's text follows the control it shows.
class ValueOperator : public ParameterDisplayOperator
{
public:
    void getDisplayStrings(juce::StringArray& lines, int, const ParameterInformation* control,
                           DeviceEnvironment*) override
    {
        if (control != nullptr)
            lines.add(juce::String(control->element));
    }
};

// Knobs 0 to 3 (edit type 2) in a row, then the common control (edit type 1).
class PanelGuiController : public GuiController
{
public:
    // Registers five controls: four knobs with elements 0 to 3, then the common control, which
    // gives the panel five cells.
    explicit PanelGuiController(StringTable* stringTable) : GuiController(stringTable)
    {
        for (int element = 0; element < 4; ++element)
            addParameterInformation(new ParameterInformation{2, 1, element});
        addParameterInformation(new ParameterInformation{1, 0, 0});
    }
    void handleMessage(const juce::Message&) override {}
    // No edit pages are built, so these tests cover only the panel, list and row.
    juce::Component* createEditComponent(int, const juce::Array<ParameterInformation*>&) override
    {
        return nullptr;
    }
    juce::Component* createGlobalEditComponent() override { return nullptr; }
    // Adds one cell per controller, spaced 40 apart, so x is 10, 50, 90, 130 and 170 for indexes 0
    // to 4.
    void createParameterDisplays(juce::Array<ParameterDisplayComponent*>& cells,
                                 ParameterDisplayComponentHolder* holder) override
    {
        for (int i = 0; i < getNumControllers(); ++i)
            cells.add(new ParameterDisplayComponent(10 + 40 * i, 10, holder, new ValueOperator(), i));
    }
    int getNumDisplayTypes() override { return 2; }
    juce::String getDisplayTypeName(int) override { return "Value"; }
    int getNumEditTypes() override { return 3; }
    juce::String getEditTypeName(int) override { return {}; }
    int getInitialDisplayType() override { return 0; }
};

// Builds one window holding the panel, the control list and the scene row, all over a device
// environment with 16 scenes and the controller above.
class ControllerEditingTest : public HostedEnvironmentOn<Host>
{
protected:
    void SetUp() override
    {
        // The in-process clipboard is set before the base setup and cleared after the base
        // teardown, so copy, cut and paste act on it and not on the system clipboard.
        tessary_editor::platform::Clipboard::setInstance(&desktop);
        HostedEnvironmentOn<Host>::SetUp();
        DeviceId id;
        id.modelIndex = testModelIndex;
        // Released from its owner because the same table goes as a raw pointer to the scene
        // accessor, the controller and the environment.
        auto* strings = makeTestStrings().release();
        host->replaceDeviceEnvironment(std::make_unique<DeviceEnvironment>(
            id, new TestDataCenter(16, true), new TestSceneAccessor(strings), nullptr, nullptr,
            new PanelGuiController(strings), nullptr, strings, nullptr));
        // Lets any messages posted while the environment is swapped be handled before the
        // components that read it are created.
        tessary_test::pumpMessages(20);
        panel = std::make_unique<TargetSelectComponent>();
        list = std::make_unique<TargetListComponent>();
        list->setSize(200, 300);
        row = std::make_unique<SceneSelectComponent>();
        row->setSize(800, 66);
        window.setSize(900, 700);
        window.addAndMakeVisible(*panel);
        window.addAndMakeVisible(*list);
        window.addAndMakeVisible(*row);
        // Panel at the top, list at y 300 and row at y 600, so their areas do not overlap inside
        // the 900 by 700 window.
        list->setTopLeftPosition(0, 300);
        row->setTopLeftPosition(0, 600);
        window.addToDesktop(0);
        window.setVisible(true);
    }
    void TearDown() override
    {
        // Tests set the global modifiers to simulate Alt on drops; clearing them here keeps a
        // failed test from leaking Alt into the next one.
        juce::ModifierKeys::currentModifiers = {};
        window.removeFromDesktop();
        // Components are destroyed before the base teardown so they are gone while the host they
        // talk to still exists.
        row.reset();
        list.reset();
        panel.reset();
        HostedEnvironmentOn<Host>::TearDown();
        tessary_editor::platform::Clipboard::setInstance(nullptr);
    }

    GuiController& controller() { return *environment()->getGuiController(); }
    ParameterDisplayComponent* cell(int i) { return panel->getHolder()->getCell(i); }
    std::vector<int> chosen() { return controller().getSelection().toVector(); }
    // Reads the holder's own selection, cell by cell, in ascending index order.
    std::vector<int> panelChosen()
    {
        std::vector<int> out;
        for (int i = 0; i < panel->getHolder()->getNumCells(); ++i)
            if (panel->getHolder()->getSelection().isSelected(cell(i)))
                out.push_back(i);
        return out;
    }
    std::vector<int> listChosen()
    {
        std::vector<int> out;
        const auto rows = list->getListBox().getSelectedRows();
        for (int i = 0; i < rows.size(); ++i)
            out.push_back(rows[i]);
        return out;
    }
    // Uses the same fixed second argument 1 as setKnob, so the two address the same knob in the
    // current scene.
    int knob(int element, int parameter = 0)
    {
        auto* s = dataCenter()->getCurrentSceneData();
        return environment()->getSceneDataAccessor()->getValue(s, 1, element, parameter);
    }
    // Writes straight through the accessor, so setting a value here never adds an undo step, as
    // the limit check in the wheel test relies on.
    void setKnob(int element, int value)
    {
        auto* s = dataCenter()->getCurrentSceneData();
        environment()->getSceneDataAccessor()->setValue(s, 1, element, 0, value);
    }
    // The last argument marks the event as a drag only when the position differs from the
    // mouse-down point.
    juce::MouseEvent mouse(juce::Component& c, juce::Point<float> at, juce::Point<float> down,
                           juce::ModifierKeys mods = {})
    {
        return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, mods, 0.0f, 0.0f, 0.0f,
                                0.0f, 0.0f, &c, &c, juce::Time::getCurrentTime(), down,
                                juce::Time::getCurrentTime(), 1, at != down);
    }
    // Presses at the top-left, drags to the bottom-right and releases, all in panel coordinates
    // with the same modifiers; {55, 25, 80, 20} drags from (55, 25) to (135, 45).
    void lasso(juce::Rectangle<float> area, juce::ModifierKeys mods = {})
    {
        panel->mouseDown(mouse(*panel, area.getTopLeft(), area.getTopLeft(), mods));
        panel->mouseDrag(mouse(*panel, area.getBottomRight(), area.getTopLeft(), mods));
        panel->mouseUp(mouse(*panel, area.getBottomRight(), area.getTopLeft(), mods));
    }
    void wheel(ParameterDisplayComponent* target, float deltaY)
    {
        // Only the vertical delta is set; the wheel is not reversed, smooth or inertial.
        juce::MouseWheelDetails details{0.0f, deltaY, false, false, false};
        target->mouseWheelMove(mouse(*target, {5, 5}, {5, 5}), details);
    }
    juce::MemoryBlock sceneBytes(int index)
    {
        // Copies the bytes so a later comparison sees this moment's contents and not the live
        // scene buffer.
        return juce::MemoryBlock(scene(index)->getData(), (size_t) scene(index)->getSize());
    }

    tessary_editor::platform::InProcessClipboard desktop;
    juce::Component window;
    std::unique_ptr<TargetSelectComponent> panel;
    std::unique_ptr<TargetListComponent> list;
    std::unique_ptr<SceneSelectComponent> row;
};
} // namespace

TEST_F(ControllerEditingTest, PanelAndListStayInStep)
{
    ASSERT_EQ(panel->getHolder()->getNumCells(), 5);
    EXPECT_EQ(cell(1)->getPosition(), juce::Point<int>(51, 30));

    // Lasso over cells 1 to 3 (each 31 wide, 40 apart, from x 11).
    lasso({55.0f, 25.0f, 80.0f, 20.0f});
    // With cells spanning x 51–82, 91–122 and 131–162, the drag from 55 to 135 touches cells 1, 2
    // and 3.
    EXPECT_EQ(panelChosen(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(chosen(), (std::vector<int>{1, 2, 3}));
    // The panel and the controller agree at once; the list follows only after messages are pumped.
    tessary_test::pumpMessages(50);
    EXPECT_EQ(listChosen(), (std::vector<int>{1, 2, 3}));
    // Every chosen control is a knob, so the common edit type is the knobs' type.
    EXPECT_EQ(environment()->getCommonEditType(), 2);

    // Shift adds, Command toggles.
    lasso({5.0f, 25.0f, 20.0f, 20.0f}, juce::ModifierKeys::shiftModifier);
    // The area from x 5 to 25 touches only cell 0 (x 11–42), which Shift adds.
    EXPECT_EQ(chosen(), (std::vector<int>{0, 1, 2, 3}));
    lasso({55.0f, 25.0f, 40.0f, 20.0f}, juce::ModifierKeys::commandModifier);
    // The area from x 55 to 95 covers cells 1 and 2, which Command removes, leaving 0 and 3.
    EXPECT_EQ(chosen(), (std::vector<int>{0, 3}));
    tessary_test::pumpMessages(50);
    EXPECT_EQ(listChosen(), (std::vector<int>{0, 3}));

    // Selection made in the list reaches the panel.
    juce::SparseSet<int> rows;
    // The range is half-open, so rows 2, 3 and 4 are chosen.
    rows.addRange({2, 5});
    list->getListBox().setSelectedRows(rows);
    EXPECT_EQ(chosen(), (std::vector<int>{2, 3, 4}));
    tessary_test::pumpMessages(50);
    EXPECT_EQ(panelChosen(), (std::vector<int>{2, 3, 4}));
    // Once the selection mixes knobs with the common control, the common edit type reads 0.
    EXPECT_EQ(environment()->getCommonEditType(), 0);

    // A click on a cell selects it alone; on the panel between cells, nothing.
    cell(1)->mouseUp(mouse(*cell(1), {3, 3}, {3, 3}));
    // A mouse-up without a drag counts as a click.
    EXPECT_EQ(chosen(), (std::vector<int>{1}));
    cell(3)->mouseUp(mouse(*cell(3), {3, 3}, {3, 3}, juce::ModifierKeys::shiftModifier));
    EXPECT_EQ(chosen(), (std::vector<int>{1, 3}));
    panel->selectAll();
    EXPECT_EQ(chosen(), (std::vector<int>{0, 1, 2, 3, 4}));
    tessary_test::pumpMessages(50);
    EXPECT_EQ(listChosen(), (std::vector<int>{0, 1, 2, 3, 4}));
    // Point (400, 200) lies right of the last cell, which ends at x 202, so this click selects
    // nothing.
    panel->mouseDown(mouse(*panel, {400, 200}, {400, 200}));
    panel->mouseUp(mouse(*panel, {400, 200}, {400, 200}));
    tessary_test::pumpMessages(50);
    EXPECT_TRUE(chosen().empty());
    EXPECT_TRUE(listChosen().empty());

    // Message 19 clears every holder.
    panel->selectAll();
    // Everything is selected first so the broadcast has something to clear in all three views.
    tessary_test::pumpMessages(50);
    postBroadcastMessage(Message4Param::deselectAllControls);
    tessary_test::pumpMessages(50);
    EXPECT_TRUE(chosen().empty());
    EXPECT_TRUE(listChosen().empty());
    EXPECT_TRUE(panelChosen().empty());
}

TEST_F(ControllerEditingTest, WheelStepsCloseTogetherAreOneUndoStep)
{
    setKnob(0, 10);
    for (int i = 0; i < 3; ++i)
    {
        wheel(cell(0), 1.0f);
        tessary_test::pumpMessages(150);
    }
    // Three steps 150 ms apart still join, taking 10 to 13, and one undo takes them all back.
    EXPECT_EQ(knob(0), 13);
    ASSERT_TRUE(undoManager().undo());
    EXPECT_EQ(knob(0), 10);
    EXPECT_FALSE(undoManager().canUndo());

    // The window closes as the cell's timer counts it down, which a busy
    // machine slows: wait for it rather than for a time.
    ASSERT_TRUE(tessary_test::pumpUntil([this] { return !cell(0)->isWheelJoinWindowOpen(); }));
    wheel(cell(0), -1.0f);
    ASSERT_TRUE(tessary_test::pumpUntil([this] { return !cell(0)->isWheelJoinWindowOpen(); }));
    wheel(cell(0), -1.0f);
    // Two steps, each after the window closed, give 10, 9 and 8 as two separate undo steps.
    EXPECT_EQ(knob(0), 8);
    ASSERT_TRUE(undoManager().undo());
    EXPECT_EQ(knob(0), 9);
    ASSERT_TRUE(undoManager().undo());
    EXPECT_EQ(knob(0), 10);

    // Horizontal only, or at a limit: nothing, and no undo step.
    undoManager().clearUndoHistory();
    // A zero vertical delta changes nothing.
    wheel(cell(0), 0.0f);
    setKnob(1, 127);
    // At 127 an upward step leaves the value unchanged.
    wheel(cell(1), 1.0f);
    EXPECT_EQ(knob(1), 127);
    EXPECT_FALSE(undoManager().canUndo());
}

TEST_F(ControllerEditingTest, AWheelStepNeverJoinsAnotherEdit)
{
    setKnob(0, 10);
    setKnob(2, 50);
    wheel(cell(0), 1.0f);
    // Another edit begins its own transaction inside the cell's window.
    undoManager().beginNewTransaction("SetParameterByEditPage");
    // Sets knob 2 to 60 as its own undo action inside the open window of cell 0.
    undoManager().perform(new SetParameterAction(environment(), 0, 1, 2, 0, 60), "SetParameterByEditPage");
    wheel(cell(0), 1.0f);
    // The cell's second step, 11 to 12, must not merge into the page's transaction, or one undo
    // would revert both edits.
    EXPECT_EQ(knob(0), 12);

    ASSERT_TRUE(undoManager().undo()); // the second step alone
    EXPECT_EQ(knob(0), 11);
    EXPECT_EQ(knob(2), 60);
    ASSERT_TRUE(undoManager().undo()); // the page's edit alone
    EXPECT_EQ(knob(2), 50);
    EXPECT_EQ(knob(0), 11);

    // A step on another cell starts its own step too.
    undoManager().clearUndoHistory();
    // Starting from 11: cell 0 goes to 12, cell 1 steps, then cell 0 goes to 13; one undo gives
    // back 12 and leaves knob 1 unchanged.
    wheel(cell(0), 1.0f);
    wheel(cell(1), 1.0f);
    wheel(cell(0), 1.0f);
    const int knob1 = knob(1);
    ASSERT_TRUE(undoManager().undo());
    EXPECT_EQ(knob(1), knob1);
    EXPECT_EQ(knob(0), 12);
}

TEST_F(ControllerEditingTest, DraggingAControlSwapsOrCopies)
{
    setKnob(0, 11);
    setKnob(3, 33);
    // Describes a control drag whose source is cell 0.
    juce::DragAndDropTarget::SourceDetails fromKnob0("TessaryControllerDrag", cell(0), {5, 5});

    EXPECT_TRUE(cell(3)->isInterestedInDragSource(fromKnob0));
    // A plain drop swaps 11 and 33, selects only the target and records one undo step.
    cell(3)->itemDropped(fromKnob0);
    EXPECT_EQ(knob(0), 33);
    EXPECT_EQ(knob(3), 11);
    EXPECT_EQ(chosen(), (std::vector<int>{3}));
    EXPECT_EQ(undoManager().getUndoDescription(), "DragSwapController2");
    ASSERT_TRUE(undoManager().undo());
    EXPECT_EQ(knob(0), 11);
    EXPECT_EQ(knob(3), 33);

    // A drop carries no mouse event, so Alt is simulated through the global modifiers; with it
    // held the drop copies, leaving 11 in both knobs.
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys::altModifier;
    cell(3)->itemDropped(fromKnob0);
    EXPECT_EQ(knob(3), 11);
    EXPECT_EQ(knob(0), 11);
    EXPECT_EQ(undoManager().getUndoDescription(), "DragCopyController");
    juce::ModifierKeys::currentModifiers = {};

    // Onto itself, another edit type, or from the list's description: nothing.
    undoManager().clearUndoHistory();
    // Onto itself, then onto cell 4, the common control, whose edit type differs from a knob's.
    cell(0)->itemDropped(fromKnob0);
    cell(4)->itemDropped(fromKnob0);
    juce::DragAndDropTarget::SourceDetails listDrag("TessaryControllerListDrag", cell(0), {5, 5});
    // The list's description is accepted as a drag, yet dropping it changes nothing.
    EXPECT_TRUE(cell(2)->isInterestedInDragSource(listDrag));
    cell(2)->itemDropped(listDrag);
    EXPECT_FALSE(undoManager().canUndo());
}

TEST_F(ControllerEditingTest, EditCommandsOfPanelListAndRow)
{
    setKnob(2, 77);
    // Selects cell 2 alone so the copy takes its value, 77.
    cell(2)->mouseUp(mouse(*cell(2), {3, 3}, {3, 3}));
    juce::ApplicationCommandTarget::InvocationInfo copy(ActionManager::editCopy);
    juce::ApplicationCommandTarget::InvocationInfo paste(ActionManager::editPaste);
    juce::ApplicationCommandTarget::InvocationInfo cut(ActionManager::editCut);
    EXPECT_TRUE(panel->perform(copy));
    cell(0)->mouseUp(mouse(*cell(0), {3, 3}, {3, 3}));
    // Copying in the panel and pasting through the list act on the same clipboard and controller
    // selection, so knob 0 becomes 77.
    EXPECT_TRUE(list->perform(paste));
    EXPECT_EQ(knob(0), 77);

    juce::Array<juce::CommandID> commands;
    row->getAllCommands(commands);
    // The row offers exactly these four commands, in this order.
    EXPECT_EQ(commands, (juce::Array<juce::CommandID>{0x202, 0x203, 0x204, 0x205}));
    const auto before = sceneBytes(0);
    // Cut changes scene 0 and must have copied its old bytes first, since pasting into scene 5
    // reproduces them.
    EXPECT_TRUE(row->perform(cut));
    EXPECT_NE(sceneBytes(0), before);
    dataCenter()->setCurrentScene(5);
    EXPECT_TRUE(row->perform(paste));
    EXPECT_EQ(sceneBytes(5), before);
}

TEST_F(ControllerEditingTest, DraggingASceneSwapsOrCopiesInOneUndoStep)
{
    // One button per scene of the 16 the data center was built with.
    ASSERT_EQ(row->getNumSceneButtons(), 16);
    // The first bytes are marked so scenes 1 and 3 differ.
    scene(3)->getData()[0] = 3;
    scene(1)->getData()[0] = 1;
    const auto three = sceneBytes(3), one = sceneBytes(1);
    auto* button1 = row->getSceneButton(1);
    auto* button3 = row->getSceneButton(3);
    juce::DragAndDropTarget::SourceDetails fromThree("TessarySceneDataDrag", button3, {5, 5});

    EXPECT_TRUE(button1->isInterestedInDragSource(fromThree));
    button1->itemDropped(fromThree);
    EXPECT_EQ(sceneBytes(1), three);
    EXPECT_EQ(sceneBytes(3), one);
    // After a swap, the drop's target becomes the current scene.
    EXPECT_EQ(dataCenter()->getCurrentScene(), 1);
    EXPECT_EQ(undoManager().getUndoDescription(), "DragSwapSceneData2");
    ASSERT_TRUE(undoManager().undo());
    EXPECT_EQ(sceneBytes(1), one);
    EXPECT_EQ(sceneBytes(3), three);

    juce::ModifierKeys::currentModifiers = juce::ModifierKeys::altModifier;
    button1->itemDropped(fromThree);
    juce::ModifierKeys::currentModifiers = {};
    EXPECT_EQ(sceneBytes(1), three);
    // With Alt held the drop copies scene 3 over scene 1, and one undo restores scene 1.
    EXPECT_EQ(sceneBytes(3), three);
    ASSERT_TRUE(undoManager().undo());
    EXPECT_EQ(sceneBytes(1), one);
    EXPECT_FALSE(undoManager().canUndo());

    // A scene onto itself: nothing.
    button3->itemDropped(fromThree);
    // Dropping a scene on its own button records nothing.
    EXPECT_FALSE(undoManager().canUndo());
}

TEST_F(ControllerEditingTest, SceneFilesDroppedOnAButtonOrTheGlobalButton)
{
    auto make = [&](const char* name)
    {
        // Only the file names matter to the drop checks; each file holds one character.
        auto f = folder.getChildFile(name);
        f.replaceWithText("x");
        return f.getFullPathName();
    };
    const auto otherScene = make("a.kavrin_data");
    const auto ownSet = make("b.pelvoy_set");
    const auto ownScene = make("c.pelvoy_data");
    const auto ownGlobal = make("d.pelvoy_glob");

    struct Drops : public juce::MessageListener
    {
        Drops() { MessageEngine::getInstance()->addListener(this); }
        ~Drops() override { MessageEngine::getInstance()->removeListener(this); }
        void handleMessage(const juce::Message& message) override
        {
            // Records only messages 22 and 23, with the first parameter as the scene.
            auto* m = Message4Param::from(message);
            // The host's document opener owns and frees the paths.
            if (m != nullptr && (m->id == 22 || m->id == 23))
                seen.push_back({m->id, m->a});
        }
        struct Seen
        {
            int id, scene;
        };
        std::vector<Seen> seen;
    } drops;

    auto* button = row->getSceneButton(4);
    // A set or global file in the list makes a scene button refuse, while a scene for another
    // model beside one of its own does not.
    EXPECT_FALSE(button->isInterestedInFileDrag({otherScene, ownSet, ownGlobal}));
    EXPECT_TRUE(button->isInterestedInFileDrag({otherScene, ownScene}));
    // From this mixed drop only one message results, for scene 4.
    button->filesDropped({otherScene, ownSet, ownScene}, 0, 0);
    auto* global = row->getGlobalButton();
    ASSERT_NE(global, nullptr);
    // The global button refuses a scene file alone, yet a drop with a global file produces message
    // 23.
    EXPECT_FALSE(global->isInterestedInFileDrag({ownScene}));
    global->filesDropped({ownScene, ownGlobal}, 0, 0);
    // Lets the posted messages reach the listener before the count is checked.
    tessary_test::pumpMessages(50);

    ASSERT_EQ(drops.seen.size(), 2u);
    EXPECT_EQ(drops.seen[0].id, 22);
    EXPECT_EQ(drops.seen[0].scene, 4);
    EXPECT_EQ(drops.seen[1].id, 23);
}
