/*
 * Tests that each undoable edit action changes either a scene or the global data, sets the
 * matching modified flag, and that undo restores both the bytes and the flag. All actions run
 * through the hosted environment's undo manager. The fixture gives every one of the 16 scenes its
 * own fill pattern and name, so a reset to defaults always shows. A table of action kinds drives
 * one loop that performs, undoes, redoes and undoes again, starting once from a saved state and
 * once from an edited state. Further tests cover refused scene indexes, wrong-size or null
 * sources, grouped transactions, undo size accounting, a missing environment and an edit made
 * without a backup.
 */
#include "HostedEnvironment.h"

#include "framework/GlobalData.h"
#include "framework/InitializeBlockAction.h"
#include "framework/InitializeSceneDataAction.h"
#include "framework/SetBlockDataAction.h"
#include "framework/SetDeviceNameAction.h"
#include "framework/SetParameterAction.h"
#include "framework/SetSceneDataAction.h"
#include "framework/SetSceneNameAction.h"

#include <functional>
#include <vector>

using namespace framework_doubles;

namespace
{
using Bytes = std::vector<std::uint8_t>;

// Snapshots the image into a vector so it can be compared after later edits; data must point to a
// live image.
Bytes bytesOf(const Data* data)
{
    return {data->getData(), data->getData() + data->getSize()};
}

class UndoableActions : public HostedEnvironment
{
protected:
    // The base set-up must run first, because scene() and environment() depend on the environment
    // it installs.
    void SetUp() override
    {
        HostedEnvironment::SetUp();
        // Every scene starts away from the default, so resets are visible.
        for (int i = 0; i < 16; ++i)
        {
            // Seeds 1 to 16 give every scene different bytes, so a write that lands in the wrong
            // scene shows up in a neighbour's snapshot.
            fillPattern(*scene(i), i + 1);
            environment()->getSceneDataAccessor()->setSceneName(scene(i), "Scene" + juce::String(i));
        }
    }
};

// One row of the action table: its name doubles as the transaction name and the expected undo
// description.
struct ActionKind
{
    const char* name;
    // Chooses which image is snapshotted and which modified flag is set and checked.
    bool global; // works on the global data and its flag
    // Called once per pass, so each pass performs a fresh object; perform hands it to the undo
    // manager, which takes ownership.
    std::function<juce::UndoableAction*()> make;
    // Receives the image snapshot from before perform and from after it, and checks only the bytes
    // this kind is meant to change.
    std::function<void(const Bytes& before, const Bytes& after)> checkEffect;
};
} // namespace

