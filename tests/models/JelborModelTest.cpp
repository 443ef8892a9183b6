// The Jelbor's data: its own default images, the global rows against the
// device's layout, checked look-ups, the global accessor, the files it shares
// with the Ivrane (and the global files the two refuse of each other), dumps,
// the model description, the assembled environment with cut and clear back to
// the Jelbor's own defaults, and its GUI controller.

#include "ModelDataTesting.h"

#include "support/ScopedEnvironment.h"
#include "support/TestEditor.h"

#include "base/CZQBResource.h"
#include "base/ImageResourceManager.h"
#include "base/StringTable.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/FileException.h"
#include "framework/GuiController.h"
#include "framework/SceneSet.h"
#include "framework/SupportedModels.h"
#include "midi/DeviceId.h"
#include "models/ivrane/IvraneData.h"
#include "models/jelbor/JelborData.h"
#include "models/jelbor/JelborGlobalParameterDataAccessor.h"
#include "models/jelbor/JelborModule.h"
#include "models/padkeyboard/IvraneSceneDataAccessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace jelbor_model_test
{
using model_data_test::bytesOf;
using model_data_test::Bytes;
using model_data_test::fromHex;

// The device's default scene as the maker lists it, 16 bytes a row.
const char* const defaultSceneHex =
    "00 00 00 00 00 00 00 00 00 00 00 00 00 FF FF FF  10 01 FF FF 01 01 00 7F 10 01 25 FF FF FF 00 01 "
    "10 01 27 FF FF FF 00 01 10 01 29 FF FF FF 00 01  10 01 2B FF FF FF 00 01 10 01 2D FF FF FF 00 01 "
    "10 01 2F FF FF FF 00 01 10 01 30 FF FF FF 00 01  10 01 32 FF FF FF 00 01 10 01 24 FF FF FF 00 01 "
    "10 01 26 FF FF FF 00 01 10 01 28 FF FF FF 00 01  10 01 2A FF FF FF 00 01 10 01 2C FF FF FF 00 01 "
    "10 01 2E FF FF FF 00 01 10 01 31 FF FF FF 00 01  10 01 33 FF FF FF 00 01 10 01 3C FF FF FF 00 01 "
    "10 01 3D FF FF FF 00 01 10 01 4B FF FF FF 00 01  10 01 38 FF FF FF 00 01 10 01 37 FF FF FF 00 01 "
    "10 01 36 FF FF FF 00 01 10 01 51 FF FF FF 00 01  10 01 50 FF FF FF 00 01 10 01 3F FF FF FF 00 01 "
    "10 01 3E FF FF FF 00 01 10 01 40 FF FF FF 00 01  10 01 45 FF FF FF 00 01 10 01 42 FF FF FF 00 01 "
    "10 01 41 FF FF FF 00 01 10 01 4A FF FF FF 00 01  10 01 49 FF FF FF 00 01 10 FF FF FF 10 01 5C 00 "
    "7F FF 01 0C 00 7F FF 01 0D 00 7F FF 10 01 01 03  00 7F FF FF 10 01 10 00 7F 10 01 11 00 7F 10 01 "
    "12 00 7F 10 01 13 00 7F 10 01 14 00 7F 10 01 15  00 7F 10 01 16 00 7F 10 01 17 00 7F 10 01 18 00 "
    "7F 10 01 19 00 7F 10 01 1A 00 7F 10 01 1B 00 7F  10 01 1C 00 7F 10 01 1D 00 7F 10 01 1E 00 7F 10 "
    "01 1F 00 7F 10 01 20 00 7F 00 10 01 21 00 7F 00  10 01 22 00 7F 00 10 01 23 00 7F 00 10 01 24 00 "
    "7F 00 10 01 25 00 7F 00 10 01 26 00 7F 00 10 01  27 00 7F 00 10 01 30 00 7F 00 10 01 31 00 7F 00 "
    "10 01 32 00 7F 00 10 01 33 00 7F 00 10 01 34 00  7F 00 10 01 35 00 7F 00 10 01 36 00 7F 00 10 01 "
    "37 00 7F 00 10 01 53 00 7F 00 10 01 54 00 7F 00  10 01 55 00 7F 00 10 01 56 00 7F 00 10 01 57 00 "
    "7F 00 10 01 58 00 7F 00 10 01 59 00 7F 00 10 01  5A 00 7F 00 10 03 00 29 00 7F 00 10 03 01 2A 00 "
    "7F 00 10 03 04 2D 00 7F 00 10 03 02 2B 00 7F 00  10 03 03 2C 00 7F 00 10 03 05 2E 00 7F 00 10 03 "
    "06 3C 00 7F 00 10 03 07 3D 00 7F 00 10 03 08 3E  00 7F 00 10 03 09 3A 00 7F 00 10 03 0A 3B 00 7F "
    "00 10 02 00 40 00 7F 00 10 01 0B 00 7F FF FF FF  FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";

// The global image in the same hex form; fromHex must yield 104 bytes from it, as
// DefaultImagesAreTheDevicesOwn asserts, while GlobalRowsAsTheDeviceLaysThemOut takes its group 3
// defaults from jelbor::defaultGlobal instead.
const char* const defaultGlobalHex = "00 FF FF FF FF FF FF FF 03 64 01 64 64 FF FF FF "
                                     "00 00 FF FF FF FF FF FF 01 FF FF FF FF FF FF FF "
                                     "02 FF FF FF FF FF FF FF 01 00 FF FF FF FF FF FF "
                                     "FF FF FF FF FF FF FF FF 04 01 FF FF FF FF FF FF "
                                     "04 01 00 00 04 00 26 00 4F 00 52 00 7A 00 80 00 "
                                     "B4 00 B6 00 DD 00 F3 00 09 01 0C 01 10 01 8E 01 "
                                     "04 05 04 FF FF FF FF FF";

// Fixture shared by the data tests: an English string table, a Jelbor global accessor built on it,
// and a fresh default scene and global image that each test may overwrite, since gtest builds a
// new fixture per test.
class JelborData : public ::testing::Test
{
protected:
    JelborData()
    {
        // The language is set before CZQBResource is acquired, the same order
        // JapaneseTextsAndNoTable uses to get its Japanese texts; the English names such as
        // "Trigger Pad B" checked below depend on it.
        settings.set("TESSARY_PREFERRED_LANGUAGE", "en-US");
        CZQBResource::acquire();
        // The accessor reads parameter and controller names from this table, so it must exist
        // before the accessor and outlive it.
        strings = std::make_unique<StringTable>("IvraneParameterStrings");
        // The accessor is given a JelborGlobalData of its own; the tests still pass their own
        // images to each call, so this one is never the image read or written here.
        globals = std::make_unique<JelborGlobalParameterDataAccessor>(strings.get(), new JelborGlobalData());
    }
    ~JelborData() override
    {
        // Torn down in reverse order: accessor, then its string table, and only then the resource
        // both were built while it was held.
        globals.reset();
        strings.reset();
        CZQBResource::release();
    }

    // Holds the language setting for the fixture's lifetime.
    tessary_test::ScopedEnvironment settings;
    std::unique_ptr<StringTable> strings;
    std::unique_ptr<JelborGlobalParameterDataAccessor> globals;
    // Default-constructed, so each test starts from the Jelbor's own scene and global images.
    JelborSceneData scene;
    JelborGlobalData global;
};

// Checks the default images byte for byte, their relation to the Ivrane's, every place a data
// center hands out new data, and that initialise rewrites a spoiled image.
TEST_F(JelborData, DefaultImagesAreTheDevicesOwn)
{
    const auto expectedScene = fromHex(defaultSceneHex);
    const auto expectedGlobal = fromHex(defaultGlobalHex);
    // These size checks keep the later byte loops, up to 640 and 104, inside the images.
    ASSERT_EQ(expectedScene.size(), 640u);
    ASSERT_EQ(expectedGlobal.size(), 104u);
    EXPECT_EQ(bytesOf(scene), expectedScene);
    EXPECT_EQ(bytesOf(global), expectedGlobal);

    // The Ivrane's scene but for the four pad numbers; its global data but
    // for local control.
    IvraneSceneData ivraneScene;
    IvraneGlobalData ivraneGlobal;
    for (int b = 0; b < 640; ++b)
    {
        // Each byte's equality with the Ivrane must be the opposite of ownPad, so the four pad
        // bytes must differ and all 636 others must match.
        const bool ownPad = b == 74 || b == 82 || b == 138 || b == 146;
        EXPECT_EQ(scene.getData()[b] == ivraneScene.getData()[b], !ownPad) << b;
    }
    // Only bytes 0 to 63 are compared; byte 24 is the LocalControl row of namedRows (group 0,
    // parameter 3, default 1), the one byte that must differ.
    for (int b = 0; b < 64; ++b)
        EXPECT_EQ(global.getData()[b] == ivraneGlobal.getData()[b], b != 24) << b;

    JelborDataCenter center;
    ASSERT_EQ(center.getSceneSet()->getNumScenes(), 16);
    // All 16 scenes of a new data center hold the default scene image.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(bytesOf(*center.getSceneSet()->getScene(i)), expectedScene) << i;
    // The created object is held in a unique_ptr so the test frees it.
    std::unique_ptr<SceneData> made(center.createSceneData());
    EXPECT_EQ(bytesOf(*made), expectedScene);
    std::unique_ptr<SceneSet> set(center.createSceneSet());
    EXPECT_EQ(set->getNumScenes(), 16);
    EXPECT_EQ(bytesOf(*center.getGlobalData()), expectedGlobal);

    // Every global byte and one pad byte are spoiled, so initialise must rewrite the whole image,
    // not just fill gaps.
    for (int b = 0; b < 104; ++b)
        global.getData()[b] = 0x11;
    scene.getData()[74] = 0;
    global.initialise();
    scene.initialise();
    EXPECT_EQ(bytesOf(global), expectedGlobal);
    EXPECT_EQ(bytesOf(scene), expectedScene);
}

// The expected contents of one global parameter row: its group and parameter address, id, byte in
// the image, range, kind, value list name and default value.
struct Row
{
    int group, parameter, id, byte, min, max, kind;
    const char* list;
    int defaultValue;
};

// Short names for the two row kinds used in the tables below.
constexpr int number = ParameterRow::kindNumber;
constexpr int choice = ParameterRow::kindChoice;

// clang-format off
const Row namedRows[] = {
    {0, 0,  0,  0, 0,  15, number, "MidiCh",        0},
    {0, 1,  1, 16, 0,   1, choice, "Routing",       0},
    {0, 2,  2, 17, 0,   2, choice, "ClockSource",   0},
    {0, 3,  3, 24, 0,   1, choice, "LocalControl",  1},
    {1, 0,  4,  8, 0,   8, choice, "VerocityCurve", 3},
    {1, 1,  5,  9, 1, 127, number, "Value",       100},
    {1, 2,  6, 10, 0,   3, choice, "VerocityCurve", 1},
    {1, 3,  7, 11, 1, 127, number, "Value",       100},
    {1, 4,  8, 12, 1, 127, number, "Value",       100},
    {2, 0,  9, 32, 0,   1, choice, "OnOff",         2},
    {2, 1, 10, 40, 0,   1, choice, "OnOff",         1},
    {2, 2, 11, 41, 0,   1, choice, "OnOff",         0},
    {2, 3, 12, 48, 0,   1, choice, "OnOff",       255},
    {2, 4, 13, 56, 0,   9, number, "Brightness",    4},
    {2, 5, 14, 57, 0,   1, choice, "OnOff",         1},
    {4, 0, 47, 96, 0,  13, choice, "Sound",         4},
    {4, 1, 48, 97, 0,  13, choice, "Sound",         5},
    {4, 2, 49, 98, 0,  13, choice, "Sound",         4},
};
// clang-format on

TEST_F(JelborData, GlobalRowsAsTheDeviceLaysThemOut)
{
    // The 18 named rows plus 32 generated favourite rows make the 50 rows the table must hold.
    std::vector<Row> rows(std::begin(namedRows), std::end(namedRows));
    // Group 3: one number row per favourite byte, low byte of each slot first.
    const auto& defaults = jelbor::defaultGlobal();
    // Row p has id 15 + p, sits at byte 64 + p and spans 0 to 255; for p = 1 that is id 16 at byte
    // 65, whose default the accessor test reads as 1.
    for (int p = 0; p < 32; ++p)
        rows.push_back({3, p, 15 + p, 64 + p, 0, 255, number, "Value", defaults[(size_t) (64 + p)]});
    ASSERT_EQ(rows.size(), 50u);

    JelborGlobalDataParameterTable table;
    // Five groups, though counts are asked for six; index 5 lies past the end and must report 0
    // parameters and 0 elements. The counts 4 + 5 + 6 + 32 + 3 add up to the 50 rows.
    EXPECT_EQ(table.getGroupCount(), 5);
    const int parameterCounts[] = {4, 5, 6, 32, 3, 0};
    for (int g = 0; g < 6; ++g)
    {
        EXPECT_EQ(table.getParameterCount(g), parameterCounts[g]) << g;
        EXPECT_EQ(table.getElementCount(g), g < 5 ? 1 : 0) << g;
    }
    // Since there are 50 rows and each id must fall in 0 to 49 and be seen once, every id is used
    // exactly once.
    std::vector<bool> idSeen(50, false);
    for (const auto& r : rows)
    {
        SCOPED_TRACE(juce::String(r.group) + "/" + juce::String(r.parameter));
        ParameterRow row;
        // Element is always 0, since each group has a single element.
        ASSERT_TRUE(table.lookUp(row, r.group, 0, r.parameter));
        EXPECT_EQ(row.id, r.id);
        EXPECT_EQ(row.byteOffset, r.byte);
        // Every row covers one whole byte: no shift, full mask and no value offset.
        EXPECT_EQ(row.bitShift, 0);
        EXPECT_EQ(row.bitMask, 0xFF);
        EXPECT_EQ(row.valueOffset, 0);
        EXPECT_EQ(row.min, r.min);
        EXPECT_EQ(row.max, r.max);
        EXPECT_EQ(row.kind, r.kind);
        EXPECT_STREQ(row.valueList, r.list);
        // The accessor, reading the default image through the table, must agree with the row's
        // default and range.
        EXPECT_EQ(globals->getValue(&global, r.group, 0, r.parameter), r.defaultValue);
        EXPECT_EQ(globals->getMin(&global, r.group, 0, r.parameter), r.min);
        EXPECT_EQ(globals->getMax(&global, r.group, 0, r.parameter), r.max);
        ASSERT_TRUE(r.id >= 0 && r.id < 50);
        EXPECT_FALSE(idSeen[(size_t) r.id]);
        idSeen[(size_t) r.id] = true;
    }
}

// Any address outside the table must be found by no look-up, read as 0 or empty text, and leave
// the image alone when written.
TEST_F(JelborData, LookUpsOutsideTheRowsFindNothing)
{
    JelborGlobalDataParameterTable table;
    struct Case
    {
        int group, element, parameter;
    };
    // Cases: groups past 4 or negative, element 1 of a one-element group, a negative element, one
    // past the last parameter of groups 0, 3, 4 and 1, a negative parameter, and a far group.
    const Case outside[] = {{5, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {3, -1, 0}, {0, 0, 4}, {3, 0, 32},
                            {4, 0, 3}, {2, 0, -1}, {1, 0, 5}, {99, 0, 0}};
    // Snapshot taken so the setValue calls on unknown addresses can be shown to write nothing.
    const auto before = bytesOf(global);
    for (const auto& c : outside)
    {
        SCOPED_TRACE(juce::String(c.group) + "/" + juce::String(c.element) + "/" + juce::String(c.parameter));
        ParameterRow row;
        EXPECT_FALSE(table.lookUp(row, c.group, c.element, c.parameter));
        EXPECT_EQ(globals->getValue(&global, c.group, c.element, c.parameter), 0);
        globals->setValue(&global, c.group, c.element, c.parameter, 7);
        EXPECT_EQ(globals->getMin(&global, c.group, c.element, c.parameter), 0);
        EXPECT_EQ(globals->getMax(&global, c.group, c.element, c.parameter), 0);
        EXPECT_EQ(globals->getParameterName(&global, c.group, c.element, c.parameter), "");
        EXPECT_EQ(globals->getValueText(&global, c.group, c.element, c.parameter), "");
    }
    EXPECT_EQ(bytesOf(global), before);
    // Group names come from the scene controllers' list, which has 17 items.
    EXPECT_EQ(globals->getControllerName(&global, 5), strings->getString("ControllerNames", 5));
    EXPECT_EQ(globals->getControllerName(&global, 16), "Model");
    // Index 17 is one past the 17-item list, so the name is empty.
    EXPECT_EQ(globals->getControllerName(&global, 17), "");
    // A null image is read as 0 and never written.
    EXPECT_EQ(globals->getValue(nullptr, 0, 0, 3), 0);
    // Passes as long as the call returns without touching memory.
    globals->setValue(nullptr, 0, 0, 3, 1);
}

// Reads and writes go through the table's rows as single bytes, with no range check, and the
// device name and wheel calls do nothing for this model.
TEST_F(JelborData, TheGlobalAccessorReadsAndWritesWholeBytes)
{
    // Local control: on by default; off touches byte 24 alone.
    EXPECT_EQ(globals->getValue(&global, 0, 0, 3), 1);
    // Expected bytes are updated by hand after each write, so any stray write to another byte
    // fails the next comparison.
    auto expected = bytesOf(global);
    globals->setValue(&global, 0, 0, 3, 0);
    expected[24] = 0;
    EXPECT_EQ(bytesOf(global), expected);

    // Favourite slot 0 holds program index 260 as 4, 1; a slot written low
    // byte first, high byte second.
    EXPECT_EQ(globals->getValue(&global, 3, 0, 0), 4);
    // Parameters 0 and 1 of group 3 are bytes 64 and 65, the two halves of favourite slot 0.
    EXPECT_EQ(globals->getValue(&global, 3, 0, 1), 1);
    // 511 is 0x1FF: parameter 30 (byte 94) gets 0xFF and parameter 31 (byte 95) gets 0x01, the
    // last slot.
    globals->setValue(&global, 3, 0, 30, 511 & 0xFF);
    globals->setValue(&global, 3, 0, 31, 511 >> 8);
    expected[94] = 0xFF;
    expected[95] = 0x01;
    EXPECT_EQ(bytesOf(global), expected);
    // Values outside a row's range are stored as their low eight bits.
    globals->setValue(&global, 4, 0, 2, 300);
    // 300 mod 256 is 44; the sound row at byte 98 has a maximum of 13, yet the write is not
    // clamped.
    expected[98] = 44;
    EXPECT_EQ(bytesOf(global), expected);
    // A favourite byte pair naming no program (from a file or the device) is
    // kept as it is.
    globals->setValue(&global, 3, 0, 2, 600 & 0xFF);
    // 600 is 0x258, so byte 66 gets 0x58 and byte 67 gets 2; reading back gives 88 + 256 × 2 =
    // 600.
    globals->setValue(&global, 3, 0, 3, 600 >> 8);
    EXPECT_EQ(globals->getValue(&global, 3, 0, 2) + 256 * globals->getValue(&global, 3, 0, 3), 600);

    // Texts: only "MidiCh" and "Value" are lists of the table.
    JelborGlobalData fresh;
    // MidiCh's default 0 is shown as "1", a one-based display.
    EXPECT_EQ(globals->getValueText(&fresh, 0, 0, 0), "1");
    EXPECT_EQ(globals->getValueText(&fresh, 4, 0, 1), "");
    EXPECT_EQ(globals->getValueText(&fresh, 0, 0, 3), "");
    // 200 is outside MidiCh's 0 to 15, so no text is given.
    EXPECT_EQ(globals->getValueTextOf(&fresh, 0, 0, 0, 200), "");
    // Element labels exist for groups 3 and 4 only, numbered from 1.
    EXPECT_EQ(globals->getElementLabel(&fresh, 3, 0), "1");
    EXPECT_EQ(globals->getElementLabel(&fresh, 4, 0), "1");
    EXPECT_EQ(globals->getElementLabel(&fresh, 0, 0), "");
    EXPECT_EQ(globals->getControllerName(&fresh, 4), "Trigger Pad B");
    // For LocalControl, 3 is both the parameter and its id, and the name is item 3 of
    // "ParameterNames".
    EXPECT_EQ(globals->getParameterName(&fresh, 0, 0, 3), strings->getString("ParameterNames", 3));
    EXPECT_EQ(globals->getParameterName(&fresh, 4, 0, 0), "");
    EXPECT_TRUE(globals->isEnabled(&fresh, 2, 0, 3));
    int wheel = -1;
    // No global row is a wheel parameter; wheel is left unread.
    EXPECT_FALSE(globals->getWheelParameter(wheel, &fresh, 0, 0, 3));
    EXPECT_EQ(globals->getDeviceName(&fresh), "");
    const auto untouched = bytesOf(fresh);
    // No device name is stored in the global image, so setting one leaves every byte as it was.
    globals->setDeviceName(&fresh, "Name");
    EXPECT_EQ(bytesOf(fresh), untouched);
}

// Blocks carry a tab's values tagged with a model id; setBlock accepts only the Jelbor's id, and
// initialiseBlock restores one tab's bytes.
TEST_F(JelborData, BlocksOfTheFiveTabs)
{
    // Favourites are group 3, MIDI group 0, sound group 4 and the model tab 16, a group with no
    // rows.
    ParameterInformation favorite(18, 3, 0), midi(14, 0, 0), sound(19, 4, 0), model(17, 16, 0);
    const auto favorites = globals->getBlock(&global, &favorite);
    // 9 is the Jelbor's model index, the same one used by findModel and by the environment's
    // DeviceId.
    EXPECT_EQ(favorites.modelId, 9);
    // One pair per group 3 parameter; the first values are bytes 64 to 66 of the default image.
    ASSERT_EQ(favorites.pairs.size(), 32u);
    EXPECT_EQ(favorites.pairs[0].parameterId, 0);
    EXPECT_EQ(favorites.pairs[0].value, 4);
    EXPECT_EQ(favorites.pairs[1].value, 1);
    EXPECT_EQ(favorites.pairs[2].value, 0);
    // Group 0 has four rows, so four pairs.
    EXPECT_EQ(globals->getBlock(&global, &midi).pairs.size(), 4u);
    EXPECT_TRUE(globals->getBlock(&global, &model).pairs.empty());
    // A null image gives an empty block.
    EXPECT_TRUE(globals->getBlock(nullptr, &midi).pairs.empty());

    // The sound tab's reset restores 4, 5, 4 and nothing else.
    for (int b = 0; b < 104; ++b)
        global.getData()[b] = 0x22;
    // Snapshot of the all-0x22 image, so any byte initialiseBlock writes outside bytes 96 to 98
    // shows.
    auto expected = bytesOf(global);
    // Writes the sound rows' defaults 4, 5 and 4 from namedRows and nothing else.
    globals->initialiseBlock(&global, &sound);
    expected[96] = 4;
    expected[97] = 5;
    expected[98] = 4;
    EXPECT_EQ(bytesOf(global), expected);

    // Blocks move within Jelbor global data only.
    globals->setBlock(&global, &favorite, favorites);
    // setBlock wrote back the favourites read earlier, so 4 and 1 replace the 0x22 fill.
    EXPECT_EQ(global.getData()[64], 4);
    EXPECT_EQ(global.getData()[65], 1);
    // The same block with model id 8, which is not the Jelbor's.
    auto foreign = favorites;
    foreign.modelId = 8;
    // Byte 64 is zeroed so that any write by the refused block would show.
    global.getData()[64] = 0;
    globals->setBlock(&global, &favorite, foreign);
    EXPECT_EQ(global.getData()[64], 0);
}

// The files of both models carry the Ivrane's chunk ids; every other rule of
// the Jelbor's files is checked with every other model's
// (ControllerConformanceTest).
TEST_F(JelborData, FilesSharedWithTheIvrane)
{
    // One Ivrane file accessor reads and writes the data of both models.
    IvraneFileAccessor files;
    JelborDataCenter center;
    // Byte 97 is set to 13, the sound rows' maximum, before the Jelbor global file is written.
    center.getGlobalData()->getData()[97] = 13;
    juce::MemoryOutputStream globalFile;
    files.writeGlobalData(*center.getGlobalData(), globalFile);

    // Both models' global files carry "IVRAGlbD"; each refuses the other's by
    // its size and keeps its data.
    IvraneGlobalData ivraneGlobal;
    juce::MemoryOutputStream ivraneGlobalFile;
    files.writeGlobalData(ivraneGlobal, ivraneGlobalFile);
    // The Ivrane's global file is 128 bytes; the Jelbor's differs in size, and that difference is
    // what gets it refused.
    ASSERT_EQ(ivraneGlobalFile.getDataSize(), 128u);
    // Pairs a file with a target of the other model; the references let the loop check the
    // original objects.
    struct Refusal
    {
        const juce::MemoryOutputStream& file;
        GlobalData& target;
    };
    JelborGlobalData jelborTarget;
    // Marker bytes, so a partly read file would show in the comparison after the throw.
    jelborTarget.getData()[0] = 5;
    IvraneGlobalData ivraneTarget;
    ivraneTarget.getData()[0] = 6;
    // Both directions: an Ivrane file into a Jelbor image and a Jelbor file into an Ivrane image.
    for (const Refusal& r : {Refusal{ivraneGlobalFile, jelborTarget}, Refusal{globalFile, ivraneTarget}})
    {
        const auto kept = bytesOf(r.target);
        // Reads the output stream's buffer in place, without a copy.
        juce::MemoryInputStream in(r.file.getData(), r.file.getDataSize(), false);
        try
        {
            files.readGlobalData(r.target, in);
            ADD_FAILURE() << "a global file of the other model was read";
        }
        catch (const FileException& e)
        {
            // The refusal must be a data size error, not some other file error.
            EXPECT_EQ(e.getKey(), FileException::dataSizeError);
        }
        // The target is unchanged after the throw, so the size check comes before any byte is
        // written.
        EXPECT_EQ(bytesOf(r.target), kept);
    }

    // An Ivrane scene set is read into the Jelbor's scenes.
    IvraneDataCenter ivrane;
    // A marker in the last scene shows that all 16 scenes are carried across.
    ivrane.getSceneSet()->getScene(15)->getData()[300] = 0x42;
    juce::MemoryOutputStream ivraneSet;
    files.writeSceneSet(*ivrane.getSceneSet(), ivraneSet);
    JelborDataCenter fromIvrane;
    juce::MemoryInputStream ivraneSetIn(ivraneSet.getData(), ivraneSet.getDataSize(), false);
    // The Jelbor's default scenes differ from the Ivrane's at the pad bytes, so equal bytes
    // afterwards show each scene was replaced byte for byte.
    files.readSceneSet(*fromIvrane.getSceneSet(), ivraneSetIn);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(bytesOf(*fromIvrane.getSceneSet()->getScene(i)), bytesOf(*ivrane.getSceneSet()->getScene(i)));
}

TEST_F(JelborData, DumpsForTheSysExFile)
{
    JelborSysExGenerator generator;
    // A dump of the default scene for scene index 12; only its length and first 13 bytes are
    // checked.
    const auto sceneDump = bytesOf(generator.createSceneDataDump(&scene, 12));
    ASSERT_EQ(sceneDump.size(), 746u);
    EXPECT_EQ(Bytes(sceneDump.begin(), sceneDump.begin() + 13),
              fromHex("F0 42 4c 00 01 27 00 7F 7F 02 05 5D 40"));
    // The Ivrane's differs in its id.
    IvraneSysExGenerator ivraneGenerator;
    // The Ivrane generator, given the same Jelbor scene, gives the same header apart from one id
    // byte.
    const auto ivraneDump = bytesOf(ivraneGenerator.createSceneDataDump(&scene, 12));
    EXPECT_EQ(Bytes(ivraneDump.begin(), ivraneDump.begin() + 13),
              fromHex("F0 42 4c 00 01 1C 00 7F 7F 02 05 5D 40"));

    // The global dump is the real one (never an empty file): 104 bytes pack
    // into 119, the length byte says 120.
    const auto globalDump = bytesOf(generator.createGlobalDataDump(&global, 0));
    // 10 header bytes, 119 packed bytes and 1 end byte. The 119 matches a packing that adds one
    // byte per seven data bytes: 14 full groups of 7 take 112 bytes, and the last 6 take 7.
    ASSERT_EQ(globalDump.size(), 10u + 119u + 1u);
    EXPECT_EQ(Bytes(globalDump.begin(), globalDump.begin() + 10),
              fromHex("F0 42 40 00 01 27 00 7F 78 51"));
}

TEST_F(JelborData, TheModelDescription)
{
    // The registry is acquired and released around its use; the image resource manager is nested
    // inside it below.
    auto* models = SupportedModels::acquire();
    // 9 is the Jelbor's model index; a null result stops the test before it is used.
    const auto* info = models->findModel(9);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getModelIndex(), 9);
    EXPECT_EQ(info->getDisplayName(), "Jelbor-25/49");
    EXPECT_EQ(info->getSceneCount(), 16);
    EXPECT_TRUE(info->hasGlobalData());
    EXPECT_EQ(info->getSceneDataExtension(), ".jelbor_data");
    EXPECT_EQ(info->getSceneSetExtension(), ".jelbor_set");
    EXPECT_EQ(info->getGlobalDataExtension(), ".jelbor_glob");
    // The scene data and global files have empty descriptions; only the scene set file has one.
    EXPECT_EQ(info->getSceneDataDescription(), "");
    EXPECT_EQ(info->getSceneSetDescription(), "Jelbor Scene Data File");
    EXPECT_EQ(info->getGlobalDataDescription(), "");
    // The images are only valid while the image manager is held.
    ImageResourceManager::acquire();
    EXPECT_TRUE(info->getSmallImage().isValid());
    EXPECT_TRUE(info->getListIcon().isValid());
    ImageResourceManager::release();
    SupportedModels::release();
}

// A plain test with no fixture, so no CZQBResource is held at first.
TEST(JelborDescription, JapaneseTextsAndNoTable)
{
    tessary_test::ScopedEnvironment settings;
    auto* models = SupportedModels::acquire();
    const auto* info = models->findModel(9);
    ASSERT_NE(info, nullptr);
    // Without a table the name is its key.
    EXPECT_EQ(info->getDisplayName(), "DeviceName_Jelbor");

    settings.set("TESSARY_PREFERRED_LANGUAGE", "ja-JP");
    CZQBResource::acquire();
    EXPECT_EQ(info->getDisplayName(), "Jelbor-25/49");
    // The Japanese scene set description, written as a UTF-8 literal.
    EXPECT_EQ(info->getSceneSetDescription(),
              juce::String(juce::CharPointer_UTF8("Jelbor \xe3\x82\xb7\xe3\x83\xbc\xe3\x83\xb3\xe3\x83\x87"
                                                  "\xe3\x83\xbc\xe3\x82\xbf\xe3\x83\x95\xe3\x82\xa1\xe3\x82\xa4"
                                                  "\xe3\x83\xab")));
    CZQBResource::release();
    SupportedModels::release();
}

// Restores the program-wide model variant a test changes.
struct VariantGuard
{
    // Resets the program-wide variant when the test ends, so a test that changes it cannot affect
    // later ones.
    ~VariantGuard() { IvraneSceneDataAccessor::setModelVariant(ivrane::keys25); }
};

// An assembled Jelbor environment in a running editor.
class JelborEnvironment : public JelborData
{
protected:
    // Assembles a Jelbor environment for model index 9 and hands it to the editor, which keeps it;
    // the pointers below borrow from it.
    JelborEnvironment()
    {
        DeviceId id;
        id.modelIndex = 9;
        editor.replaceDeviceEnvironment(
            std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(jelborModule, id)));
        // Read after the replacement, so they point into the environment the editor now holds.
        environment = editor.getDeviceEnvironment();
        gui = environment->getGuiController();
        center = environment->getDataCenter();
    }

    tessary_test::TestEditor editor;
    // Declared after the editor, so it is destroyed first and the variant is reset while the
    // editor still exists.
    VariantGuard variantGuard;
    DeviceEnvironment* environment = nullptr;
    GuiController* gui = nullptr;
    DataCenter* center = nullptr;
};

