// Cut, copy, paste and clear of controls and scenes through the host's
// clipboard and undo manager, with clipboard text from other programs.

#include "FrameworkDoubles.h"
#include "HostedEnvironment.h"
#include "support/GuiControllerStandIn.h"

#include "base/CZQBClipboard.h"
#include "base/Clipboard.h"
#include "framework/GuiController.h"
#include "framework/ParameterBlockSet.h"
#include "framework/SceneData.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace framework_doubles;
using tessary_editor::platform::Clipboard;
using tessary_editor::platform::InProcessClipboard;

namespace
{
class ControlsGuiController : public tessary_test::GuiControllerStandIn
{
public:
    // Registration order fixes each control's selection index: 0 is the common control, 1 to 4 are
    // knobs on elements 0 to 3, and 5 is the control with no parameters, matching the constants
    // declared below.
    explicit ControlsGuiController(StringTable* stringTable) : GuiControllerStandIn(stringTable, 4, 1)
    {
        addParameterInformation(new ParameterInformation{1, 0, 0}); // common
        for (int element = 0; element < 4; ++element)
            addParameterInformation(new ParameterInformation{2, 1, element}); // knobs
        addParameterInformation(new ParameterInformation{3, 2, 0});           // no parameters
    }
};

// Selection indexes of the controls ControlsGuiController registers; the common control is
// selected with the literal 0.
constexpr int knob0 = 1, knob1 = 2, knob2 = 3, knob3 = 4, emptyControl = 5;

class ClipboardOperationsTest : public HostedEnvironment
{
protected:
    void SetUp() override
    {
        Clipboard::setInstance(&desktop);
        HostedEnvironment::SetUp();
        install(testModelIndex);
    }
    void TearDown() override
    {
        HostedEnvironment::TearDown();
        Clipboard::setInstance(nullptr);
    }

    // Replaces the device environment with one for `modelIndex`, with a data center of four scenes
    // and the knob GUI controller; a test can call it again mid-way to switch model, as the test
    // of another model's controls does.
    void install(int modelIndex)
    {
        DeviceId id;
        id.modelIndex = modelIndex;
        // The same string table pointer is handed to the scene accessor, the GUI controller and
        // the environment.
        auto* strings = makeTestStrings().release();
        host->replaceDeviceEnvironment(std::make_unique<DeviceEnvironment>(
            id, new TestDataCenter(4, true), new TestSceneAccessor(strings), nullptr, nullptr,
            new ControlsGuiController(strings), nullptr, strings, nullptr));
    }

    SceneDataAccessor& accessor() { return *environment()->getSceneDataAccessor(); }
    SceneData* current() { return dataCenter()->getCurrentSceneData(); }
    // Replaces the whole selection, so an empty list leaves nothing selected.
    void select(std::initializer_list<int> indexes)
    {
        auto& set = environment()->getGuiController()->getSelection();
        set.clear();
        for (int i : indexes)
            set.insert(i);
    }
    // Knob k's three parameters.
    std::vector<int> knob(int element)
    {
        // Reads the three values of controller 1 at `element` from the current scene, the triple
        // the tests compare against expected vectors.
        return {accessor().getValue(current(), 1, element, 0), accessor().getValue(current(), 1, element, 1),
                accessor().getValue(current(), 1, element, 2)};
    }
    void setKnob(int element, int a, int b, int c)
    {
        accessor().setValue(current(), 1, element, 0, a);
        accessor().setValue(current(), 1, element, 1, b);
        accessor().setValue(current(), 1, element, 2, c);
    }
    // Copies the whole byte image of scene `index`, so two scenes can be compared byte for byte.
    juce::MemoryBlock sceneBytes(int index)
    {
        return juce::MemoryBlock(scene(index)->getData(), (size_t) scene(index)->getSize());
    }

    InProcessClipboard desktop;
};
} // namespace

