// The Ivrane's data: default images, the scene rows against the device's
// layout, look-ups, names, value texts, enabling and wheel rules, blocks,
// files and dumps, the panel cells with the model variant and the
// assembled environment.

#include "ModelDataTesting.h"

#include "support/ScopedEnvironment.h"
#include "support/TestEditor.h"

#include "base/CZQBResource.h"
#include "base/StringTable.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/FileException.h"
#include "framework/GuiController.h"
#include "framework/SceneSet.h"
#include "framework/SetSceneNameAction.h"
#include "midi/DeviceId.h"
#include "models/ivrane/IvraneModule.h"
#include "models/padkeyboard/IvraneData.h"
#include "models/padkeyboard/IvraneGuiController.h"
#include "models/padkeyboard/IvraneParameterDisplayOperators.h"
#include "models/padkeyboard/IvraneSceneDataAccessor.h"
#include "models/padkeyboard/IvraneSceneDataParameterTable.h"
#include "models/padkeyboard/IvraneTransfers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ivrane_model_test
{
using model_data_test::bytesOf;
using model_data_test::Bytes;
using model_data_test::fromHex;

// Restores the program-wide model variant a test changes.
struct VariantGuard
{
    // The variant is program-wide state set through a static call, so it is put back to keys25
    // when the fixture ends, even after a failure.
    ~VariantGuard() { IvraneSceneDataAccessor::setModelVariant(ivrane::keys25); }
};

class IvraneData : public ::testing::Test
{
protected:
    IvraneData()
    {
        CZQBResource::acquire();
        strings = std::make_unique<StringTable>("IvraneParameterStrings");
        // The scene accessor takes only the string table; the scene images are passed to each
        // call.
        scenes = std::make_unique<IvraneSceneDataAccessor>(strings.get());
    }
    ~IvraneData() override
    {
        scenes.reset();
        strings.reset();
        CZQBResource::release();
    }

    tessary_test::ScopedEnvironment settings;
    // Being a member, the guard's destructor runs for every test of the fixture and of the panel
    // fixture derived from it.
    VariantGuard variantGuard;
    std::unique_ptr<StringTable> strings;
    std::unique_ptr<IvraneSceneDataAccessor> scenes;
    // A default-constructed scene, which the first test shows equals the device's default scene.
    IvraneSceneData scene;
    IvraneGlobalData global;
};

TEST_F(IvraneData, DefaultImagesAreTheDevicesOwn)
{
    // The device's default scene, written out; pads A 7, 8, 15 and 16 send
    // 49, 51, 48 and 50.
    const auto expected = fromHex(
        "00 00 00 00 00 00 00 00 00 00 00 00 00 FF FF FF 10 01 FF FF 01 01 00 7F 10 01 25 FF FF FF 00 01 "
        "10 01 27 FF FF FF 00 01 10 01 29 FF FF FF 00 01 10 01 2B FF FF FF 00 01 10 01 2D FF FF FF 00 01 "
        "10 01 2F FF FF FF 00 01 10 01 31 FF FF FF 00 01 10 01 33 FF FF FF 00 01 10 01 24 FF FF FF 00 01 "
        "10 01 26 FF FF FF 00 01 10 01 28 FF FF FF 00 01 10 01 2A FF FF FF 00 01 10 01 2C FF FF FF 00 01 "
        "10 01 2E FF FF FF 00 01 10 01 30 FF FF FF 00 01 10 01 32 FF FF FF 00 01 10 01 3C FF FF FF 00 01 "
        "10 01 3D FF FF FF 00 01 10 01 4B FF FF FF 00 01 10 01 38 FF FF FF 00 01 10 01 37 FF FF FF 00 01 "
        "10 01 36 FF FF FF 00 01 10 01 51 FF FF FF 00 01 10 01 50 FF FF FF 00 01 10 01 3F FF FF FF 00 01 "
        "10 01 3E FF FF FF 00 01 10 01 40 FF FF FF 00 01 10 01 45 FF FF FF 00 01 10 01 42 FF FF FF 00 01 "
        "10 01 41 FF FF FF 00 01 10 01 4A FF FF FF 00 01 10 01 49 FF FF FF 00 01 10 FF FF FF 10 01 5C 00 "
        "7F FF 01 0C 00 7F FF 01 0D 00 7F FF 10 01 01 03 00 7F FF FF 10 01 10 00 7F 10 01 11 00 7F 10 01 "
        "12 00 7F 10 01 13 00 7F 10 01 14 00 7F 10 01 15 00 7F 10 01 16 00 7F 10 01 17 00 7F 10 01 18 00 "
        "7F 10 01 19 00 7F 10 01 1A 00 7F 10 01 1B 00 7F 10 01 1C 00 7F 10 01 1D 00 7F 10 01 1E 00 7F 10 "
        "01 1F 00 7F 10 01 20 00 7F 00 10 01 21 00 7F 00 10 01 22 00 7F 00 10 01 23 00 7F 00 10 01 24 00 "
        "7F 00 10 01 25 00 7F 00 10 01 26 00 7F 00 10 01 27 00 7F 00 10 01 30 00 7F 00 10 01 31 00 7F 00 "
        "10 01 32 00 7F 00 10 01 33 00 7F 00 10 01 34 00 7F 00 10 01 35 00 7F 00 10 01 36 00 7F 00 10 01 "
        "37 00 7F 00 10 01 53 00 7F 00 10 01 54 00 7F 00 10 01 55 00 7F 00 10 01 56 00 7F 00 10 01 57 00 "
        "7F 00 10 01 58 00 7F 00 10 01 59 00 7F 00 10 01 5A 00 7F 00 10 03 00 29 00 7F 00 10 03 01 2A 00 "
        "7F 00 10 03 04 2D 00 7F 00 10 03 02 2B 00 7F 00 10 03 03 2C 00 7F 00 10 03 05 2E 00 7F 00 10 03 "
        "06 3C 00 7F 00 10 03 07 3D 00 7F 00 10 03 08 3E 00 7F 00 10 03 09 3A 00 7F 00 10 03 0A 3B 00 7F "
        "00 10 02 00 40 00 7F 00 10 01 0B 00 7F FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    // A scene image is 640 bytes.
    ASSERT_EQ(expected.size(), 640u);
    EXPECT_EQ(bytesOf(scene), expected);

    const auto expectedGlobal = fromHex("00 FF FF FF FF FF FF FF 03 64 01 64 64 FF FF FF "
                                        "00 00 FF FF FF FF FF FF 00 FF FF FF FF FF FF FF "
                                        "02 FF FF FF FF FF FF FF 01 00 FF FF FF FF FF FF "
                                        "FF FF FF FF FF FF FF FF 04 01 FF FF FF FF FF FF "
                                        "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF "
                                        "FF FF FF FF FF FF FF FF");
    EXPECT_EQ(bytesOf(global), expectedGlobal);

    // Every scene of a document holds it; a changed image goes back to it.
    IvraneDataCenter center;
    // A document holds 16 scenes, each starting from the default image with an empty name.
    ASSERT_EQ(center.getSceneSet()->getNumScenes(), 16);
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ(bytesOf(*center.getSceneSet()->getScene(i)), expected) << i;
        EXPECT_EQ(scenes->getSceneName(center.getSceneSet()->getScene(i)), "") << i;
    }
    // createSceneData returns a new scene, owned here through unique_ptr, that also starts from
    // the default image.
    std::unique_ptr<SceneData> made(center.createSceneData());
    EXPECT_EQ(bytesOf(*made), expected);
    EXPECT_EQ(bytesOf(*center.getGlobalData()), expectedGlobal);
    // One byte of each image is changed before initialise, so the comparisons show that initialise
    // rewrites those bytes.
    scene.getData()[300] = 1;
    global.getData()[87] = 0;
    scene.initialise();
    global.initialise();
    EXPECT_EQ(bytesOf(scene), expected);
    EXPECT_EQ(bytesOf(global), expectedGlobal);
}

// As in the global rows, but with a mask, because one scene row shares its byte.
struct Row
{
    int group, parameter, id, byte, mask, min, max, kind;
    const char* list;
};

TEST_F(IvraneData, SceneRowsAsTheDeviceLaysThemOut)
{
    // The first twelve rows are the name bytes 0..11, one per parameter, of kind 2 with the Ascii
    // list.
    std::vector<Row> rows;
    // group, parameter, id, byte of element 0, mask, min, max, kind, list
    for (int c = 0; c < 12; ++c)
        rows.push_back({0, c, c, c, 255, 0, 127, 2, "Ascii"});
    // The Common page offers eight DAWs, the transport and pedal pages
    // sixteen functions and the pad page an on/off switch: the rows report
    // what the pages store.
    const Row fixed[] = {
        {0, 12, 12, 12, 255, 0, 7, 3, "DAWMode"},
        {1, 0, 13, 16, 255, 0, 16, 1, "MidiCh"}, {1, 1, 14, 17, 15, 0, 1, 3, "ArpEnable"},
        {2, 0, 17, 20, 255, 0, 2, 3, "AssignType"}, {2, 1, 18, 21, 255, 0, 127, 1, "Value"},
        {2, 2, 19, 22, 255, 0, 127, 1, "Value"}, {2, 3, 20, 23, 255, 0, 127, 1, "Value"},
        {5, 0, 37, 280, 255, 0, 16, 1, "MidiCh"},
        {6, 0, 38, 284, 255, 0, 16, 1, "MidiCh"}, {6, 1, 39, 285, 255, 0, 1, 3, "AssignType"},
        {6, 2, 40, 286, 255, 0, 127, 1, "Value"}, {6, 3, 41, 287, 255, 0, 127, 1, "Value"},
        {6, 4, 42, 288, 255, 0, 127, 1, "Value"}, {6, 5, 43, 290, 255, 0, 2, 3, "AssignType"},
        {6, 6, 44, 291, 255, 0, 127, 1, "Value"}, {6, 7, 45, 292, 255, 0, 127, 1, "Value"},
        {6, 8, 46, 293, 255, 0, 127, 1, "Value"}, {6, 9, 47, 295, 255, 0, 2, 3, "AssignType"},
        {6, 10, 48, 296, 255, 0, 127, 1, "Value"}, {6, 11, 49, 297, 255, 0, 127, 1, "Value"},
        {6, 12, 50, 298, 255, 0, 127, 1, "Value"},
        {7, 0, 51, 300, 255, 0, 16, 1, "MidiCh"}, {7, 1, 52, 301, 255, 0, 1, 3, "OnOff"},
        {7, 2, 54, 302, 255, 0, 1, 3, "AssignType"}, {7, 3, 55, 303, 255, 0, 127, 1, "Value"},
        {7, 4, 56, 304, 255, 0, 127, 1, "Value"}, {7, 5, 57, 305, 255, 0, 127, 1, "Value"},
        {13, 0, 74, 532, 255, 0, 16, 1, "MidiCh"}, {13, 1, 75, 533, 255, 0, 3, 3, "AssignType"},
        {13, 2, 76, 534, 255, 0, 15, 3, "DAWFunction"}, {13, 3, 77, 535, 255, 0, 127, 1, "Value"},
        {13, 4, 78, 536, 255, 0, 127, 1, "Value"}, {13, 5, 79, 537, 255, 0, 127, 1, "Value"},
        {13, 6, 80, 538, 255, 0, 1, 3, "SwType"},
        {14, 0, 81, 609, 255, 0, 16, 1, "MidiCh"}, {14, 1, 82, 610, 255, 0, 4, 3, "AssignType"},
        {14, 2, 83, 611, 255, 0, 15, 3, "DAWFunction"}, {14, 3, 84, 612, 255, 0, 127, 1, "Value"},
        {14, 4, 85, 613, 255, 0, 127, 1, "Value"}, {14, 5, 86, 614, 255, 0, 127, 1, "Value"},
        {14, 6, 87, 615, 255, 0, 1, 3, "SwType"},
        {15, 0, 88, 616, 255, 0, 16, 1, "MidiCh"}, {15, 1, 89, 617, 255, 0, 1, 3, "AssignType"},
        {15, 2, 90, 618, 255, 0, 127, 1, "Value"}, {15, 3, 91, 619, 255, 0, 127, 1, "Value"},
        {15, 4, 92, 620, 255, 0, 127, 1, "Value"},
    };
    rows.insert(rows.end(), std::begin(fixed), std::end(fixed));
    // Bank 1 gives group 4, ids 29..36 and bytes 152..159: 128 bytes after bank 0, since element 0
    // of each bank is checked.
    for (int bank = 0; bank < 2; ++bank)
    {
        const int group = 3 + bank, id = 21 + 8 * bank, base = 24 + 128 * bank;
        const Row pad[] = {
            {group, 0, id, base, 255, 0, 16, 1, "MidiCh"},       {group, 1, id + 1, base + 1, 255, 0, 3, 3, "AssignType"},
            {group, 2, id + 2, base + 2, 255, 0, 127, 1, "Value"}, {group, 3, id + 3, base + 3, 255, 0, 255, 1, "Value"},
            {group, 4, id + 4, base + 4, 255, 0, 255, 1, "Value"}, {group, 5, id + 5, base + 5, 255, 0, 255, 1, "Value"},
            {group, 6, id + 6, base + 6, 255, 0, 1, 1, "SwType"},  {group, 7, id + 7, base + 7, 255, 0, 1, 1, "Value"},
        };
        rows.insert(rows.end(), std::begin(pad), std::end(pad));
    }
    // Strip 1 gives group 9, ids 63..67 and base byte 348.
    for (int strip = 0; strip < 2; ++strip)
    {
        const int group = 8 + strip, id = 58 + 5 * strip, base = 308 + 40 * strip;
        const Row control[] = {
            {group, 0, id, base, 255, 0, 16, 1, "MidiCh"},       {group, 1, id + 1, base + 1, 255, 0, 1, 3, "AssignType"},
            {group, 2, id + 2, base + 2, 255, 0, 127, 1, "Value"}, {group, 3, id + 3, base + 3, 255, 0, 127, 1, "Value"},
            {group, 4, id + 4, base + 4, 255, 0, 127, 1, "Value"},
        };
        rows.insert(rows.end(), std::begin(control), std::end(control));
    }
    // The three button groups share row ids 68..73; only their base bytes differ: 388, 436 and
    // 484.
    for (int row = 0; row < 3; ++row)
    {
        const int group = 10 + row, base = 388 + 48 * row;
        const Row button[] = {
            {group, 0, 68, base, 255, 0, 16, 1, "MidiCh"},       {group, 1, 69, base + 1, 255, 0, 2, 3, "AssignType"},
            {group, 2, 70, base + 2, 255, 0, 127, 1, "Value"}, {group, 3, 71, base + 3, 255, 0, 127, 1, "Value"},
            {group, 4, 72, base + 4, 255, 0, 127, 1, "Value"}, {group, 5, 73, base + 5, 255, 0, 1, 3, "SwType"},
        };
        rows.insert(rows.end(), std::begin(button), std::end(button));
    }
    // 12 name rows + 46 fixed rows + 2 x 8 pad rows + 2 x 5 strip rows + 3 x 6 button rows = 102.
    ASSERT_EQ(rows.size(), 102u);

    const IvraneSceneDataParameterTable table;
    for (const auto& expected : rows)
    {
        SCOPED_TRACE(testing::Message() << "group " << expected.group << " parameter " << expected.parameter);
        ParameterRow row;
        // Only element 0 is checked here; element strides are covered by the look-up test.
        ASSERT_TRUE(table.lookUp(row, expected.group, 0, expected.parameter));
        EXPECT_EQ(row.id, expected.id);
        EXPECT_EQ(row.byteOffset, expected.byte);
        EXPECT_EQ(row.bitShift, 0);
        // Group 1 parameter 1 masks with 15 and so uses only the low four bits of byte 17; every
        // other row uses the whole byte.
        EXPECT_EQ(row.bitMask, expected.mask);
        EXPECT_EQ(row.min, expected.min);
        EXPECT_EQ(row.max, expected.max);
        EXPECT_EQ(row.valueOffset, 0);
        EXPECT_EQ(row.kind, expected.kind);
        EXPECT_STREQ(row.valueList, expected.list);
    }

    // Group 16 has no parameter rows; it is the model variant, which is kept outside the scene
    // bytes. Group 13 has 11 elements and groups 3 and 4 have 16.
    const int parameters[] = {13, 2, 4, 8, 8, 1, 13, 6, 5, 5, 6, 6, 6, 7, 7, 5, 0};
    const int elements[] = {1, 1, 1, 16, 16, 1, 1, 1, 8, 8, 8, 8, 8, 11, 1, 1, 1};
    EXPECT_EQ(table.getGroupCount(), 17);
    for (int group = 0; group < 17; ++group)
    {
        EXPECT_EQ(table.getParameterCount(group), parameters[group]) << group;
        EXPECT_EQ(table.getElementCount(group), elements[group]) << group;
    }
    EXPECT_EQ(table.getElementCount(17), 0);
    EXPECT_EQ(table.getParameterCount(17), 0);
}

TEST_F(IvraneData, LookUpsStayInsideTheTable)
{
    const IvraneSceneDataParameterTable table;
    struct Case
    {
        int group, element, parameter, byte; // byte -1: refused
    };
    // Byte = base + element x stride + parameter. For example, {3, 15, 2}: 24 + 15 x 8 + 2 = 146,
    // {13, 10, 6}: 532 + 10 x 7 + 6 = 608, and {9, 7, 4}: 348 + 7 x 5 + 4 = 387. For the
    // single-element groups 0 and 6, the element is not checked, so element 99 or 3 still gives
    // the element-0 byte.
    const Case cases[] = {
        {3, 15, 2, 146},  {4, 0, 0, 152},   {13, 10, 6, 608}, {14, 0, 0, 609},  {10, 0, 0, 388},
        {11, 0, 0, 436},  {12, 7, 5, 531},  {9, 7, 4, 387},   {0, 5, 3, 3},     {0, 99, 12, 12},
        {6, 3, 12, 298},  {13, 11, 0, -1},  {13, 0, 7, -1},   {3, 16, 0, -1},   {8, 8, 0, -1},
        {3, -1, 0, -1},   {16, 0, 0, -1},   {17, 0, 0, -1},   {-1, 0, 0, -1},   {0, 0, 13, -1},
        {15, 0, 5, -1},   {6, 0, -1, -1},   {1, 0, 2, -1},
    };
    for (const auto& c : cases)
    {
        ParameterRow row;
        const bool found = table.lookUp(row, c.group, c.element, c.parameter);
        EXPECT_EQ(found, c.byte >= 0) << c.group << "/" << c.element << "/" << c.parameter;
        if (found)
        {
            EXPECT_EQ(row.byteOffset, c.byte) << c.group << "/" << c.element << "/" << c.parameter;
        }
    }

    // Reads of a missing row give 0 and writes change nothing.
    const auto before = bytesOf(scene);
    EXPECT_EQ(scenes->getValue(&scene, 13, 11, 0), 0);
    scenes->setValue(&scene, 13, 11, 0, 5);
    scenes->setValue(&scene, 40, 0, 0, 5);
    scenes->setValue(&scene, 3, 0, 9, 5);
    EXPECT_EQ(bytesOf(scene), before);

    // The bit field keeps the byte's high four bits.
    scene.getData()[17] = 0xA0;
    scenes->setValue(&scene, 1, 0, 1, 1);
    EXPECT_EQ(scene.getData()[17], 0xA1);
    EXPECT_EQ(scenes->getValue(&scene, 1, 0, 1), 1);
    // setRawValue keeps the high bits too: 240 plus 1 gives 241.
    scene.getData()[17] = 240;
    scenes->setRawValue(&scene, 1, 0, 1, 1);
    EXPECT_EQ(scene.getData()[17], 241);
}

TEST_F(IvraneData, TheModelVariantLivesOutsideEveryScene)
{
    IvraneSceneData other;
    const auto before = bytesOf(scene);
    // The variant is 0 here (keys25, restored by the guard), so the read gives 0 whatever the
    // scene holds.
    EXPECT_EQ(scenes->getValue(&scene, 16, 0, 0), 0);
    EXPECT_EQ(scenes->getMin(&scene, 16, 0, 0), 0);
    EXPECT_EQ(scenes->getMax(&scene, 16, 0, 0), 1);
    // The write goes to the program-wide variant, not into the scene, so the scene's bytes stay as
    // they were.
    scenes->setValue(&scene, 16, 0, 0, 1);
    EXPECT_EQ(bytesOf(scene), before);
    // Any scene, any accessor, even none.
    IvraneSceneDataAccessor second(strings.get());
    // After the write, a second accessor reads 1 for another scene, for any element and parameter,
    // and also for a null scene.
    EXPECT_EQ(second.getValue(&other, 16, 3, 7), 1);
    EXPECT_EQ(second.getValue(nullptr, 16, 0, 0), 1);
    int parameter = -1;
    // The variant group has no wheel parameter, and its edit type 17 gives a block with no pairs.
    EXPECT_FALSE(scenes->getWheelParameter(parameter, &scene, 16, 0, 3));
    ParameterInformation model(17, 16, 0);
    EXPECT_TRUE(scenes->getBlock(&scene, &model).pairs.empty());
}

TEST_F(IvraneData, SceneNamesStayInsideTheirTwelveBytes)
{
    EXPECT_EQ(scenes->getSceneName(&scene), "");
    // The thirteen-character name is cut to the twelve bytes of the field.
    scenes->setSceneName(&scene, "Twelve Bytes!");
    EXPECT_EQ(juce::String((const char*) scene.getData(), 12), "Twelve Bytes");
    // The DAW mode byte right after the field stays 0, so the write never runs past byte 11.
    EXPECT_EQ(scene.getData()[12], 0); // the DAW mode after the field
    EXPECT_EQ(scenes->getSceneName(&scene), "Twelve Bytes");
    scenes->setSceneName(&scene, "Lead");
    // A shorter name is padded with spaces to twelve bytes, and the read trims them off again.
    EXPECT_EQ(juce::String((const char*) scene.getData(), 12), "Lead        ");
    EXPECT_EQ(scenes->getSceneName(&scene), "Lead");
    // A name that is not ASCII is refused whole.
    scenes->setSceneName(&scene, juce::CharPointer_UTF8("Caf\xc3\xa9"));
    EXPECT_EQ(scenes->getSceneName(&scene), "Lead");
    // A full field without a zero byte is read within its bytes.
    std::fill(scene.getData(), scene.getData() + 12, (std::uint8_t) 'x');
    EXPECT_EQ(scenes->getSceneName(&scene), "xxxxxxxxxxxx");
}

TEST_F(IvraneData, ValueTextsNamesAndLabels)
{
    struct Case
    {
        int group, element, parameter, value;
        const char* text;
    };
    // Texts come from the row's list at the given value. The pad assign type's max is 3, but its
    // list has three items, so 3 gives ""; 255 lies past the 128-item Value list; rows whose list
    // the table lacks (DAWMode, ArpEnable, DAWFunction, OnOff) give "". A name byte shows its
    // number, so 65 prints as "65".
    const Case cases[] = {
        {1, 0, 0, 16, "Global"}, {1, 0, 0, 0, "1"},      {1, 0, 0, 17, ""},       {3, 0, 2, 127, "127"},
        {3, 0, 3, 255, ""},      {3, 0, 6, 1, "Tgl"},    {3, 0, 6, 2, ""},        {0, 0, 12, 1, ""},
        {1, 0, 1, 1, ""},        {13, 0, 2, 1, ""},      {7, 0, 1, 1, ""},        {0, 0, 0, 65, "65"},
        {2, 0, 0, 1, "Control Change"}, {3, 0, 1, 3, ""}, {3, 0, 1, -1, ""},      {40, 0, 0, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scenes->getValueTextOf(&scene, c.group, c.element, c.parameter, c.value), c.text)
            << c.group << "/" << c.parameter << "=" << c.value;

    // Controller names are taken as they stand, trailing space included; group 16 is "Model".
    EXPECT_EQ(scenes->getControllerName(&scene, 5), "Chord Scale ");
    EXPECT_EQ(scenes->getControllerName(&scene, 14), "Pedal Switch ");
    EXPECT_EQ(scenes->getControllerName(&scene, 16), "Model");
    EXPECT_EQ(scenes->getElementLabel(&scene, 3, 0), "1");
    EXPECT_EQ(scenes->getElementLabel(&scene, 12, 7), "8");
    // The transport group's element labels come from the button names; element 11 is past its 11
    // elements, and the single-element group 6 has no label.
    EXPECT_EQ(scenes->getElementLabel(&scene, 13, 6), "Marker Set");
    EXPECT_EQ(scenes->getElementLabel(&scene, 13, 11), "");
    EXPECT_EQ(scenes->getElementLabel(&scene, 6, 0), "");
    EXPECT_EQ(scenes->getParameterName(&scene, 0, 0, 6), "");             // id 6 has no name
    EXPECT_EQ(scenes->getParameterName(&scene, 0, 0, 10), "Assign Type"); // id 10
    EXPECT_EQ(scenes->getParameterName(&scene, 1, 0, 0), "On Value");     // id 13
}

// The lists the table holds (item count without a gap; 0: no such list) and
// the lists it must not hold, so rows naming them show no value texts.
TEST_F(IvraneData, StringTableListsPresentAndAbsent)
{
    const std::pair<const char*, int> lists[] = {
        {"ControllerNames", 17}, {"TransportButtonNames", 11}, {"Value", 128},    {"Ascii", 128},
        {"MidiCh", 17},          {"AssignType", 3},            {"SwType", 2},     {"FunctionCommand", 13},
        {"Speed", 10},           {"Category", 8},              {"ProgramName", 512},
        // Lists rows name that the table does not hold.
        {"DAWMode", 0},          {"ArpEnable", 0},             {"OnOff", 0},      {"DAWFunction", 0},
        {"Routing", 0},          {"ClockSource", 0},           {"VerocityCurve", 0}, {"Brightness", 0},
    };
    // getItemCount gives 0 for a list the table does not hold, and the rows naming those lists
    // show no texts.
    for (const auto& [list, count] : lists)
        EXPECT_EQ(strings->getItemCount(list), count) << list;
    EXPECT_EQ(strings->getItems("FunctionCommand"),
              juce::StringArray({"Stop", "Play", "Deffered Play", "Fast Forward", "Rewind", "Record Strobe",
                                 "Record Exit", "Record Pause", "Pause", "Eject", "Chase", "Command Error Reset",
                                 "MMC Reset"}));
    EXPECT_EQ(strings->getItems("Speed"),
              juce::StringArray({"sixty fourth", "thirty second", "sixteenth", "eigth triplets", "eigth",
                                 "quarter triplets", "dotted eigth", "quarter", "dotted quarter", "half"}));
}

TEST_F(IvraneData, EnablingAndWheelFollowTheAssignTypes)
{
    // group, controlling parameter, its value, then the parameters enabled
    // (bit p set) and disabled.
    struct Case
    {
        int group, controlling, value;
        unsigned enabled;
    };
    // The bits are read from the right: {2, 0, 0, 0b0001} means the mod wheel with assign type 0
    // enables only parameter 0. Groups 13 and 14 differ at assign type 0 because the pedal's
    // values run one higher.
    const Case cases[] = {
        {2, 0, 0, 0b0001},     {2, 0, 1, 0b1111},      {2, 0, 2, 0b1101},
        {3, 1, 0, 0b00000010}, {3, 1, 1, 0b11111111},  {3, 1, 2, 0b11111111}, {3, 1, 3, 0b10111111},
        {6, 1, 0, 0b1111111100011}, {6, 1, 1, 0b1111111111111},
        {7, 2, 0, 0b000101},   {7, 2, 1, 0b111111},
        {8, 1, 0, 0b00010},    {8, 1, 1, 0b11111},     {9, 1, 2, 0b00010},
        {10, 1, 0, 0b000010},  {11, 1, 1, 0b111111},   {12, 1, 2, 0b110111},
        {13, 1, 0, 0b0000010}, {13, 1, 1, 0b1111011},  {13, 1, 2, 0b1101011}, {13, 1, 3, 0b0000110},
        {14, 1, 1, 0b0000010}, {14, 1, 2, 0b1111011},  {14, 1, 3, 0b1101011}, {14, 1, 4, 0b0000110},
        {15, 1, 0, 0b00010},   {15, 1, 1, 0b11111},
    };
    for (const auto& c : cases)
    {
        // The scene is reset before each case, so every other parameter of the group keeps its
        // default while the controlling one is set.
        scene.initialise();
        scenes->setValue(&scene, c.group, 0, c.controlling, c.value);
        // Only parameters that have a row are checked against the bits.
        for (int p = 0; p < scenes->getParameterTable()->getParameterCount(c.group); ++p)
            EXPECT_EQ(scenes->isEnabled(&scene, c.group, 0, p), ((c.enabled >> p) & 1) != 0)
                << "group " << c.group << " value " << c.value << " parameter " << p;
        // A parameter beyond any row, such as 20, reports enabled.
        EXPECT_TRUE(scenes->isEnabled(&scene, c.group, 0, 20));
    }

    // Display type -> wheel parameter, -1 for none.
    const int wheel[17][6] = {
        {-1, -1, -1, -1, -1, -1}, {0, -1, -1, -1, -1, -1}, {-1, 0, -1, 1, 2, 3}, {0, 1, 6, 2, -1, -1},
        {0, 1, 6, 2, -1, -1},     {0, -1, -1, -1, -1, -1}, {0, 1, -1, 2, 3, 4},   {0, 2, -1, 3, 4, 5},
        {0, 1, -1, 2, 3, 4},      {0, 1, -1, 2, 3, 4},     {0, 1, 5, 2, 3, 4},    {0, 1, 5, 2, 3, 4},
        {0, 1, 5, 2, 3, 4},       {0, 1, 6, 3, 4, 5},      {0, 1, 6, 3, 4, 5},    {0, 1, -1, 2, 3, 4},
        {-1, -1, -1, -1, -1, -1},
    };
    for (int group = 0; group < 17; ++group)
        for (int display = 0; display < 6; ++display)
        {
            int parameter = -1;
            const bool found = scenes->getWheelParameter(parameter, &scene, group, 0, display);
            EXPECT_EQ(found ? parameter : -1, wheel[group][display]) << group << " on " << display;
        }
    int parameter = -1;
    // Display type 6 lies past the six display types, and group 17 past the table; both are
    // refused.
    EXPECT_FALSE(scenes->getWheelParameter(parameter, &scene, 3, 0, 6));
    EXPECT_FALSE(scenes->getWheelParameter(parameter, &scene, 17, 0, 0));
}

TEST_F(IvraneData, BlocksCopyAndResetWholeControls)
{
    // Pad A 6 is group 3 element 5, so the note byte is 24 + 5 x 8 + 2 = 66, and the assign type
    // is at 65.
    scenes->setValue(&scene, 3, 5, 2, 70);
    scenes->setValue(&scene, 3, 5, 1, 2);
    ParameterInformation padA6(4, 3, 5), padB1(4, 4, 0), transport(7, 13, 0), expression(12, 15, 0);
    const auto block = scenes->getBlock(&scene, &padA6);
    EXPECT_EQ(block.modelId, 8);
    ASSERT_EQ(block.pairs.size(), 8u);
    EXPECT_EQ(block.pairs[2].value, 70);

    // Pasted on a pad of the other bank; a transport block carries nothing.
    scenes->setBlock(&scene, &padB1, block);
    EXPECT_EQ(scene.getData()[154], 70);
    EXPECT_EQ(scene.getData()[153], 2);
    const auto transportBlock = scenes->getBlock(&scene, &transport);
    // Blocks of the transport (edit type 7) and expression (edit type 12) edit types carry no
    // pairs.
    EXPECT_TRUE(transportBlock.pairs.empty());
    EXPECT_TRUE(scenes->getBlock(&scene, &expression).pairs.empty());
    auto foreign = block;
    foreign.modelId = 9;
    const auto before = bytesOf(scene);
    // A block stamped with model 9 changes no byte.
    scenes->setBlock(&scene, &padA6, foreign);
    EXPECT_EQ(bytesOf(scene), before);

    // Reset from the default scene: pad A 6 sends 47 again; a transport button is left alone.
    scenes->setValue(&scene, 13, 0, 3, 99);
    scenes->initialiseBlock(&scene, &padA6);
    scenes->initialiseBlock(&scene, &transport);
    EXPECT_EQ(scene.getData()[66], 47);
    EXPECT_EQ(scene.getData()[65], 1);
    EXPECT_EQ(scene.getData()[535], 99);
}

TEST_F(IvraneData, FilesOfAllThreeKinds)
{
    IvraneFileAccessor files;
    IvraneDataCenter center;
    scenes->setSceneName(center.getSceneSet()->getScene(3), "Three");

    juce::MemoryOutputStream sceneFile, setFile, globalFile;
    // Scene 3 is named first, so the scene file can be told apart from a default scene when it is
    // read back.
    files.writeSceneData(*center.getSceneSet()->getScene(3), sceneFile);
    files.writeSceneSet(*center.getSceneSet(), setFile);
    files.writeGlobalData(*center.getGlobalData(), globalFile);

    auto header = [](const juce::MemoryOutputStream& s) { return juce::String((const char*) s.getData(), 8); };
    // A scene file is a 32-byte header plus 640 bytes = 672, and a set file is 32 + 16 x 672 =
    // 10784. The first 8 header bytes name the kind.
    EXPECT_EQ(sceneFile.getDataSize(), 672u);
    EXPECT_EQ(header(sceneFile), "IVRAScnD");
    EXPECT_EQ(setFile.getDataSize(), 10784u);
    EXPECT_EQ(header(setFile), "IVRAScnS");
    // 32 header bytes + 88 data bytes + 8 padding bytes = 128.
    ASSERT_EQ(globalFile.getDataSize(), 128u);
    EXPECT_EQ(header(globalFile), "IVRAGlbD");
    EXPECT_EQ(Bytes((const std::uint8_t*) sceneFile.getData() + 32, (const std::uint8_t*) sceneFile.getData() + 672),
              bytesOf(*center.getSceneSet()->getScene(3)));
    EXPECT_EQ(Bytes((const std::uint8_t*) globalFile.getData() + 32, (const std::uint8_t*) globalFile.getData() + 120),
              bytesOf(global));
    // The global payload is padded with 0xFF to a multiple of 16.
    EXPECT_EQ(Bytes((const std::uint8_t*) globalFile.getData() + 120, (const std::uint8_t*) globalFile.getData() + 128),
              Bytes(8, 0xFF));
    // Each scene inside the set file is a complete 672-byte scene file, with its own header,
    // placed after the set's 32-byte header.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(juce::String((const char*) setFile.getData() + 32 + 672 * i, 8), "IVRAScnD") << i;

    IvraneDataCenter loaded;
    juce::MemoryInputStream setIn(setFile.getData(), setFile.getDataSize(), false);
    files.readSceneSet(*loaded.getSceneSet(), setIn);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(bytesOf(*loaded.getSceneSet()->getScene(i)), bytesOf(*center.getSceneSet()->getScene(i))) << i;
    IvraneSceneData single;
    juce::MemoryInputStream sceneIn(sceneFile.getData(), sceneFile.getDataSize(), false);
    files.readSceneData(single, sceneIn);
    EXPECT_EQ(scenes->getSceneName(&single), "Three");
    IvraneGlobalData globalBack;
    // Byte 0 is changed first, so only reading the file can make the image equal the default
    // again.
    globalBack.getData()[0] = 9;
    juce::MemoryInputStream globalIn(globalFile.getData(), globalFile.getDataSize(), false);
    files.readGlobalData(globalBack, globalIn);
    EXPECT_EQ(bytesOf(globalBack), bytesOf(global));

    // A global file of another size (the 104-byte sibling model), another
    // kind's file and a file cut short leave the data alone.
    juce::MemoryOutputStream wrongSize;
    // A 104-byte global image written with the same file writer, so only its size differs from the
    // Ivrane's.
    DefaultImageGlobalData bigger(nullptr, 104);
    files.writeGlobalData(bigger, wrongSize);
    IvraneGlobalData target;
    target.getData()[0] = 5;
    const auto kept = bytesOf(target);
    juce::MemoryInputStream wrongSizeIn(wrongSize.getData(), wrongSize.getDataSize(), false);
    // A wrong size is reported as dataSizeError. If the read returns normally, that is recorded as
    // a failure.
    try
    {
        files.readGlobalData(target, wrongSizeIn);
        ADD_FAILURE() << "a 104-byte global file was read";
    }
    catch (const FileException& e)
    {
        EXPECT_EQ(e.getKey(), FileException::dataSizeError);
    }
    juce::MemoryInputStream wrongKind(sceneFile.getData(), sceneFile.getDataSize(), false);
    EXPECT_THROW(files.readGlobalData(target, wrongKind), FileException);
    // The file is cut to 100 bytes, short of its 128.
    juce::MemoryInputStream shortFile(globalFile.getData(), 100, false);
    EXPECT_THROW(files.readGlobalData(target, shortFile), FileException);
    // None of the three refused reads changed the target, so a failing read stores nothing.
    EXPECT_EQ(bytesOf(target), kept);
}

TEST_F(IvraneData, DumpsForTheSysExFile)
{
    IvraneSysExGenerator generator;
    const auto sceneDump = bytesOf(generator.createSceneDataDump(&scene, 3));
    // 640 bytes pack in groups of 8 per 7 data bytes: 91 groups of 8 = 728, plus one group of 4
    // for the last 3 bytes = 732. With 13 header bytes and the closing F7, that makes 746.
    ASSERT_EQ(sceneDump.size(), 746u);
    EXPECT_EQ(Bytes(sceneDump.begin(), sceneDump.begin() + 13),
              (Bytes{0xF0, 0x42, 0x43, 0x00, 0x01, 0x1C, 0x00, 0x7F, 0x7F, 0x02, 0x05, 0x5D, 0x40}));
    EXPECT_EQ(sceneDump.back(), 0xF7);
    // Every byte between F0 and F7 must fit in seven bits.
    for (size_t i = 1; i + 1 < sceneDump.size(); ++i)
        ASSERT_LT(sceneDump[i], 0x80) << i;
    Bytes unpacked;
    // In each group, the first byte carries the high bits: bit k-1 of it becomes bit 7 of the
    // group's byte k. The bound stops before the closing F7, so the last, short group unpacks only
    // its 3 bytes.
    for (size_t i = 13; i + 1 < sceneDump.size(); i += 8)
        for (size_t k = 1; k < 8 && i + k + 1 < sceneDump.size(); ++k)
            unpacked.push_back((std::uint8_t) (sceneDump[i + k] | (((sceneDump[i] >> (k - 1)) & 1) << 7)));
    EXPECT_EQ(unpacked, bytesOf(scene));

    // The global dump is the one the global write sends: 88 bytes pack into
    // 101, the length byte says 102.
    const auto globalDump = bytesOf(generator.createGlobalDataDump(&global, 0));
    // 88 bytes are 12 groups of 8 for 84 bytes, plus 5 bytes for the last 4 = 101. With 10 header
    // bytes and F7, that makes 112.
    ASSERT_EQ(globalDump.size(), 112u);
    EXPECT_EQ(Bytes(globalDump.begin(), globalDump.begin() + 10),
              (Bytes{0xF0, 0x42, 0x40, 0x00, 0x01, 0x1C, 0x00, 0x7F, 0x66, 0x51}));
    EXPECT_EQ(globalDump.back(), 0xF7);
}

// The panel of an assembled environment.
class IvranePanel : public IvraneData
{
protected:
    IvranePanel()
    {
        // Model index 8 assembles the Ivrane; 9 is refused, as the last test shows.
        DeviceId id;
        id.modelIndex = 8;
        editor.replaceDeviceEnvironment(
            std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(ivraneModule, id)));
        environment = editor.getDeviceEnvironment();
        gui = environment->getGuiController();
        current = environment->getDataCenter()->getCurrentSceneData();
        accessor = environment->getSceneDataAccessor();
    }

    // Builds the display operator of the cell at the given layout index and joins its lines with
    // "/", so a two-line cell reads like "CC#/1". The operator is deleted when the call returns.
    juce::String linesOf(int index, int display)
    {
        std::unique_ptr<ParameterDisplayOperator> op(IvraneGuiController::layout.cells[(size_t) index].makeOperator());
        juce::StringArray lines;
        op->getDisplayStrings(lines, display, gui->getController(index), environment);
        return lines.joinIntoString("/");
    }

    tessary_test::TestEditor editor;
    DeviceEnvironment* environment = nullptr;
    GuiController* gui = nullptr;
    SceneData* current = nullptr;
    SceneDataAccessor* accessor = nullptr;
};

TEST_F(IvranePanel, CellsShowTheirControlsOwnValues)
{
    // The panel has 92 cells, and the layout index is also the controller index.
    ASSERT_EQ(gui->getNumControllers(), 92);
    struct Case
    {
        int index, display;
        const char* lines;
    };
    // Cell 0 is the model, cells 4..35 are the pads, and cells 90 and 91 are the pedals. A display
    // type past the cell's lines, such as 6 or 9, shows "---".
    const Case defaults[] = {
        {0, 3, "ivrane/25"},  {1, 0, "---"},         {2, 0, "Global"},      {2, 3, "---"},
        {3, 0, "---"},        {3, 3, "CC#/1"},       {3, 1, "CC"},          {3, 4, "Lower/0"},
        {4, 3, "Note/C#2"},   {4, 1, "Note"},        {4, 2, "Momt"},        {4, 4, "---"},
        {20, 3, "Note/C4"},   {36, 0, "Global"},     {36, 1, "---"},        {37, 3, "CC#/92"},
        {37, 4, "Off/0"},     {37, 5, "On/127"},     {38, 1, "CC"},         {38, 4, "Lower/0"},
        {38, 5, "Upper/127"}, {39, 4, "Left/0"},     {39, 5, "Right/127"},  {47, 4, "Lower/0"},
        {47, 5, "Upper/127"}, {47, 3, "CC#/24"},     {55, 3, "CC#/32"},     {55, 4, "Off/0"},
        {78, 3, "CC#/90"},    {79, 1, "DAW"},        {79, 3, "---"},        {79, 0, "---"},
        {90, 1, "CC"},        {90, 3, "CC#/64"},     {91, 3, "CC#/11"},     {91, 2, "---"},
        {55, 6, "---"},       {91, 9, "---"},
    };
    for (const auto& c : defaults)
        EXPECT_EQ(linesOf(c.index, c.display), c.lines) << c.index << " on " << c.display;

    accessor->setValue(current, 3, 0, 2, 36);  // pad A 1: note 36
    accessor->setValue(current, 3, 1, 1, 3);   // pad A 2: program change 5
    accessor->setValue(current, 3, 1, 2, 5);
    accessor->setValue(current, 3, 2, 1, 0);   // pad A 3: no assign
    // 7 is past the three assign type texts, so pad A 4 shows empty lines rather than "---".
    accessor->setValue(current, 3, 3, 1, 7);   // pad A 4: a type without a name
    accessor->setValue(current, 2, 0, 0, 2);   // mod wheel: after touch
    accessor->setValue(current, 14, 0, 1, 1);  // pedal: damper
    accessor->setValue(current, 10, 0, 1, 2);  // Solo 1: note 32
    accessor->setValue(current, 13, 0, 1, 2);  // Play: note 41
    const Case edited[] = {
        {4, 3, "Note/C2"},      {5, 3, "PC#/5"},  {5, 1, "Prog"},  {5, 2, "---"},    {6, 0, "---"},
        {6, 1, "No/Assign"},    {6, 3, "---"},    {6, 5, "---"},   {7, 1, ""},       {7, 3, ""},
        {7, 0, "Global"},       {3, 1, "After/Touch"}, {3, 3, "---"}, {3, 0, "---"}, {90, 1, "Damper"},
        {90, 0, "---"},         {90, 3, "---"},   {55, 3, "Note/G#1"}, {55, 4, "---"}, {79, 3, "Note/F2"},
        {79, 4, "---"},         {79, 5, "On/127"},
    };
    for (const auto& c : edited)
        EXPECT_EQ(linesOf(c.index, c.display), c.lines) << c.index << " on " << c.display;

    // A note value past 127 has no note name; without a scene only Common
    // and Model show anything.
    accessor->setValue(current, 3, 0, 2, 200);
    EXPECT_EQ(linesOf(4, 3), "Note/");
    // Scene 40 is past the 16 scenes, so there is no current scene: only the Common and Model
    // cells show anything, and the model cell loses its variant line.
    environment->getDataCenter()->setCurrentScene(40);
    EXPECT_EQ(linesOf(1, 3), "---");
    EXPECT_EQ(linesOf(0, 3), "ivrane");
    EXPECT_EQ(linesOf(4, 3), "");
    EXPECT_EQ(linesOf(91, 5), "");
}

TEST_F(IvranePanel, NamesOfTheDisplayAndEditTypes)
{
    EXPECT_EQ(gui->getNumDisplayTypes(), 6);
    EXPECT_EQ(gui->getNumEditTypes(), 18);
    EXPECT_EQ(gui->getInitialDisplayType(), 3);
    EXPECT_EQ(gui->getDisplayTypeName(3), "Note/CC/Prog Number");
    // Display type 6 is past the six display types, and edit type 18 past the eighteen edit types,
    // so both names are empty.
    EXPECT_EQ(gui->getDisplayTypeName(6), "");
    EXPECT_EQ(gui->getEditTypeName(15), "SwPedal");
    EXPECT_EQ(gui->getEditTypeName(17), "Model");
    EXPECT_EQ(gui->getEditTypeName(18), "");
    // Without an environment the names are empty, but the counts stay fixed.
    IvraneGuiController bare(nullptr);
    EXPECT_EQ(bare.getDisplayTypeName(0), "");
    EXPECT_EQ(bare.getEditTypeName(1), "");
    EXPECT_EQ(bare.getNumDisplayTypes(), 6);
    EXPECT_EQ(bare.getNumEditTypes(), 18);
}

TEST_F(IvranePanel, TheVariantHidesKnobsAndTheSecondHalfOfEachBank)
{
    // Cell index, its position, and whether it is there on 25 keys.
    struct Case
    {
        int index, x, y;
        bool on25;
    };
    const Case cases[] = {
        {0, 0, 0, true},      {3, 2, 97, true},      {11, 846, 0, true},   {12, 517, 70, false},
        {19, 846, 70, false}, {27, 846, 30, true},   {28, 517, 100, false}, {35, 846, 100, false},
        {36, 470, 0, true},   {39, 45, 0, false},    {46, 297, 0, false},  {47, 45, 60, true},
        {54, 297, 60, true},  {78, 297, 180, true},  {79, 674, 140, true}, {88, 360, 80, true},
        {89, 360, 40, true},  {90, 445, 170, true},  {91, 485, 170, true},
    };
    for (int variant : {0, 1})
    {
        // The variant is program-wide, so the same panel changes with it; the fixture's guard puts
        // back keys25 afterwards.
        IvraneSceneDataAccessor::setModelVariant(variant);
        int hidden = 0;
        for (int i = 0; i < 92; ++i)
            hidden += gui->isSelectable(*gui->getController(i)) ? 0 : 1;
        // On 25 keys, 24 cells are not selectable; on 49 keys none are hidden.
        EXPECT_EQ(hidden, variant == 0 ? 24 : 0);
        for (const auto& c : cases)
        {
            // Cell positions do not depend on the variant; only whether a cell can be selected
            // does.
            EXPECT_EQ(gui->isSelectable(*gui->getController(c.index)), variant == 1 || c.on25) << c.index;
            const auto& cell = IvraneGuiController::layout.cells[(size_t) c.index];
            EXPECT_EQ(cell.x, c.x) << c.index;
            EXPECT_EQ(cell.y, c.y) << c.index;
        }
        // The model cell's second line follows the variant.
        EXPECT_EQ(linesOf(0, 0), variant == 0 ? "ivrane/25" : "ivrane/49");
    }
}

TEST_F(IvranePanel, ARenameAndItsUndoRestoreTheExactBytes)
{
    auto& undo = *editor.getUndoManager();
    auto* center = environment->getDataCenter();
    center->setCurrentScene(4);
    auto* target = center->getCurrentSceneData();
    const auto original = bytesOf(*target);

    undo.beginNewTransaction("SetSceneName");
    // The action's constructor gets the environment, the scene index and the new name.
    ASSERT_TRUE(undo.perform(new SetSceneNameAction(environment, 4, "Keys")));
    EXPECT_EQ(accessor->getSceneName(target), "Keys");
    EXPECT_TRUE(center->isSceneModified());
    // Undo restores the twelve original zero bytes rather than twelve spaces, and clears the
    // modified flag that the rename set.
    ASSERT_TRUE(undo.undo());
    // Twelve zero bytes again, not blanks, and the document is unmodified.
    EXPECT_EQ(bytesOf(*target), original);
    EXPECT_FALSE(center->isSceneModified());
    ASSERT_TRUE(undo.redo());
    EXPECT_EQ(accessor->getSceneName(target), "Keys");

    // A rename that changes no byte (the same name, a refused name) marks nothing.
    center->setSceneModified(false);
    const auto named = bytesOf(*target);
    undo.beginNewTransaction("SetSceneName");
    // "Keys " pads to the same twelve bytes as "Keys", and the non-ASCII name is refused, so
    // neither changes a byte; perform still returns true for both.
    EXPECT_TRUE(undo.perform(new SetSceneNameAction(environment, 4, "Keys ")));
    EXPECT_TRUE(undo.perform(new SetSceneNameAction(environment, 4, juce::CharPointer_UTF8("K\xc3\xa9ys"))));
    EXPECT_EQ(bytesOf(*target), named);
    EXPECT_FALSE(center->isSceneModified());
}

TEST_F(IvranePanel, EnvironmentsHoldTheirOwnDocuments)
{
    DeviceId id;
    id.modelIndex = 8;
    // A second environment for the same model, owned here, beside the panel's own.
    std::unique_ptr<DeviceEnvironment> first(DeviceEnvironmentFactory::assemble(ivraneModule, id));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getDataCenter()->getSceneSet()->getNumScenes(), 16);
    EXPECT_EQ(first->getDataCenter()->getGlobalData()->getSize(), 88);
    EXPECT_EQ(first->getGuiController()->getNumControllers(), 92);
    // Each assembled environment gets its own scene set.
    EXPECT_NE(first->getDataCenter()->getSceneSet(), environment->getDataCenter()->getSceneSet());
    id.modelIndex = 9;
    // Model index 9 is not an Ivrane, so nothing is assembled.
    EXPECT_EQ(DeviceEnvironmentFactory::assemble(ivraneModule, id), nullptr);
}
} // namespace ivrane_model_test
