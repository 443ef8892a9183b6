// The Lomadi's data: default images against the device's layout, the rows of
// both tables, look-ups, names, value texts, enabling and wheel rules, blocks,
// dumps, the panel cells and the assembled environment. Its settings files
// are checked with every other model's (ControllerConformanceTest).

#include "ModelDataTesting.h"
#include "support/TestEditor.h"

#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/GlobalData.h"
#include "framework/GuiController.h"
#include "framework/ParameterDisplayOperator.h"
#include "framework/SceneSet.h"
#include "framework/SetDeviceNameAction.h"
#include "midi/DeviceId.h"
#include "models/lomadi/LomadiAccessors.h"
#include "models/lomadi/LomadiData.h"
#include "models/lomadi/LomadiModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace lomadi_model_test
{
using model_data_test::Bytes;
using model_data_test::bytesOf;

// The model's accessors over one scene and a document's global data.
class LomadiData
    : public model_data_test::ModelAccessorsTest<LomadiSceneDataAccessor, LomadiGlobalParameterDataAccessor>
{
protected:
    // The base constructor acquires the resource service, loads this string table and builds
    // `scenes` and `globals` over it; its destructor frees them in reverse order.
    LomadiData() : ModelAccessorsTest("LomadiParameterStrings") {}

    // A standalone scene image, separate from the document's scenes, used for most single-scene
    // checks.
    LomadiSceneData scene;
    LomadiDataCenter center;
    // A reference into `center`, so edits made through `global` are the document's own global
    // data.
    GlobalData& global = *center.getGlobalData();
};

// Checks chosen byte runs of the 560-byte scene image and the whole 128-byte global image. Every
// control takes eight bytes from offset 16: knob 8 at 16 + 7 × 8 = 72, solo 4 at 144 + 3 × 8 =
// 168, and Return to Zero at 400 + 6 × 8 = 448.
TEST_F(LomadiData, DefaultImagesAsTheDeviceHoldsThem)
{
    // offset, expected bytes from there on
    struct Run
    {
        int offset;
        Bytes bytes;
    };
    // The transport's twelve controls run from 400 to 495, so Track FF at 488 is the last. The run
    // at 511 begins with the last reserved byte and then covers the jog-wheel bytes 512 to 520.
    const Run sceneRuns[] = {
        {0, {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x00, 0x00, 0xFF, 0xFF, 0xFF}},
        {16, {16, 0, 13, 0, 127, 0xFF, 0xFF, 0xFF}},     // knob 1
        {72, {16, 0, 20, 0, 127, 0xFF, 0xFF, 0xFF}},     // knob 8
        {80, {16, 0, 2, 0, 127, 0xFF, 0xFF, 0xFF}},      // slider 1
        {136, {16, 0, 12, 0, 127, 0xFF, 0xFF, 0xFF}},    // slider 8
        {144, {16, 0, 29, 0, 127, 0, 0xFF, 0xFF}},       // solo 1
        {168, {16, 0, 33, 0, 127, 0, 0xFF, 0xFF}},       // solo 4
        {208, {16, 0, 21, 0, 127, 0, 0xFF, 0xFF}},       // mute 1
        {328, {16, 0, 45, 0, 127, 0, 0xFF, 0xFF}},       // record 8
        {392, {16, 0, 53, 0, 127, 0, 0xFF, 0xFF}},       // select 8
        {400, {16, 0, 80, 0, 127, 0, 0xFF, 0xFF}},       // Play
        {448, {16, 0, 62, 0, 127, 0, 0xFF, 0xFF}},       // Return to Zero
        {488, {16, 0, 61, 0, 127, 0, 0xFF, 0xFF, 0xFF}}, // Track FF, then reserved
        {511, {0xFF, 16, 2, 1, 82, 83, 85, 86, 0, 127, 0xFF}},
        {559, {0xFF}},
    };
    // The size is asserted first, so the slice reads below cannot run past the image.
    const auto image = bytesOf(scene);
    ASSERT_EQ(image.size(), 560u);
    // Each run is compared as one slice, and its offset is printed on failure to name the run.
    for (const auto& run : sceneRuns)
        EXPECT_EQ(Bytes(image.begin() + run.offset, image.begin() + run.offset + (int) run.bytes.size()),
                  run.bytes)
            << run.offset;
    // Counts 0xFF bytes in both reserved stretches: 496..511 is 16 bytes and 521..559 is 39 bytes,
    // so all 55 must hold 0xFF.
    int reserved = 0;
    for (int i = 496; i < 512; ++i)
        reserved += image[(size_t) i] == 0xFF ? 1 : 0;
    for (int i = 521; i < 560; ++i)
        reserved += image[(size_t) i] == 0xFF ? 1 : 0;
    EXPECT_EQ(reserved, 16 + 39);

    // The expected global image starts as all 0xFF. Bytes 0–3 are zeroed, and the 26-byte name
    // field 8..33 is zeroed with "Lomadi" at its start.
    Bytes expectedGlobal(128, 0xFF);
    std::fill(expectedGlobal.begin(), expectedGlobal.begin() + 4, 0);
    std::fill(expectedGlobal.begin() + 8, expectedGlobal.begin() + 34, 0);
    const std::string name = "Lomadi";
    std::copy(name.begin(), name.end(), expectedGlobal.begin() + 8);
    const Bytes power = {0, 0, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF, 3, 1, 1, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
    std::copy(power.begin(), power.end(), expectedGlobal.begin() + 64);
    EXPECT_EQ(bytesOf(global), expectedGlobal);

    // Five such scenes in a document; a changed image goes back to the default.
    ASSERT_EQ(center.getSceneSet()->getNumScenes(), 5);
    // Every scene of the document must equal the standalone default image.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bytesOf(*center.getSceneSet()->getScene(i)), image) << i;
    // `createSceneData` hands over a new image, which the `unique_ptr` then owns.
    std::unique_ptr<SceneData> made(center.createSceneData());
    EXPECT_EQ(bytesOf(*made), image);
    // Both the name field and an unrelated byte are disturbed, so `initialise` must rewrite the
    // whole image and not only the name.
    globals->setDeviceName(&global, "Renamed");
    global.getData()[100] = 0x12;
    global.initialise();
    EXPECT_EQ(bytesOf(global), expectedGlobal);
    EXPECT_EQ(globals->getDeviceName(&global), "Lomadi");
}

// One expected table row, with fields in the order the look-up result is compared.
struct Row
{
    int group, element, parameter, id, byte, min, max, kind;
    const char* list;
};

// Each row's byte offset follows from its control's eight-byte slot. For example, knob 8's
// parameter 2 is at 16 + 7 × 8 + 2 = 74, and Track FF's at 400 + 11 × 8 + 2 = 490.
TEST_F(LomadiData, SceneRowsAsTheDeviceLaysThemOut)
{
    // group, element, parameter, id, byte, min, max, kind, list
    // clang-format off
    const Row rows[] = {
        {0, 0, 0, 0, 0, 0, 127, 2, "Ascii"},     {0, 0, 11, 11, 11, 0, 127, 2, "Ascii"},
        {0, 3, 12, 32, 12, 0, 1, 4, "OnOff"},    // the Common group answers for any element
        {1, 0, 0, 12, 16, 0, 16, 1, "MidiCh"},   {1, 0, 1, 13, 17, 0, 1, 3, "AssignType"},
        {1, 7, 2, 14, 74, 0, 127, 1, "Value"},   {1, 0, 3, 15, 19, 0, 127, 1, "Value"},
        {1, 0, 4, 16, 20, 0, 127, 1, "Value"},   {2, 0, 0, 12, 80, 0, 16, 1, "MidiCh"},
        {2, 7, 4, 16, 140, 0, 127, 1, "Value"},
        {3, 0, 0, 17, 144, 0, 16, 1, "MidiCh"},  {3, 0, 1, 18, 145, 0, 2, 3, "AssignType"},
        {3, 1, 2, 19, 154, 0, 127, 1, "Value"},  {3, 0, 3, 20, 147, 0, 127, 1, "Value"},
        {3, 0, 4, 21, 148, 0, 127, 1, "Value"},  {3, 0, 5, 22, 149, 0, 1, 3, "SwType"},
        {4, 0, 2, 19, 210, 0, 127, 1, "Value"},  {5, 7, 5, 22, 333, 0, 1, 3, "SwType"},
        {6, 0, 0, 17, 336, 0, 16, 1, "MidiCh"},  {7, 0, 2, 19, 402, 0, 127, 1, "Value"},
        {7, 11, 2, 19, 490, 0, 127, 1, "Value"},
        {8, 0, 0, 23, 512, 0, 16, 1, "MidiCh"},  {8, 0, 1, 24, 513, 0, 6, 3, "JogDialValueType"},
        {8, 0, 2, 25, 514, 0, 2, 3, "OnOff"},    {8, 0, 3, 26, 515, 0, 127, 1, "Value"},
        {8, 0, 4, 27, 516, 0, 127, 1, "Value"},  {8, 0, 5, 28, 517, 0, 127, 1, "Value"},
        {8, 0, 6, 29, 518, 0, 127, 1, "Value"},  {8, 0, 7, 30, 519, 0, 127, 1, "Value"},
        {8, 0, 8, 31, 520, 0, 127, 1, "Value"},
    };
    // clang-format on
    auto* table = scenes->getParameterTable();
    // The ASSERT on the look-up stops the test before the fields of a missing row are read.
    for (const auto& r : rows)
    {
        ParameterRow row;
        ASSERT_TRUE(table->lookUp(row, r.group, r.element, r.parameter)) << r.group << "/" << r.parameter;
        EXPECT_EQ(row.id, r.id) << r.group << "/" << r.parameter;
        EXPECT_EQ(row.byteOffset, r.byte) << r.group << "/" << r.parameter;
        EXPECT_EQ(row.min, r.min) << r.group << "/" << r.parameter;
        EXPECT_EQ(row.max, r.max) << r.group << "/" << r.parameter;
        EXPECT_EQ(row.kind, r.kind) << r.group << "/" << r.parameter;
        EXPECT_STREQ(row.valueList, r.list) << r.group << "/" << r.parameter;
        // Every scene row checked covers its whole byte.
        EXPECT_EQ(row.bitMask, 255);
    }
    // Counts: the transport reports its twelve buttons, the elements its
    // cells address.
    const int elements[] = {1, 8, 8, 8, 8, 8, 8, 12, 1, 0};
    const int parameters[] = {13, 5, 5, 6, 6, 6, 6, 6, 9, 0};
    EXPECT_EQ(table->getGroupCount(), 9);
    // The loop runs to 9 on purpose, checking that a group past the end reports zero counts.
    for (int g = 0; g < 10; ++g)
    {
        EXPECT_EQ(table->getElementCount(g), elements[g]) << g;
        EXPECT_EQ(table->getParameterCount(g), parameters[g]) << g;
    }
    // Look-ups outside the table give no row.
    ParameterRow row;
    // Each address steps just past one bound. Examples: knob element 8 of 0–7, knob parameter 5 of
    // 0–4, transport element 12, jog element 1, Common parameter 13, jog parameter 9, and negative
    // group and element.
    const int outside[][3] = {{1, 8, 0}, {1, 0, 5},  {9, 0, 0},  {-1, 0, 0}, {7, 12, 0},
                              {8, 1, 0}, {0, 0, 13}, {3, -1, 0}, {8, 0, 9}};
    for (const auto& o : outside)
        EXPECT_FALSE(table->lookUp(row, o[0], o[1], o[2])) << o[0] << "/" << o[1] << "/" << o[2];
    // The whole byte, without clamping: 300 becomes 44.
    scenes->setRawValue(&scene, 1, 0, 2, 300);
    // The raw setter writes the low byte of the value, ignoring the row's max of 127: 300 − 256 =
    // 44 lands in byte 16 + 2 = 18.
    EXPECT_EQ(scene.getData()[18], 44);
    // The acceleration stores every value the jog-wheel page offers.
    scenes->setValue(&scene, 8, 0, 2, 2);
    // The acceleration row's max is 2 even though its list is OnOff, so the value 2 is kept and
    // stored at 514.
    EXPECT_EQ(scenes->getMax(&scene, 8, 0, 2), 2);
    EXPECT_EQ(scene.getData()[514], 2);
}

// The global table, including two parameters (28 and 32, with ids 36 and 39) that both map byte
// 80.
TEST_F(LomadiData, GlobalRowsAndTheSharedByte)
{
    // group, element, parameter, id, byte, min, max, kind, list
    // clang-format off
    const Row rows[] = {
        {0, 0, 0, 0, 0, 0, 15, 1, "MidiCh"},  {0, 0, 1, 1, 1, 0, 6, 3, "ControllerMode"},
        {0, 0, 2, 2, 8, 0, 127, 2, "Ascii"},  {0, 0, 27, 27, 33, 0, 127, 2, "Ascii"},
        {0, 0, 28, 36, 80, 0, 1, 3, "OnOff"}, {0, 0, 29, 37, 2, 0, 1, 3, "OnOff"},
        {0, 0, 30, 40, 3, 0, 1, 3, "OnOff"},  {0, 0, 31, 38, 79, 0, 1, 3, "OnOff"},
        {0, 0, 32, 39, 80, 0, 1, 3, "OnOff"},
        {3, 0, 0, 28, 64, 0, 4, 3, "AutoPowerOffType"}, {3, 0, 1, 29, 65, 0, 1, 3, "OnOff"},
        {3, 0, 2, 30, 66, 0, 2, 1, "Value"},  {3, 0, 3, 31, 67, 0, 1, 3, "OnOff"},
        {3, 0, 4, 32, 72, 0, 4, 3, "AutoPowerOffType"}, {3, 0, 5, 33, 73, 0, 1, 3, "OnOff"},
        {3, 0, 6, 34, 74, 0, 2, 1, "Value"},  {3, 0, 7, 35, 75, 0, 1, 3, "OnOff"},
    };
    // clang-format on
    auto* table = globals->getParameterTable();
    // A missing row stops the test through the ASSERT before its fields are compared.
    for (const auto& r : rows)
    {
        ParameterRow row;
        ASSERT_TRUE(table->lookUp(row, r.group, r.element, r.parameter)) << r.group << "/" << r.parameter;
        EXPECT_EQ(row.id, r.id) << r.parameter;
        EXPECT_EQ(row.byteOffset, r.byte) << r.parameter;
        EXPECT_EQ(row.min, r.min) << r.parameter;
        EXPECT_EQ(row.max, r.max) << r.parameter;
        EXPECT_EQ(row.kind, r.kind) << r.parameter;
        EXPECT_STREQ(row.valueList, r.list) << r.parameter;
    }
    EXPECT_EQ(table->getGroupCount(), 5);
    // Groups 1, 2 and 4 hold no parameters, yet each group below reports one element.
    const int parameters[] = {33, 0, 0, 8, 0};
    for (int g = 0; g < 5; ++g)
    {
        EXPECT_EQ(table->getParameterCount(g), parameters[g]) << g;
        EXPECT_EQ(table->getElementCount(g), 1) << g;
    }
    ParameterRow row;
    // Each refused look-up steps past one bound: an empty group, parameter 33 of 0–32, parameter 8
    // of 0–7, and element 1.
    EXPECT_FALSE(table->lookUp(row, 1, 0, 0));
    EXPECT_FALSE(table->lookUp(row, 0, 0, 33));
    EXPECT_FALSE(table->lookUp(row, 3, 0, 8));
    EXPECT_FALSE(table->lookUp(row, 3, 1, 0));

    // The two rows over byte 80 read and write it alike.
    globals->setValue(&global, 0, 0, 28, 1);
    // Writing parameter 28 sets byte 80 itself, so parameter 32 must then read 1.
    EXPECT_EQ(global.getData()[80], 1);
    EXPECT_EQ(globals->getValue(&global, 0, 0, 32), 1);
    globals->setValue(&global, 0, 0, 32, 0);
    EXPECT_EQ(globals->getValue(&global, 0, 0, 28), 0);
    // Byte 81, next to the shared byte, keeps its default 0 through both writes.
    EXPECT_EQ(global.getData()[81], 0);
    EXPECT_EQ(globals->getValue(&global, 3, 0, 4), 3); // 2 hours
    EXPECT_EQ(globals->getValue(&global, 0, 0, 0), 0);
    // The text comes from the row's value list for the value passed in, not the stored one: 1
    // reads "30 min" while byte 72 holds 3.
    EXPECT_EQ(globals->getValueTextOf(&global, 3, 0, 4, 1), "30 min");
    EXPECT_EQ(globals->getValueTextOf(&global, 0, 0, 1, 3), "");
    // A value past the row's max of 4 has no text.
    EXPECT_EQ(globals->getValueTextOf(&global, 3, 0, 4, 5), "");
}

// The scene name takes bytes 0..11 and the device name bytes 8..33 of the global image.
TEST_F(LomadiData, NamesStayInsideTheirFields)
{
    // The default scene name is eleven blanks, and it reads as empty.
    EXPECT_EQ(scenes->getSceneName(&scene), "");
    scenes->setSceneName(&scene, "Fourteen chars");
    // At most eleven characters are kept ("Fourteen ch"), and byte 11 becomes a blank even though
    // its default is 0.
    EXPECT_EQ(scenes->getSceneName(&scene), "Fourteen ch");
    EXPECT_EQ(scene.getData()[11], ' ');
    scenes->setSceneName(&scene, "AB");
    // A short name is padded with blanks through byte 11.
    EXPECT_EQ(Bytes(scene.getData(), scene.getData() + 12),
              (Bytes{'A', 'B', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}));
    EXPECT_EQ(scenes->getSceneName(&scene), "AB");
    scenes->setSceneName(&scene, juce::String::fromUTF8("Caf\xc3\xa9"));
    // A name holding a non-ASCII character is refused, so the previous name stays.
    EXPECT_EQ(scenes->getSceneName(&scene), "AB");
    // Byte 12 lies outside the name field, so renaming must leave it alone.
    EXPECT_EQ(scene.getData()[12], 0); // the LED mode is left alone

    EXPECT_EQ(globals->getDeviceName(&global), "Lomadi");
    globals->setDeviceName(&global, "abcdefghijklmnopqrstuvwxyz1234");
    // A 30-character name is cut to 25, leaving byte 33, the field's last, as a blank.
    EXPECT_EQ(globals->getDeviceName(&global), "abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(global.getData()[33], ' ');
    globals->setDeviceName(&global, "XYZ");
    // A shorter name blanks the rest of the field, where the default held zeros.
    for (int i = 11; i <= 33; ++i)
        EXPECT_EQ(global.getData()[i], 0x20) << i;
    // Byte 34 lies past the field and keeps its 0xFF.
    EXPECT_EQ(global.getData()[34], 0xFF);
    globals->setDeviceName(&global, juce::String::fromUTF8("\xc3\xa9t\xc3\xa9"));
    EXPECT_EQ(globals->getDeviceName(&global), "XYZ");
    // A field without a terminating zero is read within its bytes.
    std::fill(global.getData() + 8, global.getData() + 34, 'Q');
    // With all 26 bytes non-zero, the getter reads the full field, one character more than the
    // setter ever stores.
    EXPECT_EQ(globals->getDeviceName(&global).length(), 26);
}

TEST_F(LomadiData, LabelsTextsEnablingAndTheWheel)
{
    // Element labels are counted from 1 (solo element 7 reads "8"). Elements past the group, and
    // the jog and Common groups, have none.
    EXPECT_EQ(scenes->getElementLabel(&scene, 7, 6), "Return to Zero");
    EXPECT_EQ(scenes->getElementLabel(&scene, 3, 7), "8");
    EXPECT_EQ(scenes->getElementLabel(&scene, 7, 12), "");
    EXPECT_EQ(scenes->getElementLabel(&scene, 8, 0), "");
    EXPECT_EQ(scenes->getElementLabel(&scene, 0, 0), "");
    EXPECT_EQ(scenes->getControllerName(&scene, 3), "Track  Solo");
    // The channel list maps 0–15 to "1"–"16" and 16 to "Global". Any value past a row's max reads
    // as empty.
    EXPECT_EQ(scenes->getValueTextOf(&scene, 1, 0, 0, 16), "Global");
    EXPECT_EQ(scenes->getValueTextOf(&scene, 1, 0, 0, 0), "1");
    EXPECT_EQ(scenes->getValueTextOf(&scene, 1, 0, 0, 17), "");
    EXPECT_EQ(scenes->getValueTextOf(&scene, 1, 0, 2, 200), "");
    EXPECT_EQ(scenes->getValueTextOf(&scene, 0, 0, 12, 0), "");
    EXPECT_EQ(scenes->getValueTextOf(&scene, 9, 0, 0, 0), "");

    // Knob with no assign: only its assign type applies.
    scenes->setValue(&scene, 1, 0, 1, 1);
    // With knob 1's assign type set to 1, only parameter 1, the assign type itself, is enabled.
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(scenes->isEnabled(&scene, 1, 0, p), p == 1) << p;
    // A button sending notes applies everything, an unassigned one only its assign type.
    scenes->setValue(&scene, 4, 2, 1, 1);
    // Type 1 on a button enables all six parameters, while type 2 on a transport button enables
    // only the assign type. The same number means different things for knobs and buttons.
    for (int p = 0; p < 6; ++p)
        EXPECT_TRUE(scenes->isEnabled(&scene, 4, 2, p)) << p;
    scenes->setValue(&scene, 7, 11, 1, 2);
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(scenes->isEnabled(&scene, 7, 11, p), p == 1) << p;
    // The jog wheel's parameter 3 is checked as enabled on the default image.
    EXPECT_TRUE(scenes->isEnabled(&scene, 8, 0, 3));

    // group, display type -> wheel parameter (-1: none)
    const int wheel[][3] = {{0, 0, -1}, {1, 2, -1}, {1, 3, 2},  {2, 5, 4},  {3, 2, 5}, {7, 4, 3},
                            {8, 0, 0},  {8, 1, 1},  {8, 3, -1}, {9, 0, -1}, {1, 6, -1}};
    // A false return is mapped to −1, so a found parameter and "none" are compared alike. The
    // element is 0 for every case.
    for (const auto& w : wheel)
    {
        int parameter = -1;
        const bool found = scenes->getWheelParameter(parameter, &scene, w[0], 0, w[1]);
        EXPECT_EQ(found ? parameter : -1, w[2]) << w[0] << " on " << w[1];
    }
}

TEST_F(LomadiData, BlocksCopyAndResetWholeControls)
{
    // The fields are the edit type, group and element, matching the panel's cells (`{16, 3, 2, 7}`
    // is a slider).
    ParameterInformation slider{3, 2, 4};
    ParameterInformation knob{2, 1, 0};
    scenes->setValue(&scene, 2, 4, 2, 99);
    scenes->setValue(&scene, 2, 4, 0, 3);
    // The block is taken from slider 5 after its CC and channel were set to 99 and 3.
    const auto block = scenes->getBlock(&scene, &slider);
    // The block carries the model id 5, the same index the environment fixture assembles with.
    EXPECT_EQ(block.modelId, 5);
    // There is one pair for each of the slider group's five parameters.
    EXPECT_EQ(block.pairs.size(), 5u);
    // Pasting onto knob 1, in another group, writes the values by parameter, so knob 1 takes CC 99
    // and channel 3.
    scenes->setBlock(&scene, &knob, block);
    EXPECT_EQ(scenes->getValue(&scene, 1, 0, 2), 99);
    EXPECT_EQ(scenes->getValue(&scene, 1, 0, 0), 3);
    auto foreign = block;
    foreign.modelId = 4;
    scenes->setValue(&scene, 1, 0, 2, 7);
    // A block whose model id is not 5 writes nothing, so knob 1's CC stays 7.
    scenes->setBlock(&scene, &knob, foreign);
    EXPECT_EQ(scenes->getValue(&scene, 1, 0, 2), 7);

    ParameterInformation jog{6, 8, 0};
    // The jog block holds all nine of its group's parameters. Edit type 7 lies past the seven edit
    // types and gives an empty block.
    EXPECT_EQ(scenes->getBlock(&scene, &jog).pairs.size(), 9u);
    ParameterInformation outside{7, 8, 0};
    EXPECT_TRUE(scenes->getBlock(&scene, &outside).pairs.empty());

    ParameterInformation common{1, 0, 0};
    scenes->setSceneName(&scene, "Named");
    scenes->setValue(&scene, 0, 0, 12, 1);
    // Resetting Common restores bytes 0..12, both the name and byte 12, to the default.
    scenes->initialiseBlock(&scene, &common);
    EXPECT_EQ(Bytes(scene.getData(), scene.getData() + 13),
              Bytes(lomadi::defaultScene().begin(), lomadi::defaultScene().begin() + 13));

    ParameterInformation powerTab{4, 3, 0};
    // The power tab's block holds group 3's eight parameters. Edit type 6 has no global block.
    EXPECT_EQ(globals->getBlock(&global, &powerTab).pairs.size(), 8u);
    ParameterInformation noTab{6, 3, 0};
    EXPECT_TRUE(globals->getBlock(&global, &noTab).pairs.empty());
}

TEST_F(LomadiData, DumpsForTheSysExFile)
{
    LomadiSysExGenerator generator;
    const auto sceneDump = bytesOf(generator.createSceneDataDump(&scene, 0));
    const auto globalDump = bytesOf(generator.createGlobalDataDump(&global, 0));
    // The dump is 651 bytes for the 560-byte scene and 158 bytes for the 128-byte global image.
    // Both open with 0xF0, the SysEx start byte.
    ASSERT_EQ(sceneDump.size(), 651u);
    EXPECT_EQ(Bytes(sceneDump.begin(), sceneDump.begin() + 10),
              (Bytes{0xF0, 0x42, 0x40, 0x00, 0x01, 0x37, 0x01, 0x05, 0x00, 0x40}));
    ASSERT_EQ(globalDump.size(), 158u);
    EXPECT_EQ(Bytes(globalDump.begin(), globalDump.begin() + 10),
              (Bytes{0xF0, 0x42, 0x40, 0x00, 0x01, 0x37, 0x14, 0x01, 0x00, 0x51}));
}

// Adds an editor holding a Lomadi environment assembled for model index 5.
class LomadiEnvironment : public LomadiData
{
protected:
    LomadiEnvironment()
    {
        DeviceId id;
        id.modelIndex = 5;
        // The factory's result is wrapped in a `unique_ptr` so the editor takes ownership.
        editor.replaceDeviceEnvironment(
            std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(lomadiModule, id)));
        // This is a non-owning pointer. It is null if assembly failed, which the tests assert
        // before using it.
        environment = editor.getDeviceEnvironment();
    }

    tessary_test::TestEditor editor;
    DeviceEnvironment* environment = nullptr;
};

TEST_F(LomadiEnvironment, PanelCellsShowTheirControlsOwnValues)
{
    ASSERT_NE(environment, nullptr);
    auto* current = environment->getDataCenter()->getCurrentSceneData();
    auto* gui = environment->getGuiController();
    // The 62 cells are: Common 0, knobs 1–8, sliders 9–16, mute 17–24, solo 25–32, record 33–40,
    // select 41–48, transport 49–60, jog 61. Mute comes before solo although solo is the lower
    // group.
    ASSERT_EQ(gui->getNumControllers(), 62);
    // Each cell's control is the one the panel table names.
    struct Control
    {
        int index, editType, group, element;
    };
    const Control controls[] = {{0, 1, 0, 0},  {1, 2, 1, 0},  {16, 3, 2, 7}, {17, 4, 4, 0},  {25, 4, 3, 0},
                                {40, 4, 5, 7}, {48, 4, 6, 7}, {49, 5, 7, 0}, {60, 5, 7, 11}, {61, 6, 8, 0}};
    for (const auto& c : controls)
    {
        const auto* control = gui->getController(c.index);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->editType, c.editType) << c.index;
        EXPECT_EQ(control->group, c.group) << c.index;
        EXPECT_EQ(control->element, c.element) << c.index;
    }

    // Each call makes a fresh operator for the cell, owned for the call. It asks for one display
    // type's lines and joins them with "/".
    auto linesOf = [&](int index, int display)
    {
        const auto& made = lomadi::panel.cells[(size_t) index];
        std::unique_ptr<ParameterDisplayOperator> op(made.makeOperator());
        juce::StringArray lines;
        op->getDisplayStrings(lines, display, gui->getController(index), environment);
        return lines.joinIntoString("/");
    };
    struct Case
    {
        int index, display;
        const char* lines;
    };
    // On the default scene, display 3 shows the CC number, 0 the channel (16 reads "Global"), and
    // 4 and 5 the range. Buttons label their range Off/On. Controls a display does not apply to
    // show "---".
    const Case defaults[] = {
        {1, 3, "CC#/13"}, {9, 3, "CC#/2"},   {49, 3, "CC#/80"}, {0, 3, "---"},     {61, 3, "---"},
        {61, 0, "---"},   {1, 2, "---"},     {17, 2, "Momt"},   {1, 0, "Global"},  {17, 1, "CC"},
        {1, 4, "Min/0"},  {1, 5, "Max/127"}, {25, 4, "Off/0"},  {25, 5, "On/127"}, {1, 6, "---"},
        {17, 6, "---"},   {0, 0, "---"},     {60, 3, "CC#/61"},
    };
    for (const auto& c : defaults)
        EXPECT_EQ(linesOf(c.index, c.display), c.lines) << c.index << " on " << c.display;

    // The environment's own accessor, editing the document's current scene rather than the
    // fixture's image.
    auto* accessor = environment->getSceneDataAccessor();
    accessor->setValue(current, 4, 0, 1, 1); // mute 1: note 60
    accessor->setValue(current, 4, 0, 2, 60);
    accessor->setValue(current, 3, 0, 5, 1); // solo 1: toggle
    accessor->setValue(current, 7, 0, 1, 2); // Play: no assign
    accessor->setValue(current, 1, 0, 1, 1); // knob 1: no assign
    accessor->setValue(current, 1, 1, 1, 2); // knob 2: a type knobs do not have
    accessor->setValue(current, 3, 1, 1, 7); // solo 2: out of range
    // Expected results after the edits: note 60 shows as "C4"; an unassigned control shows
    // "No/Assign" on display 1 and "---" on display 3. Knob 2's type 2 and solo 2's type 7 leave
    // several displays empty.
    const Case edited[] = {
        {17, 3, "Note/C4"}, {17, 1, "Note"},  {25, 2, "Tgl"},      {49, 0, "---"}, {49, 1, "No/Assign"},
        {49, 3, "---"},     {1, 0, "Global"}, {1, 1, "No/Assign"}, {1, 3, "---"},  {2, 0, "---"},
        {2, 1, ""},         {2, 3, ""},       {26, 0, "Global"},   {26, 3, ""},    {26, 6, "---"},
    };
    for (const auto& c : edited)
        EXPECT_EQ(linesOf(c.index, c.display), c.lines) << c.index << " on " << c.display;

    // Without a scene the cells stay empty, but for Common.
    EXPECT_EQ(linesOf(61, 3), "---");
    juce::StringArray none;
    std::unique_ptr<ParameterDisplayOperator> jog(lomadi::panel.cells[61].makeOperator());
    jog->getDisplayStrings(none, 0, gui->getController(61), nullptr);
    EXPECT_TRUE(none.isEmpty());

    EXPECT_EQ(gui->getDisplayTypeName(3), "Note/CC Number");
    // Display type 6 and edit type 7 are one past their counts (six and seven), so they have no
    // name.
    EXPECT_EQ(gui->getDisplayTypeName(6), "");
    EXPECT_EQ(gui->getEditTypeName(5), "Jog Dial");
    EXPECT_EQ(gui->getEditTypeName(7), "");
    EXPECT_EQ(gui->getInitialDisplayType(), 3);
    EXPECT_EQ(gui->getNumDisplayTypes(), 6);
    EXPECT_EQ(gui->getNumEditTypes(), 7);
    // Mixed edit types open no page; each edit type opens its own.
    EXPECT_EQ(gui->createEditComponent(0, {}), nullptr);
    EXPECT_EQ(gui->createEditComponent(7, {}), nullptr);
}

// Two environments assembled from the same module and id must not share a document.
TEST_F(LomadiEnvironment, EnvironmentsHoldTheirOwnDocuments)
{
    DeviceId id;
    id.modelIndex = 5;
    std::unique_ptr<DeviceEnvironment> first(DeviceEnvironmentFactory::assemble(lomadiModule, id));
    std::unique_ptr<DeviceEnvironment> second(DeviceEnvironmentFactory::assemble(lomadiModule, id));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->getDataCenter()->getSceneSet(), second->getDataCenter()->getSceneSet());
    EXPECT_EQ(first->getDataCenter()->getSceneSet()->getNumScenes(), 5);
    scenes->setSceneName(second->getDataCenter()->getSceneSet()->getScene(0), "Second");
    // Destroying the first environment leaves the second's scene name intact.
    first.reset();
    EXPECT_EQ(scenes->getSceneName(second->getDataCenter()->getSceneSet()->getScene(0)), "Second");
    id.modelIndex = 4;
    // The Lomadi module assembles nothing for model index 4.
    EXPECT_EQ(DeviceEnvironmentFactory::assemble(lomadiModule, id), nullptr);
}