// Selecting the empty control, knob 2 and the common control yields two blocks, because the empty
// control has no parameters; the common block comes first although it was listed last.
TEST_F(ClipboardOperationsTest, CopyPutsOneBlockPerControlWithParametersAsXml)
{
    setKnob(2, 99, 7, 1);
    select({emptyControl, knob2, 0});
    environment()->copyParameters();

    const auto text = desktop.getText();
    // The copied text starts with this exact header, with CRLF line ends and a blank line before
    // the root element.
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<ParameterBlockSet>"));
    auto xml = juce::parseXML(text);
    ASSERT_NE(xml, nullptr);
    ASSERT_EQ(xml->getNumChildElements(), 2);
    auto* first = xml->getChildElement(0);
    // The common control's block has edit type 1 and four pairs.
    EXPECT_EQ(first->getIntAttribute("ParameterEditType"), 1);
    EXPECT_EQ(first->getNumChildElements(), 4);
    auto* second = xml->getChildElement(1);
    // The knob block names the model and its source: controller id 1 and index 2, the element
    // passed to setKnob above.
    EXPECT_EQ(second->getIntAttribute("ParameterModelId"), testModelIndex);
    EXPECT_EQ(second->getIntAttribute("ParameterSourceControllerId"), 1);
    EXPECT_EQ(second->getIntAttribute("ParameterSourceCoutrollerIndex"), 2);
    ASSERT_EQ(second->getNumChildElements(), 3);
    // Pair 0 carries the 99 written by setKnob; pair 2 has parameter id 2.
    EXPECT_EQ(second->getChildElement(0)->getIntAttribute("Value"), 99);
    EXPECT_EQ(second->getChildElement(2)->getIntAttribute("ParameterId"), 2);
    // Copy also records the model-specific clipboard type, which the paste tests rely on to tell
    // controls of this model from other clipboard content.
    EXPECT_TRUE(
        CZQBClipboard::getInstance()->canPaste(DeviceEnvironment::getParameterClipboardType(testModelIndex)));
}

// With nothing selected, copy does not write, so earlier clipboard text survives.
TEST_F(ClipboardOperationsTest, CopyWithoutSelectionLeavesTheClipboard)
{
    desktop.copyText("untouched");
    select({});
    environment()->copyParameters();
    EXPECT_EQ(desktop.getText(), "untouched");
}

// One block from knob 3 pasted on a selection of the common control and knobs 0 to 2: the block is
// used once, on knob 0, the lowest control it matches; knobs 1 and 2 keep their values.
TEST_F(ClipboardOperationsTest, PasteUsesEachBlockOnceOnTheLowestMatchingControl)
{
    setKnob(3, 11, 22, 1);
    select({knob3});
    environment()->copyParameters();
    const auto before1 = knob(1), before2 = knob(2);

    select({0, knob0, knob1, knob2});
    environment()->pasteParameters();
    EXPECT_EQ(knob(0), (std::vector<int>{11, 22, 1}));
    EXPECT_EQ(knob(1), before1);
    EXPECT_EQ(knob(2), before2);
    // The paste is recorded as one undoable "SetBlockData" step that undo reverts.
    EXPECT_EQ(undoManager().getUndoDescription(), "SetBlockData");

    ASSERT_TRUE(undoManager().undo());
    EXPECT_NE(knob(0), (std::vector<int>{11, 22, 1}));
}

// Cut copies the blocks and resets each control to the default scene's values, one action per
// control in a single transaction.
TEST_F(ClipboardOperationsTest, CutThenUndoRestoresControlsAndKeepsTheClipboard)
{
    setKnob(0, 5, 6, 1);
    setKnob(1, 7, 8, 0);
    // Knob 0's values in the default scene, which cut writes back.
    const auto defaults = std::vector<int>{accessor().getValue(accessor().getDefaultScene(), 1, 0, 0),
                                           accessor().getValue(accessor().getDefaultScene(), 1, 0, 1),
                                           accessor().getValue(accessor().getDefaultScene(), 1, 0, 2)};
    select({knob0, knob1});
    environment()->cutParameters();
    EXPECT_EQ(knob(0), defaults);
    EXPECT_EQ(undoManager().getNumActionsInCurrentTransaction(), 2);

    ASSERT_TRUE(undoManager().undo());
    EXPECT_EQ(knob(0), (std::vector<int>{5, 6, 1}));
    EXPECT_EQ(knob(1), (std::vector<int>{7, 8, 0}));
    // One undo reverts both controls, so nothing is left to undo.
    EXPECT_FALSE(undoManager().canUndo());

    // The cut blocks are still there: paste them onto knobs 2 and 3.
    select({knob2, knob3});
    environment()->pasteParameters();
    EXPECT_EQ(knob(2), (std::vector<int>{5, 6, 1}));
    EXPECT_EQ(knob(3), (std::vector<int>{7, 8, 0}));
}

