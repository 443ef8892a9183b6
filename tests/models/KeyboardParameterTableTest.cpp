// Every parameter row of the six keyboard controllers against the layouts:
// byte, bits, range, offset, kind, value list, name, and the value and value
// text that the default image gives.

#include "support/KeyboardModels.h"

#include "framework/SceneParameterTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace keyboard_test;

namespace
{
// One expected table row together with what the accessor should report for it on a freshly made
// scene; the fields follow the column header of the tables below.
struct ExpectedRow
{
    // The address handed both to lookUp and to every accessor getter in RowsMatchTheLayout.
    int group, element, parameter;
    // byte is compared with row.byteOffset and offset with row.valueOffset; the others are
    // compared with the fields of the same name.
    int id, byte, min, max, offset, kind;
    // Compared by content with EXPECT_STREQ, so the text must match the row's list name exactly.
    const char* valueList;
    const char* name;
    // What getValue reports for the scene made by the model's factory, compared directly and not
    // read from any image here.
    int defaultValue;
    // Compared with getValueText; an empty entry, as for the OnOffSpeed rows, expects empty text.
    const char* defaultText;
};

// clang-format off
//   g  e  p   id byte  min  max off k  list              name                    default text
const std::vector<ExpectedRow> ambrelRows = {
    {0, 0, 0,   0,   0,   0,  15,  0, 1, "Value",          "Global MIDI Channel",  0,   "0"},
    {0, 0, 1,   1,   1,   0,  15,  0, 1, "Value",          "CC Mode MIDI Channel", 0,   "0"},
    {0, 0, 2,   2,   2,   0,   3,  0, 3, "PitchBendSpeed", "Pitch Bend Speed",     2,   "3"},
    {1, 0, 0,   3,   8, -12,  12, 64, 1, "Value",          "Transpose",            0,   "0"},
    {1, 0, 1,   4,   9,   0,   3,  0, 3, "VelocityCurve",  "Velocity Curve",       1,   "Normal"},
    {1, 0, 2,   5,  10,   0, 127,  0, 1, "Value",          "Const Velocity Value", 100, "100"},
    {2, 0, 0,   6,  16,   0,   1,  0, 3, "AssignType",     "Assign Type",          1,   "Control Change"},
    {2, 0, 1,   7,  17,   0, 127,  0, 1, "Value",          "CC Number",            1,   "1"},
    {2, 0, 2,   8,  18,   0,   1,  0, 3, "ButtonBehavior", "Key Behavior",         0,   "Momentary"},
    {2, 0, 3,   9,  19,   0, 127,  0, 1, "Value",          "Off Value",            0,   "0"},
    {2, 0, 4,  10,  20,   0, 127,  0, 1, "Value",          "On Value",             127, "127"},
    {3, 0, 0,   6,  24,   0,   1,  0, 3, "AssignType",     "Assign Type",          1,   "Control Change"},
    {3, 0, 1,   7,  25,   0, 127,  0, 1, "Value",          "CC Number",            14,  "14"},
    {3, 0, 2,   8,  26,   0,   1,  0, 3, "ButtonBehavior", "Key Behavior",         0,   "Momentary"},
    {3, 0, 3,   9,  27,   0, 127,  0, 1, "Value",          "Off Value",            0,   "0"},
    {3, 0, 4,  10,  28,   0, 127,  0, 1, "Value",          "On Value",             127, "127"},
    {3, 17, 1,  7, 161,   0, 127,  0, 1, "Value",          "CC Number",            31,  "31"},
    {3, 18, 1,  7, 169,   0, 127,  0, 1, "Value",          "CC Number",            80,  "80"},
    {3, 22, 1,  7, 201,   0, 127,  0, 1, "Value",          "CC Number",            85,  "85"},
    {3, 24, 0,  6, 216,   0,   1,  0, 3, "AssignType",     "Assign Type",          1,   "Control Change"},
    {3, 24, 1,  7, 217,   0, 127,  0, 1, "Value",          "CC Number",            87,  "87"},
    {3, 24, 2,  8, 218,   0,   1,  0, 3, "ButtonBehavior", "Key Behavior",         0,   "Momentary"},
    {3, 24, 3,  9, 219,   0, 127,  0, 1, "Value",          "Off Value",            0,   "0"},
    {3, 24, 4, 10, 220,   0, 127,  0, 1, "Value",          "On Value",             127, "127"},
};

// Byte 18 has no row: CC Number sits at 17 and Bottom Value at 19, and since offsets are asserted
// exactly, a row moved onto 18 fails.
const std::vector<ExpectedRow> dovraRows = {
    {0, 0, 0,   0,   0,   0,  15,  0, 1, "Value",         "MIDI Channel",         0,   "0"},
    {1, 0, 0,   1,   8, -12,  12, 64, 1, "Value",         "Transpose",            0,   "0"},
    {1, 0, 1,   2,   9,   0,   8,  0, 3, "VelocityCurve", "Velocity Curve",       3,   "Curve 4"},
    {1, 0, 2,   3,  10,   0, 127,  0, 1, "Value",         "Const Velocity Value", 100, "100"},
    {2, 0, 0,   4,  16,   0,   1,  0, 3, "AssignType",    "Wheel Enable",         1,   "Enable"},
    {2, 0, 1,   5,  17,   0, 127,  0, 1, "Value",         "CC Number",            1,   "1"},
    {2, 0, 2,   6,  19,   0, 127,  0, 1, "Value",         "Bottom Value",         0,   "0"},
    {2, 0, 3,   7,  20,   0, 127,  0, 1, "Value",         "Top Value",            127, "127"},
};

// Pitch Bend Speed has id 1 and byte 2 but lives in group 4, so ids and bytes here do not follow
// group order; groups 2 and 3 share ids 5 to 10 and differ only in bytes (16 to 21 against 24 to
// 29).
const std::vector<ExpectedRow> elvintRows = {
    {0, 0, 0,   0,   0,   0,  15,  0, 1, "Value",          "Key Mode MIDI Channel", 0,   "0"},
    {1, 0, 0,   2,   8, -12,  12, 64, 1, "Value",          "Transpose",             0,   "0"},
    {1, 0, 1,   3,   9,   0,   3,  0, 3, "VelocityCurve",  "Velocity Curve",        1,   "Normal"},
    {1, 0, 2,   4,  10,   0, 127,  0, 1, "Value",          "Const Velocity Value",  127, "127"},
    {2, 0, 0,   5,  16,   0,   1,  0, 3, "AssignType",     "Assign Type",           1,   "Control Change"},
    {2, 0, 1,   6,  17,   0, 127,  0, 1, "Value",          "CC Number",             1,   "1"},
    {2, 0, 2,   7,  18,   0,   1,  0, 3, "ButtonBehavior", "Button Behavior",       0,   "Momentary"},
    {2, 0, 3,   8,  19,   0, 127,  0, 1, "Value",          "Off Value",             0,   "0"},
    {2, 0, 4,   9,  20,   0, 127,  0, 1, "Value",          "On Value",              127, "127"},
    {2, 0, 5,  10,  21,   0,   3,  0, 3, "OnOffSpeed",     "OnOffSpeed",            2,   ""},
    {3, 0, 0,   5,  24,   0,   1,  0, 3, "AssignType",     "Assign Type",           1,   "Control Change"},
    {3, 0, 1,   6,  25,   0, 127,  0, 1, "Value",          "CC Number",             64,  "64"},
    {3, 0, 2,   7,  26,   0,   1,  0, 3, "ButtonBehavior", "Button Behavior",       0,   "Momentary"},
    {3, 0, 3,   8,  27,   0, 127,  0, 1, "Value",          "Off Value",             0,   "0"},
    {3, 0, 4,   9,  28,   0, 127,  0, 1, "Value",          "On Value",              127, "127"},
    {3, 0, 5,  10,  29,   0,   3,  0, 3, "OnOffSpeed",     "OnOffSpeed",            0,   ""},
    {4, 0, 0,   1,   2,   0,   3,  0, 3, "PitchBendSpeed", "Pitch Bend Speed",      2,   "Nomal"},
};

// Groups 0 to 6 of the Hestra; the Nembra has the same rows.
const std::vector<ExpectedRow> joystickKeyboardRows = {
    {0, 0, 0,   0,   0,    0,  15,  0, 1, "Value",          "MIDI Channel",         0,   "0"},
    {1, 0, 0,   1,   8,  -12,  12, 64, 1, "Value",          "Transpose",            0,   "0"},
    {1, 0, 1,   2,   9,    0,   8,  0, 3, "VelocityCurve",  "Velocity Curve",       3,   "Curve 4"},
    {1, 0, 2,   3,  10,    0, 127,  0, 1, "Value",          "Const Velocity Value", 100, "100"},
    {2, 0, 0,   4,  16,    0,   1,  0, 3, "AssignType",     "Assign Type",          1,   "Enable"},
    {2, 0, 1,   5,  17,    0, 127,  0, 1, "Value",          "CC Number",            1,   "1"},
    {2, 0, 2,   6,  19,    0, 127,  0, 1, "Value",          "Center Value",         0,   "0"},
    {2, 0, 3,   7,  20,    0, 127,  0, 1, "Value",          "Top Value",            127, "127"},
    {3, 0, 0,   8,  24,    0,   1,  0, 3, "AssignType",     "Assign Type",          1,   "Enable"},
    {3, 0, 1,   9,  25,    0, 127,  0, 1, "Value",          "CC Number",            2,   "2"},
    {3, 0, 2,  10,  27,    0, 127,  0, 1, "Value",          "Center Value",         0,   "0"},
    {3, 0, 3,  11,  28,    0, 127,  0, 1, "Value",          "Top Value",            127, "127"},
    {4, 0, 0,  12,  32,    0,   1,  0, 3, "AssignType",     "Assign Type",          1,   "Enable"},
    {4, 0, 1,  13,  33,    0, 127,  0, 1, "Value",          "CC Number",            67,  "67"},
    {4, 0, 2,  14,  34,    0,   1,  0, 3, "ButtonBehavior", "Button Behavior",      0,   "Momentary"},
    {4, 0, 3,  15,  35,    0, 127,  0, 1, "Value",          "Off Value",            0,   "0"},
    {4, 0, 4,  16,  36,    0, 127,  0, 1, "Value",          "On Value",             127, "127"},
    {5, 0, 0,  17,  40,    0,   1,  0, 3, "AssignType",     "Assign Type",          1,   "Enable"},
    {5, 0, 1,  18,  41,    0, 127,  0, 1, "Value",          "CC Number",            64,  "64"},
    {5, 0, 2,  19,  42,    0,   1,  0, 3, "ButtonBehavior", "Button Behavior",      0,   "Momentary"},
    {5, 0, 3,  20,  43,    0, 127,  0, 1, "Value",          "Off Value",            0,   "0"},
    {5, 0, 4,  21,  44,    0, 127,  0, 1, "Value",          "On Value",             127, "127"},
    {6, 0, 0,  22, 128,    0,   8,  0, 3, "Resolution",     "Resolution",           2,   ""},
    {6, 0, 1,  23, 129,    0,   3,  0, 3, "OctaveRange",    "Octave Range",         0,   "Octave1"},
    {6, 0, 2,  24, 130,    0,   1,  0, 3, "OnOff",          "Key Sync",             1,   ""},
    {6, 0, 3,  25, 131, -100, 100,  0, 1, "Value",          "Swing",                64,  "64"},
    {6, 0, 4,  28, 132,    0,   3,  0, 3, "ArpType",        "Arpeggiator Type",     0,   "Joystick"},
    {6, 0, 5,  26, 136,    0,   2,  0, 3, "MidiClock",      "MIDI Clock",           0,   "Auto"},
    {6, 0, 6,  27, 137,    0, 127,  0, 1, "BPM",            "BPM ",                 176, ""},
    {6, 0, 7,  27, 138,    0, 127,  0, 1, "BPM",            "BPM ",                 4,   ""},
};

// Group 3 has just two parameters, at bytes 41 and 45. Group 4 lists parameters 0, 1 and 28 here
// and gets 2 to 27 from addDeviceNameRows, which makes the 29 that expectedCounts gives it.
const std::vector<ExpectedRow> mivossRows = {
    {0, 0, 0,   0,   0,   0,  15,  0, 1, "Value",         "MIDI Channel",         0,   "0"},
    {1, 0, 0,   1,   8, -12,  12, 64, 1, "Value",         "Transpose",            0,   "0"},
    {1, 0, 1,   2,   9,   0,   8,  0, 3, "VelocityCurve", "Velocity Curve",       3,   "Curve 4"},
    {1, 0, 2,   3,  10,   0, 127,  0, 1, "Value",         "Const Velocity Value", 100, "100"},
    {2, 0, 0,   4,  16,   0,   1,  0, 3, "AssignType",    "Wheel Enable",         1,   "Enable"},
    {2, 0, 1,   5,  17,   0, 127,  0, 1, "Value",         "CC Number",            1,   "1"},
    {2, 0, 2,   6,  19,   0, 127,  0, 1, "Value",         "Bottom Value",         0,   "0"},
    {2, 0, 3,   7,  20,   0, 127,  0, 1, "Value",         "Top Value",            127, "127"},
    {3, 0, 0,   5,  41,   0, 127,  0, 1, "Value",         "CC Number",            64,  "64"},
    {3, 0, 1,   8,  45,   0,   2,  0, 3, "PedalPolarity", "Pedal Polarity",       0,   "Auto"},
    {4, 0, 0,   9, 240,   0,   1,  0, 3, "AutoPowerOff",  "Auto Power Off",       1,   "Enable"},
    {4, 0, 1,  10, 241,   0,   1,  0, 3, "BatteryType",   "Battery Type",         0,   "Alkaline"},
    {4, 0, 28, 12, 234,   0,   1,  0, 3, "Encryption",    "Encryption",           1,   "On"},
};
// clang-format on

// The 26 device-name rows: parameter p at byte 206 + p, one id.
void addDeviceNameRows(std::vector<ExpectedRow>& rows, int group, int id)
{
    // Parameters 2 to 27 inclusive are 26 rows at bytes 208 to 233, so the last name byte lies
    // just below the Encryption row at 234 and below the power rows at 240 and 241.
    for (int parameter = 2; parameter <= 27; ++parameter)
        rows.push_back(
            {group, 0, parameter, id, 206 + parameter, 0, 127, 0, 1, "Value", "Device Name", 0, "0"});
}

// Returns by value, so the Mivoss and Nembra branches can append to a copy without changing the
// shared tables. Any name not matched below falls through to the Nembra rows rather than failing.
std::vector<ExpectedRow> expectedRows(const std::string& model)
{
    if (model == "Ambrel")
        return ambrelRows;
    if (model == "Dovra")
        return dovraRows;
    if (model == "Elvint")
        return elvintRows;
    // The joystick rows unchanged, groups 0 to 6, 30 rows in all.
    if (model == "Hestra")
        return joystickKeyboardRows;
    if (model == "Mivoss")
    {
        // Copying first keeps mivossRows itself free of the device-name rows.
        auto rows = mivossRows;
        addDeviceNameRows(rows, 4, 11);
        return rows;
    }
    // Nembra is the Hestra layout plus a group 7 with the same bytes as the Mivoss group 4 (240,
    // 241, 234 and 208 to 233), with ids moved up by 20: 9, 10, 11 and 12 become 29, 30, 31 and
    // 32.
    auto rows = joystickKeyboardRows;
    // clang-format off
    rows.push_back({7, 0, 0,  29, 240, 0, 1, 0, 3, "AutoPowerOff", "Auto Power Off", 1, "Enable"});
    rows.push_back({7, 0, 1,  30, 241, 0, 1, 0, 3, "BatteryType",  "Battery Type",   0, "Alkaline"});
    rows.push_back({7, 0, 28, 32, 234, 0, 1, 0, 3, "Encryption",   "Encryption",     1, "On"});
    // clang-format on
    addDeviceNameRows(rows, 7, 31);
    // 30 joystick rows, 3 appended rows and 26 name rows give 59.
    return rows;
}

// Per-group counts indexed by group number; the length of parameters is the group count the tests
// expect.
struct Counts
{
    // Elements per group; every group has one except the Ambrel key group, which has 25.
    std::vector<int> elements;
    std::vector<int> parameters;
};

// As in expectedRows, any other name falls through to the Nembra counts.
Counts expectedCounts(const std::string& model)
{
    // Four groups; the 25 elements of group 3 are the keys that AmbrelKeysAreEightBytesApart
    // walks.
    if (model == "Ambrel")
        return {{1, 1, 1, 25}, {3, 3, 5, 5}};
    if (model == "Dovra")
        return {{1, 1, 1}, {1, 3, 4}};
    if (model == "Elvint")
        return {{1, 1, 1, 1, 1}, {1, 3, 6, 6, 1}};
    if (model == "Hestra")
        return {{1, 1, 1, 1, 1, 1, 1}, {1, 3, 4, 4, 5, 5, 8}};
    if (model == "Mivoss")
        return {{1, 1, 1, 1, 1}, {1, 3, 4, 2, 29}};
    // The Hestra counts plus a group 7 of 29 parameters, numbered 0 to 28.
    return {{1, 1, 1, 1, 1, 1, 1, 1}, {1, 3, 4, 4, 5, 5, 8, 29}};
}

// Parameterised over the registry entries; the suite is instantiated further down with one
// instance per model.
class KeyboardParameterTable : public ::testing::TestWithParam<KeyboardModel>
{
};
} // namespace

