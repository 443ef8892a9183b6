// The Ivrane global data through its fourteen rows: the rows against the
// device's layout, checked look-ups, reads and writes of single bytes,
// value texts, blocks of the three tabs.

#include "ModelDataTesting.h"

#include "support/ScopedEnvironment.h"

#include "base/CZQBResource.h"
#include "base/StringTable.h"
#include "models/ivrane/IvraneData.h"
#include "models/ivrane/IvraneGlobalParameterDataAccessor.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <tuple>
#include <vector>

namespace ivrane_global_test
{
using model_data_test::Bytes;
using model_data_test::bytesOf;

// The device's default global image: 255 but for the bytes the rows give.
std::array<std::uint8_t, 88> defaultImage()
{
    // The image starts all 255, so only the offsets listed below differ; its 88 bytes are the size
    // every test compares the global data against.
    std::array<std::uint8_t, 88> image{};
    image.fill(255);
    // Pairs of (byte offset, default value). Byte 48 is not listed, so it keeps 255; that is why
    // the row at byte 48 expects a default of 255 although its range is 0..1.
    const std::pair<int, int> set[] = {{0, 0},  {8, 3},  {9, 100}, {10, 1}, {11, 100}, {12, 100}, {16, 0},
                                       {17, 0}, {24, 0}, {32, 2},  {40, 1}, {41, 0},   {56, 4},   {57, 1}};
    for (const auto& [byte, value] : set)
        image[(size_t) byte] = (std::uint8_t) value;
    return image;
}

// Built once before any test runs and only read afterwards, so every test compares against the
// same expectation.
const auto referenceImage = defaultImage();

class IvraneGlobal : public ::testing::Test
{
protected:
    IvraneGlobal()
    {
        // The resource is acquired before the string table is built, and released in the
        // destructor only after the accessor and the table are gone.
        CZQBResource::acquire();
        strings = std::make_unique<StringTable>("IvraneParameterStrings");
        // The accessor gets its own newly allocated IvraneGlobalData, separate from the global
        // member that the tests pass to it as the image to read and write.
        globals = std::make_unique<IvraneGlobalParameterDataAccessor>(strings.get(), new IvraneGlobalData());
    }
    ~IvraneGlobal() override
    {
        // The accessor keeps the raw pointer from strings.get(), so it is destroyed first; the
        // table goes next, and the resource is released last.
        globals.reset();
        strings.reset();
        CZQBResource::release();
    }