TEST_F(JelborEnvironment, ANewDocumentHoldsTheJelborsDefaults)
{
    ASSERT_NE(environment, nullptr);
    EXPECT_EQ(center->getSceneSet()->getNumScenes(), 16);
    EXPECT_EQ(center->getGlobalData()->getSize(), 104);
    // 92 controllers, one for each cell of the panel.
    EXPECT_EQ(gui->getNumControllers(), 92);
    auto* scenes = environment->getSceneDataAccessor();
    for (int i = 0; i < 16; ++i)
    {
        auto* s = center->getSceneData(i);
        // Group 3 elements 6, 7, 14 and 15 are pads A 7, 8, 15 and 16, holding 48, 50, 49 and 51
        // at bytes 74, 82, 138 and 146.
        EXPECT_EQ(scenes->getValue(s, 3, 6, 2), 48) << i;
        EXPECT_EQ(scenes->getValue(s, 3, 7, 2), 50) << i;
        EXPECT_EQ(scenes->getValue(s, 3, 14, 2), 49) << i;
        EXPECT_EQ(scenes->getValue(s, 3, 15, 2), 51) << i;
    }
    // Favourite slot 0 reads 4 and 1, the same as through the fixture's accessor.
    EXPECT_EQ(environment->getGlobalParameterDataAccessor()->getValue(center->getGlobalData(), 3, 0, 0), 4);
    EXPECT_EQ(environment->getGlobalParameterDataAccessor()->getValue(center->getGlobalData(), 3, 0, 1), 1);
    // Another model index is not the Jelbor's.
    DeviceId other;
    other.modelIndex = 8;
    // Assembly returns null for any other model index.
    EXPECT_EQ(DeviceEnvironmentFactory::assemble(jelborModule, other), nullptr);
}