// Checks each listed row twice: once as the raw table row and once through the accessor's
// per-address getters on the default scene. Only listed addresses are checked here; the next test
// shows that no table row is left unlisted.
TEST_P(KeyboardParameterTable, RowsMatchTheLayout)
{
    AccessorFixture fixture(GetParam());
    auto& accessor = fixture.accessor();
    const auto* table = accessor.getParameterTable();
    // ASSERT, so a model without a table stops here instead of dereferencing null below.
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(fixture.strings().isLoaded());

    for (const auto& e : expectedRows(GetParam().name))
    {
        // Attaches the address to every failure raised in this iteration, so a mismatch names the
        // row that caused it.
        SCOPED_TRACE(testing::Message()
                     << "group " << e.group << " element " << e.element << " parameter " << e.parameter);
        ParameterRow row;
        // ASSERT, because after a failed lookup the checks below would read a row lookUp did not
        // fill; the test stops at the first missing address.
        ASSERT_TRUE(table->lookUp(row, e.group, e.element, e.parameter));
        EXPECT_EQ(row.id, e.id);
        EXPECT_EQ(row.byteOffset, e.byte);
        // Every row of all six models covers a whole byte, with no shift and all eight bits in the
        // mask.
        EXPECT_EQ(row.bitShift, 0);
        EXPECT_EQ(row.bitMask, 255);
        EXPECT_EQ(row.min, e.min);
        EXPECT_EQ(row.max, e.max);
        EXPECT_EQ(row.valueOffset, e.offset);
        EXPECT_EQ(row.kind, e.kind);
        EXPECT_STREQ(row.valueList, e.valueList);

        // The same default scene serves every row, so each default value and text comes from the
        // model's freshly made scene.
        const auto* scene = &fixture.scene();
        EXPECT_EQ(accessor.getParameterName(scene, e.group, e.element, e.parameter), juce::String(e.name));
        EXPECT_EQ(accessor.getMin(scene, e.group, e.element, e.parameter), e.min);
        EXPECT_EQ(accessor.getMax(scene, e.group, e.element, e.parameter), e.max);
        EXPECT_EQ(accessor.getValue(scene, e.group, e.element, e.parameter), e.defaultValue);
        EXPECT_EQ(accessor.getValueText(scene, e.group, e.element, e.parameter), juce::String(e.defaultText));
    }
}