// Each kind runs twice, with the flag cleared or set beforehand; undo must put the flag back to
// exactly that value, not merely clear it.
TEST_F(UndoableActions, EveryKindUndoesAndRedoesWithItsFlag)
{
    // Scene 3 is edited; scene 4 is snapshotted in the loop to prove the edit stays in its own
    // scene.
    const int target = 3;
    // knob0 names the block that is read and knob2 the place it is written to or reset.
    const ParameterInformation knob0(5, 1, 0), knob2(5, 1, 2);

    const std::vector<ActionKind> kinds = {
        {"SetParameter", false, [&] { return new SetParameterAction(environment(), target, 0, 0, 1, -12); },
         [](const Bytes& before, const Bytes& after)
         {
             // Byte 1 receives the new value, and every byte from index 2 onward must equal the
             // snapshot.
             EXPECT_EQ(after[1], 52);
             EXPECT_TRUE(std::equal(before.begin() + 2, before.end(), after.begin() + 2));
         }},
        {"SetBlockData", false,
         [&]
         {
             // The block is read from knob0's place in the target scene and then written at
             // knob2's place.
             auto block = environment()->getSceneDataAccessor()->getBlock(scene(target), &knob0);
             return new SetBlockDataAction(environment(), target, block, knob2);
         },
         [](const Bytes& before, const Bytes& after)
         {
             // Each destination byte keeps its own top bit and takes the low seven bits of the
             // source byte six places earlier: byte 4 goes to 10 and byte 5 to 11.
             EXPECT_EQ(after[10], (before[10] & 0x80) | (before[4] & 0x7F)); // 7-bit fields
             EXPECT_EQ(after[11], (before[11] & 0x80) | (before[5] & 0x7F));
             // Byte 12 is checked only for keeping its top bit.
             EXPECT_EQ(after[12] & 0x80, before[6] & 0x80);
         }},
        {"InitializeBlock", false, [&] { return new InitializeBlockAction(environment(), target, knob2); },
         [](const Bytes& before, const Bytes& after)
         {
             // Resetting the block puts default values only into the low seven bits of bytes 10
             // and 11 and leaves their top bits as they were.
             EXPECT_EQ(after[10], (before[10] & 0x80) | (defaultScene[10] & 0x7F));
             EXPECT_EQ(after[11], (before[11] & 0x80) | (defaultScene[11] & 0x7F));
         }},
        {"SetSceneData", false,
         [&]
         {
             TestSceneData source;
             // Seed 99 matches none of the fixture's seeds 1 to 16, so the written image always
             // differs from the one it replaces.
             fillPattern(source, 99);
             return new SetSceneDataAction(environment(), target, &source);
         },
         [](const Bytes&, const Bytes& after)
         {
             // The expected image is rebuilt from the same seed, and the whole scene must equal it
             // byte for byte.
             TestSceneData expected;
             fillPattern(expected, 99);
             EXPECT_EQ(after, bytesOf(&expected));
         }},
        {"InitializeSceneData", false, [&] { return new InitializeSceneDataAction(environment(), target); },
         [](const Bytes&, const Bytes& after)
         { EXPECT_EQ(after, Bytes(defaultScene, defaultScene + sceneSize)); }},
        {"SetSceneName", false, [&] { return new SetSceneNameAction(environment(), target, "Lead"); },
         [](const Bytes&, const Bytes& after) {
             // The name field has a fixed length, so "Lead" reads back padded with spaces to fill
             // it.
             EXPECT_EQ(juce::String::fromUTF8((const char*) after.data() + nameOffset, nameLength),
                       "Lead    ");
         }},
        {"SetDeviceName", true, [&] { return new SetDeviceNameAction(environment(), "Stage Left"); },
         [](const Bytes&, const Bytes& after)
         {
             // The device name field is padded with spaces to its fixed length in the same way.
             EXPECT_EQ(
                 juce::String::fromUTF8((const char*) after.data() + deviceNameOffset, deviceNameLength),
                 "Stage Left  ");
         }},
    };

    for (const auto& kind : kinds)
        for (bool modifiedBefore : {false, true})
        {
            // Tags any failure with the kind and its starting state, since each kind runs twice.
            SCOPED_TRACE(testing::Message()
                         << kind.name << (modifiedBefore ? " after an edit" : " after a save"));
            // Clearing the history keeps undo and redo in this pass from reaching a transaction
            // left by the previous kind.
            undoManager().clearUndoHistory();
            // Global kinds are checked against the global data image and all others against scene
            // 3.
            auto* image = kind.global ? (Data*) dataCenter()->getGlobalData() : (Data*) scene(target);
            auto flag = [&]
            { return kind.global ? dataCenter()->isGlobalModified() : dataCenter()->isSceneModified(); };
            auto setFlag = [&](bool value)
            { kind.global ? dataCenter()->setGlobalModified(value) : dataCenter()->setSceneModified(value); };
            // Setting the flag before the edit lets the test tell a restored flag from one that
            // was simply cleared.
            setFlag(modifiedBefore);
            const auto before = bytesOf(image);
            const auto others = bytesOf(scene(target + 1));

            undoManager().beginNewTransaction(kind.name);
            // ASSERT, because if perform refuses the action, the undo and redo checks that follow
            // have nothing to check.
            ASSERT_TRUE(undoManager().perform(kind.make()));
            const auto after = bytesOf(image);
            // Because the fixture moved every scene away from its defaults, the initialise kinds
            // also change bytes here.
            EXPECT_NE(after, before);
            kind.checkEffect(before, after);
            EXPECT_TRUE(flag());
            // The name given to beginNewTransaction becomes the undo description.
            EXPECT_EQ(undoManager().getUndoDescription(), juce::String(kind.name));

            ASSERT_TRUE(undoManager().undo());
            EXPECT_EQ(bytesOf(image), before);
            EXPECT_EQ(flag(), modifiedBefore);

            ASSERT_TRUE(undoManager().redo());
            EXPECT_EQ(bytesOf(image), after);
            EXPECT_TRUE(flag());

            // A second undo after redo shows that the redone state can itself be undone.
            ASSERT_TRUE(undoManager().undo());
            EXPECT_EQ(bytesOf(image), before);
            EXPECT_EQ(bytesOf(scene(target + 1)), others);
            // Leaves the flag cleared whatever the pass started with; the next pass sets it
            // explicitly again.
            setFlag(false);
        }
}