TEST_F(JelborEnvironment, CutAndClearRestoreTheJelborsOwnDefaults)
{
    auto& undo = *editor.getUndoManager();
    // A scene other than the first, to show the current scene is the one that changes.
    center->setCurrentScene(2);
    auto* current = center->getCurrentSceneData();
    // The default scene image; after both operations the scene must equal it again.
    const auto defaults = bytesOf(*current);
    // Pads A 7, 8, 15 and 16 are controls 10, 11, 18 and 19 of the panel.
    for (int offset : {72, 74, 80, 82, 138, 146})
        current->getData()[offset] = 0x11;

    // Selects pads A 7 and A 15 only.
    gui->getSelection().insert(10);
    gui->getSelection().insert(18);
    // Restores bytes 72, 74 and 138 of the two selected pads; byte 82 belongs to pad A 8, which is
    // not selected, and keeps 0x11.
    environment->clearParameters();
    EXPECT_EQ(current->getData()[72], 16);
    EXPECT_EQ(current->getData()[74], 48);
    EXPECT_EQ(current->getData()[138], 49);
    EXPECT_EQ(current->getData()[82], 0x11);

    gui->getSelection().clear();
    gui->getSelection().insert(11);
    gui->getSelection().insert(19);
    // Cut restores pads A 8 and A 16 the same way, including the other spoiled pad byte, 80.
    environment->cutParameters();
    EXPECT_EQ(current->getData()[80], 16);
    EXPECT_EQ(current->getData()[82], 50);
    EXPECT_EQ(current->getData()[146], 51);
    // Each spoiled byte is back and no other byte has moved.
    EXPECT_EQ(bytesOf(*current), defaults);

    // Each is one undo step.
    ASSERT_TRUE(undo.undo());
    // The first undo reverts only the cut: byte 82 is spoiled again while the clear's 48 at byte
    // 74 stays.
    EXPECT_EQ(current->getData()[82], 0x11);
    EXPECT_EQ(current->getData()[74], 48);
    ASSERT_TRUE(undo.undo());
    // The second undo reverts the clear.
    EXPECT_EQ(current->getData()[74], 0x11);
}