TEST_F(LomadiEnvironment, RenamingTheDeviceIsAnUndoableGlobalEdit)
{
    ASSERT_NE(environment, nullptr);
    auto* data = environment->getDataCenter();
    auto& undo = *editor.getUndoManager();
    // A snapshot of the global image before the rename, with zeros after "Lomadi".
    const auto original = bytesOf(*data->getGlobalData());

    undo.beginNewTransaction("SetDeviceName");
    // JUCE's `UndoManager` takes ownership of the action passed to `perform`.
    undo.perform(new SetDeviceNameAction(environment, "Stage"), "SetDeviceName");
    EXPECT_TRUE(data->isGlobalModified());
    // Only the global data is flagged as modified; renaming leaves the scenes unflagged.
    EXPECT_FALSE(data->isSceneModified());
    EXPECT_EQ(environment->getGlobalParameterDataAccessor()->getDeviceName(data->getGlobalData()), "Stage");

    ASSERT_TRUE(undo.undo());
    // The zero padding of the default name comes back, not blanks.
    EXPECT_EQ(bytesOf(*data->getGlobalData()), original);
    EXPECT_FALSE(data->isGlobalModified());
    ASSERT_TRUE(undo.redo());
    EXPECT_EQ(environment->getGlobalParameterDataAccessor()->getDeviceName(data->getGlobalData()), "Stage");
    EXPECT_TRUE(data->isGlobalModified());
}
} // namespace lomadi_model_test