// Scene indexes 16, 20, -1 and -5 lie outside the fixture's 0 to 15, and each kind of scene action
// must refuse them without writing, marking or recording anything.
TEST_F(UndoableActions, ASceneOutsideTheSetIsRefused)
{
    const auto before = bytesOf(scene(15));
    TestSceneData source;
    std::vector<juce::UndoableAction*> actions = {
        new SetParameterAction(environment(), 20, 0, 0, 1, 3),
        new SetParameterAction(environment(), 16, 0, 0, 1, 3),
        new SetParameterAction(environment(), -1, 0, 0, 1, 3),
        new SetSceneDataAction(environment(), 20, &source),
        new InitializeSceneDataAction(environment(), 16),
        new SetBlockDataAction(environment(), 16, {}, ParameterInformation(5, 1, 0)),
        new InitializeBlockAction(environment(), -5, ParameterInformation(5, 1, 0)),
        new SetSceneNameAction(environment(), 16, "x"),
    };
    undoManager().beginNewTransaction("Refused");
    for (auto* action : actions)
        EXPECT_FALSE(undoManager().perform(action)); // deleted by the undo manager
    // No perform succeeded, so the transaction has nothing to undo.
    EXPECT_FALSE(undoManager().canUndo());
    EXPECT_FALSE(dataCenter()->isSceneModified());
    // Scene 15, the last valid index, is checked for any write that spilled over from the refused
    // index 16.
    EXPECT_EQ(bytesOf(scene(15)), before);
}

// A source of another size and a null source are both refused, and the scene and its flag stay as
// they were.
TEST_F(UndoableActions, ASceneOfAnotherSizeIsNotWritten)
{
    const auto before = bytesOf(scene(2));
    OtherSizeSceneData wrongSize;
    undoManager().beginNewTransaction("ReceiveSceneData");
    EXPECT_FALSE(undoManager().perform(new SetSceneDataAction(environment(), 2, &wrongSize)));
    EXPECT_FALSE(undoManager().perform(new SetSceneDataAction(environment(), 2, nullptr)));
    EXPECT_EQ(bytesOf(scene(2)), before);
    EXPECT_FALSE(dataCenter()->isSceneModified());
}

// Both edits share one transaction, so a single undo reverts them together and the flag returns to
// the clear state it had before the first edit.
TEST_F(UndoableActions, OneTransactionUndoesAsOne)
{
    const auto before = bytesOf(scene(0));
    undoManager().beginNewTransaction("SetParameterByParamDisplay");
    ASSERT_TRUE(undoManager().perform(new SetParameterAction(environment(), 0, 1, 0, 0, 10)));
    ASSERT_TRUE(undoManager().perform(new SetParameterAction(environment(), 0, 1, 0, 0, 11)));
    // The second edit overwrites the first edit's value at byte 4.
    EXPECT_EQ(scene(0)->getData()[4], 11);
    EXPECT_EQ(undoManager().getNumActionsInCurrentTransaction(), 2);

    ASSERT_TRUE(undoManager().undo());
    EXPECT_EQ(bytesOf(scene(0)), before);
    EXPECT_FALSE(dataCenter()->isSceneModified());
    // Nothing is left to undo after that single undo, which shows the two actions formed one
    // entry.
    EXPECT_FALSE(undoManager().canUndo());
}

// Three renames in one transaction: undo returns the scene to the name it had before the first
// rename, and redo replays all three through to the last.
TEST_F(UndoableActions, NameActionsOfOneTransactionEndWithTheFirstName)
{
    auto* accessor = environment()->getSceneDataAccessor();
    accessor->setSceneName(scene(1), "Start");
    undoManager().beginNewTransaction("SetSceneName");
    for (auto* name : {"One", "Two", "Three"})
        ASSERT_TRUE(undoManager().perform(new SetSceneNameAction(environment(), 1, name)));
    EXPECT_EQ(accessor->getSceneName(scene(1)), "Three");
    ASSERT_TRUE(undoManager().undo());
    EXPECT_EQ(accessor->getSceneName(scene(1)), "Start");
    ASSERT_TRUE(undoManager().redo());
    EXPECT_EQ(accessor->getSceneName(scene(1)), "Three");
}

