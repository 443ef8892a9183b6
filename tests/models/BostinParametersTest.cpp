// The Bostin's parameter tables and accessors: every row as the layout gives
// it, look-ups outside the tables refused, scene names, value texts, the
// rules of when a parameter applies, the panel wheel and control blocks.

#include "support/ScopedEnvironment.h"

#include "base/CZQBResource.h"
#include "base/StringTable.h"
#include "framework/GlobalData.h"
#include "framework/ParameterInformation.h"
#include "framework/SceneParameterTable.h"
#include "models/bostin/BostinAccessors.h"
#include "models/bostin/BostinData.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Bytes = std::vector<std::uint8_t>;

// Copies the whole data into a vector, so a snapshot taken before a call can be compared with one
// taken after, and gtest prints both on a mismatch.
Bytes bytesOf(const Data& data)
{
    return Bytes(data.getData(), data.getData() + data.getSize());
}

// Each test gets its own string table, scene and global accessors, and a default scene and global
// data; the tests call the accessors directly, with no document around them.
class BostinParameters : public ::testing::Test
{
protected:
    BostinParameters()
    {
        // The resource is acquired before the string table is made and released only in the
        // destructor, after the table and both accessors are gone.
        CZQBResource::acquire();
        strings = std::make_unique<StringTable>("BostinParameterStrings");
        accessor = std::make_unique<BostinSceneDataAccessor>(strings.get());
        globals = std::make_unique<BostinGlobalDataAccessor>(strings.get());
    }
    // The resets run inside the body, before the release; left to member destruction, the table
    // and accessors would outlive CZQBResource::release. The accessors go first because they were
    // given strings.get() as a raw pointer.
    ~BostinParameters() override
    {
        globals.reset();
        accessor.reset();
        strings.reset();
        CZQBResource::release();
    }

    // value and set always act on the fixture's scene, through getValue and setValue rather than
    // the raw calls.
    int value(int group, int element, int parameter) const
    {
        return accessor->getValue(&scene, group, element, parameter);
    }
    void set(int group, int element, int parameter, int v) { accessor->setValue(&scene, group, element, parameter, v); }

    std::unique_ptr<StringTable> strings;
    std::unique_ptr<BostinSceneDataAccessor> accessor;
    std::unique_ptr<BostinGlobalDataAccessor> globals;
    BostinSceneData scene;
    BostinGlobalData global;
};

// The scene table as the layout lists it: offsets before the element's place.
struct Row
{
    // byte is the offset within an element, which for group 1 is the absolute offset because
    // elementBase gives 0 there. kind is compared as stored (1, 2 or 3), and list is the name of
    // the row's value list.
    int group, parameter, id, byte, min, max, kind;
    const char* list;
    const char* name;
};
// clang-format off
const Row sceneRows[] = {
    {1, 0, 12, 16, 0,  16, 1, "MidiCh",          "MIDI Channel"},
    {1, 1, 13, 23, 0,   1, 3, "TouchAssignType", "X-Y Pad Touch/Release Enable"},
    {1, 2, 14, 24, 0, 127, 1, "Value",           "Control Change Number"},
    {1, 3, 15, 25, 0, 127, 1, "Value",           "On Value"},
    {1, 4, 16, 26, 0, 127, 1, "Value",           "Off Value"},
    {1, 5, 17, 27, 0, 127, 1, "Value",           "Attack Time"},
    {1, 6, 18, 28, 0, 127, 1, "Value",           "Release Time"},
    {2, 0, 19,  0, 0,   2, 3, "XyAssignType",    "Assign Type"},
    {2, 1, 20,  1, 0, 127, 1, "Value",           "Control Change Number"},
    {2, 2, 21,  2, 0,   1, 3, "Polarity",        "Polarity"},
    {3, 0, 22,  0, 0,  16, 1, "MidiCh",          "MIDI Channel"},
    {3, 1, 23,  1, 0,   2, 3, "PadAssignType",   "Assign Type"},
    {3, 2, 24,  2, 0, 128, 1, "Value",           "CC/Note Number 1"},
    {3, 3, 25,  3, 0, 128, 1, "Value",           "CC/Note Number 2"},
    {3, 4, 26,  4, 0, 128, 1, "Value",           "CC/Note Number 3"},
    {3, 5, 27,  5, 0, 128, 1, "Value",           "CC/Note Number 4"},
    {3, 6, 28,  6, 0, 128, 1, "Value",           "CC/Note Number 5"},
    {3, 7, 29,  7, 0, 128, 1, "Value",           "CC/Note Number 6"},
    {3, 8, 30,  8, 0, 128, 1, "Value",           "CC/Note Number 7"},
    {3, 9, 31,  9, 0, 128, 1, "Value",           "CC/Note Number 8"},
    {3, 10, 32, 10, 0,  1, 3, "SwitchType",      "Pad Behavior"},
    {3, 11, 33, 11, 0, 127, 1, "Value",          "Off Value"},
    {3, 12, 34, 12, 0, 127, 1, "Value",          "On Value"},
    {3, 13, 35, 13, 0,   1, 3, "EnaDis",         "Roll/Flam Enable"},
};
// clang-format on

