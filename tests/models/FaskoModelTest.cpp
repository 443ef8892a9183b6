// The Fasko's data: default images, both tables against the device's layout
// (the pad's bit fields among them), the program-change rule, enabling,
// value texts, blocks and dumps, the panel cells and the assembled
// environment. Its settings files are checked with every other model's
// (ControllerConformanceTest).

#include "ModelDataTesting.h"
#include "framework/DataCenter.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"

#include "support/ControllerTesting.h"
#include "support/ScopedEnvironment.h"
#include "support/TestEditor.h"

#include "base/CZQBResource.h"
#include "base/StringTable.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/GuiController.h"
#include "framework/ParameterDisplayOperator.h"
#include "framework/SceneSet.h"
#include "midi/ConnectionCommandBase.h"
#include "midi/ConnectionManager.h"
#include "midi/DeviceId.h"
#include "midi/SysExGenerator.h"
#include "models/fasko/FaskoAccessors.h"
#include "models/fasko/FaskoData.h"
#include "models/fasko/FaskoModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace fasko_model_test
{
using controller_test::digestOf;
using model_data_test::Bytes;
using model_data_test::bytesOf;

// Worked out from the layouts and the file and dump formats, independently
// of the code under test.
constexpr const char* sceneDigest = "914dbe64b53e4b39a967073c94e8a0636eafbced81d8e45c1586e58c852aa341";
constexpr const char* globalDigest = "e4979fe12414c75d3b414c7c1870fbc274280158d13bd8c8ae1afaff9519e87c";

// Fixture pairing a fresh default scene and global image with the base's scenes and globals
// accessors, which use the named string table; each test gets its own copies to edit.
class FaskoData
    : public model_data_test::ModelAccessorsTest<FaskoSceneDataAccessor, FaskoGlobalParameterDataAccessor>
{
protected:
    FaskoData() : ModelAccessorsTest("FaskoParameterStrings") {}

    FaskoSceneData scene;
    FaskoGlobalData global;
};

// One expected table row; kind and list are compared as they stand, and every row is looked up at
// element 0.
struct Row
{
    int group, parameter, id, byte, shift, mask, min, max, kind;
    const char* list;
};

// A missing row ends this helper with a failure, so the remaining rows go unchecked. Every row
// must also report a value offset of zero.
void expectRows(const SceneParameterTable& table, const std::vector<Row>& rows)
{
    for (const auto& r : rows)
    {
        ParameterRow row;
        ASSERT_TRUE(table.lookUp(row, r.group, 0, r.parameter)) << r.group << "/" << r.parameter;
        EXPECT_EQ(row.id, r.id) << r.group << "/" << r.parameter;
        EXPECT_EQ(row.byteOffset, r.byte) << r.group << "/" << r.parameter;
        EXPECT_EQ(row.bitShift, r.shift) << r.group << "/" << r.parameter;
        EXPECT_EQ(row.bitMask, r.mask) << r.group << "/" << r.parameter;
        EXPECT_EQ(row.min, r.min) << r.group << "/" << r.parameter;
        EXPECT_EQ(row.max, r.max) << r.group << "/" << r.parameter;
        EXPECT_EQ(row.valueOffset, 0);
        EXPECT_EQ(row.kind, r.kind) << r.group << "/" << r.parameter;
        EXPECT_STREQ(row.valueList, r.list) << r.group << "/" << r.parameter;
    }
}

TEST_F(FaskoData, DefaultImagesAreTheDevicesOwn)
{
    EXPECT_EQ(digestOf(scene), sceneDigest);
    EXPECT_EQ(digestOf(global), globalDigest);
    // Pads are six bytes apart: pad 1 holds bytes 0 to 5 and pad 9 bytes 48 to 53. Byte 96 lies
    // just past the sixteenth pad, since 16 × 6 = 96.
    EXPECT_EQ(Bytes(scene.getData(), scene.getData() + 6), (Bytes{0x48, 37, 128, 128, 128, 16}));
    EXPECT_EQ(Bytes(scene.getData() + 48, scene.getData() + 54), (Bytes{0x48, 36, 128, 128, 128, 16}));
    EXPECT_EQ(scene.getData()[96], 0);
    // The tempo spans two bytes, high then low: 4 × 256 + 176 = 1200.
    EXPECT_EQ(global.getData()[3], 4);
    EXPECT_EQ(global.getData()[4], 176);

    // Every scene a document gets holds it; a changed image goes back to it.
    ::FaskoDataCenter center;
    ASSERT_EQ(center.getSceneSet()->getNumScenes(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(digestOf(*center.getSceneSet()->getScene(i)), sceneDigest) << i;
    std::unique_ptr<SceneData> made(center.createSceneData());
    EXPECT_EQ(digestOf(*made), sceneDigest);
    EXPECT_EQ(digestOf(*center.getGlobalData()), globalDigest);
    // Dirty one byte in each image so that initialise() has something to undo.
    scene.getData()[10] = 3;
    global.getData()[46] = 1;
    scene.initialise();
    global.initialise();
    EXPECT_EQ(digestOf(scene), sceneDigest);
    EXPECT_EQ(digestOf(global), globalDigest);
}

TEST_F(FaskoData, PadRowsAreBitFieldsOfTheirFirstByte)
{
    const auto& table = *scenes->getParameterTable();
    // clang-format off
    expectRows(table, {
        {1, 0, 0, 0, 5, 7, 0, 3, 1, "AssignType"}, {1, 1, 1, 0, 3, 3, 0, 1, 1, "Enable"},
        {1, 2, 2, 0, 1, 3, 0, 1, 3, "Behavior"},   {1, 3, 3, 0, 0, 1, 0, 1, 1, "Enable"},
        {1, 4, 4, 1, 0, 255, 0, 127, 1, "Value"},  {1, 5, 5, 2, 0, 255, 0, 128, 1, "Value"},
        {1, 6, 6, 3, 0, 255, 0, 128, 1, "Value"},  {1, 7, 7, 4, 0, 255, 0, 128, 1, "Value"},
        {1, 8, 8, 5, 0, 255, 0, 16, 3, "MidiCh"},
    });
    // clang-format on
    EXPECT_EQ(table.getGroupCount(), 6);
    // Sixteen pads sit in group 1 and one element in each of groups 0 and 2 to 5, but only group 1
    // has parameters.
    const int elements[] = {1, 16, 1, 1, 1, 1, 0};
    for (int group = 0; group <= 6; ++group)
    {
        EXPECT_EQ(table.getElementCount(group), elements[group]) << group;
        EXPECT_EQ(table.getParameterCount(group), group == 1 ? 9 : 0) << group;
    }
    ParameterRow row;
    // Element 15's MIDI channel sits at byte 15 × 6 + 5 = 95, the six-byte stride per pad.
    ASSERT_TRUE(table.lookUp(row, 1, 15, 8));
    EXPECT_EQ(row.byteOffset, 95);
    // Element 16, parameter 9 and a negative element all fall outside the table.
    EXPECT_FALSE(table.lookUp(row, 1, 16, 0));
    EXPECT_FALSE(table.lookUp(row, 1, 0, 9));
    EXPECT_FALSE(table.lookUp(row, 1, -1, 0));
    for (int group : {0, 2, 3, 4, 5, 6, -1})
        EXPECT_FALSE(table.lookUp(row, group, 0, 0)) << group;

    // Each field reads and writes only its bits.
    const int defaults[] = {2, 1, 0, 0, 37, 128, 128, 128, 16};
    // Pad 1's defaults decode from 0x48 (0100 1000): (0x48 >> 5) & 7 = 2, (0x48 >> 3) & 3 = 1,
    // (0x48 >> 1) & 3 = 0, and bit 0 is 0.
    for (int p = 0; p < 9; ++p)
        EXPECT_EQ(scenes->getValue(&scene, 1, 0, p), defaults[p]) << p;
    struct Write
    {
        int parameter, value, byte0;
    };
    // Traced from 0x48, each write changes only its own field. Behaviour 1 sets bits 1 and 2,
    // giving 0x4A, and bit 0 gives 0x4B. Clearing bits 3 and 4 gives 0x43. Type 9 is masked to 1
    // in bits 5 to 7, giving 0x23, and the later writes end at 0x06.
    const Write writes[] = {
        {2, 1, 0x4A}, {3, 1, 0x4B}, {1, 0, 0x43}, {0, 9, 0x23}, {2, 3, 0x27}, {0, 0, 0x07}, {3, 0, 0x06},
    };
    for (const auto& w : writes)
    {
        scenes->setRawValue(&scene, 1, 0, w.parameter, w.value);
        EXPECT_EQ(scene.getData()[0], w.byte0) << w.parameter << "=" << w.value;
    }
    // No other byte moved.
    auto expected = Bytes(::fasko::defaultScene.begin(), ::fasko::defaultScene.end());
    expected[0] = 0x06;
    EXPECT_EQ(bytesOf(scene), expected);
    // Out of a row's range is stored as it comes (within the bits).
    scenes->setRawValue(&scene, 1, 7, 4, 200);
    EXPECT_EQ(scene.getData()[43], 200);
}

TEST_F(FaskoData, GlobalRowsReportTheRangesThePagesStore)
{
    // The global rows span groups 2 to 5 with gaps in their byte offsets, which the
    // uncovered-bytes check below depends on.
    const auto& table = *globals->getParameterTable();
    // clang-format off
    expectRows(table, {
        {2, 0, 0, 0, 0, 255, 0, 15, 1, "MidiCh"},        {2, 1, 1, 1, 0, 255, 0, 3, 3, "VelocityCurve"},
        {2, 2, 2, 2, 0, 255, 1, 127, 1, "Value"},        {2, 3, 3, 3, 0, 255, 0, 127, 1, "BPM"},
        // The tempo's low byte and the MIDI clock as the Common tab stores them.
        {2, 4, 4, 4, 0, 255, 0, 255, 1, "BPM"},          {2, 5, 5, 5, 0, 255, 0, 2, 1, "MidiClock"},
        {3, 0, 7, 7, 0, 255, 0, 2, 3, "AssignType"},     {3, 1, 8, 8, 0, 255, 0, 127, 1, "Value"},
        {3, 2, 9, 9, 0, 255, 0, 1, 3, "Polarity"},       {3, 3, 10, 11, 0, 255, 0, 2, 3, "AssignType"},
        {3, 4, 11, 12, 0, 255, 0, 127, 1, "Value"},      {3, 5, 12, 13, 0, 255, 0, 1, 3, "Polarity"},
        {3, 6, 13, 14, 0, 255, 0, 16, 3, "MidiCh"},      {3, 7, 14, 15, 0, 255, 0, 1, 3, "AssignType"},
        {3, 8, 15, 16, 0, 255, 0, 127, 1, "Value"},      {3, 9, 16, 17, 0, 255, 0, 127, 1, "Value"},
        {3, 10, 17, 18, 0, 255, 0, 127, 1, "Value"},
        {4, 0, 18, 21, 0, 255, 0, 127, 3, "Value"},      {4, 1, 19, 22, 0, 255, 0, 1, 1, "AssignType"},
        {4, 2, 20, 23, 0, 255, 0, 127, 3, "Value"},      {4, 3, 21, 24, 0, 255, 0, 1, 3, "Polarity"},
        {4, 4, 22, 25, 0, 255, 0, 16, 3, "MidiCh"},      {4, 5, 23, 27, 0, 255, 0, 10, 3, "Speed"},
        {5, 0, 24, 30, 0, 255, 0, 12, 1, ""},            {5, 1, 25, 31, 0, 255, 0, 127, 1, ""},
    });
    // clang-format on
    std::vector<Row> offsets;
    // Group 5's parameters 2 to 12 follow one pattern: id 24 + k at byte 30 + k, so the last one
    // sits at byte 42.
    for (int k = 2; k <= 12; ++k)
        offsets.push_back({5, k, 24 + k, 30 + k, 0, 255, 0, 127, 1, "Value"});
    expectRows(table, offsets);
    const int counts[] = {0, 0, 6, 11, 6, 13, 0};
    for (int group = 0; group <= 6; ++group)
        EXPECT_EQ(table.getParameterCount(group), counts[group]) << group;
    ParameterRow row;
    EXPECT_FALSE(table.lookUp(row, 5, 0, 13));
    EXPECT_FALSE(table.lookUp(row, 1, 0, 0));
    EXPECT_FALSE(table.lookUp(row, 6, 0, 0));

    // The pages' widest values survive a write and a clamp by the row.
    globals->setValue(&global, 2, 0, 4, 184); // tempo 300.0: 11, 184
    globals->setValue(&global, 2, 0, 5, 2);   // External
    EXPECT_EQ(globals->getValue(&global, 2, 0, 4), 184);
    EXPECT_EQ(globals->getValue(&global, 2, 0, 5), 2);
    // Clamping with the row's own minimum and maximum must keep the widest stored values, so a
    // page round trip loses nothing.
    EXPECT_EQ(juce::jlimit(globals->getMin(&global, 2, 0, 4), globals->getMax(&global, 2, 0, 4), 184), 184);
    EXPECT_EQ(juce::jlimit(globals->getMin(&global, 2, 0, 5), globals->getMax(&global, 2, 0, 5), 2), 2);
    // Bytes no row covers keep what they hold.
    for (int byte : {6, 10, 19, 20, 26, 28, 29, 43, 44, 45, 46})
        EXPECT_EQ(global.getData()[byte], ::fasko::defaultGlobal[(size_t) byte]) << byte;
}

TEST_F(FaskoData, ProgramChangeResetsBehaviourAndTheFurtherNumbers)
{
    // Pad 4 gets behaviour 1 and numbers 2 to 4 set to 65, 66 and 67 before its assign type
    // changes.
    scenes->setValue(&scene, 1, 3, 2, 1);
    for (int p : {5, 6, 7})
        scenes->setValue(&scene, 1, 3, p, 60 + p);
    const auto edited = bytesOf(scene);

    // Through setRawValue and a pasted block nothing else changes.
    FaskoSceneData raw;
    raw.copyFrom(scene);
    // setRawValue writes only the type field, so the behaviour and the second number survive the
    // switch to program change.
    scenes->setRawValue(&raw, 1, 3, 0, 3);
    EXPECT_EQ(scenes->getValue(&raw, 1, 3, 2), 1);
    EXPECT_EQ(scenes->getValue(&raw, 1, 3, 5), 65);
    FaskoSceneData pasted;
    pasted.copyFrom(scene);
    const ParameterInformation pad4(1, 1, 3);
    // Pasting a block whose assign type is 3 skips the reset in the same way.
    auto block = scenes->getBlock(&scene, &pad4);
    block.pairs[0].value = 3;
    scenes->setBlock(&pasted, &pad4, block);
    EXPECT_EQ(scenes->getValue(&pasted, 1, 3, 0), 3);
    EXPECT_EQ(scenes->getValue(&pasted, 1, 3, 6), 66);

    // Through setValue the pad turns momentary and numbers 2 to 4 send nothing.
    scenes->setValue(&scene, 1, 3, 0, 3);
    auto expected = edited;
    // Byte 18 is pad 4's first byte. Type 3 in bits 5 to 7 gives 0x60, and 0x19 keeps bit 0 and
    // bits 3 to 4 while clearing behaviour bits 1 to 2. Bytes 20 to 22 become 128.
    expected[18] = 0x60 | (expected[18] & 0x19);
    expected[20] = expected[21] = expected[22] = 128;
    EXPECT_EQ(bytesOf(scene), expected);
    EXPECT_EQ(scenes->getValue(&scene, 1, 3, 2), 0);
    EXPECT_EQ(scenes->getValue(&scene, 1, 3, 3), 0);
    // The first number, at byte 19, is not part of the reset.
    EXPECT_EQ(scenes->getValue(&scene, 1, 3, 4), 43);
    // Other assign types touch nothing else.
    scenes->setValue(&scene, 1, 3, 2, 1);
    // Leaving program change for another type keeps the behaviour that was just set.
    scenes->setValue(&scene, 1, 3, 0, 1);
    EXPECT_EQ(scenes->getValue(&scene, 1, 3, 2), 1);
}

TEST_F(FaskoData, EnablingFollowsThePadsAssignType)
{
    // assign type -> whether parameters 1 to 8 apply.
    const bool rules[4][9] = {
        {true, false, false, false, false, false, false, false, false},
        {true, true, true, true, true, true, true, true, true},
        {true, true, true, true, true, true, true, true, true},
        {true, true, false, true, true, false, false, false, true},
    };
    // With the panel's names, type 0 (no assign) enables only the type itself, and types 1 and 2
    // enable everything. Type 3 disables behaviour and numbers 2 to 4, the same fields the
    // program-change reset clears.
    for (int type = 0; type < 4; ++type)
    {
        scenes->setRawValue(&scene, 1, 5, 0, type);
        for (int p = 0; p < 9; ++p)
            EXPECT_EQ(scenes->isEnabled(&scene, 1, 5, p), rules[type][p]) << type << " -> " << p;
    }
    // Outside the pads, enabling does not depend on any value, for scenes and globals alike.
    EXPECT_TRUE(scenes->isEnabled(&scene, 0, 0, 0));
    EXPECT_TRUE(globals->isEnabled(&global, 3, 0, 4));

    // The wheel's parameter by display type; none outside the pads or the types.
    const int wheel[] = {8, 0, 2, 4, 5, 6, 7, 1, 3};
    // Each display type edits one pad parameter: display 0 the channel (8), display 3 the first
    // number (4), and so on. The panel cells below read the same mapping.
    for (int display = 0; display < 9; ++display)
    {
        int parameter = -1;
        ASSERT_TRUE(scenes->getWheelParameter(parameter, &scene, 1, 0, display));
        EXPECT_EQ(parameter, wheel[display]) << display;
    }
    int parameter = -1;
    // Display types 9 and -1, group 0 and the global groups have no wheel parameter.
    EXPECT_FALSE(scenes->getWheelParameter(parameter, &scene, 1, 0, 9));
    EXPECT_FALSE(scenes->getWheelParameter(parameter, &scene, 1, 0, -1));
    EXPECT_FALSE(scenes->getWheelParameter(parameter, &scene, 0, 0, 0));
    EXPECT_FALSE(globals->getWheelParameter(parameter, &global, 2, 0, 0));
}

TEST_F(FaskoData, TextsComeFromTheTableAndStayInsideTheirLists)
{
    struct Case
    {
        bool isGlobal;
        int group, parameter, value;
        const char* text;
    };
    // Empty text is expected in two cases. One is values past a list, such as channel 17, an
    // unused number's 128, or speed 255. The other is rows that yield no text here: the pad's
    // assign type and behaviour, two common rows, and group 5's first two rows with their empty
    // list.
    const Case cases[] = {
        {false, 1, 8, 16, "Global"}, {false, 1, 8, 0, "1"},     {false, 1, 8, 17, ""},   {false, 1, 5, 128, ""},
        {false, 1, 4, 36, "36"},     {false, 1, 0, 2, ""},      {false, 1, 2, 1, ""},    {false, 1, 8, -1, ""},
        {true, 4, 5, 2, "sixteenth"}, {true, 4, 5, 9, "half"},  {true, 4, 5, 10, ""},    {true, 4, 5, 255, ""},
        {true, 3, 2, 1, "Reverse"},  {true, 3, 6, 16, "Global"}, {true, 2, 1, 1, ""},    {true, 2, 5, 2, ""},
        {true, 5, 0, 12, ""},        {true, 5, 1, 4, ""},       {true, 5, 2, 127, "127"}, {true, 5, 2, 255, ""},
    };
    for (const auto& c : cases)
    {
        const auto text = c.isGlobal ? globals->getValueTextOf(&global, c.group, 0, c.parameter, c.value)
                                     : scenes->getValueTextOf(&scene, c.group, 0, c.parameter, c.value);
        EXPECT_EQ(text, c.text) << c.group << "/" << c.parameter << "=" << c.value;
    }
    // Only groups 0 and 1 have names. Labels are 1-based pad numbers for elements 0 to 15 and
    // empty elsewhere.
    EXPECT_EQ(scenes->getControllerName(&scene, 1), "Trigger Pad");
    EXPECT_EQ(scenes->getControllerName(&scene, 0), "None");
    EXPECT_EQ(scenes->getControllerName(&scene, 2), "");
    EXPECT_EQ(scenes->getElementLabel(&scene, 1, 15), "16");
    EXPECT_EQ(scenes->getElementLabel(&scene, 1, 16), "");
    EXPECT_EQ(scenes->getElementLabel(&scene, 0, 0), "");
    EXPECT_EQ(globals->getElementLabel(&global, 2, 0), "");
    EXPECT_EQ(scenes->getParameterName(&scene, 1, 0, 0), "MIDI Channel");
    EXPECT_EQ(globals->getParameterName(&global, 5, 0, 3), "");
    // Neither image stores a name: setting a scene or device name leaves both digests unchanged.
    EXPECT_EQ(scenes->getSceneName(&scene), "");
    scenes->setSceneName(&scene, "Named");
    EXPECT_EQ(digestOf(scene), sceneDigest);
    globals->setDeviceName(&global, "Named");
    EXPECT_EQ(digestOf(global), globalDigest);
}

TEST_F(FaskoData, BlocksOfThePadAndTheBlockPages)
{
    const ParameterInformation pad2(1, 1, 1);
    // Pad 2's block carries its nine parameters under model 11; its fifth pair is the first
    // number, 39.
    const auto block = scenes->getBlock(&scene, &pad2);
    EXPECT_EQ(block.modelId, 11);
    ASSERT_EQ(block.pairs.size(), 9u);
    EXPECT_EQ(block.pairs[4].value, 39);
    const ParameterInformation otherType(2, 1, 1);
    // A non-pad edit type yields an empty block that still echoes the edit type and controller
    // index it was asked for.
    const auto empty = scenes->getBlock(&scene, &otherType);
    EXPECT_EQ(empty.editType, 2);
    EXPECT_EQ(empty.sourceControllerIndex, 1);
    EXPECT_TRUE(empty.pairs.empty());

    // A block of another model changes nothing; the pad's reset restores it.
    auto foreign = block;
    foreign.modelId = 16;
    foreign.pairs[4].value = 1;
    // A block whose model id is not 11 is ignored, so the image stays at the default.
    scenes->setBlock(&scene, &pad2, foreign);
    EXPECT_EQ(digestOf(scene), sceneDigest);
    // setValue to program change alters pad 2's type bits and resets its fields. Initialising with
    // another edit type leaves that change in place; only the pad's own information restores the
    // default.
    scenes->setValue(&scene, 1, 1, 0, 3);
    scenes->initialiseBlock(&scene, &otherType);
    EXPECT_NE(digestOf(scene), sceneDigest);
    scenes->initialiseBlock(&scene, &pad2);
    EXPECT_EQ(digestOf(scene), sceneDigest);

    // Global blocks for the common, X-Y pad and touch-scale pages only.
    for (int editType = 1; editType <= 6; ++editType)
    {
        // Page n is built with edit type and group both n; only pages 2 to 4 produce blocks.
        const ParameterInformation page(editType, editType, 0);
        const bool carries = editType >= 2 && editType <= 4;
        const auto globalBlock = globals->getBlock(&global, &page);
        EXPECT_EQ(globalBlock.pairs.empty(), !carries || editType > 5) << editType;
        // Both values are re-edited every round, so only page 2's reset of the channel back to 0
        // shows. Group 5 keeps 3 on every page, including page 5.
        globals->setValue(&global, 2, 0, 0, 9);
        globals->setValue(&global, 5, 0, 0, 3);
        globals->initialiseBlock(&global, &page);
        EXPECT_EQ(globals->getValue(&global, 2, 0, 0), editType == 2 ? 0 : 9) << editType;
        EXPECT_EQ(globals->getValue(&global, 5, 0, 0), 3) << editType;
    }
}

// The environment as the editor assembles it, for dumps and cells.
class FaskoDocument : public ::testing::Test
{
protected:
    // The host assembles the environment from faskoModule; these helpers expose it and its data
    // center to each test.
    DeviceEnvironment& environment() { return host.environment(); }
    DataCenter& dataCenter() { return *environment().getDataCenter(); }

    controller_test::HostWithEnvironment host{faskoModule, 0};
};

TEST_F(FaskoDocument, DumpsForTheSysExFile)
{
    auto* generator = environment().getSysExGenerator();
    ASSERT_NE(generator, nullptr);
    // Scene 0's dump on 0 is 122 bytes. The second argument shows in the third byte: 0x40 here,
    // and 0x43 in the global dump made with 3.
    const auto sceneDump = generator->createSceneDataDump(dataCenter().getSceneData(0), 0);
    ASSERT_EQ(sceneDump.getSize(), 122u);
    EXPECT_EQ(juce::String::toHexString(sceneDump.getData(), 10, 0), "f0424000011200" "7f7040");
    EXPECT_EQ(digestOf(sceneDump), "32d4911e503415d929398b34a37e4c8fbcabd68c5b32b076b1740157e74a22aa");

    // The worked global dump, byte for byte.
    const auto globalDump = generator->createGlobalDataDump(dataCenter().getGlobalData(), 3);
    // All 65 expected bytes are compared as one hex string, from the opening byte to the closing
    // one.
    ASSERT_EQ(globalDump.getSize(), 65u);
    EXPECT_EQ(juce::String::toHexString(globalDump.getData(), 65, 0),
              "f04243000112007f37511000016404300000080101007f01020060100110007f7f7f2064010200107f02037f7f0c0001"
              "0203000405060708090a1e0b7f7f7f7ff7");
}

TEST_F(FaskoDocument, EnvironmentHoldsEveryPartAndTheSixCheckedTransfers)
{
    // Model index 11 is the same id that the pad blocks carry.
    EXPECT_EQ(environment().getModelIndex(), 11);
    ASSERT_NE(environment().getStringTable(), nullptr);
    EXPECT_TRUE(environment().getStringTable()->isLoaded());
    ASSERT_NE(environment().getGlobalParameterDataAccessor(), nullptr);
    // There is a global parameter accessor but no global data accessor, and that accessor shares
    // the environment's string table.
    EXPECT_EQ(environment().getGlobalDataAccessor(), nullptr);
    EXPECT_EQ(environment().getGlobalParameterDataAccessor()->getStringTable(), environment().getStringTable());

    auto* gui = environment().getGuiController();
    ASSERT_NE(gui, nullptr);
    // There are sixteen controllers, one per pad, each mapped to its own element of group 1 under
    // edit type 1.
    ASSERT_EQ(gui->getNumControllers(), 16);
    for (int index = 0; index < 16; ++index)
    {
        const auto* control = gui->getController(index);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->editType, 1);
        EXPECT_EQ(control->group, 1);
        EXPECT_EQ(control->element, index);
    }
    // Display types run from 0 to 8, so 9 has no name; of the six edit types, only 1 is named.
    EXPECT_EQ(gui->getNumDisplayTypes(), 9);
    EXPECT_EQ(gui->getInitialDisplayType(), 3);
    EXPECT_EQ(gui->getDisplayTypeName(8), "Touch Scale Gate Arp Enable");
    EXPECT_EQ(gui->getDisplayTypeName(9), "");
    EXPECT_EQ(gui->getNumEditTypes(), 6);
    EXPECT_EQ(gui->getEditTypeName(1), "Trigger Pad");
    EXPECT_EQ(gui->getEditTypeName(2), "");
}

TEST_F(FaskoDocument, PanelCellsShowTheirPadsValues)
{
    auto* gui = environment().getGuiController();
    auto* scene = dataCenter().getCurrentSceneData();
    auto* accessor = environment().getSceneDataAccessor();
    // Builds cell index's operator afresh on each call and joins its lines with "/", so an empty
    // string means no lines at all.
    auto linesOf = [&](int index, int display)
    {
        const auto& made = fasko::panel.cells[(size_t) index];
        std::unique_ptr<ParameterDisplayOperator> op(made.makeOperator());
        juce::StringArray lines;
        op->getDisplayStrings(lines, display, gui->getController(index), &environment());
        return lines.joinIntoString("/");
    };
    // Where the cells sit on the panel.
    const std::pair<int, juce::Point<int>> places[] = {
        {0, {203, 58}}, {3, {386, 58}}, {4, {451, 58}}, {7, {634, 58}}, {8, {203, 119}}, {15, {634, 119}}};
    // Within each group of four, cells are 61 pixels apart: 386 − 203 = 3 × 61, and 634 − 451
    // likewise. There are eight cells per row, and the second row is at y 119.
    for (const auto& [index, at] : places)
    {
        const auto& cell = fasko::panel.cells[(size_t) index];
        EXPECT_EQ(juce::Point<int>(cell.x, cell.y), at) << index;
    }

    // Element 8 becomes a note 36 and element 1 a CC 36 with behaviour 1. Element 2 becomes
    // program change 36 and element 3 no assign. Element 4 gets channel 3 with its last enable on,
    // and element 5 type 7.
    accessor->setValue(scene, 1, 8, 4, 36);
    accessor->setValue(scene, 1, 1, 0, 1); // CC
    accessor->setValue(scene, 1, 1, 4, 36);
    accessor->setValue(scene, 1, 1, 2, 1);
    accessor->setValue(scene, 1, 2, 0, 3); // program change
    accessor->setValue(scene, 1, 2, 4, 36);
    accessor->setValue(scene, 1, 3, 0, 0); // no assign
    accessor->setValue(scene, 1, 4, 8, 3);
    accessor->setValue(scene, 1, 4, 3, 1);
    // Type 7 fits the three type bits, although the cells show it as no assign.
    accessor->setValue(scene, 1, 5, 0, 7); // a type the pad does not have
    struct Case
    {
        int index, display;
        const char* lines;
    };
    // Display 3 shows the first number, 1 the type, 2 the behaviour and 0 the channel, 1-based (3
    // shows "4", 16 "Global"). Displays 7 and 8 show the two enables. Disabled parameters, an
    // unused number (128) and displays outside 0 to 8 show "---".
    const Case cases[] = {
        {8, 3, "Note/C2"},  {1, 3, "CC#/36"},    {2, 3, "Prog#/36"}, {3, 3, "---"},     {0, 4, "---"},
        {3, 1, "No/Assign"}, {0, 1, "Note"},     {1, 1, "CC"},       {2, 1, "Prog"},    {5, 1, "No/Assign"},
        {2, 2, "---"},      {1, 2, "Tgl"},       {0, 2, "Momt"},     {3, 2, "---"},     {0, 0, "Global"},
        {4, 0, "4"},        {3, 0, "---"},       {0, 7, "Enable"},   {0, 8, "Disable"}, {4, 8, "Enable"},
        {3, 7, "---"},      {0, 9, "---"},       {0, -1, "---"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(linesOf(c.index, c.display), c.lines) << c.index << " on " << c.display;

    // No lines while the current scene is outside the set.
    dataCenter().setCurrentScene(7);
    EXPECT_EQ(linesOf(0, 3), "");
}
} // namespace fasko_model_test