TEST_F(JelborEnvironment, TheGuiControllerIsTheIvranesPanelWithTwentyEditTypes)
{
    // 20 edit types, though names exist only up to index 17.
    EXPECT_EQ(gui->getNumEditTypes(), 20);
    EXPECT_EQ(gui->getEditTypeName(5), "Trigger Pad B");
    EXPECT_EQ(gui->getEditTypeName(17), "Model");
    EXPECT_EQ(gui->getEditTypeName(18), "");
    EXPECT_EQ(gui->getEditTypeName(19), "");
    EXPECT_EQ(gui->getNumDisplayTypes(), 6);
    EXPECT_EQ(gui->getDisplayTypeName(3), "Note/CC/Prog Number");
    // Index 6 is past the six display types.
    EXPECT_EQ(gui->getDisplayTypeName(6), "");
    EXPECT_EQ(gui->getInitialDisplayType(), 3);
    EXPECT_TRUE(gui->getPanelImage().isValid());
    // The panel image is 892 by 197 pixels.
    EXPECT_EQ(gui->getPanelImage().getBounds(), juce::Rectangle<int>(0, 0, 892, 197));
    // Built with a null argument, the controller has no edit type names but still reports 20 edit
    // types.
    JelborGuiController bare(nullptr);
    EXPECT_EQ(bare.getEditTypeName(1), "");
    EXPECT_EQ(bare.getNumEditTypes(), 20);

    // Edit types without a scene page.
    juce::Array<ParameterInformation*> none;
    // Edit types with no scene page, and the out-of-range 20 and -1, all give no component.
    for (int editType : {0, 13, 14, 15, 16, 18, 19, 20, -1})
        EXPECT_EQ(gui->createEditComponent(editType, none), nullptr) << editType;

    // The cells of the Ivrane's panel: pad B 16 and transport button 11.
    const auto& cells = jelbor::panel.cells;
    // One cell per controller; cell 35 is pad B 16 and cell 89 is transport button 11.
    ASSERT_EQ(cells.size(), 92u);
    EXPECT_EQ(cells[35].x, 846);
    EXPECT_EQ(cells[35].y, 100);
    EXPECT_EQ(cells[89].x, 360);
    EXPECT_EQ(cells[89].y, 40);
    const auto* padB16 = gui->getController(35);
    // Pad B 16 is element 15 of group 4, numbered from 0.
    EXPECT_EQ(padB16->editType, 4);
    EXPECT_EQ(padB16->group, 4);
    EXPECT_EQ(padB16->element, 15);
}

TEST_F(JelborEnvironment, The25KeyVariantHidesKnobsAndUpperPads)
{
    struct Case
    {
        int index;
        bool on25;
    };
    // Controllers 39, 12 and 28 must be hidden on the 25-key variant; 11, 47, 0 and 91 are
    // selectable on both.
    const Case cases[] = {{39, false}, {12, false}, {28, false}, {11, true}, {47, true}, {0, true}, {91, true}};
    for (int variant : {0, 1})
    {
        // Variant 0 is the one that hides 24 of the 92 controllers; variant 1 hides none. The
        // guard resets the variant afterwards.
        IvraneSceneDataAccessor::setModelVariant(variant);
        int hidden = 0;
        for (int i = 0; i < 92; ++i)
            hidden += gui->isSelectable(*gui->getController(i)) ? 0 : 1;
        EXPECT_EQ(hidden, variant == 0 ? 24 : 0);
        for (const auto& c : cases)
            EXPECT_EQ(gui->isSelectable(*gui->getController(c.index)), variant == 1 || c.on25) << c.index;
    }
}
} // namespace jelbor_model_test