// Checks group, element and parameter counts, that addresses just past either end are refused, and
// that every parameter index within the counts appears in expectedRows, so the two tests together
// cover the whole table.
TEST_P(KeyboardParameterTable, CountsAndAddressesOutsideTheTable)
{
    AccessorFixture fixture(GetParam());
    const auto* table = fixture.accessor().getParameterTable();
    const auto counts = expectedCounts(GetParam().name);
    // For example 4 for the Ambrel and 8 for the Nembra.
    const int groups = (int) counts.parameters.size();

    EXPECT_EQ(table->getGroupCount(), groups);
    // Keyed by group and parameter only, so an Ambrel key row at element 17 and element 0 counts
    // as the same pair.
    std::set<std::pair<int, int>> listed;
    for (const auto& e : expectedRows(GetParam().name))
        listed.insert({e.group, e.parameter});
    for (int group = 0; group < groups; ++group)
    {
        EXPECT_EQ(table->getElementCount(group), counts.elements[(size_t) group]) << "group " << group;
        EXPECT_EQ(table->getParameterCount(group), counts.parameters[(size_t) group]) << "group " << group;
        ParameterRow row;
        // The count itself is the first index out of range: the Ambrel group 2 has 5 parameters,
        // so parameter 5 must fail. Only element 0 is probed.
        EXPECT_FALSE(table->lookUp(row, group, 0, counts.parameters[(size_t) group]));
        EXPECT_FALSE(table->lookUp(row, group, 0, -1));
        // Every row of the table is among the expectations.
        for (int parameter = 0; parameter < counts.parameters[(size_t) group]; ++parameter)
            EXPECT_TRUE(listed.count({group, parameter})) << "group " << group << " parameter " << parameter;
    }

    // The sentinel id shows that a refused lookup leaves the output row as it was.
    ParameterRow untouched;
    untouched.id = 999;
    EXPECT_FALSE(table->lookUp(untouched, groups, 0, 0));
    EXPECT_FALSE(table->lookUp(untouched, -1, 0, 0));
    EXPECT_EQ(untouched.id, 999);
    // Counts for a group out of range are 0 rather than an error, on both sides.
    EXPECT_EQ(table->getElementCount(groups), 0);
    EXPECT_EQ(table->getParameterCount(groups), 0);
    EXPECT_EQ(table->getElementCount(-1), 0);
    EXPECT_EQ(table->getParameterCount(-1), 0);

    // Neutral answers of the accessor outside the table.
    auto& accessor = fixture.accessor();
    const auto* scene = &fixture.scene();
    // groups is the first group index past the table, so these read an address with no row.
    EXPECT_EQ(accessor.getValue(scene, groups, 0, 0), 0);
    EXPECT_EQ(accessor.getMax(scene, groups, 0, 0), 0);
    EXPECT_TRUE(accessor.getValueText(scene, groups, 0, 0).isEmpty());
    EXPECT_TRUE(accessor.getParameterName(scene, groups, 0, 0).isEmpty());
    // A null scene also reads as 0.
    EXPECT_EQ(accessor.getValue(nullptr, 0, 0, 0), 0);
}

