// The Galden's parameter table and accessor: every row as the layout gives
// it, look-ups outside the table refused, value texts, the rules of when a
// parameter applies, a note button's lowest value, the panel wheel, control
// blocks, the DAW-function mirror over every stored value, the control-mode
// filter of the panel and the texts of the panel cells.

#include "support/ControllerTesting.h"

#include "base/CZQBResource.h"
#include "base/StringTable.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GuiController.h"
#include "framework/ParameterDisplayOperator.h"
#include "framework/ParameterInformation.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SceneParameterTable.h"
#include "models/galden/GaldenData.h"
#include "models/galden/GaldenGuiController.h"
#include "models/galden/GaldenModule.h"
#include "models/galden/GaldenSceneDataAccessor.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace
{
using Bytes = std::vector<std::uint8_t>;

// Copies a scene's whole byte image into a vector, so that two states of a scene can be compared
// with one EXPECT_EQ and gtest prints both images when they differ.
Bytes galdenBytes(const Data& data)
{
    return Bytes(data.getData(), data.getData() + data.getSize());
}

// Drives a GaldenSceneDataAccessor directly over a standalone GaldenSceneData, with no host
// environment, so reads and writes land in the fixture's own image and nothing else.
class GaldenParameters : public ::testing::Test
{
protected:
    GaldenParameters()
    {
        // The resource is acquired before the string table is built, and released in the
        // destructor only after both objects built on it are gone.
        CZQBResource::acquire();
        strings = std::make_unique<StringTable>("GaldenParameterStrings");
        // The accessor keeps the string table's pointer, so the table has to exist first.
        accessor = std::make_unique<GaldenSceneDataAccessor>(strings.get());
    }
    ~GaldenParameters() override
    {
        // The accessor is reset before the table it points into, the reverse of the order of
        // construction.
        accessor.reset();
        strings.reset();
        CZQBResource::release();
    }

    // Reads through the accessor, so the value comes from the table row's byte offset; an id
    // outside the table reads as 0.
    int value(int group, int element, int parameter) const
    {
        return accessor->getValue(&scene, group, element, parameter);
    }
    // Uses setValue, which for a transport button's DAW Function also rewrites that button's
    // mirror byte, unlike setRawValue.
    void set(int group, int element, int parameter, int v) { accessor->setValue(&scene, group, element, parameter, v); }

    std::unique_ptr<StringTable> strings;
    std::unique_ptr<GaldenSceneDataAccessor> accessor;
    // Default-constructed image; tests that need a clean start call initialise() to bring the
    // default image back.
    GaldenSceneData scene;
};

// The table as the layout lists it: byte within the strip or transport button.
struct GaldenRow
{
    // byte is relative to the base that galdenElementBase gives; kind and list are compared
    // against the row's kind and valueList.
    int group, parameter, id, byte, min, max, kind;
    const char* list;
    // The expected parameter name, checked against getParameterName for every element.
    const char* name; // the name each parameter is given (mended where the list named another)
};
// clang-format off
const GaldenRow galdenRows[] = {
    {0, 0,  0,   0, 0,  15, 1, "Value",           "Scene MIDI Channel"},
    {0, 1,  1,   1, 0,   5, 1, "Value",           "Control Mode"},
    {0, 2,  2,   2, 0, 127, 1, "Value",           "LED Mode"},
    {1, 0,  3,   0, 0,  16, 1, "MidiCh",          "Group MIDI Channel"},
    {3, 0,  4,   1, 0,   1, 3, "AssignType",      "Slider Enable"},
    {3, 1,  5,   3, 0, 127, 1, "Value",           "CC Number"},
    {3, 2,  6,   4, 0, 127, 1, "Value",           "Lower Value"},
    {3, 3,  7,   5, 0, 127, 1, "Value",           "Upper Value"},
    {2, 0,  8,   7, 0,   1, 3, "AssignType",      "Knob Enable"},
    {2, 1,  9,   9, 0, 127, 1, "Value",           "CC Number"},
    {2, 2, 10,  10, 0, 127, 1, "Value",           "Left Value"},
    {2, 3, 11,  11, 0, 127, 1, "Value",           "Right Value"},
    {7, 0, 27, 251, 0,  16, 1, "MidiCh",          "Transport MIDI Channel"},
    {8, 0, 28,   0, 0,   2, 3, "TransportAssign", "Assign Type"},
    {8, 1, 29,   1, 0,   1, 3, "SwType",          "Button Behavior"},
    {8, 2, 30,   2, 0, 127, 1, "Value",           "CC/Note Number"},
    {8, 3, 31,   3, 0, 127, 1, "Value",           "Off Value"},
    {8, 4, 32,   4, 0, 127, 1, "Value",           "On Value"},
    {8, 5, 33,   5, 0, 127, 1, "Value",           "DAW Function"},
};
// Solo; Mute and Rec follow at 6 and 12 bytes and 5 and 10 ids further.
const GaldenRow galdenButtonRows[] = {
    {4, 0, 12, 13, 0,   2, 3, "AssignType", "Assign Type"},
    {4, 1, 13, 14, 0,   1, 3, "SwType",     "Button Behavior"},
    {4, 2, 14, 15, 0, 127, 1, "Value",      "CC/Note Number"},
    {4, 3, 15, 16, 0, 127, 1, "Value",      "Off Value"},
    {4, 4, 16, 17, 0, 127, 1, "Value",      "On Value"},
};
// clang-format on

int galdenElementBase(int group, int element)
{
    // Strip groups 1 to 6 share one 31-byte block per strip starting at byte 3, so strip 8
    // (element 7) starts at 3 + 217 = 220. Transport buttons take 6 bytes each from 252, so button
    // 10 starts at 312 and its DAW Function byte is 317.
    if (group >= 1 && group <= 6)
        return 3 + 31 * element;
    // Groups 0 and 7 list absolute offsets, for example the transport channel at 251.
    return group == 8 ? 252 + 6 * element : 0;
}

// Expands the Solo rows into Solo, Mute and Rec: the group rises by 1, the id by 5 and the byte by
// 6 per kind. Rec's On Value, for instance, becomes id 16 + 10 = 26 at byte 17 + 12 = 29. This
// gives 19 + 5 × 3 = 34 rows.
std::vector<GaldenRow> allGaldenRows()
{
    std::vector<GaldenRow> all(std::begin(galdenRows), std::end(galdenRows));
    for (const auto& button : galdenButtonRows)
        for (int kind = 0; kind < 3; ++kind)
            all.push_back({4 + kind, button.parameter, button.id + 5 * kind, button.byte + 6 * kind, button.min,
                           button.max, button.kind, button.list, button.name});
    return all;
}
} // namespace