int elementBase(int group, int element)
{
    // Start of an element's bytes: the X-Y axes lie 3 bytes apart from 17, the pads 16 bytes apart
    // from 32, and every other group starts at 0. For example, pad 12's first number sits at 32 +
    // 16 * 11 + 2 = 210.
    return group == 2 ? 17 + 3 * element : group == 3 ? 32 + 16 * element : 0;
}
} // namespace

// Checks the group, element and parameter counts, then every row at every element of its group.
// Pad rows are therefore checked twelve times, at offsets 16 apart.
TEST_F(BostinParameters, EveryRowOfTheSceneTableAtEveryElement)
{
    const auto* table = accessor->getParameterTable();
    EXPECT_EQ(table->getGroupCount(), 5);
    // The loop also asks for group 5, one past the five counted groups, which must report no
    // elements and no parameters.
    const int elements[] = {1, 1, 2, 12, 1, 0};
    const int parameters[] = {12, 7, 3, 14, 3, 0};
    for (int group = 0; group <= 5; ++group)
    {
        EXPECT_EQ(table->getElementCount(group), elements[group]) << group;
        EXPECT_EQ(table->getParameterCount(group), parameters[group]) << group;
    }

    std::vector<Row> rows(std::begin(sceneRows), std::end(sceneRows));
    // The twelve scene-name characters are added as rows of group 0: parameter n has id n and sits
    // at byte n. Having no name in the row, each is expected as Scene Name n+1.
    for (int character = 0; character < 12; ++character)
        rows.push_back({0, character, character, character, 0, 127, 2, "Ascii",
                        nullptr});
    for (const auto& want : rows)
        for (int element = 0; element < table->getElementCount(want.group); ++element)
        {
            SCOPED_TRACE(testing::Message() << "group " << want.group << " element " << element << " parameter "
                                            << want.parameter);
            ParameterRow row;
            ASSERT_TRUE(table->lookUp(row, want.group, element, want.parameter));
            EXPECT_EQ(row.id, want.id);
            EXPECT_EQ(row.byteOffset, elementBase(want.group, element) + want.byte);
            // Every row covers a whole byte: no shift, mask 255 and no value offset.
            EXPECT_EQ(row.bitShift, 0);
            EXPECT_EQ(row.bitMask, 255);
            EXPECT_EQ(row.valueOffset, 0);
            EXPECT_EQ(row.min, want.min);
            EXPECT_EQ(row.max, want.max);
            EXPECT_EQ(row.kind, want.kind);
            EXPECT_STREQ(row.valueList, want.list);
            const juce::String name = want.name != nullptr ? juce::String(want.name)
                                                           : "Scene Name " + juce::String(want.parameter + 1);
            EXPECT_EQ(accessor->getParameterName(&scene, want.group, element, want.parameter), name);
            EXPECT_EQ(accessor->getMin(&scene, want.group, element, want.parameter), want.min);
            EXPECT_EQ(accessor->getMax(&scene, want.group, element, want.parameter), want.max);
        }

    // Spot checks of elementBase against the table: pad 12 parameter 2 at 32 + 176 + 2 = 210, and
    // Y axis parameter 2 at 17 + 3 + 2 = 22.
    ParameterRow row;
    ASSERT_TRUE(table->lookUp(row, 3, 11, 2));
    EXPECT_EQ(row.byteOffset, 210);
    ASSERT_TRUE(table->lookUp(row, 2, 1, 2));
    EXPECT_EQ(row.byteOffset, 22);
    EXPECT_EQ(accessor->getControllerName(&scene, 2), "X-Y Pad");
    EXPECT_EQ(accessor->getElementLabel(&scene, 2, 0), "X");
    EXPECT_EQ(accessor->getElementLabel(&scene, 2, 1), "Y");
    EXPECT_EQ(accessor->getElementLabel(&scene, 3, 11), "12");
    // The X-Y common group has a single element and gets no label.
    EXPECT_EQ(accessor->getElementLabel(&scene, 1, 0), "");
}