// Clear resets the selected controls without writing the clipboard and is undone in one step named
// "CutParameter".
TEST_F(ClipboardOperationsTest, ClearIsOneUndoStep)
{
    setKnob(0, 5, 6, 1);
    setKnob(3, 9, 9, 1);
    desktop.copyText("kept");
    select({knob0, knob3});
    environment()->clearParameters();
    EXPECT_NE(knob(0), (std::vector<int>{5, 6, 1}));
    EXPECT_EQ(desktop.getText(), "kept");
    EXPECT_EQ(undoManager().getUndoDescription(), "CutParameter");
    ASSERT_TRUE(undoManager().undo());
    EXPECT_FALSE(undoManager().canUndo());
    EXPECT_EQ(knob(0), (std::vector<int>{5, 6, 1}));
    EXPECT_EQ(knob(3), (std::vector<int>{9, 9, 1}));
}

// Blocks copied under one model index leave the controls of the next model unchanged and record no
// undo step, since the two clipboard types differ.
TEST_F(ClipboardOperationsTest, PasteOfAnotherModelsControlsChangesNothing)
{
    setKnob(0, 5, 6, 1);
    select({knob0});
    environment()->copyParameters();
    install(testModelIndex + 1);
    ASSERT_NE(DeviceEnvironment::getParameterClipboardType(testModelIndex),
              DeviceEnvironment::getParameterClipboardType(testModelIndex + 1));
    select({knob0});
    const auto before = knob(0);
    environment()->pasteParameters();
    EXPECT_EQ(knob(0), before);
    EXPECT_FALSE(undoManager().canUndo());
}