// One name per group index; the name one past the last group is empty. map::at throws for a model
// missing from the map, which fails the test.
TEST_P(KeyboardParameterTable, ControllerNamesFollowTheGroups)
{
    AccessorFixture fixture(GetParam());
    const std::map<std::string, std::vector<const char*>> names = {
        {"Ambrel", {"Common", "Keyboard", "Mod Key", "Key"}},
        {"Dovra", {"Common", "Keyboard", "Mod Wheel"}},
        {"Elvint", {"Common", "Keyboard", "Mod Button", "Sustain Button", "Pitch Button"}},
        {"Hestra",
         {"Common", "Keyboard", "Joystick Upper", "Joystick Lower", "Joystick Button", "Sustain Button",
          "Arpeggiator"}},
        {"Mivoss", {"Common", "Keyboard", "Mod Wheel", "Assignable Switch", "Wireless"}},
        {"Nembra",
         {"Common", "Keyboard", "Joystick Upper", "Joystick Lower", "Joystick Button", "Sustain Button",
          "Arpeggiator", "Wireless"}},
    };
    const auto& expected = names.at(GetParam().name);
    // Each list has as many names as the model has groups in expectedCounts, from 3 for the Dovra
    // to 8 for the Nembra.
    for (int group = 0; group < (int) expected.size(); ++group)
        EXPECT_EQ(fixture.accessor().getControllerName(&fixture.scene(), group),
                  juce::String(expected[(size_t) group]));
    EXPECT_TRUE(fixture.accessor().getControllerName(&fixture.scene(), (int) expected.size()).isEmpty());
}