// Every look-up outside the table must fail, every read must give 0 or empty text, and every write
// must leave the scene bytes untouched.
TEST_F(BostinParameters, IdsOutsideTheTableReadNothingAndWriteNothing)
{
    struct Id
    {
        int group, element, parameter;
    };
    // Group 4 is counted but has no rows; an axis past Y, a pad past 12 and
    // a parameter past a group's rows would reach outside the row arrays.
    const Id outside[] = {{4, 0, 0}, {4, 0, 2}, {5, 0, 0}, {-1, 0, 0}, {0, 0, 12}, {0, 1, 0}, {1, 0, 7},
                          {1, 1, 0}, {2, 2, 0}, {2, -1, 1}, {2, 0, 3},  {3, 12, 2}, {3, 0, 14}, {3, 0, -1},
                          {3, -1, 0}, {3, 100000, 0}};
    // Filling every byte with 0x55 makes any stray write of 1 show as a changed byte.
    for (int i = 0; i < scene.getSize(); ++i)
        scene.getData()[i] = 0x55;
    const auto before = bytesOf(scene);
    for (const auto& id : outside)
    {
        SCOPED_TRACE(testing::Message() << id.group << "/" << id.element << "/" << id.parameter);
        ParameterRow row;
        EXPECT_FALSE(accessor->getParameterTable()->lookUp(row, id.group, id.element, id.parameter));
        EXPECT_EQ(accessor->getRawValue(&scene, id.group, id.element, id.parameter), 0);
        EXPECT_EQ(accessor->getMin(&scene, id.group, id.element, id.parameter), 0);
        EXPECT_EQ(accessor->getMax(&scene, id.group, id.element, id.parameter), 0);
        EXPECT_EQ(accessor->getParameterName(&scene, id.group, id.element, id.parameter), "");
        EXPECT_EQ(accessor->getValueText(&scene, id.group, id.element, id.parameter), "");
        accessor->setRawValue(&scene, id.group, id.element, id.parameter, 1);
        accessor->setValue(&scene, id.group, id.element, id.parameter, 1);
        EXPECT_EQ(bytesOf(scene), before);
    }
    // A null scene reads 0 and is not written.
    EXPECT_EQ(accessor->getValue(nullptr, 3, 0, 2), 0);
    accessor->setValue(nullptr, 3, 0, 2, 5);
    EXPECT_EQ(accessor->getSceneName(nullptr), "");
}

