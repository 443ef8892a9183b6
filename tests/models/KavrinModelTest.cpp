// The Kavrin's data: default images, the rows of both tables against the
// device's layout, look-ups, names, value texts and enabling rules, blocks,
// dumps, the panel cells and the assembled environment. Its settings files
// are checked with every other model's (ControllerConformanceTest).

#include "ModelDataTesting.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "support/ControllerTesting.h"
#include "support/ScopedEnvironment.h"
#include "support/TestEditor.h"

#include "base/CZQBResource.h"
#include "base/StringTable.h"
#include "framework/ControllerModel.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/GuiController.h"
#include "framework/SceneSet.h"
#include "framework/SetDeviceNameAction.h"
#include "midi/DeviceId.h"
#include "midi/SysExGenerator.h"
#include "models/kavrin/KavrinData.h"
#include "models/kavrin/KavrinGlobalParameterDataAccessor.h"
#include "models/kavrin/KavrinModule.h"
#include "models/kavrin/KavrinParameterDisplayOperators.h"
#include "models/kavrin/KavrinParameterTables.h"
#include "models/kavrin/KavrinSceneDataAccessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kavrin_model_test
{
using model_data_test::bytesOf;
using model_data_test::Bytes;
using controller_test::digestOf;

// The model's string table and accessors over one scene and the global data.
class KavrinData
    : public model_data_test::ModelAccessorsTest<KavrinSceneDataAccessor, KavrinGlobalParameterDataAccessor>
{
protected:
    // The base fixture is given the string table's name; the scenes and globals accessors used
    // below come from it, and each test gets a fresh fixture, so edits never carry over between
    // tests.
    KavrinData() : ModelAccessorsTest("KavrinParameterStrings") {}

    // Built holding the device's default scene image, which the first test pins by digest.
    KavrinSceneData scene;
    // Built holding the default global image; the device name sits at bytes 8 to 33 and the tempo
    // at bytes 57 and 58.
    KavrinGlobalData global;
};

// One expected table row; byte is the offset of element 0, and later elements of pads and knobs
// sit 8 bytes apart.
struct Row
{
    // kind and list are compared exactly as the table gives them, so a changed display kind or
    // list name fails the row it belongs to.
    int group, parameter, id, byte, min, max, valueOffset, kind;
    const char* list;
};

// Checks three routes to the defaults, the data center's scenes, a newly created scene and the
// global data, all against the same images, and then checks that initialise() undoes edits.
TEST_F(KavrinData, DefaultImagesAreTheDevicesOwn)
{
    // Digests of the device's default images.
    EXPECT_EQ(digestOf(scene), "d6a6f2a7fc276073c00ccf1579fc89c20a4309411c3267c7568072f11874f16f");
    EXPECT_EQ(digestOf(global), "58df9fd6cba9c16af1a13a87699f961e39adaa44f8f436f87bf565f8e08e2d38");

    // Every scene a document gets holds it; a changed image goes back to it.
    KavrinDataCenter center;
    // A document always starts with eight scenes, each a byte-for-byte copy of the default image.
    ASSERT_EQ(center.getSceneSet()->getNumScenes(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bytesOf(*center.getSceneSet()->getScene(i)), bytesOf(scene)) << i;
    // createSceneData hands back an owning raw pointer, so it is wrapped at once.
    std::unique_ptr<SceneData> made(center.createSceneData());
    EXPECT_EQ(bytesOf(*made), bytesOf(scene));
    EXPECT_EQ(bytesOf(*center.getGlobalData()), bytesOf(global));

    // Both a named field and a lone byte outside every table row (100) are changed, so the digest
    // check below shows that initialise() rewrites the whole image, not only the known fields.
    globals->setDeviceName(&global, "Renamed");
    global.getData()[100] = 0x12;
    global.initialise();
    EXPECT_EQ(digestOf(global), "58df9fd6cba9c16af1a13a87699f961e39adaa44f8f436f87bf565f8e08e2d38");
    // After initialise the default name reads back again, so the name bytes were restored and not
    // only the digest.
    EXPECT_EQ(globals->getDeviceName(&global), "Kavrin");
}

// Each row is found by group, element 0 and parameter and compared field by field, so a single
// moved byte or changed range reports the id of the row it belongs to.
TEST_F(KavrinData, SceneRowsAsTheDeviceLaysThemOut)
{
    // group, parameter, id, byte of element 0, min, max, value offset, kind, list
    // clang-format off
    const Row rows[] = {
        {0, 0, 0, 0, 0, 127, 0, 2, "Ascii"}, {0, 1, 1, 1, 0, 127, 0, 2, "Ascii"}, {0, 2, 2, 2, 0, 127, 0, 2, "Ascii"},
        {0, 3, 3, 3, 0, 127, 0, 2, "Ascii"}, {0, 4, 4, 4, 0, 127, 0, 2, "Ascii"}, {0, 5, 5, 5, 0, 127, 0, 2, "Ascii"},
        {0, 6, 6, 6, 0, 127, 0, 2, "Ascii"}, {0, 7, 7, 7, 0, 127, 0, 2, "Ascii"}, {0, 8, 8, 8, 0, 127, 0, 2, "Ascii"},
        {0, 9, 9, 9, 0, 127, 0, 2, "Ascii"}, {0, 10, 10, 10, 0, 127, 0, 2, "Ascii"}, {0, 11, 11, 11, 0, 127, 0, 2, "Ascii"},
        {1, 0, 12, 16, 0, 16, 0, 1, "MidiCh"},
        {2, 0, 13, 32, 0, 16, 0, 1, "MidiCh"}, {2, 1, 14, 33, 0, 3, 0, 3, "AssignType"},
        {2, 2, 15, 34, 0, 127, 0, 1, "Value"}, {2, 3, 16, 35, 0, 127, 0, 1, "Value"},
        {2, 4, 17, 36, 0, 127, 0, 1, "Value"}, {2, 5, 18, 37, 0, 127, 0, 1, "Value"},
        {2, 6, 19, 38, 0, 1, 0, 3, "SwType"},
        {3, 0, 20, 96, 0, 16, 0, 1, "MidiCh"},
        {4, 0, 21, 104, 0, 16, 0, 1, "MidiCh"}, {4, 1, 22, 105, 0, 1, 0, 3, "AssignType"},
        {4, 2, 23, 106, 0, 127, 0, 1, "Value"}, {4, 3, 24, 107, 0, 127, 0, 1, "Value"},
        {4, 4, 25, 108, 0, 127, 0, 1, "Value"},
        {5, 0, 26, 168, 0, 16, 0, 1, "MidiCh"}, {5, 1, 27, 169, 0, 1, 0, 3, "AssignType"},
        {5, 2, 28, 170, 0, 127, 0, 1, "Value"}, {5, 3, 29, 171, 0, 127, 0, 1, "Value"},
        {5, 4, 30, 172, 0, 127, 0, 1, "Value"}, {5, 5, 31, 173, 0, 1, 0, 3, "AssignType"},
        {5, 6, 32, 174, 0, 127, 0, 1, "Value"}, {5, 7, 33, 175, 0, 127, 0, 1, "Value"},
        {5, 8, 34, 176, 0, 127, 0, 1, "Value"}, {5, 9, 35, 177, 0, 1, 0, 3, "AssignType"},
        {5, 10, 36, 178, 0, 127, 0, 1, "Value"}, {5, 11, 37, 179, 0, 127, 0, 1, "Value"},
        {5, 12, 38, 180, 0, 127, 0, 1, "Value"},
        {6, 0, 39, 184, 0, 1, 0, 3, "AssignType"}, {6, 1, 40, 185, 0, 127, 0, 1, "Value"},
        {6, 2, 41, 186, 0, 127, 0, 1, "Value"}, {6, 3, 42, 187, 0, 127, 0, 1, "Value"},
        {7, 0, 44, 192, 0, 16, 0, 1, "MidiCh"}, {7, 1, 45, 193, 0, 1, 0, 3, "AssignType"},
        {7, 2, 46, 194, 0, 127, 0, 1, "Value"}, {7, 3, 47, 195, 0, 127, 0, 1, "Value"},
        {7, 4, 48, 196, 0, 127, 0, 1, "Value"},
        {8, 0, 49, 200, 0, 16, 0, 1, "MidiCh"}, {8, 1, 50, 201, 0, 2, 0, 3, "AssignType"},
        {8, 2, 51, 202, 0, 127, 0, 1, "Value"}, {8, 3, 52, 203, 0, 127, 0, 1, "Value"},
        {8, 4, 53, 204, 0, 127, 0, 1, "Value"}, {8, 5, 54, 205, 0, 1, 0, 3, "SwType"},
    };
    // clang-format on
    const KavrinSceneDataParameterTable table;
    // Counted separately so a row list that is cut short cannot pass silently.
    int counted = 0;
    for (const auto& expected : rows)
    {
        ParameterRow row;
        // ASSERT stops at the first missing row, since the field checks after it would read an
        // unset row.
        ASSERT_TRUE(table.lookUp(row, expected.group, 0, expected.parameter)) << expected.id;
        EXPECT_EQ(row.id, expected.id);
        EXPECT_EQ(row.byteOffset, expected.byte) << expected.id;
        // Every scene parameter fills a whole byte: no shift and a full mask.
        EXPECT_EQ(row.bitShift, 0);
        EXPECT_EQ(row.bitMask, 0xFF);
        EXPECT_EQ(row.min, expected.min) << expected.id;
        EXPECT_EQ(row.max, expected.max) << expected.id;
        EXPECT_EQ(row.valueOffset, expected.valueOffset);
        EXPECT_EQ(row.kind, expected.kind) << expected.id;
        EXPECT_STREQ(row.valueList, expected.list) << expected.id;
        ++counted;
    }
    // 54 is the sum of the first nine group counts below (12+1+7+1+5+13+4+5+6), so the rows cover
    // groups 0 to 8 completely.
    EXPECT_EQ(counted, 54);

    // Parameters per group, indexed by group number 0 to 9.
    const int parameters[] = {12, 1, 7, 1, 5, 13, 4, 5, 6, 3};
    EXPECT_EQ(table.getGroupCount(), 10);
    for (int group = 0; group < 10; ++group)
    {
        EXPECT_EQ(table.getParameterCount(group), parameters[group]) << group;
        // Only the pads (group 2) and knobs (group 4) have eight elements; every other group has
        // one.
        EXPECT_EQ(table.getElementCount(group), group == 2 || group == 4 ? 8 : 1) << group;
    }
    // Group 10 is one past the last group and -1 is below the first; both count as empty and raise
    // nothing.
    EXPECT_EQ(table.getElementCount(10), 0);
    EXPECT_EQ(table.getParameterCount(10), 0);
    EXPECT_EQ(table.getParameterCount(-1), 0);
}

// A byte of -1 marks an address that must be refused; the others give the byte the element stride
// leads to, for example pad 8 value 2 is 32 + 7 × 8 + 2 = 90 and knob 8 parameter 4 is 104 + 56 +
// 4 = 164.
TEST_F(KavrinData, SceneLookUpsCheckGroupElementAndParameter)
{
    const KavrinSceneDataParameterTable table;
    struct Case
    {
        int group, element, parameter, byte; // byte -1: refused
    };
    // Each refusal tests one bound: element 8 or -1, a parameter one past the group's count or -1,
    // group 9, 10 or -1, and elements other than 0 in the single-element groups.
    const Case cases[] = {
        {2, 7, 2, 90},  {4, 7, 4, 164}, {2, 8, 0, -1}, {4, 0, 5, -1}, {9, 0, 0, -1},  {10, 0, 0, -1},
        {-1, 0, 0, -1}, {0, 1, 0, -1},  {0, 0, 12, -1}, {1, 1, 0, -1}, {1, 0, 1, -1},  {3, 0, 1, -1},
        {5, 0, 13, -1}, {6, 0, 4, -1},  {7, 0, 5, -1},  {8, 0, 6, -1}, {8, -1, 0, -1}, {2, 0, -1, -1},
    };
    for (const auto& c : cases)
    {
        ParameterRow row;
        const bool found = table.lookUp(row, c.group, c.element, c.parameter);
        EXPECT_EQ(found, c.byte >= 0) << c.group << "/" << c.element << "/" << c.parameter;
        if (found)
        {
            EXPECT_EQ(row.byteOffset, c.byte);
        }
    }
    // A refused address reads 0 and writes nothing.
    const auto before = bytesOf(scene);
    // Pad element 8 and group 9 are both out of range, so these writes must leave every byte as it
    // was.
    scenes->setRawValue(&scene, 2, 8, 0, 5);
    scenes->setRawValue(&scene, 9, 0, 1, 5);
    EXPECT_EQ(bytesOf(scene), before);
    // The name group has one element, so element 5 is refused and the read falls back to 0.
    EXPECT_EQ(scenes->getValue(&scene, 0, 5, 0), 0);
}

// The global table is checked in the same way; its rows are built partly in a loop because the 26
// name characters follow one pattern.
TEST_F(KavrinData, GlobalRowsAsTheDeviceLaysThemOut)
{
    // Parameter 0 is the channel, stored at byte 0 with a range of 0 to 15.
    std::vector<Row> rows = {{0, 0, 0, 0, 0, 15, 0, 1, "MidiCh"}};
    // Name characters n = 1 to 26 take ids 1 to 26 at bytes n + 7, so the field runs from byte 8
    // to byte 33.
    for (int n = 1; n <= 26; ++n)
        rows.push_back({0, n, n, n + 7, 0, 127, 0, 2, "Ascii"});
    // clang-format off
    const Row rest[] = {
        {0, 27, 33, 56, 0, 3, 0, 1, "ClockSource"},
        // The tempo bytes report the whole byte the Common tab stores (200 to 3000 in tenths).
        {0, 28, 44, 57, 0, 255, 0, 3, "Value"}, {0, 29, 44, 58, 0, 255, 0, 3, "Value"},
        {0, 30, 46, 1, 0, 1, 0, 3, "Value"},
        {0, 31, 47, 40, -2, 2, 64, 1, "Value"}, {0, 32, 48, 41, -2, 2, 64, 1, "Value"},
        {2, 0, 27, 48, 0, 5, 0, 3, "VelocityCurve"}, {2, 1, 28, 49, 1, 127, 0, 1, "Value"},
        {2, 2, 29, 50, 0, 5, 0, 3, "VelocityCurve"}, {2, 3, 30, 51, 1, 127, 0, 1, "Value"},
        {2, 4, 31, 52, 0, 2, 0, 1, "Value"}, {2, 5, 32, 53, 0, 127, 0, 1, "Value"},
        {2, 6, 43, 54, 0, 3, 0, 3, "Value"},
        {4, 0, 34, 72, 0, 4, 0, 3, "AutoPowerOffType"}, {4, 1, 35, 73, 0, 1, 0, 3, "OnOff"},
        {4, 2, 36, 74, 0, 2, 0, 1, "Value"}, {4, 3, 37, 75, 0, 1, 0, 3, "OnOff"},
        {4, 4, 45, 76, 0, 1, 0, 3, "OnOff"}, {4, 5, 38, 80, 0, 4, 0, 3, "AutoPowerOffType"},
        {4, 6, 39, 81, 0, 1, 0, 3, "OnOff"}, {4, 7, 40, 82, 0, 2, 0, 1, "Value"},
        {4, 8, 41, 83, 0, 1, 0, 3, "OnOff"}, {4, 9, 45, 84, 0, 1, 0, 3, "OnOff"},
    };
    // clang-format on
    rows.insert(rows.end(), std::begin(rest), std::end(rest));
    // Unlike the scene check, the bit shift is not compared here; the mask must still cover the
    // whole byte.
    const KavrinGlobalDataParameterTable table;
    for (const auto& expected : rows)
    {
        ParameterRow row;
        ASSERT_TRUE(table.lookUp(row, expected.group, 0, expected.parameter)) << expected.group << "/" << expected.parameter;
        EXPECT_EQ(row.id, expected.id);
        EXPECT_EQ(row.byteOffset, expected.byte) << expected.parameter;
        EXPECT_EQ(row.bitMask, 0xFF);
        EXPECT_EQ(row.min, expected.min);
        EXPECT_EQ(row.max, expected.max) << expected.parameter;
        EXPECT_EQ(row.valueOffset, expected.valueOffset);
        EXPECT_EQ(row.kind, expected.kind) << expected.parameter;
        EXPECT_STREQ(row.valueList, expected.list);
    }
    // 1 channel row + 26 name rows + 23 others = 50, which covers groups 0, 2 and 4 completely (33
    // + 7 + 10).
    EXPECT_EQ(rows.size(), 50u);
    // Groups 1, 3 and 5 hold no parameters.
    const int parameters[] = {33, 0, 7, 0, 10, 0};
    EXPECT_EQ(table.getGroupCount(), 6);
    for (int group = 0; group < 6; ++group)
    {
        EXPECT_EQ(table.getParameterCount(group), parameters[group]);
        EXPECT_EQ(table.getElementCount(group), 1);
    }
    // Look-ups are checked in every group: empty groups, other elements, parameters past the end.
    for (const auto& [group, element, parameter] :
         std::vector<std::tuple<int, int, int>>{{1, 0, 0}, {5, 0, 0}, {6, 0, 0}, {0, 1, 0}, {2, 0, 7}, {4, 0, 10}, {0, 0, 33}})
    {
        ParameterRow row;
        EXPECT_FALSE(table.lookUp(row, group, element, parameter)) << group << "/" << element << "/" << parameter;
    }

    // Every default reads as the device's default image says.
    EXPECT_EQ(globals->getValue(&global, 0, 0, 28) + 256 * globals->getValue(&global, 0, 0, 29), 1200);
    // Parameters 31 and 32 store the value plus 64, so a stored 64 reads as 0.
    EXPECT_EQ(globals->getValue(&global, 0, 0, 31), 0);
    globals->setValue(&global, 0, 0, 31, -2);
    // -2 is stored as 64 - 2 = 62.
    EXPECT_EQ(global.getData()[40], 62);
    globals->setValue(&global, 0, 0, 32, 2);
    // +2 is stored as 64 + 2 = 66.
    EXPECT_EQ(global.getData()[41], 66);
    // The tempo is split across two rows: 1500 is 0x05DC, so the low byte 0xDC goes to parameter
    // 28 at byte 57 and the high byte 5 to parameter 29 at byte 58; the default image holds 1200
    // in the same way.
    globals->setValue(&global, 0, 0, 28, 1500 & 0xFF);
    globals->setValue(&global, 0, 0, 29, 1500 >> 8);
    EXPECT_EQ(global.getData()[57], 0xDC);
    EXPECT_EQ(global.getData()[58], 0x05);
}

// A scene name takes 12 bytes: at most 11 characters, padded with spaces; reading drops the
// trailing spaces.
TEST_F(KavrinData, NamesStayInsideTheirFields)
{
    struct Case
    {
        juce::String text;
        const char* stored; // null: the old name stays
        const char* read;
    };
    // A null stored value means the text has to be refused as a whole, leaving every byte as it
    // was.
    const Case sceneCases[] = {
        {"Bass", "Bass        ", "Bass"},
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJK ", "ABCDEFGHIJK"},
        {"", "            ", ""},
        {"Lead ", "Lead        ", "Lead"},
        {juce::String::fromUTF8("Caf\xc3\xa9"), nullptr, "Bass"},
        // Cut after 11 bytes: the character that does not fit is left out whole.
        {juce::String::fromUTF8("ABCDEFGHIJ\xc3\xa9"), "ABCDEFGHIJ  ", "ABCDEFGHIJ"},
    };
    // Each case starts from "Bass", so a refused text is seen to keep exactly that name.
    scenes->setSceneName(&scene, "Bass");
    for (const auto& c : sceneCases)
    {
        const auto before = bytesOf(scene);
        scenes->setSceneName(&scene, c.text);
        // Refused texts are compared over the whole image, not only the name field.
        if (c.stored == nullptr)
        {
            EXPECT_EQ(bytesOf(scene), before) << c.text;
        }
        else
        {
            // The raw 12 bytes are read directly so that the space padding is checked and not only
            // the trimmed read.
            EXPECT_EQ(juce::String((const char*) scene.getData(), 12), c.stored) << c.text;
        }
        EXPECT_EQ(scenes->getSceneName(&scene), c.read) << c.text;
        scenes->setSceneName(&scene, "Bass");
    }
    // A scene that was never named reads as empty, because the default image holds blanks there.
    const KavrinSceneData untouched;
    EXPECT_EQ(scenes->getSceneName(&untouched), "");

    // The device name: 26 bytes, 25 written, read without a terminating zero.
    EXPECT_EQ(globals->getDeviceName(&global), "Kavrin");
    // The 26-byte field is padded with spaces after the name.
    globals->setDeviceName(&global, "Studio 12");
    EXPECT_EQ(juce::String((const char*) global.getData() + 8, 26), "Studio 12                 ");
    EXPECT_EQ(globals->getDeviceName(&global), "Studio 12");
    globals->setDeviceName(&global, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    // Thirty characters are cut to the first 25 and the 26th byte becomes a space, so at most 25
    // characters are ever written.
    EXPECT_EQ(juce::String((const char*) global.getData() + 8, 26), "ABCDEFGHIJKLMNOPQRSTUVWXY ");
    const auto before = bytesOf(global);
    // A name with a character outside ASCII is refused and the image keeps the previous name.
    globals->setDeviceName(&global, juce::String::fromUTF8("K\xc3\xa4vrin"));
    EXPECT_EQ(bytesOf(global), before);
    // All 26 bytes filled by a received image: the name ends at the field's end.
    std::fill(global.getData() + 8, global.getData() + 34, (std::uint8_t) 'x');
    EXPECT_EQ(globals->getDeviceName(&global), juce::String::repeatedString("x", 26));
    // Byte 34 is not touched by the fill and holds 0xFF, so a read that ran past the field would
    // show an extra character.
    EXPECT_EQ(global.getData()[34], 0xFF);
    // Bytes above 127 come back as their own character codes, never past the field.
    global.getData()[8] = 0xE9;
    // 0xE9 in the first byte still yields one character, so the name keeps all 26 characters and
    // no more.
    EXPECT_EQ(globals->getDeviceName(&global).length(), 26);
}

// getValueTextOf turns a value into its list's text; out-of-range values, refused addresses and
// values with no entry all give an empty string.
TEST_F(KavrinData, ValueTextsStayInsideTheirLists)
{
    struct Case
    {
        int group, element, parameter, value;
        const char* text;
    };
    // The channel list shows 0 as "1" and 16 as "Global", and 17 lies past its max; pad value 255
    // and knob value 200 lie above 127; a name character shows its code number, so 65 reads as
    // "65".
    const Case cases[] = {
        {2, 0, 2, 43, "43"},     {1, 0, 0, 16, "Global"}, {1, 0, 0, 0, "1"},       {1, 0, 0, 17, ""},
        {4, 0, 1, 1, "Note"},    {2, 0, 1, 3, ""},        {2, 0, 1, -1, ""},       {2, 0, 6, 1, "Tgl"},
        {8, 0, 5, 0, "Momt"},    {8, 0, 5, 2, ""},        {2, 0, 3, 255, ""},      {4, 0, 2, 200, ""},
        {9, 0, 0, 1, ""},        {2, 8, 2, 1, ""},        {0, 0, 0, 65, "65"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scenes->getValueTextOf(&scene, c.group, c.element, c.parameter, c.value), c.text)
            << c.group << "/" << c.parameter << "=" << c.value;
    // The default pad 1 value reads through getValueText as 43, the same text the case table gives
    // for 43.
    EXPECT_EQ(scenes->getValueText(&scene, 2, 0, 2), "43");
    // getValue gives back whatever byte is stored, even 255, which is above this row's max of 127.
    EXPECT_EQ(scenes->getValue(&scene, 2, 0, 3), 255);
    // A raw write keeps only the low eight bits with no clamp: 300 − 256 = 44 is stored at byte
    // 34.
    scenes->setRawValue(&scene, 2, 0, 2, 300);
    EXPECT_EQ(scene.getData()[34], 44);

    // Global texts are looked up in the same way; group 1 holds no parameters, so it gives no
    // text.
    const Case globalCases[] = {
        {0, 0, 0, 0, "1"},   {2, 0, 0, 2, ""},        {4, 0, 0, 3, "2 hours"}, {4, 0, 0, 5, ""},
        {4, 0, 1, 1, ""},    {0, 0, 27, 1, ""},       {0, 0, 28, 176, ""},     {0, 0, 31, -2, ""},
        {1, 0, 0, 0, ""},
    };
    for (const auto& c : globalCases)
        EXPECT_EQ(globals->getValueTextOf(&global, c.group, c.element, c.parameter, c.value), c.text)
            << c.group << "/" << c.parameter << "=" << c.value;
    // No global parameter is ever given to the wheel, for any group or display.
    int parameter = 0;
    for (int group = 0; group < 6; ++group)
        for (int display = 0; display < 6; ++display)
            EXPECT_FALSE(globals->getWheelParameter(parameter, &global, group, 0, display));
}

// isEnabled greys out parameters by the value of the group's assign-type parameter; cases are
// grouped by control, as in the table below.
TEST_F(KavrinData, EnablingFollowsTheAssignTypes)
{
    struct Case
    {
        int group, controlling, value, parameter;
        bool enabled;
    };
    // Each case sets one controlling parameter and asks about one other, for example pad type 1
    // (at parameter 1) disables parameter 3, while type 0 leaves it enabled.
    const Case cases[] = {
        // Pads: chord notes only with notes; nothing but the type without an assignment.
        {2, 1, 0, 3, true},   {2, 1, 1, 3, false},  {2, 1, 2, 3, false}, {2, 1, 3, 3, false},
        {2, 1, 1, 2, true},   {2, 1, 3, 2, false},  {2, 1, 3, 1, true},  {2, 1, 2, 6, true},
        // Knobs.
        {4, 1, 1, 2, false},  {4, 1, 1, 1, true},   {4, 1, 0, 4, true},
        // X-Y: touch, X and Y each by their own type.
        {5, 1, 1, 3, false},  {5, 1, 1, 6, true},   {5, 5, 1, 7, false}, {5, 9, 1, 12, false},
        {5, 9, 1, 0, true},
        // Pitch/modulation and touch scale.
        {6, 0, 1, 2, false},  {6, 0, 1, 0, true},   {7, 1, 1, 4, false}, {7, 1, 1, 0, false},
        // Sustain: the off value only with control change.
        {8, 1, 1, 3, false},  {8, 1, 1, 4, true},   {8, 1, 0, 3, true},  {8, 1, 2, 5, false},
        {8, 1, 2, 1, true},
        // No rules elsewhere.
        {1, 0, 5, 0, true},   {3, 0, 5, 0, true},
    };
    for (const auto& c : cases)
    {
        // A fresh default scene per case, so the setting from one case cannot decide another.
        KavrinSceneData fresh;
        // Always element 0; the rules are checked on the first element of pads and knobs only.
        scenes->setValue(&fresh, c.group, 0, c.controlling, c.value);
        EXPECT_EQ(scenes->isEnabled(&fresh, c.group, 0, c.parameter), c.enabled)
            << c.group << ": " << c.controlling << "=" << c.value << " -> " << c.parameter;
    }

    // The wheel by group and display type.
    const int none = -1;
    // Row = group, column = display type 0 to 6; a number is the parameter the wheel edits, none
    // means no wheel; groups 0 and 9 and display 6 never have one.
    const int wheel[10][7] = {
        {none, none, none, none, none, none, none}, {0, none, none, none, none, none, none},
        {0, 1, 6, 2, none, none, none},             {0, none, none, none, none, none, none},
        {0, 1, none, 2, 3, 4, none},                {0, 1, none, 2, 3, 4, none},
        {none, 0, none, 1, 2, 3, none},             {0, 1, none, 2, 3, 4, none},
        {0, 1, 5, 2, 3, 4, none},                   {none, none, none, none, none, none, none},
    };
    for (int group = 0; group < 10; ++group)
        for (int display = 0; display < 7; ++display)
        {
            // -7 is a marker; it is only compared when the look-up reports success.
            int parameter = -7;
            const bool found = scenes->getWheelParameter(parameter, &scene, group, 0, display);
            EXPECT_EQ(found, wheel[group][display] != none) << group << "/" << display;
            if (found)
            {
                EXPECT_EQ(parameter, wheel[group][display]) << group << "/" << display;
            }
        }
}

// A block carries the model id, the edit type, the source control and one id/value pair per
// parameter of that control's group.
TEST_F(KavrinData, BlocksCopyAndResetWholeControls)
{
    // Edit type 5, group 4 (knobs), element 2, which is knob 3.
    const ParameterInformation knob3(5, 4, 2);
    scenes->setValue(&scene, 4, 2, 2, 99);
    const auto block = scenes->getBlock(&scene, &knob3);
    EXPECT_EQ(block.modelId, 4);
    EXPECT_EQ(block.editType, 5);
    EXPECT_EQ(block.sourceControllerId, 4);
    EXPECT_EQ(block.sourceControllerIndex, 2);
    ASSERT_EQ(block.pairs.size(), 5u);
    // Knob 3's five parameters in order: channel 16 (listed as "Global"), type 0, the 99 just
    // written, then 0 and 127, which the panel shows as Min and Max.
    const int expected[] = {16, 0, 99, 0, 127};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(block.pairs[(size_t) i].parameterId, i);
        EXPECT_EQ(block.pairs[(size_t) i].value, expected[i]);
    }

    // Pasted onto knob 8; a block of another model changes nothing.
    const ParameterInformation knob8(5, 4, 7);
    // The target's own element is used, so the pairs land at knob 8's bytes and not knob 3's.
    scenes->setBlock(&scene, &knob8, block);
    // Knob 8 value: 104 + 7 × 8 + 2 = 162.
    EXPECT_EQ(scene.getData()[104 + 7 * 8 + 2], 99);
    // A copy with model id 5 and a changed value; if the id were ignored, the changed value would
    // show up in the image.
    auto foreign = block;
    foreign.modelId = 5;
    foreign.pairs[2].value = 1;
    const auto before = bytesOf(scene);
    scenes->setBlock(&scene, &knob8, foreign);
    EXPECT_EQ(bytesOf(scene), before);

    // Reset of the Common control restores eleven blanks and a zero.
    scenes->setSceneName(&scene, "Keys");
    // Edit type 1 on group 0 resets the scene name.
    const ParameterInformation common(1, 0, 0);
    scenes->initialiseBlock(&scene, &common);
    // Only the first 12 bytes go back to the default image; the 99 pasted onto knob 8 and every
    // other byte stay as they were in the earlier snapshot.
    EXPECT_EQ(bytesOf(scene), [&] {
        auto b = before;
        std::copy(kavrin::defaultSceneImage, kavrin::defaultSceneImage + 12, b.begin());
        return b;
    }());
    // An edit type outside the panel's carries no pairs and resets nothing.
    const ParameterInformation outside(10, 4, 2), controllerTab(3, 2, 0), otherTab(7, 2, 0);
    EXPECT_TRUE(scenes->getBlock(&scene, &outside).pairs.empty());
    // The global block for edit type 3 on group 2 carries that group's seven parameters.
    EXPECT_EQ(globals->getBlock(&global, &controllerTab).pairs.size(), 7u);
    EXPECT_TRUE(globals->getBlock(&global, &otherTab).pairs.empty());
}

// A dump's size and first ten bytes are fixed per image type; the rest of the dump is not checked
// here.
TEST_F(KavrinData, DumpsForTheSysExFile)
{
    KavrinSysExGenerator generator;
    const auto sceneDump = bytesOf(generator.createSceneDataDump(&scene, 0));
    const auto globalDump = bytesOf(generator.createGlobalDataDump(&global, 5));
    // The scene dump of a 256-byte-plus layout comes to 286 bytes in total, and the global dump to
    // 158.
    ASSERT_EQ(sceneDump.size(), 286u);
    EXPECT_EQ(Bytes(sceneDump.begin(), sceneDump.begin() + 10),
              (Bytes{0xF0, 0x42, 0x40, 0x00, 0x01, 0x36, 0x14, 0x02, 0x00, 0x40}));
    ASSERT_EQ(globalDump.size(), 158u);
    EXPECT_EQ(Bytes(globalDump.begin(), globalDump.begin() + 10),
              (Bytes{0xF0, 0x42, 0x45, 0x00, 0x01, 0x36, 0x14, 0x01, 0x00, 0x51}));
}

// Builds the full environment in an editor and reads each panel cell's display lines from the
// cell's own operator.
TEST_F(KavrinData, PanelCellsShowTheirControlsOwnValues)
{
    tessary_test::TestEditor editor;
    DeviceId id;
    // Model index 4 is the one this module accepts; index 5 is refused in a later test.
    id.modelIndex = 4;
    editor.replaceDeviceEnvironment(
        std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(kavrinModule, id)));
    auto* environment = editor.getDeviceEnvironment();
    ASSERT_NE(environment, nullptr);
    auto* current = environment->getDataCenter()->getCurrentSceneData();
    auto* gui = environment->getGuiController();
    // 23 panel controllers: the cells indexed below run from 0 to 22.
    ASSERT_EQ(gui->getNumControllers(), 23);

    // Joins the operator's lines with "/", so a two-line cell reads like "CC#/20" and "---" is a
    // single line.
    auto linesOf = [&](int index, int display)
    {
        // The cell's own operator, as the panel makes it.
        const auto& made = kavrin::panel.cells[(size_t) index];
        // Each call makes a new operator, owned here, so no state carries over between cells.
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
    // Default scene: pad 1 (cell 2) shows a note, knob 1 (cell 11) a control number; display 0
    // shows the channel, which reads "Global" by default, except on cells 0 and 20.
    const Case defaults[] = {
        {2, 3, "Note/G2"}, {11, 3, "CC#/20"}, {19, 3, "---"},   {20, 3, "CC#/1"}, {21, 3, "CC#/19"},
        {22, 3, "CC#/64"}, {1, 3, "---"},     {10, 3, "---"},   {0, 3, "---"},    {0, 0, "---"},
        {20, 0, "---"},    {1, 0, "Global"},  {2, 0, "Global"}, {10, 0, "Global"}, {19, 0, "Global"},
        {22, 0, "Global"}, {19, 1, "No/Assign"}, {2, 2, "Momt"}, {11, 2, "---"},  {22, 6, "---"},
        {2, 4, "---"},     {11, 4, "Min/0"},  {11, 5, "Max/127"}, {22, 4, "Off/0"}, {19, 6, "---"},
    };
    for (const auto& c : defaults)
        EXPECT_EQ(linesOf(c.index, c.display), c.lines) << c.index << " on " << c.display;

    auto* scenesAccessor = environment->getSceneDataAccessor();
    // Pad 1 is set to assign type 2 with value 5, which the panel shows as a program change.
    scenesAccessor->setValue(current, 2, 0, 1, 2); // pad 1: program change 5
    scenesAccessor->setValue(current, 2, 0, 2, 5);
    scenesAccessor->setValue(current, 4, 0, 1, 1); // knob 1: no assign
    // 2 is above the knob assign-type max of 1, so cell 12 shows empty lines while its channel
    // still reads.
    scenesAccessor->setValue(current, 4, 1, 1, 2); // knob 2: a type the knob does not have
    // Sustain set to type 1 with value 60; its Off line keeps showing "Off/0".
    scenesAccessor->setValue(current, 8, 0, 1, 1); // sustain: note 60
    scenesAccessor->setValue(current, 8, 0, 2, 60);
    // Knob 1 set to no assign shows "No/Assign" and blanks its number and Max lines; pad 1's
    // switch type line turns to "---".
    const Case edited[] = {
        {2, 1, "Prog"},        {2, 3, "PC#/5"},   {2, 2, "---"},   {11, 1, "No/Assign"}, {11, 3, "---"},
        {11, 5, "---"},        {12, 1, ""},       {12, 3, ""},     {12, 4, ""},          {12, 5, ""},
        {12, 0, "Global"},     {22, 3, "Note/C4"}, {22, 4, "Off/0"}, {22, 1, "Note"},
    };
    for (const auto& c : edited)
        EXPECT_EQ(linesOf(c.index, c.display), c.lines) << c.index << " on " << c.display;

    // Names come from the string table, including trailing spaces; display 6 is past the six
    // types, so it has no name.
    EXPECT_EQ(gui->getEditTypeName(4), "Chord Scale ");
    EXPECT_EQ(gui->getDisplayTypeName(3), "Note/CC/Prog Number");
    EXPECT_EQ(gui->getDisplayTypeName(6), "");
    EXPECT_EQ(gui->getInitialDisplayType(), 3);
    EXPECT_EQ(gui->getNumDisplayTypes(), 6);
    EXPECT_EQ(gui->getNumEditTypes(), 10);
}

// Each assembled environment owns its own data center and scene set, so destroying one leaves the
// other intact.
TEST_F(KavrinData, EnvironmentsHoldTheirOwnDocuments)
{
    DeviceId id;
    id.modelIndex = 4;
    std::unique_ptr<DeviceEnvironment> first(DeviceEnvironmentFactory::assemble(kavrinModule, id));
    std::unique_ptr<DeviceEnvironment> second(DeviceEnvironmentFactory::assemble(kavrinModule, id));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Two assemblies with the same id must not share a scene set.
    EXPECT_NE(first->getDataCenter()->getSceneSet(), second->getDataCenter()->getSceneSet());
    EXPECT_NE(first->getGlobalParameterDataAccessor(), nullptr);
    EXPECT_EQ(first->getDataCenter()->getSceneSet()->getNumScenes(), 8);
    EXPECT_EQ(first->getGuiController()->getNumControllers(), 23);
    // The fixture's accessor writes into the second environment's scene; since accessors work on
    // any scene passed in, this is allowed.
    scenes->setSceneName(second->getDataCenter()->getSceneSet()->getScene(0), "Second");
    // The first environment is destroyed before reading, so the name must live in the second's own
    // data.
    first.reset();
    EXPECT_EQ(scenes->getSceneName(second->getDataCenter()->getSceneSet()->getScene(0)), "Second");
    // Another model's device is refused.
    id.modelIndex = 5;
    // An id of another model gives a null environment instead of a Kavrin one.
    EXPECT_EQ(DeviceEnvironmentFactory::assemble(kavrinModule, id), nullptr);
}

// Renaming goes through the undo manager as SetDeviceNameAction, changes only the global data, and
// undo brings back every byte.
TEST_F(KavrinData, RenamingTheDeviceIsAnUndoableGlobalEdit)
{
    tessary_test::TestEditor editor;
    DeviceId id;
    id.modelIndex = 4;
    editor.replaceDeviceEnvironment(
        std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(kavrinModule, id)));
    auto* environment = editor.getDeviceEnvironment();
    auto* center = environment->getDataCenter();
    auto& undo = *editor.getUndoManager();
    // The snapshot of the whole global image is compared after undo, not only the name.
    const auto original = bytesOf(*center->getGlobalData());

    // The transaction is opened first so that undo() rolls back this rename on its own.
    undo.beginNewTransaction("SetDeviceName");
    undo.perform(new SetDeviceNameAction(environment, "Stage"), "SetDeviceName");
    // The name lives in the global data: that is what a quit asks to save.
    EXPECT_TRUE(center->isGlobalModified());
    EXPECT_FALSE(center->isSceneModified());
    EXPECT_EQ(environment->getGlobalParameterDataAccessor()->getDeviceName(center->getGlobalData()), "Stage");

    // undo() returns false when there is nothing to undo, so the ASSERT also shows the action was
    // recorded.
    ASSERT_TRUE(undo.undo());
    // The zero padding of the default name comes back too.
    EXPECT_EQ(bytesOf(*center->getGlobalData()), original);
    EXPECT_FALSE(center->isGlobalModified());
    // Redo applies the rename again and marks the global data as modified once more.
    ASSERT_TRUE(undo.redo());
    EXPECT_EQ(environment->getGlobalParameterDataAccessor()->getDeviceName(center->getGlobalData()), "Stage");
    EXPECT_TRUE(center->isGlobalModified());
}
} // namespace kavrin_model_test