// Checks each row at every element of its group against the table, and that no two (row, element)
// pairs share a byte.
TEST_F(GaldenParameters, EveryRowOfTheTableAtEveryElement)
{
    const auto* table = accessor->getParameterTable();
    EXPECT_EQ(table->getGroupCount(), 10);
    // Indexed by group 0 to 10. Group 9 has one element but no parameters, and group 10 has
    // neither.
    const int elements[] = {1, 8, 8, 8, 8, 8, 8, 1, 11, 1, 0};
    const int parameters[] = {3, 1, 4, 4, 5, 5, 5, 1, 6, 0, 0};
    for (int group = 0; group <= 10; ++group)
    {
        EXPECT_EQ(table->getElementCount(group), elements[group]) << group;
        EXPECT_EQ(table->getParameterCount(group), parameters[group]) << group;
    }

    const auto all = allGaldenRows();
    ASSERT_EQ(all.size(), 34u);
    // insert() returning false means a second row has claimed the same byte offset.
    std::set<int> bytesUsed;
    for (const auto& want : all)
        for (int element = 0; element < table->getElementCount(want.group); ++element)
        {
            SCOPED_TRACE(testing::Message() << "group " << want.group << " element " << element << " parameter "
                                            << want.parameter);
            ParameterRow row;
            ASSERT_TRUE(table->lookUp(row, want.group, element, want.parameter));
            EXPECT_EQ(row.id, want.id);
            EXPECT_EQ(row.byteOffset, galdenElementBase(want.group, element) + want.byte);
            EXPECT_EQ(row.bitShift, 0);
            EXPECT_EQ(row.bitMask, 255);
            EXPECT_EQ(row.valueOffset, 0);
            EXPECT_EQ(row.min, want.min);
            EXPECT_EQ(row.max, want.max);
            EXPECT_EQ(row.kind, want.kind);
            EXPECT_STREQ(row.valueList, want.list);
            EXPECT_EQ(accessor->getParameterName(&scene, want.group, element, want.parameter), want.name);
            EXPECT_TRUE(bytesUsed.insert(row.byteOffset).second) << "byte used twice";
        }
    // Bytes 2, 6, 8, 12, 18, 24, 30 of a strip, the mirror and 323-338 belong to no row.
    for (int k = 0; k < 8; ++k)
        for (int spare : {2, 6, 8, 12, 18, 24, 30})
            EXPECT_EQ(bytesUsed.count(3 + 31 * k + spare), 0u);
    for (int byte = 318; byte < 339; ++byte)
        EXPECT_EQ(bytesUsed.count(byte), 0u) << byte;
    // 262 bytes in use: 3 common + 8 strips × 24 + 1 transport channel + 11 buttons × 6. Adding
    // the 56 spare strip bytes and the 21 bytes from 318 to 338 makes the full image of 339 bytes.
    EXPECT_EQ(bytesUsed.size(), 339u - 8 * 7 - 21);

    ParameterRow row;
    // Button 4's DAW Function is at 252 + 24 + 5 = 281, and button 2's at 252 + 12 + 5 = 269.
    ASSERT_TRUE(table->lookUp(row, 8, 4, 5));
    EXPECT_EQ(row.byteOffset, 281);
    ASSERT_TRUE(table->lookUp(row, 8, 2, 5));
    EXPECT_EQ(row.byteOffset, 269);

    const char* controllers[] = {"Common",      "Group Common", "Knob",       "Slider",           "Solo Button",
                                 "Mute Button", "Rec Button",   "Transport Common", "Transport"};
    for (int group = 0; group < 9; ++group)
        EXPECT_EQ(accessor->getControllerName(&scene, group), controllers[group]);
    // Group 9 is counted in the table but has no controller name.
    EXPECT_EQ(accessor->getControllerName(&scene, 9), "");
}