TEST_F(BostinParameters, SceneNamesAreReadWithinTwelveBytesAndWrittenWhole)
{
    struct Read
    {
        const char* what;
        Bytes field;
        juce::String name;
    };
    // The cases expect names read from the first twelve bytes with trailing blanks dropped, the
    // first zero ending the name and inner blanks kept. Bytes of 0x80 and up are taken as Latin-1,
    // so 0xE9 and 0xFC become é and ü.
    const Read reads[] = {
        {"twelve blanks", Bytes(12, ' '), ""},
        {"two letters and ten blanks", {'A', 'b', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}, "Ab"},
        {"a zero at byte 5", {'P', 'a', 'd', 's', '1', 0, 'x', 'y', 'z', 'w', 'v', 'u'}, "Pads1"},
        {"no zero, all twelve used", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'}, "ABCDEFGHIJKL"},
        {"inner blanks kept", {'a', ' ', 'b', ' ', 0, 0, 0, 0, 0, 0, 0, 0}, "a b"},
        {"upper half as Latin-1", {'c', 0xE9, 0xFC, ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '},
         juce::String::fromUTF8("c\xc3\xa9\xc3\xbc")},
    };
    for (const auto& r : reads)
    {
        SCOPED_TRACE(r.what);
        std::copy(r.field.begin(), r.field.end(), scene.getData());
        // If the reader went past the twelfth byte, the 'Z' would show up in the twelve-letter
        // case.
        scene.getData()[12] = 'Z'; // the byte after the name is never read
        EXPECT_EQ(accessor->getSceneName(&scene), r.name);
    }

    struct Write
    {
        const char* what;
        juce::String name;
        const char* stored; // null: the scene is unchanged
    };
    // Writes pad with blanks to twelve bytes. The cases expect the name first cut at twelve UTF-8
    // bytes, dropping a letter that would not fit whole. A non-ASCII letter still inside the kept
    // part leaves the scene unchanged.
    const Write writes[] = {
        {"four letters", "Kick", "Kick        "},
        {"fifteen characters", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKL"},
        {"empty", "", "            "},
        {"an accented letter", juce::String::fromUTF8("Caf\xc3\xa9"), nullptr},
        {"an accented letter first", juce::String::fromUTF8("\xc3\xa9t\xc3\xa9"), nullptr},
        {"an accented letter past twelve bytes", juce::String::fromUTF8("ABCDEFGHIJKL\xc3\xa9"), "ABCDEFGHIJKL"},
        {"a two-byte letter across byte twelve is left out whole", juce::String::fromUTF8("ABCDEFGHIJK\xc3\xa9"),
         "ABCDEFGHIJK "},
    };
    for (const auto& w : writes)
    {
        SCOPED_TRACE(w.what);
        // Starting each write from a default scene with "Old name" in bytes 0 to 7 tells an
        // unchanged scene apart from one filled with blanks; copy_n copies the eight letters
        // without a terminator.
        scene.initialise();
        std::copy_n("Old name", 8, scene.getData());
        const auto before = bytesOf(scene);
        accessor->setSceneName(&scene, w.name);
        auto expected = before;
        if (w.stored != nullptr)
            std::copy_n(w.stored, 12, expected.begin());
        EXPECT_EQ(bytesOf(scene), expected);
    }
}

TEST_F(BostinParameters, ValueTextsStayInsideTheirLists)
{
    struct Text
    {
        int group, element, parameter, value;
        const char* text;
    };
    // Values outside a row's list give empty text, e.g. channel 17 on pad 5 or 3 on an axis assign
    // type, and so does 128 at the top of the CC/Note rows. MIDI channel 16 reads as Global and 0
    // as 1. A scene-name character reads as its number, 65, not as a letter.
    const Text texts[] = {
        {3, 0, 2, 128, ""},      {3, 0, 2, 127, "127"},    {0, 0, 4, 65, "65"},   {1, 0, 0, 16, "Global"},
        {1, 0, 0, 0, "1"},       {3, 4, 0, 17, ""},        {3, 0, 0, -1, ""},     {1, 0, 1, 1, "Enable"},
        {2, 1, 0, 2, "Pitch Bend"}, {2, 0, 0, 3, ""},      {2, 0, 2, 1, "Reverse"}, {3, 0, 1, 0, "No Assign"},
        {3, 0, 1, 2, "Note"},    {3, 0, 10, 1, ""},        {3, 0, 13, 1, "Enable"}, {3, 0, 13, 255, ""},
    };
    for (const auto& t : texts)
    {
        SCOPED_TRACE(testing::Message() << t.group << "/" << t.parameter << " = " << t.value);
        EXPECT_EQ(accessor->getValueTextOf(&scene, t.group, t.element, t.parameter, t.value), t.text);
    }
    // The text of the stored value: pad 1's first number is 39, its second off.
    EXPECT_EQ(accessor->getValueText(&scene, 3, 0, 2), "39");
    // 39 is pad 1's default first number, so the default scene gives "39" without any set.
    EXPECT_EQ(accessor->getValueText(&scene, 3, 0, 3), "");
}

TEST_F(BostinParameters, WhenAParameterApplies)
{
    struct Rule
    {
        const char* what;
        int group, setParameter, setValue;
        std::vector<int> enabled; // the parameters of the group that apply, the others do not
    };
    // Each rule sets the controlling parameter, then checks every parameter of that group. A pad
    // on note keeps parameters 0 to 10 and 13 but not 11 and 12, while a pad on control change
    // keeps 0 to 12 but not 13. Scene-name characters apply whatever is stored.
    const std::vector<Rule> rules = {
        {"touch message off", 1, 1, 0, {0, 1}},
        {"touch message on", 1, 1, 1, {0, 1, 2, 3, 4, 5, 6}},
        {"axis not assigned", 2, 0, 0, {0}},
        {"axis on control change", 2, 0, 1, {0, 1, 2}},
        {"axis on pitch bend", 2, 0, 2, {0, 2}},
        {"pad not assigned", 3, 1, 0, {1}},
        {"pad on control change", 3, 1, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"pad on note", 3, 1, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}},
        {"scene name", 0, 0, 'A', {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    // Parameters per group 0 to 3, the same counts the table reports in the first test.
    const int counts[] = {12, 7, 3, 14};
    for (const auto& rule : rules)
    {
        SCOPED_TRACE(rule.what);
        // Pad 7 and the Y axis are used so that the rules are checked away from element 0 in
        // groups that have several elements.
        const int element = rule.group == 3 ? 6 : rule.group == 2 ? 1 : 0;
        set(rule.group, element, rule.setParameter, rule.setValue);
        for (int parameter = 0; parameter < counts[rule.group]; ++parameter)
        {
            const bool want = std::find(rule.enabled.begin(), rule.enabled.end(), parameter) != rule.enabled.end();
            EXPECT_EQ(accessor->isEnabled(&scene, rule.group, element, parameter), want) << parameter;
        }
    }
}

TEST_F(BostinParameters, TheWheelStepsTheParameterOfTheDisplayType)
{
    const int none = -1;
    // Display types 0 to 16 -> parameter of the group.
    const std::vector<int> xyCommon = {0, 1, 2, none, none, none, none, none, none, none, none, 3, 4, none, 5, 6, none};
    // Axes step only on display types 1, 2 and 16 (parameters 0, 1 and 2); on the common group,
    // type 14 steps parameter 5. Types without an entry give false.
    const std::vector<int> xyAxis = {none, 0, 1, none, none, none, none, none, none, none, none, none, none, none,
                                     none, none, 2};
    // The loop runs one past each end, -1 and 17, where only the pads answer true.
    for (int displayType = -1; displayType <= 17; ++displayType)
    {
        SCOPED_TRACE(displayType);
        const bool inside = displayType >= 0 && displayType <= 16;
        int parameter = 99;
        const int common = inside ? xyCommon[(size_t) displayType] : none;
        // parameter is set to 99 before each call and is checked only when the call returns true.
        EXPECT_EQ(accessor->getWheelParameter(parameter, &scene, 1, 0, displayType), common != none);
        if (common != none)
        {
            EXPECT_EQ(parameter, common);
        }
        parameter = 99;
        const int axis = inside ? xyAxis[(size_t) displayType] : none;
        EXPECT_EQ(accessor->getWheelParameter(parameter, &scene, 2, 1, displayType), axis != none);
        if (axis != none)
        {
            EXPECT_EQ(parameter, axis);
        }
        // For pads, any display type, even -1 or 17, comes back as the parameter unchanged; groups
        // 0 and 4 never step anything.
        EXPECT_TRUE(accessor->getWheelParameter(parameter, &scene, 3, 4, displayType));
        EXPECT_EQ(parameter, displayType);
        EXPECT_FALSE(accessor->getWheelParameter(parameter, &scene, 0, 0, displayType));
        EXPECT_FALSE(accessor->getWheelParameter(parameter, &scene, 4, 0, displayType));
    }
}

TEST_F(BostinParameters, BlocksCopyPasteAndResetAControl)
{
    // Pad 3 (element 2) gets values of its own, reserved bytes included.
    const ParameterInformation pad3(4, 3, 2), pad7(4, 3, 6), pad1(4, 3, 0), yAxis(2, 2, 1);
    const ParameterInformation noEditType(0, 3, 1), unknownEditType(7, 3, 2);
    // Pad 3's sixteen bytes start at 32 + 16 * 2 = 64, so bytes 64 to 79 get 60 to 75.
    for (int i = 0; i < 16; ++i)
        scene.getData()[32 + 16 * 2 + i] = (std::uint8_t) (60 + i);
    const auto block = accessor->getBlock(&scene, &pad3);
    EXPECT_EQ(block.modelId, 16);
    EXPECT_EQ(block.editType, 4);
    EXPECT_EQ(block.sourceControllerId, 3);
    EXPECT_EQ(block.sourceControllerIndex, 2);
    // Only the fourteen parameters make pairs, ids 0 to 13 with values 60 to 73; bytes 78 and 79
    // (74 and 75) are left out.
    ASSERT_EQ(block.pairs.size(), 14u);
    for (int p = 0; p < 14; ++p)
    {
        EXPECT_EQ(block.pairs[(size_t) p].parameterId, p);
        EXPECT_EQ(block.pairs[(size_t) p].value, 60 + p);
    }

    // Pasted on pad 7: its 14 parameter bytes, not the two reserved ones.
    auto expected = bytesOf(scene);
    // Pad 7 starts at 32 + 16 * 6 = 128, so bytes 128 to 141 take 60 to 73, and bytes 142 and 143
    // keep their values.
    for (int p = 0; p < 14; ++p)
        expected[(size_t) (32 + 16 * 6 + p)] = (std::uint8_t) (60 + p);
    accessor->setBlock(&scene, &pad7, block);
    EXPECT_EQ(bytesOf(scene), expected);

    // Another model's block changes nothing.
    auto foreign = block;
    // 16 is the model index the document test finds; a block claiming model 15 must be ignored.
    foreign.modelId = 15;
    accessor->setBlock(&scene, &pad1, foreign);
    EXPECT_EQ(bytesOf(scene), expected);

    // A reset gives each pad its own default note; reserved bytes stay.
    accessor->initialiseBlock(&scene, &pad3);
    BostinSceneData defaults;
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(scene.getData()[64 + i], defaults.getData()[64 + i]) << i;
    EXPECT_EQ(scene.getData()[64 + 2], 45);
    EXPECT_EQ(scene.getData()[64 + 14], 74);

    // Blocks of the X-Y pad's axes carry three pairs; an edit type without a
    // block carries none and its reset changes nothing.
    EXPECT_EQ(accessor->getBlock(&scene, &yAxis).pairs.size(), 3u);
    // Edit type 0 makes an empty block and edit type 7 resets nothing; a null scene also gives an
    // empty block.
    const auto none = accessor->getBlock(&scene, &noEditType);
    EXPECT_TRUE(none.pairs.empty());
    const auto now = bytesOf(scene);
    accessor->initialiseBlock(&scene, &unknownEditType);
    EXPECT_EQ(bytesOf(scene), now);
    EXPECT_TRUE(accessor->getBlock(nullptr, &pad3).pairs.empty());
}

// Global parameters 0 to 2 read bytes 0 to 2 of the global data, with minimums 0, 0, 1 and
// maximums 15, 3, 127.
TEST_F(BostinParameters, GlobalParameters)
{
    const char* names[] = {"Global MIDI Channel", "Velocity Curve", "Const Velocity Value"};
    const int minimum[] = {0, 0, 1};
    const int maximum[] = {15, 3, 127};
    for (int index = 0; index < 3; ++index)
    {
        EXPECT_EQ(globals->getParameterName(&global, index), names[index]);
        EXPECT_EQ(globals->getMin(&global, index), minimum[index]);
        EXPECT_EQ(globals->getMax(&global, index), maximum[index]);
        EXPECT_EQ(globals->getValue(&global, index), global.getData()[index]);
    }
    // With default data only the constant velocity shows as a number, 127; parameters 0 and 1 give
    // empty text. A null global gives "0" for parameter 2.
    EXPECT_EQ(globals->getValueText(&global, 2), "127");
    EXPECT_EQ(globals->getValueText(&global, 0), "");
    EXPECT_EQ(globals->getValueText(&global, 1), "");
    EXPECT_EQ(globals->getValueText(nullptr, 2), "0");

    // The constant velocity value applies only while the velocity curve is 3; the channel and the
    // curve always apply.
    for (int curve = 0; curve <= 3; ++curve)
    {
        globals->setValue(&global, 1, curve);
        EXPECT_EQ(global.getData()[1], curve);
        EXPECT_TRUE(globals->isEnabled(&global, 0));
        EXPECT_TRUE(globals->isEnabled(&global, 1));
        EXPECT_EQ(globals->isEnabled(&global, 2), curve == 3) << curve;
    }
    globals->setValue(&global, 2, 64);
    EXPECT_EQ(global.getData()[2], 64);

    const auto before = bytesOf(global);
    // 3 is one past the parameters, -1 is below them, and 63 still falls inside the 64 bytes of
    // global data the document test finds. All three must read 0, have no name or text, be
    // disabled and write nothing.
    for (int index : {3, -1, 63})
    {
        globals->setValue(&global, index, 9);
        EXPECT_EQ(globals->getValue(&global, index), 0);
        EXPECT_EQ(globals->getParameterName(&global, index), "");
        EXPECT_EQ(globals->getValueText(&global, index), "");
        EXPECT_FALSE(globals->isEnabled(&global, index));
    }
    EXPECT_EQ(bytesOf(global), before);
}