    // Declared first among the members, so it is constructed before the others and destroyed after
    // them.
    tessary_test::ScopedEnvironment settings;
    std::unique_ptr<StringTable> strings;
    std::unique_ptr<IvraneGlobalParameterDataAccessor> globals;
    // A freshly constructed image for each test; the first test shows it already holds the default
    // image.
    IvraneGlobalData global;
};

// One expected table row: kind and list are the value style and its string list, and defaultValue
// is what a fresh image reads.
struct Row
{
    int group, parameter, id, byte, min, max, kind;
    const char* list;
    int defaultValue;
};

TEST_F(IvraneGlobal, DefaultImageAsTheDeviceHoldsIt)
{
    const Bytes expected(referenceImage.begin(), referenceImage.end());
    // A plain construction already yields the device's default image, and so does the global data
    // a data center creates.
    EXPECT_EQ(bytesOf(global), expected);
    IvraneDataCenter center;
    EXPECT_EQ(bytesOf(*center.getGlobalData()), expected);
    // Every byte is overwritten, so initialise has to restore the whole image, not just the bytes
    // the rows name.
    for (int b = 0; b < 88; ++b)
        global.getData()[b] = 0x11;
    global.initialise();
    EXPECT_EQ(bytesOf(global), expected);
}

// The rows are listed in group order; id counts up across groups, so group 1 parameter 0 is row id
// 3.
TEST_F(IvraneGlobal, RowsAsTheDeviceLaysThemOut)
{
    // clang-format off
    // The clock source and the retrigger report the ranges their tabs store.
    const Row rows[] = {
        {0, 0,  0,  0, 0,  15, 1, "MidiCh",        0},
        {0, 1,  1, 16, 0,   1, 3, "Routing",       0},
        {0, 2,  2, 17, 0,   3, 3, "ClockSource",   0},
        {1, 0,  3,  8, 0,   8, 3, "VerocityCurve", 3},
        {1, 1,  4,  9, 1, 127, 1, "Value",       100},
        {1, 2,  5, 10, 0,   3, 3, "VerocityCurve", 1},
        {1, 3,  6, 11, 1, 127, 1, "Value",       100},
        {1, 4,  7, 12, 1, 127, 1, "Value",       100},
        {2, 0,  8, 32, 0,   2, 3, "OnOff",         2},
        {2, 1,  9, 40, 0,   1, 3, "OnOff",         1},
        {2, 2, 10, 41, 0,   1, 3, "OnOff",         0},
        {2, 3, 11, 48, 0,   1, 3, "OnOff",       255},
        {2, 4, 12, 56, 0,   9, 1, "Brightness",    4},
        {2, 5, 13, 57, 0,   1, 3, "OnOff",         1},
    };
    // clang-format on
    const IvraneGlobalDataParameterTable table;
    for (const auto& expected : rows)
    {
        ParameterRow row;
        // Each group has a single element, so every look-up uses element 0.
        ASSERT_TRUE(table.lookUp(row, expected.group, 0, expected.parameter)) << expected.id;
        EXPECT_EQ(row.id, expected.id);
        EXPECT_EQ(row.byteOffset, expected.byte) << expected.id;
        // Every global row is a whole byte: no shift, a full mask and no value offset, so the
        // stored byte is the value.
        EXPECT_EQ(row.bitShift, 0);
        EXPECT_EQ(row.bitMask, 0xFF);
        EXPECT_EQ(row.min, expected.min) << expected.id;
        EXPECT_EQ(row.max, expected.max) << expected.id;
        EXPECT_EQ(row.valueOffset, 0);
        EXPECT_EQ(row.kind, expected.kind) << expected.id;
        EXPECT_STREQ(row.valueList, expected.list);
        // The accessor's min and max have to agree with the table row for the same coordinates.
        EXPECT_EQ(globals->getMin(&global, expected.group, 0, expected.parameter), expected.min);
        EXPECT_EQ(globals->getMax(&global, expected.group, 0, expected.parameter), expected.max);
        // The image is untouched here, so each read is the default. Row id 11 at byte 48 reads 255
        // even though its range ends at 1.
        EXPECT_EQ(globals->getValue(&global, expected.group, 0, expected.parameter), expected.defaultValue)
            << expected.id;
    }

    // The group sizes 3, 5 and 6 are the row counts of the three groups in the table above.
    EXPECT_EQ(table.getGroupCount(), 3);
    const int parameters[] = {3, 5, 6};
    for (int group = 0; group < 3; ++group)
    {
        EXPECT_EQ(table.getElementCount(group), 1);
        EXPECT_EQ(table.getParameterCount(group), parameters[group]);
    }
    // Counts for a group outside 0..2 come back as 0 rather than as a failure.
    EXPECT_EQ(table.getParameterCount(3), 0);
    EXPECT_EQ(table.getElementCount(3), 0);
    EXPECT_EQ(table.getParameterCount(-1), 0);

    // Every look-up outside the rows is refused: other groups, elements, parameters.
    for (const auto& [group, element, parameter] : std::vector<std::tuple<int, int, int>>{{3, 0, 0},
                                                                                          {-1, 0, 0},
                                                                                          {0, 1, 0},
                                                                                          {1, 1, 0},
                                                                                          {2, -1, 0},
                                                                                          {0, 0, 3},
                                                                                          {1, 0, 5},
                                                                                          {2, 0, 6},
                                                                                          {2, 0, -1}})
    {
        // For each refused coordinate: the look-up fails, a write leaves all 88 bytes alone, a
        // read gives 0 and the text is empty.
        ParameterRow row;
        EXPECT_FALSE(table.lookUp(row, group, element, parameter))
            << group << "/" << element << "/" << parameter;
        const auto before = bytesOf(global);
        // Writing 7 where there is no row must not land on any byte, including byte 0 of group 0.
        globals->setValue(&global, group, element, parameter, 7);
        EXPECT_EQ(bytesOf(global), before);
        EXPECT_EQ(globals->getValue(&global, group, element, parameter), 0);
        EXPECT_EQ(globals->getValueText(&global, group, element, parameter), "");
    }
}

TEST_F(IvraneGlobal, WritesTouchOnlyTheirByte)
{
    // Each case gives the value written and the byte it must end up as, which can differ from the
    // value.
    const struct
    {
        int group, parameter, value, byte, stored;
    } cases[] = {
        {2, 4, 9, 56, 9},    // brightness "10"
        {0, 2, 3, 17, 3},    // clock source "Ext. MIDI", beyond the Part's first range
        {2, 0, 2, 32, 2},    // retrigger "All"
        {0, 0, 15, 0, 15},   // channel 16
        {1, 4, 300, 12, 44}, // only the low eight bits are stored
        {1, 1, -1, 9, 255},
    };
    // The image is re-initialised before each case, so only the case's own byte may differ from
    // the defaults.
    for (const auto& c : cases)
    {
        global.initialise();
        auto expected = bytesOf(global);
        // There is no clamping to the row's range: 300 is 0x12C and keeps 0x2C = 44, and -1 keeps
        // 0xFF = 255.
        expected[(size_t) c.byte] = (std::uint8_t) c.stored;
        globals->setValue(&global, c.group, 0, c.parameter, c.value);
        EXPECT_EQ(bytesOf(global), expected) << c.group << "/" << c.parameter;
        // The read gives back the stored byte, not the value that was written.
        EXPECT_EQ(globals->getValue(&global, c.group, 0, c.parameter), c.stored);
    }

    // Nothing depends on anything, no wheel parameter, no device name.
    for (int group = 0; group < 3; ++group)
        for (int parameter = 0; parameter < 6; ++parameter)
        {
            // The parameter loop runs to 6 in every group, past group 0's three rows and group 1's
            // five, so isEnabled is true even where there is no row.
            EXPECT_TRUE(globals->isEnabled(&global, group, 0, parameter));
            for (int display = 0; display < 6; ++display)
            {
                // Starting the output at -1 shows that the refused look-ups do not depend on what
                // it held before.
                int wheel = -1;
                EXPECT_FALSE(globals->getWheelParameter(wheel, &global, group, 0, display));
            }
        }
    const auto before = bytesOf(global);
    // Setting a device name is ignored: no byte changes and the name stays empty.
    globals->setDeviceName(&global, "Stage");
    EXPECT_EQ(bytesOf(global), before);
    EXPECT_EQ(globals->getDeviceName(&global), "");

    // A missing image reads 0 and takes nothing.
    EXPECT_EQ(globals->getValue(nullptr, 1, 0, 1), 0);
    // A write with a null image has to return without touching memory; a crash here would fail the
    // test.
    globals->setValue(nullptr, 1, 0, 1, 5);
}

TEST_F(IvraneGlobal, TextsComeFromTheSceneListsAndStayInsideThem)
{
    const struct
    {
        int group, parameter, value;
        const char* text;
    } cases[] = {
        {0, 0, 0, "1"},    {0, 0, 15, "16"},  {0, 0, 16, "Global"}, {0, 0, 17, ""},  {0, 0, -1, ""},
        {1, 1, 1, "1"},    {1, 1, 127, "127"}, {1, 4, 128, ""},     {1, 3, 100, "100"},
        // Lists the string table does not hold: the tabs show their own choices.
        {0, 1, 1, ""},     {0, 2, 3, ""},     {1, 0, 8, ""},       {1, 2, 0, ""},    {2, 0, 2, ""},
        {2, 1, 1, ""},     {2, 4, 9, ""},     {2, 5, 0, ""},
    };
    // getValueTextOf formats the given value rather than the stored one. The channel row's max is
    // 15, yet 16 still has a text ("Global"); 17 and -1 fall outside the list and give "".
    for (const auto& c : cases)
        EXPECT_EQ(globals->getValueTextOf(&global, c.group, 0, c.parameter, c.value), c.text)
            << c.group << "/" << c.parameter << " = " << c.value;
    // getValueText reads the stored byte: byte 9 defaults to 100, which prints as "100".
    EXPECT_EQ(globals->getValueText(&global, 1, 0, 1), "100");

    // Names: the scene controller list by group, the scene parameter list by row id.
    EXPECT_EQ(globals->getControllerName(&global, 0), "Common");
    EXPECT_EQ(globals->getControllerName(&global, 2), "Mod Wheel");
    EXPECT_EQ(globals->getParameterName(&global, 0, 0, 0), "Scene MIDI Channel");
    // Group 1 parameter 3 is row id 6, which has no name in the list.
    EXPECT_EQ(globals->getParameterName(&global, 1, 0, 3), "") << "row id 6 has no name";
    // Group 2 parameter 5 is row id 13.
    EXPECT_EQ(globals->getParameterName(&global, 2, 0, 5), "On Value");
    // Parameter 6 has no row in group 2, so it has no name.
    EXPECT_EQ(globals->getParameterName(&global, 2, 0, 6), "");
    // Labels do not follow the three groups: group 3 element 2 has the label "3", while group 0's
    // single element has none.
    EXPECT_EQ(globals->getElementLabel(&global, 3, 2), "3");
    EXPECT_EQ(globals->getElementLabel(&global, 0, 0), "");
}

TEST_F(IvraneGlobal, BlocksOfTheThreeTabs)
{
    // The first argument is the edit type, the second is the group that becomes
    // sourceControllerId, and the third is the element. Edit types 14, 15 and 16 are the three
    // tabs for groups 0, 1 and 2.
    const ParameterInformation midiTab(14, 0, 0), velocityTab(15, 1, 0), commonTab(16, 2, 0),
        sceneControl(4, 3, 2);
    // The pair counts equal the parameter counts of groups 0, 1 and 2.
    const size_t counts[] = {3, 5, 6};
    const ParameterInformation* tabs[] = {&midiTab, &velocityTab, &commonTab};
    for (int i = 0; i < 3; ++i)
    {
        const auto block = globals->getBlock(&global, tabs[i]);
        // Every block is stamped with model id 8, which is also the model index the Ivrane
        // environment is assembled for.
        EXPECT_EQ(block.modelId, 8);
        EXPECT_EQ(block.editType, tabs[i]->editType);
        EXPECT_EQ(block.sourceControllerId, tabs[i]->group);
        EXPECT_EQ(block.sourceControllerIndex, 0);
        ASSERT_EQ(block.pairs.size(), counts[i]);
        for (size_t p = 0; p < counts[i]; ++p)
        {
            EXPECT_EQ(block.pairs[p].parameterId, (int) p);
            // The pairs are in parameter order, and each value is the current read of that
            // parameter.
            EXPECT_EQ(block.pairs[p].value, globals->getValue(&global, tabs[i]->group, 0, (int) p));
        }
    }
    // Another edit type carries no pairs and resets nothing.
    const auto other = globals->getBlock(&global, &sceneControl);
    // A block for an edit type that is not one of the tabs still carries the model id but no
    // pairs.
    EXPECT_EQ(other.modelId, 8);
    EXPECT_TRUE(other.pairs.empty());

    // A velocity block pasted back; one of another model changes nothing.
    auto block = globals->getBlock(&global, &velocityTab);
    // Bytes 8 and 9 are changed after the block is captured, so only pasting the block back can
    // restore the reference image.
    globals->setValue(&global, 1, 0, 0, 8);
    globals->setValue(&global, 1, 0, 1, 64);
    globals->setBlock(&global, &velocityTab, block);
    EXPECT_EQ(bytesOf(global), Bytes(referenceImage.begin(), referenceImage.end()));
    // A block stamped with another model id is refused whole: byte 8 keeps its default 3 and does
    // not take the 7.
    block.modelId = 4;
    block.pairs[0].value = 7;
    globals->setBlock(&global, &velocityTab, block);
    EXPECT_EQ(global.getData()[8], 3);

    // Initialising a tab restores its rows from the default image alone.
    for (int b = 0; b < 88; ++b)
        global.getData()[b] = (std::uint8_t) b;
    // Initialising the non-tab edit type touches nothing, and initialising the common tab restores
    // only its six bytes.
    globals->initialiseBlock(&global, &sceneControl);
    globals->initialiseBlock(&global, &commonTab);
    auto expected = Bytes(88);
    for (int b = 0; b < 88; ++b)
        expected[(size_t) b] = (std::uint8_t) b;
    // These are the common tab's rows; byte 48 goes back to 255, since the default image leaves it
    // unset.
    for (int b : {32, 40, 41, 48, 56, 57})
        expected[(size_t) b] = referenceImage[(size_t) b];
    EXPECT_EQ(bytesOf(global), expected);
}
} // namespace ivrane_global_test