// A device rename sets only the global flag and leaves the scene flag clear.
TEST_F(UndoableActions, RenamingTheDeviceMarksOnlyTheGlobalData)
{
    undoManager().beginNewTransaction("SetDeviceName");
    ASSERT_TRUE(undoManager().perform(new SetDeviceNameAction(environment(), "Mine")));
    EXPECT_TRUE(dataCenter()->isGlobalModified());
    EXPECT_FALSE(dataCenter()->isSceneModified());
}

TEST_F(UndoableActions, SizesInUnits)
{
    SetParameterAction parameter(environment(), 0, 0, 0, 0, 1);
    // Before perform only a fixed 16 units are counted; perform adds exactly one scene's size, the
    // old image it keeps.
    EXPECT_EQ(parameter.getSizeInUnits(), 16);
    ASSERT_TRUE(parameter.perform());
    EXPECT_EQ(parameter.getSizeInUnits(), sceneSize + 16);

    TestSceneData source;
    // A scene write counts twice the scene size even before it is performed.
    EXPECT_EQ(SetSceneDataAction(environment(), 0, &source).getSizeInUnits(), 2 * sceneSize);
    EXPECT_EQ(InitializeSceneDataAction(environment(), 0).getSizeInUnits(), sceneSize);

    // The literal is split in two so that "b" is not read as a further hex digit of the escape
    // sequence.
    SetSceneNameAction name(environment(), 0, juce::CharPointer_UTF8("\xc3\x84"
                                                      "b"));
    ASSERT_TRUE(name.perform());
    EXPECT_EQ(name.getSizeInUnits(), 3 + 6); // "Äb" and "Scene0" in UTF-8
}

TEST_F(UndoableActions, WithoutAnEnvironmentNothingRuns)
{
    // With no environment installed, environment() yields nothing for the actions to work on.
    host->replaceDeviceEnvironment(nullptr);
    TestSceneData source;
    // Built while no environment exists; it is performed again further down, after a new
    // environment is installed.
    SetSceneDataAction receive(environment(), 0, &source);
    EXPECT_EQ(receive.getSizeInUnits(), 0);
    EXPECT_FALSE(receive.perform());
    EXPECT_FALSE(SetParameterAction(environment(), 0, 0, 0, 0, 1).perform());
    EXPECT_FALSE(SetDeviceNameAction(environment(), "x").perform());

    // An environment without global data cannot be renamed.
    installEnvironment(4, false);
    EXPECT_FALSE(SetDeviceNameAction(environment(), "x").perform());
    EXPECT_FALSE(receive.perform()); // made without a data center: never performs
}

// A data center whose createSceneData returns null cannot give the action a backup copy: perform
// still writes and marks the scene, but undo fails and the bytes stay edited.
TEST_F(UndoableActions, ABackupLessParameterEditWritesButCannotBeUndone)
{
    class NoSpareScenes : public TestDataCenter
    {
    public:
        NoSpareScenes() : TestDataCenter(1, false) {}
        // Returning null means no spare scene exists to hold the image from before the edit.
        SceneData* createSceneData() const override { return nullptr; }
    };
    DeviceId id;
    id.modelIndex = testModelIndex;
    // release passes the raw pointer on, and the same string table goes to both the scene accessor
    // and the environment.
    auto* strings = makeTestStrings().release();
    host->replaceDeviceEnvironment(
        std::make_unique<DeviceEnvironment>(id, new NoSpareScenes(), new TestSceneAccessor(strings), nullptr,
                                            nullptr, nullptr, nullptr, strings, nullptr));

    SetParameterAction edit(environment(), 0, 0, 0, 0, 9);
    ASSERT_TRUE(edit.perform());
    EXPECT_EQ(scene(0)->getData()[0], 9);
    EXPECT_TRUE(dataCenter()->isSceneModified());
    EXPECT_FALSE(edit.undo());
    EXPECT_EQ(scene(0)->getData()[0], 9);
    EXPECT_FALSE(dataCenter()->isSceneModified()); // the flag is restored all the same
}