TEST_F(GaldenParameters, IdsOutsideTheTableReadNothingAndWriteNothing)
{
    const auto before = galdenBytes(scene);
    struct Id
    {
        int group, element, parameter;
    };
    // Each id is past its group's element or parameter count, negative, or in group 9 or 10 where
    // no parameter exists.
    const Id outside[] = {{-1, 0, 0}, {9, 0, 0},  {10, 0, 0}, {0, 1, 1},  {0, 0, 3},  {0, -1, 0},
                          {1, 8, 0},  {1, 0, 1},  {2, 8, 0},  {3, 0, 4},  {4, 0, 5},  {6, 8, 0},
                          {7, 1, 0},  {7, 0, 1},  {8, 11, 0}, {8, 0, 6},  {8, -1, 5}, {8, 0, -1}};
    for (const auto& id : outside)
    {
        SCOPED_TRACE(testing::Message() << id.group << "/" << id.element << "/" << id.parameter);
        ParameterRow row;
        EXPECT_FALSE(accessor->getParameterTable()->lookUp(row, id.group, id.element, id.parameter));
        // Both write paths are tried, and the image must stay unchanged after each id.
        accessor->setValue(&scene, id.group, id.element, id.parameter, 99);
        accessor->setRawValue(&scene, id.group, id.element, id.parameter, 99);
        EXPECT_EQ(accessor->getValue(&scene, id.group, id.element, id.parameter), 0);
        EXPECT_EQ(accessor->getValueText(&scene, id.group, id.element, id.parameter), "");
        EXPECT_EQ(accessor->getParameterName(&scene, id.group, id.element, id.parameter), "");
        EXPECT_EQ(galdenBytes(scene), before);
    }
    // A pasted block naming parameters past its control's rows writes nothing.
    ParameterBlockData block;
    // The model id matches, so any refusal comes from the pairs: the knob has parameters 0 to 3,
    // and 7 and -1 lie outside them.
    block.modelId = 12;
    block.addPair(7, 1);
    block.addPair(-1, 1);
    ParameterInformation knob(3, 2, 0);
    accessor->setBlock(&scene, &knob, block);
    EXPECT_EQ(galdenBytes(scene), before);
    // Texts and labels of elements past their groups are empty.
    EXPECT_EQ(accessor->getElementLabel(&scene, 8, 11), "");
    EXPECT_EQ(accessor->getElementLabel(&scene, 1, 8), "");
    EXPECT_EQ(accessor->getElementLabel(&scene, 8, -1), "");
}

// Each case asks for the text of an explicit value and then for the text of the same value stored
// raw. The two must agree, so setRawValue keeps out-of-list bytes such as 200 and their text is
// empty.
TEST_F(GaldenParameters, ValueTextsStayInsideTheirLists)
{
    struct Case
    {
        int group, element, parameter, value;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 0, 0, "0"},           {0, 0, 1, 5, "5"},       {0, 0, 1, 3, "3"},   {0, 0, 2, 1, "1"},
        {0, 0, 2, 200, ""},          {1, 3, 0, 16, "Global"}, {1, 3, 0, 0, "1"},   {1, 3, 0, 17, ""},
        {7, 0, 0, 16, "Global"},     {7, 0, 0, 255, ""},      {2, 0, 0, 1, "Control Change"},
        {3, 7, 0, 0, "No Assign"},   {3, 7, 0, 2, "Note"},    {3, 7, 0, 3, ""},    {4, 0, 0, 2, "Note"},
        {5, 1, 1, 1, "Toggle"},      {6, 2, 1, 2, ""},        {6, 2, 2, 127, "127"}, {6, 2, 2, 128, ""},
        {8, 0, 0, 1, ""}, // the list the transport's assign type names is not in the table
        {8, 10, 1, 0, "Momentary"},  {8, 4, 5, 8, "8"},       {8, 4, 5, 255, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.group << "/" << c.element << "/" << c.parameter << " = " << c.value);
        EXPECT_EQ(accessor->getValueTextOf(&scene, c.group, c.element, c.parameter, c.value), c.text);
        accessor->setRawValue(&scene, c.group, c.element, c.parameter, c.value);
        EXPECT_EQ(accessor->getValueText(&scene, c.group, c.element, c.parameter), c.text);
    }
    // A negative value also has no text.
    EXPECT_EQ(accessor->getValueTextOf(&scene, 2, 0, 1, -1), "");

    const char* transport[] = {"Track Rew", "Track FF", "CYCLE", "Set", "Marker Rew", "Marker FF",
                               "REW",       "FF",       "STOP",  "PLAY", "REC"};
    for (int e = 0; e < 11; ++e)
        EXPECT_EQ(accessor->getElementLabel(&scene, 8, e), transport[e]);
    // Strip elements are labelled from 1, so element 7 shows "8".
    for (int group = 1; group <= 6; ++group)
        EXPECT_EQ(accessor->getElementLabel(&scene, group, 7), "8");
    EXPECT_EQ(accessor->getElementLabel(&scene, 0, 0), "");
    EXPECT_EQ(accessor->getElementLabel(&scene, 7, 0), "");
}