// ValuesIn copies each registry entry into its own instance, and ModelName() gives each instance
// its name suffix.
INSTANTIATE_TEST_SUITE_P(Models, KeyboardParameterTable, ::testing::ValuesIn(allKeyboardModels()), ModelName());

// The 25 keys of Ambrel group 3 share one parameter layout at a stride of 8 bytes, so the CC
// number (parameter 1) of key k sits at 25 + 8k: key 0 at 25, key 17 at 161, key 24 at 217,
// matching ambrelRows.
TEST(KeyboardParameterTable, AmbrelKeysAreEightBytesApart)
{
    AccessorFixture fixture(keyboardModel("Ambrel"));
    const auto* table = fixture.accessor().getParameterTable();
    // Default CC numbers by key: 14 to 31 for keys 0 to 17, then 80 to 83, then 85 to 87 with 84
    // left out; for example key 22 gives 85.
    const int ccNumbers[25] = {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                               27, 28, 29, 30, 31, 80, 81, 82, 83, 85, 86, 87};
    for (int key = 0; key < 25; ++key)
    {
        ParameterRow row;
        ASSERT_TRUE(table->lookUp(row, 3, key, 1));
        EXPECT_EQ(row.byteOffset, 25 + 8 * key);
        EXPECT_EQ(fixture.accessor().getValue(&fixture.scene(), 3, key, 1), ccNumbers[key]) << "key " << key;
    }
    ParameterRow row;
    // Element 25 is one past the last key.
    EXPECT_FALSE(table->lookUp(row, 3, 25, 0));
    EXPECT_FALSE(table->lookUp(row, 3, -1, 0));
    EXPECT_FALSE(table->lookUp(row, 2, 1, 0)); // the Mod Key has one element
    ASSERT_TRUE(table->lookUp(row, 2, 0, 0));
    // The Mod Key row sits 8 bytes below the first key's Assign Type at 24.
    EXPECT_EQ(row.byteOffset, 16);
}

// In these groups an element index above 0 still resolves to element 0's row, unlike the Ambrel
// keys and the Elvint group 3 shown below.
TEST(KeyboardParameterTable, SingleElementGroupsIgnoreTheElement)
{
    AccessorFixture fixture(keyboardModel("Hestra"));
    ParameterRow row;
    // Element 7 of group 6 still reaches BPM at 137, the same row as element 0.
    ASSERT_TRUE(fixture.accessor().getParameterTable()->lookUp(row, 6, 7, 6));
    EXPECT_EQ(row.byteOffset, 137);

    AccessorFixture elvint(keyboardModel("Elvint"));
    const auto* table = elvint.accessor().getParameterTable();
    ASSERT_TRUE(table->lookUp(row, 4, 3, 0));
    EXPECT_EQ(row.byteOffset, 2);
    // The shared button list checks its one element.
    EXPECT_FALSE(table->lookUp(row, 3, 1, 5));
    ASSERT_TRUE(table->lookUp(row, 3, 0, 5));
    EXPECT_EQ(row.byteOffset, 29);
    // Group 2 has parameters 0 to 5, so 6 is out of range.
    EXPECT_FALSE(table->lookUp(row, 2, 0, 6));
}