TEST_F(ClipboardOperationsTest, ForeignControlTextIsCheckedAgainstTheTable)
{
    select({knob0});
    // This copy sets the kind of the last copy to controls of this model, so the paste below reads
    // the foreign text as control blocks.
    environment()->copyParameters(); // the kind of the last copy: controls of this model
    setKnob(0, 1, 2, 0);
    // Wraps pair elements in a block set holding one block of edit type 2.
    const auto block = [](const juce::String& pairs)
    {
        return "<ParameterBlockSet><ParameterBlock ParameterModelId=\"3\" ParameterEditType=\"2\">" + pairs +
               "</ParameterBlock></ParameterBlockSet>";
    };
    struct Case
    {
        const char* name;
        juce::String text;
        std::vector<int> expected;
    };
    // Worked cases: 900 and -40 are held to the row ends 127 and 0 and " +7x" gives 1; ids 3 and
    // -1 are dropped while the pair spelt PARAMETERPAIR still sets parameter 1 to 33; 80,000
    // fifteen-character comments add about 1.2 MB, and the whole text is refused although its
    // block is valid.
    const std::vector<Case> cases = {
        {"not XML", "just some words", {1, 2, 0}},
        {"wrong root",
         "<Other><ParameterBlock ParameterModelId=\"3\" ParameterEditType=\"2\"><ParameterPair "
         "ParameterId=\"0\" Value=\"50\"/></ParameterBlock></Other>",
         {1, 2, 0}},
        {"out of range values are held to the row's range",
         block("<ParameterPair ParameterId=\"0\" Value=\"900\"/><ParameterPair ParameterId=\"1\" "
               "Value=\"-40\"/>"
               "<ParameterPair ParameterId=\"2\" Value=\" +7x\"/>"),
         {127, 0, 1}},
        {"unknown parameter ids are dropped",
         block("<ParameterPair ParameterId=\"3\" Value=\"9\"/><ParameterPair ParameterId=\"-1\" Value=\"9\"/>"
               "<PARAMETERPAIR ParameterId=\"1\" Value=\"33\"/>"),
         {1, 33, 0}},
        {"oversized",
         block("<ParameterPair ParameterId=\"0\" Value=\"77\"/>") +
             juce::String::repeatedString("<!-- filler -->", 80000),
         {1, 2, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from the same knob values, so one case's paste cannot leak into the
        // next.
        setKnob(0, 1, 2, 0);
        desktop.copyText(c.text);
        environment()->pasteParameters();
        EXPECT_EQ(knob(0), c.expected);
        // The bytes around the knob stay as they were.
        EXPECT_EQ(accessor().getValue(current(), 1, 1, 0),
                  accessor().getValue(accessor().getDefaultScene(), 1, 1, 0));
    }
}

// Text nested deeply enough overflows the stack of the toolkit's XML parser;
// it is refused like any other text that is not a block set, as is text the
// parser never finishes.
TEST_F(ClipboardOperationsTest, ForeignTextThatBreaksTheParserIsRefused)
{
    // Makes the last copy controls of this model, so each foreign text below is parsed as control
    // blocks.
    select({knob0});
    environment()->copyParameters();
    const juce::String block = "<ParameterBlock ParameterModelId=\"3\" ParameterEditType=\"2\">"
                               "<ParameterPair ParameterId=\"0\" Value=\"77\"/></ParameterBlock>";
    // Builds `depth` opening `<a>` tags followed by as many closing ones.
    const auto nested = [](int depth)
    { return juce::String::repeatedString("<a>", depth) + juce::String::repeatedString("</a>", depth); };
    struct Case
    {
        const char* name;
        juce::String text;
        std::vector<int> expected;
    };
    // 100,000 `<a>` tags make 300,000 bytes; the two deep or looping cases and the self-naming
    // entity must all leave the knob at {1, 2, 0}, while 200 levels of nesting are accepted and
    // set parameter 0 to 77.
    const std::vector<Case> cases = {
        {"300 kB of nested elements", juce::String::repeatedString("<a>", 100000), {1, 2, 0}},
        {"a block set around 100,000 nested elements",
         "<ParameterBlockSet>" + block + nested(100000) + "</ParameterBlockSet>", {1, 2, 0}},
        {"an entity that names itself",
         "<!DOCTYPE ParameterBlockSet [<!ENTITY e \"x&e;\">]><ParameterBlockSet>&e;" + block +
             "</ParameterBlockSet>",
         {1, 2, 0}},
        // ...and one on which the parser loops for ever.
        {"a processing instruction in a block set, before text",
         "<ParameterBlockSet>" + block + "<?pi?>text</ParameterBlockSet>", {1, 2, 0}},
        {"nesting the editor never writes, yet within bounds",
         "<ParameterBlockSet>" + block + nested(200) + "</ParameterBlockSet>", {77, 2, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Every text is below maxClipboardBytes, so a refusal here comes from parsing and not from
        // the size limit.
        ASSERT_LT((size_t) c.text.getNumBytesAsUTF8(), ParameterBlockSet::maxClipboardBytes);
        setKnob(0, 1, 2, 0);
        // Clearing history makes canUndo reflect only this paste: true exactly when the block was
        // applied and the knob reads 77.
        undoManager().clearUndoHistory();
        desktop.copyText(c.text);
        environment()->pasteParameters();
        EXPECT_EQ(knob(0), c.expected);
        EXPECT_EQ(undoManager().canUndo(), c.expected[0] == 77);
    }
}

TEST_F(ClipboardOperationsTest, OwnCopyPastesStoredBytesOutsideTheRowsUnchanged)
{
    // Channel 200 (its row says 0 to 15) and transpose stored 0x10 (-48; its
    // row says -12 to 12).
    auto* source = scene(0);
    // Bytes 0 and 1 are given the out-of-range values the comment above names; byte 3 is also set,
    // so the comparison below covers it.
    source->getData()[0] = 200;
    source->getData()[1] = 0x10;
    source->getData()[3] = 0xFF;
    setKnob(1, 127, 0, 1);
    select({0, knob1});
    environment()->copyParameters();

    // Pasting the editor's own copy onto scene 2 reproduces scene 0's image byte for byte,
    // out-of-range bytes included.
    dataCenter()->setCurrentScene(2);
    select({0, knob1});
    environment()->pasteParameters();
    EXPECT_EQ(sceneBytes(2), sceneBytes(0));

    // The same blocks as text from another program are held to the rows.
    dataCenter()->setCurrentScene(3);
    // The trailing space makes the clipboard text differ from the editor's own copy, so it is read
    // as text from another program and held to the rows: channel 15 and transpose -12.
    desktop.copyText(desktop.getText() + " ");
    environment()->pasteParameters();
    EXPECT_EQ(accessor().getValue(scene(3), 0, 0, 0), 15);
    EXPECT_EQ(accessor().getValue(scene(3), 0, 0, 1), -12);
}

// Scene copy and paste move the raw image: byte i is (i * 37 + 200) mod 256, so 200, 237, 18 and
// so on, before byte 0 is set to 0.
TEST_F(ClipboardOperationsTest, SceneCopyAndPasteKeepEveryByte)
{
    auto* source = scene(0);
    for (int i = 0; i < source->getSize(); ++i)
        source->getData()[i] = (std::uint8_t)(i * 37 + 200);
    source->getData()[0] = 0;
    environment()->copySceneData();

    dataCenter()->setCurrentScene(2);
    environment()->pasteSceneData();
    EXPECT_EQ(sceneBytes(2), sceneBytes(0));
    EXPECT_EQ(undoManager().getUndoDescription(), "PasteSceneData");
    // Undoing the scene paste brings scene 2 back to the default image.
    ASSERT_TRUE(undoManager().undo());
    EXPECT_EQ(0, std::memcmp(scene(2)->getData(), defaultScene, sceneSize));
}

// Cut and clear each reset the current scene to the default image and are each undone in one step.
TEST_F(ClipboardOperationsTest, SceneCutAndClearUndo)
{
    scene(1)->getData()[3] = 0xEE;
    const auto before = sceneBytes(1);
    dataCenter()->setCurrentScene(1);

    environment()->cutSceneData();
    EXPECT_EQ(0, std::memcmp(scene(1)->getData(), defaultScene, sceneSize));
    ASSERT_TRUE(undoManager().undo());
    EXPECT_EQ(sceneBytes(1), before);

    environment()->clearSceneData();
    EXPECT_EQ(0, std::memcmp(scene(1)->getData(), defaultScene, sceneSize));
    ASSERT_TRUE(undoManager().undo());
    EXPECT_EQ(sceneBytes(1), before);

    // What was cut pastes back.
    dataCenter()->setCurrentScene(3);
    // The bytes cut earlier are still on the clipboard, so they paste onto scene 3.
    environment()->pasteSceneData();
    EXPECT_EQ(sceneBytes(3), before);
}

// The last copy is a scene of this model, so the texts below are read as scenes.
TEST_F(ClipboardOperationsTest, ScenePasteOfAnotherSizeIsRefused)
{
    environment()->copySceneData(); // the kind of the last copy: a scene of this model
    const auto before = sceneBytes(0);
    // Empty, 5-character and 400-character texts differ from one scene's size and are refused,
    // with no undo step recorded.
    for (const auto& text : {juce::String(), juce::String("short"), juce::String::repeatedString("x", 400)})
    {
        desktop.copyText(text);
        environment()->pasteSceneData();
        EXPECT_EQ(sceneBytes(0), before) << text.length();
    }
    EXPECT_FALSE(undoManager().canUndo());

    // Text of exactly one scene from another program is taken as it is.
    const juce::String exact = juce::String::repeatedString("Q", sceneSize);
    desktop.copyText(exact);
    environment()->pasteSceneData();
    EXPECT_EQ(sceneBytes(0), juce::MemoryBlock(exact.toRawUTF8(), sceneSize));
}

// Control blocks on the clipboard are not pasted as a scene, so the scene keeps its bytes.
TEST_F(ClipboardOperationsTest, ControlsDoNotPasteAsAScene)
{
    select({knob0});
    environment()->copyParameters();
    const auto before = sceneBytes(0);
    environment()->pasteSceneData();
    EXPECT_EQ(sceneBytes(0), before);
}