// Each case writes the control's type into parameter 0 and then checks which parameters are
// enabled and each parameter's minimum, at the first and last element.
TEST_F(GaldenParameters, WhenAParameterAppliesAndANoteButtonsLowestValue)
{
    // For each kind of control: parameter 0's value and the parameters then enabled.
    struct Case
    {
        int group, type;
        std::vector<int> enabled;
    };
    const Case cases[] = {
        {2, 0, {0}},          {2, 1, {0, 1, 2, 3}},    {3, 0, {0}},          {3, 1, {0, 1, 2, 3}},
        {3, 2, {0}},          {4, 0, {0}},             {4, 1, {0, 1, 2, 3, 4}}, {4, 2, {0, 1, 2, 4}},
        {5, 0, {0}},          {6, 1, {0, 1, 2, 3, 4}}, {6, 2, {0, 1, 2, 4}}, {6, 9, {0, 1, 2, 4}},
        {8, 0, {0, 5}},       {8, 1, {0, 1, 2, 3, 4, 5}}, {8, 2, {0, 1, 2, 4, 5}},
        {0, 7, {0, 1, 2}},    {1, 0, {0}},             {7, 0, {0}},
    };
    for (const auto& c : cases)
        for (int element : {0, 7})
        {
            SCOPED_TRACE(testing::Message() << "group " << c.group << " type " << c.type << " element " << element);
            // The common group has a single element and no type byte, so its type of 7 is never
            // written.
            if (c.group == 0 && element > 0)
                continue;
            scene.initialise();
            if (c.group != 0)
                accessor->setRawValue(&scene, c.group, element, 0, c.type);
            for (int parameter = 0; parameter < accessor->getParameterTable()->getParameterCount(c.group);
                 ++parameter)
            {
                const bool want =
                    std::find(c.enabled.begin(), c.enabled.end(), parameter) != c.enabled.end();
                EXPECT_EQ(accessor->isEnabled(&scene, c.group, element, parameter), want) << parameter;
                // A note button (Solo, Mute, Rec) never goes below 1.
                const bool noteButton = c.group >= 4 && c.group <= 6 && c.type == 2;
                ParameterRow row;
                // Every parameter below the group's count has a row, so the result of lookUp is
                // not checked.
                accessor->getParameterTable()->lookUp(row, c.group, element, parameter);
                // Only type 2 triggers the minimum of 1: Rec type 9 enables like a note button but
                // keeps the row's minimum.
                EXPECT_EQ(accessor->getMin(&scene, c.group, element, parameter), noteButton ? 1 : row.min);
            }
        }
    // A transport button sending notes keeps its minimum of 0.
    accessor->setRawValue(&scene, 8, 0, 0, 2);
    // Group 8 falls outside the rule of groups 4 to 6, so sending notes leaves the CC/Note Number
    // minimum at 0.
    EXPECT_EQ(accessor->getMin(&scene, 8, 0, 2), 0);
}

// Maps each display type to the parameter the wheel steps, per group. For buttons, display type 6
// (Off Value) reaches parameter 3. The transport's DAW Function is never reached by the wheel.
TEST_F(GaldenParameters, TheWheelStepsTheParameterOfTheDisplayType)
{
    // Display type 0..8 -> parameter, -1 for none.
    struct Case
    {
        std::vector<int> groups;
        int map[9];
    };
    const Case cases[] = {
        {{0}, {0, 1, -1, -1, -1, -1, -1, -1, -1}},
        {{1, 7}, {0, -1, -1, -1, -1, -1, -1, -1, -1}},
        {{2, 3}, {-1, 0, -1, 1, 2, 3, -1, -1, -1}},
        {{4, 5, 6, 8}, {-1, 0, 1, 2, -1, -1, 3, 4, -1}},
        {{9, 10, -1}, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const auto& c : cases)
        for (int group : c.groups)
            for (int displayType = -1; displayType < 9; ++displayType)
            {
                // The starting value is only checked when a parameter is found.
                int parameter = -7;
                const bool found = accessor->getWheelParameter(parameter, &scene, group, 0, displayType);
                // Display type -1 and display type 8 map to no parameter in any group.
                const int want = displayType < 0 ? -1 : c.map[displayType];
                EXPECT_EQ(found, want >= 0) << group << " " << displayType;
                if (found)
                {
                    EXPECT_EQ(parameter, want) << group << " " << displayType;
                }
            }
}

TEST_F(GaldenParameters, BlocksCopyPasteAndResetAControlButLeaveTheMirror)
{
    // A transport block carries its six parameters; pasting it onto "Set"
    // writes the raw bytes and leaves the mirror until the next fix-up.
    set(8, 9, 5, 8);
    // Arguments are edit type, group and element, as in the panel runs: PLAY is transport button 9
    // and Set is button 3.
    ParameterInformation play(6, 8, 9), setButton(6, 8, 3);
    const auto block = accessor->getBlock(&scene, &play);
    EXPECT_EQ(block.modelId, 12);
    EXPECT_EQ(block.editType, 6);
    // One pair for each of the six transport parameters.
    ASSERT_EQ(block.pairs.size(), 6u);
    accessor->setBlock(&scene, &setButton, block);
    EXPECT_EQ(value(8, 3, 5), 8);
    // PLAY's CC/Note Number of 41 comes across with its function of 8.
    EXPECT_EQ(value(8, 3, 2), 41);
    // Set's mirror byte still holds its default after the paste.
    EXPECT_EQ(scene.getData()[320], 127);
    GaldenSceneDataAccessor::fixDawFunctionMirror(scene);
    // The fix-up writes the code of function 8 into Set's mirror.
    EXPECT_EQ(scene.getData()[320], 50);

    // Another model's block changes nothing.
    const auto before = galdenBytes(scene);
    auto foreign = block;
    // 12 is this model's id, so a block from model 17 is ignored.
    foreign.modelId = 17;
    accessor->setBlock(&scene, &setButton, foreign);
    EXPECT_EQ(galdenBytes(scene), before);

    // Reset brings back the default of that control only (mirror included by the next fix-up).
    accessor->initialiseBlock(&scene, &setButton);
    // Set gets its defaults back (function 0, number 60), while PLAY keeps the function it was
    // given.
    EXPECT_EQ(value(8, 3, 5), 0);
    EXPECT_EQ(value(8, 3, 2), 60);
    EXPECT_EQ(value(8, 9, 5), 8);

    ParameterInformation common(1, 0, 0), knob(3, 2, 4), untyped(0, 2, 4), pastTheTypes(7, 2, 4);
    // The common block carries group 0's three parameters. Edit type 0 and edit type 7, past the
    // named types, carry no pairs.
    EXPECT_EQ(accessor->getBlock(&scene, &common).pairs.size(), 3u);
    EXPECT_EQ(accessor->getBlock(&scene, &knob).pairs.size(), 4u);
    EXPECT_TRUE(accessor->getBlock(&scene, &untyped).pairs.empty());
    EXPECT_TRUE(accessor->getBlock(&scene, &pastTheTypes).pairs.empty());
}

// The DAW function of every transport button holding each of the 256 byte
// values, written with setValue and brought in line by the fix-up: a value
// with a code puts the code in the button's mirror byte; any other value, or
// a button without a mirror, leaves bytes 318 to 322 as they were.
TEST_F(GaldenParameters, DawFunctionMirrorOverEveryStoredValue)
{
    // Indexed by stored function 0 to 8; stored values of 9 and above have no code.
    const int codes[9] = {127, 255, 41, 42, 46, 47, 48, 49, 50};
    // Only buttons 0, 1, 3, 4 and 5 have mirror bytes, at 318 to 322; -1 marks a button without
    // one.
    const int mirrorOf[11] = {318, 319, -1, 320, 321, 322, -1, -1, -1, -1, -1};
    for (int element = 0; element < 11; ++element)
        for (int stored = 0; stored < 256; ++stored)
        {
            SCOPED_TRACE(testing::Message() << "button " << element << " value " << stored);
            for (int path = 0; path < 2; ++path)
            {
                scene.initialise();
                for (int byte = 318; byte <= 322; ++byte)
                    scene.getData()[byte] = (std::uint8_t) (byte - 300); // marks, unlike any code
                auto expected = galdenBytes(scene);
                const int functionByte = 252 + 6 * element + 5;
                expected[(size_t) functionByte] = (std::uint8_t) stored;
                if (mirrorOf[element] >= 0 && stored < 9)
                    expected[(size_t) mirrorOf[element]] = (std::uint8_t) codes[stored];
                // Path 0 goes through setValue, which touches only the edited button's mirror.
                // Path 1 stores the byte raw and runs the fix-up over the whole image.
                if (path == 0)
                    set(8, element, 5, stored);
                else
                {
                    scene.getData()[functionByte] = (std::uint8_t) stored;
                    GaldenSceneDataAccessor::fixDawFunctionMirror(scene);
                }
                // The fix-up rewrites the other four mirrors from their
                // Default functions.
                if (path == 1)
                    for (int other = 0; other < 11; ++other)
                        if (other != element && mirrorOf[other] >= 0)
                            expected[(size_t) mirrorOf[other]] = 127;
                EXPECT_EQ(galdenBytes(scene), expected) << (path == 0 ? "setValue" : "fix-up");
            }
        }
    // setRawValue and other parameters never touch the mirror.
    scene.initialise();
    const auto before = galdenBytes(scene);
    // A raw write of the DAW Function, an edit of the On Value and an edit of the transport
    // channel all leave byte 321 at its default.
    accessor->setRawValue(&scene, 8, 4, 5, 6);
    set(8, 4, 4, 6);
    set(7, 0, 0, 5);
    auto expected = before;
    expected[252 + 6 * 4 + 5] = 6;
    expected[252 + 6 * 4 + 4] = 6;
    expected[251] = 5;
    EXPECT_EQ(galdenBytes(scene), expected);
    // The Part's example: Marker Rew to Prev Channel.
    set(8, 4, 5, 6);
    EXPECT_EQ(scene.getData()[281], 6);
    EXPECT_EQ(scene.getData()[321], 48);
}

namespace
{
// The panel through the real environment: cells, their texts and the filter.
class GaldenPanel : public ::testing::Test
{
public:
    // Panel tests run through the full host environment, so the GUI controller reads the data
    // center's current scene.
    DeviceEnvironment& environment() { return host.environment(); }
    // The scene is looked up anew on each call, so after setCurrentScene points past the set's
    // single scene the tests see no current scene.
    SceneData& current() { return *DataCenter::getCurrentSceneData(environment().getDataCenter()); }
    void set(int group, int element, int parameter, int v)
    {
        environment().getSceneDataAccessor()->setValue(&current(), group, element, parameter, v);
    }
    // Builds the display operator for a layout cell and asks it for the lines of one display type,
    // for that cell's controller. The operator is released on return.
    juce::StringArray lines(int cell, int displayType)
    {
        std::unique_ptr<ParameterDisplayOperator> op(GaldenGuiController::layout.cells[(size_t) cell].makeOperator());
        juce::StringArray shown;
        op->getDisplayStrings(shown, displayType, environment().getGuiController()->getController(cell),
                              &environment());
        return shown;
    }

    controller_test::HostWithEnvironment host{galdenModule, 0};
};
} // namespace

// Which of the 61 cells the panel shows in each control mode.
TEST_F(GaldenPanel, TheControlModeFilterShowsOnlyWhatTheModeLeavesToTheUser)
{
    // Byte 1 of the image is the Control Mode, and the filter reads it for each cell.
    auto* gui = environment().getGuiController();
    ASSERT_EQ(gui->getNumControllers(), 61);
    const std::set<int> all = [] {
        std::set<int> cells;
        for (int i = 0; i < 61; ++i)
            cells.insert(i);
        return cells;
    }();
    // Cell 0 is Common, and cells 50, 51, 53, 54 and 55 are transport buttons 0, 1, 3, 4 and 5,
    // the buttons that have mirror bytes.
    const std::set<int> commonAndFiveTransport{0, 50, 51, 53, 54, 55};
    struct Case
    {
        int mode;
        std::set<int> shown;
    };
    // Mode 4 leaves only Common. Modes 0 and 6 and any unlisted stored byte show all 61 cells.
    const Case cases[] = {
        {0, all},   {1, commonAndFiveTransport}, {2, commonAndFiveTransport}, {3, commonAndFiveTransport},
        {4, {0}},   {5, commonAndFiveTransport}, {6, all}, {127, all}, {255, all},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        current().getData()[1] = (std::uint8_t) c.mode;
        std::set<int> shown;
        for (int i = 0; i < gui->getNumControllers(); ++i)
            if (gui->isSelectable(*gui->getController(i)))
                shown.insert(i);
        EXPECT_EQ(shown, c.shown);
    }
    // Without a current scene every control is selectable.
    current().getData()[1] = 4;
    // Scene 5 is past the set's one scene. With the mode still at 4, every cell becoming
    // selectable shows the filter then stops applying.
    environment().getDataCenter()->setCurrentScene(5);
    for (int i = 0; i < gui->getNumControllers(); ++i)
        EXPECT_TRUE(gui->isSelectable(*gui->getController(i))) << i;
}

TEST_F(GaldenPanel, EveryKindOfCellShowsItsLines)
{
    // Cells: 0 Common, 1-8 strip channels, 9-16 knobs, 17-24 sliders, 25-32
    // Solo, 33-40 Mute, 41-48 Rec, 49 transport channel, 50-60 transport.
    struct Case
    {
        // Each case starts from the default image, applies its edits through setValue, and then
        // reads one cell at one display type.
        const char* what;
        std::function<void(GaldenPanel&)> prepare;
        int cell, displayType;
        juce::StringArray shown;
    };
    // MIDI channel 15 is shown as "16". Note numbers are named with 60 as C4, so 61 is C#4. An
    // empty list means the cell shows no line at all, while "---" marks a parameter that does not
    // apply.
    const Case cases[] = {
        {"scene channel 0", [](auto&) {}, 0, 0, {"1"}},
        {"scene channel 15", [](auto& t) { t.set(0, 0, 0, 15); }, 0, 0, {"16"}},
        {"mode CC", [](auto&) {}, 0, 1, {"CC"}},
        {"mode Digital Performer", [](auto& t) { t.set(0, 0, 1, 2); }, 0, 1, {"DP"}},
        {"mode Pro Tools", [](auto& t) { t.set(0, 0, 1, 4); }, 0, 1, {"PT"}},
        {"mode SONAR", [](auto& t) { t.set(0, 0, 1, 5); }, 0, 1, {"SONAR"}},
        {"mode unknown", [](auto& t) { t.set(0, 0, 1, 6); }, 0, 1, {}},
        {"common under number", [](auto&) {}, 0, 3, {"---"}},
        {"strip on the global channel", [](auto&) {}, 1, 0, {"Global"}},
        {"strip on channel 3", [](auto& t) { t.set(1, 2, 0, 2); }, 3, 0, {"3"}},
        {"strip channel past the list", [](auto& t) { t.set(1, 2, 0, 40); }, 3, 0, {""}},
        {"strip under assign type", [](auto&) {}, 3, 1, {"---"}},
        {"transport channel", [](auto&) {}, 49, 0, {"Global"}},
        {"knob enabled", [](auto&) {}, 9, 1, {"Enable"}},
        {"knob disabled", [](auto& t) { t.set(2, 0, 0, 0); }, 9, 1, {"Disable"}},
        {"knob unknown enable", [](auto& t) { t.set(2, 0, 0, 7); }, 9, 1, {}},
        {"knob disabled number", [](auto& t) { t.set(2, 0, 0, 0); }, 9, 3, {"---"}},
        {"knob disabled right", [](auto& t) { t.set(2, 0, 0, 0); }, 9, 5, {"---"}},
        {"knob CC", [](auto&) {}, 10, 3, {"CC#", "17"}},
        {"knob left", [](auto&) {}, 9, 4, {"Left", "0"}},
        {"slider lower", [](auto&) {}, 17, 4, {"Lower", "0"}},
        {"slider upper", [](auto&) {}, 24, 5, {"Upper", "127"}},
        {"knob under behaviour", [](auto&) {}, 9, 2, {"---"}},
        {"knob under MIDI channel", [](auto&) {}, 9, 0, {"---"}},
        {"solo no assign", [](auto& t) { t.set(4, 0, 0, 0); }, 25, 1, {"No", "Assign"}},
        {"solo no assign behaviour", [](auto& t) { t.set(4, 0, 0, 0); }, 25, 2, {"---"}},
        {"solo no assign number", [](auto& t) { t.set(4, 0, 0, 0); }, 25, 3, {"---"}},
        {"solo no assign off", [](auto& t) { t.set(4, 0, 0, 0); }, 25, 6, {"---"}},
        {"solo no assign on", [](auto& t) { t.set(4, 0, 0, 0); }, 25, 7, {"---"}},
        {"mute note 61", [](auto& t) { t.set(5, 0, 0, 2); t.set(5, 0, 2, 61); }, 33, 3, {"Note", "C#4"}},
        {"mute note assign", [](auto& t) { t.set(5, 0, 0, 2); }, 33, 1, {"Note"}},
        {"mute note off", [](auto& t) { t.set(5, 0, 0, 2); }, 33, 6, {"---"}},
        {"mute note on", [](auto& t) { t.set(5, 0, 0, 2); t.set(5, 0, 4, 90); }, 33, 7, {"On", "90"}},
        {"mute note past the notes", [](auto& t) { t.set(5, 0, 0, 2); t.set(5, 0, 2, 200); }, 33, 3,
         {"Note", ""}},
        {"rec CC", [](auto&) {}, 48, 3, {"CC#", "71"}},
        {"rec CC toggle", [](auto& t) { t.set(6, 7, 1, 1); }, 48, 2, {"Tgl"}},
        {"rec CC momentary", [](auto&) {}, 48, 2, {"Momt"}},
        {"rec CC off", [](auto&) {}, 48, 6, {"Off", "0"}},
        {"rec unknown type", [](auto& t) { t.set(6, 7, 0, 5); }, 48, 3, {}},
        {"rec unknown type off", [](auto& t) { t.set(6, 7, 0, 5); }, 48, 6, {}},
        {"rec under left value", [](auto&) {}, 48, 4, {"---"}},
        {"transport CC", [](auto&) {}, 50, 3, {"CC#", "58"}},
        {"transport note assign", [](auto& t) { t.set(8, 0, 0, 2); }, 50, 1, {"NOTE"}},
        {"transport note number", [](auto& t) { t.set(8, 0, 0, 2); t.set(8, 0, 2, 60); }, 50, 3, {"Note", "C4"}},
        {"transport unknown type number", [](auto& t) { t.set(8, 0, 0, 4); }, 50, 3, {"---"}},
        {"transport no assign", [](auto& t) { t.set(8, 10, 0, 0); }, 60, 1, {"No", "Assign"}},
        {"transport in mode 2", [](auto& t) { t.set(0, 0, 1, 2); }, 50, 3, {"---"}},
        {"transport in mode 2 assign", [](auto& t) { t.set(0, 0, 1, 2); }, 53, 1, {"---"}},
        {"transport in mode 2 channel", [](auto& t) { t.set(0, 0, 1, 2); }, 55, 0, {"---"}},
        {"solo in mode 2 keeps its text", [](auto& t) { t.set(0, 0, 1, 2); }, 25, 3, {"CC#", "32"}},
        // The filter shows the cell in a mode the device does not know, but
        // the cell names no assignment the program might override.
        {"transport in an unknown mode", [](auto& t) { t.set(0, 0, 1, 9); }, 50, 3, {"---"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case must start from the defaults, or one case's edits would carry into the next.
        current().initialise();
        c.prepare(*this);
        EXPECT_EQ(lines(c.cell, c.displayType), c.shown);
    }
    // Without a current scene no cell shows anything.
    environment().getDataCenter()->setCurrentScene(3);
    EXPECT_TRUE(lines(50, 3).isEmpty());
}

// A stored control mode comes from a file or the device as any byte.
TEST_F(GaldenPanel, TransportCellsShowOnlyDashesUnlessTheStoredModeIsZero)
{
    // For every stored mode byte, transport buttons 0, 5 and 10 are read at all nine display
    // types.
    const juce::StringArray dashes{"---"};
    for (int mode = 0; mode < 256; ++mode)
    {
        current().initialise();
        current().getData()[1] = (std::uint8_t) mode;
        for (int cell : {50, 55, 60})
            for (int displayType = 0; displayType < 9; ++displayType)
            {
                // In mode 0 a CC button names its assign type, behaviour,
                // number and off and on values.
                const bool named = mode == 0 && displayType != 0 && displayType != 4 && displayType != 5 &&
                                   displayType != 8;
                // In mode 0, display types 1, 2, 3, 6 and 7 name something. Display types 0, 4, 5
                // and 8, and every display type in any other mode, give only dashes, even where
                // the filter still shows the cell.
                const auto shown = lines(cell, displayType);
                EXPECT_EQ(shown == dashes, mode != 0 || !named)
                    << "mode " << mode << ", cell " << cell << ", type " << displayType << ": "
                    << shown.joinIntoString("|");
            }
    }
}

TEST_F(GaldenPanel, PanelCellsSitOnThePictureWithTheirNames)
{
    auto* gui = environment().getGuiController();
    // Eight display types and eight edit types are counted, yet the name lookups are also checked
    // one index past the count, where the name is empty.
    EXPECT_EQ(gui->getNumDisplayTypes(), 8);
    EXPECT_EQ(gui->getNumEditTypes(), 8);
    // The panel opens on display type 3, CC/Note Number.
    EXPECT_EQ(gui->getInitialDisplayType(), 3);
    const char* displayTypes[] = {"MIDI Channel", "Assign Type", "Button Behavior", "CC/Note Number",
                                  "Left/Lower Value", "Right/Upper Value", "Off Value", "On Value", ""};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(gui->getDisplayTypeName(i), displayTypes[i]);
    const char* editTypes[] = {"None", "Common", "Group Common", "Knob/Slider", "Button", "Transport Common",
                               "Transport", ""};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(gui->getEditTypeName(i), editTypes[i]);
    const auto picture = gui->getPanelImage();
    ASSERT_TRUE(picture.isValid());

    const auto& cells = GaldenGuiController::layout.cells;
    ASSERT_EQ(cells.size(), 61u);
    struct Place
    {
        int cell, x, y;
    };
    // Sample cells from each run: the first and last strip channel, a knob, the last slider, the
    // first Solo and Mute, the last Rec, the transport channel, and several transport buttons.
    const Place places[] = {{0, 30, 0},    {1, 254, 0},   {8, 709, 0},   {9, 254, 47},  {24, 709, 179},
                            {25, 230, 78}, {33, 230, 113}, {48, 685, 148}, {49, 67, 0}, {50, 30, 48},
                            {51, 67, 48},  {52, 0, 106},  {53, 102, 82}, {55, 178, 82}, {56, 30, 177},
                            {60, 178, 177}};
    for (const auto& place : places)
    {
        EXPECT_EQ(cells[(size_t) place.cell].x, place.x) << place.cell;
        EXPECT_EQ(cells[(size_t) place.cell].y, place.y) << place.cell;
    }
    // Every cell lies on the picture.
    for (const auto& cell : cells)
        EXPECT_TRUE(picture.getBounds().contains(juce::Rectangle<int>(cell.x, cell.y, 31, 29)))
            << cell.x << "," << cell.y;
}
