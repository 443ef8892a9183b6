// The Cadrel's parameter table and accessor: every row as the layout gives
// it, look-ups outside the table refused, scene names, value texts, the rules
// of when a parameter applies, a note button's lowest value, the panel wheel,
// control blocks and the texts of the panel cells.

#include "support/ControllerTesting.h"
#include "support/ScopedEnvironment.h"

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
#include "models/cadrel/CadrelData.h"
#include "models/cadrel/CadrelModule.h"
#include "models/cadrel/CadrelSceneDataAccessor.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Bytes = std::vector<std::uint8_t>;

// Checks the Cadrel's scene parameter table and CadrelSceneDataAccessor directly on a
// CadrelSceneData, then checks the panel cells through a real environment. The CadrelParameters
// fixture acquires the CZQB resource before building the string table and accessor, and releases
// it after destroying them. Its value and set helpers go through the accessor's getValue and
// setValue on the fixture's scene. The expected table is written as CadrelRow lists whose bytes
// are relative to each element's base, which cadrelElementBase supplies. CadrelCells builds each
// cell's display operator from cadrel::panel and asks it for the lines that cell shows under a
// display type.
Bytes cadrelBytes(const Data& data)
{
    return Bytes(data.getData(), data.getData() + data.getSize());
}

class CadrelParameters : public ::testing::Test
{
protected:
    CadrelParameters()
    {
        // The resource must be held while the StringTable is built and for as long as the table
        // and accessor live.
        CZQBResource::acquire();
        strings = std::make_unique<StringTable>("CadrelParameterStrings");
        accessor = std::make_unique<CadrelSceneDataAccessor>(strings.get());
    }
    ~CadrelParameters() override
    {
        // The accessor was built with strings.get(), so it goes first, then the table, and only
        // then is the resource released.
        accessor.reset();
        strings.reset();
        CZQBResource::release();
    }

    // Reads through the accessor's checked path, so an id outside the table gives 0.
    int value(int group, int element, int parameter) const
    {
        return accessor->getValue(&scene, group, element, parameter);
    }
    // Writes through the accessor, which keeps only the low eight bits of v without clamping.
    void set(int group, int element, int parameter, int v) { accessor->setValue(&scene, group, element, parameter, v); }

    std::unique_ptr<StringTable> strings;
    std::unique_ptr<CadrelSceneDataAccessor> accessor;
    CadrelSceneData scene;
};

// The table as the layout lists it: byte within the strip or transport button.
struct CadrelRow
{
    // id, min, max, kind and list are compared with the looked-up row as they stand. byte is
    // relative to the base that cadrelElementBase gives for each element.
    int group, parameter, id, byte, min, max, kind;
    const char* list;
    const char* name;
};
// clang-format off
const CadrelRow cadrelRows[] = {
    {0, 12, 12,  12, 0,  15, 1, "Value",           "Scene MIDI Channel"},
    {1,  0, 13,   0, 0,  16, 1, "MidiCh",          "Group MIDI Channel"},
    {2,  0, 18,   5, 0,   1, 3, "AssignType",      "Knob Enable"},
    {2,  1, 19,   6, 0, 127, 1, "Value",           "CC Number"},
    {2,  2, 20,   7, 0, 127, 1, "Value",           "Left Value"},
    {2,  3, 21,   8, 0, 127, 1, "Value",           "Right Value"},
    {3,  0, 14,   1, 0,   1, 3, "AssignType",      "Slider Enable"},
    {3,  1, 15,   2, 0, 127, 1, "Value",           "CC Number"},
    {3,  2, 16,   3, 0, 127, 1, "Value",           "Lower Value"},  // byte 3 holds the lower end
    {3,  3, 17,   4, 0, 127, 1, "Value",           "Upper Value"},
    {6,  0, 36, 224, 0,  16, 1, "MidiCh",          "Transport MIDI Channel"},
    {7,  0, 37,   0, 0,   2, 3, "TransportAssign", "Assign Type"},
    {7,  1, 38,   1, 0, 127, 1, "Value",           "CC Number"},
    {7,  2, 39,   2, 0,  12, 3, "MmcCommand",      "MMC Command"},
    {7,  3, 40,   3, 0, 127, 1, "Value",           "MMC Device ID"},
    {7,  4, 41,   4, 0,   1, 3, "SwType",          "Button Behavior"},
};
// Button 1's rows; the first test derives Button 2's rows by adding 7 to the id and the byte, so
// Button Behavior at 28/15 becomes 35/22.
const CadrelRow cadrelButtonRows[] = {
    {4, 0, 22,  9, 0,   2, 3, "AssignType", "Assign Type"},
    {4, 1, 23, 10, 0, 127, 1, "Value",      "CC/Note Number"},
    {4, 2, 24, 11, 0, 127, 1, "Value",      "Off Value"},
    {4, 3, 25, 12, 0, 127, 1, "Value",      "On Value"},
    {4, 4, 26, 13, 0, 127, 1, "Value",      "Attack Time"},
    {4, 5, 27, 14, 0, 127, 1, "Value",      "Release Time"},
    {4, 6, 28, 15, 0,   1, 3, "SwType",     "Button Behavior"},
};
// clang-format on

int cadrelElementBase(int group, int element)
{
    // Groups 1 to 5 share one strip layout 23 bytes wide: element 8 starts at 16 + 184 = 200,
    // which the table check confirms.
    if (group >= 1 && group <= 5)
        return 16 + 23 * element;
    // Groups 0 and 6 have base 0, so their bytes are absolute, such as 224 for the transport
    // channel. Transport element 5 starts at 225 + 25 = 250.
    return group == 7 ? 225 + 5 * element : 0;
}
} // namespace

TEST_F(CadrelParameters, EveryRowOfTheTableAtEveryElement)
{
    const auto* table = accessor->getParameterTable();
    // Eight groups; group 8 is asked for too and must report no elements and no parameters.
    EXPECT_EQ(table->getGroupCount(), 8);
    const int elements[] = {1, 9, 9, 9, 9, 9, 1, 6, 0};
    // These parameter counts match the rows: 13 for Common (12 name characters and the channel), 4
    // for knobs and sliders, 7 per button and 5 per transport button.
    const int parameters[] = {13, 1, 4, 4, 7, 7, 1, 5, 0};
    for (int group = 0; group <= 8; ++group)
    {
        EXPECT_EQ(table->getElementCount(group), elements[group]) << group;
        EXPECT_EQ(table->getParameterCount(group), parameters[group]) << group;
    }

    // 16 listed rows, plus 7 button rows taken twice, plus 12 name characters: 16 + 14 + 12 = 42.
    std::vector<CadrelRow> all(std::begin(cadrelRows), std::end(cadrelRows));
    for (const auto& button : cadrelButtonRows)
    {
        all.push_back(button);
        // Group 5 is Button 2: the same parameters as group 4, with ids and bytes 7 higher.
        all.push_back({5, button.parameter, button.id + 7, button.byte + 7, button.min, button.max, button.kind,
                       button.list, button.name});
    }
    // Common parameters 0 to 11 are the name characters, at bytes 0 to 11 with range 0 to 127 and
    // no row name; their expected names are built below as Scene Name 1 to 12.
    for (int character = 0; character < 12; ++character)
        all.push_back({0, character, character, character, 0, 127, 2, "Ascii", nullptr});
    ASSERT_EQ(all.size(), 42u);
    for (const auto& want : all)
        for (int element = 0; element < table->getElementCount(want.group); ++element)
        {
            SCOPED_TRACE(testing::Message() << "group " << want.group << " element " << element << " parameter "
                                            << want.parameter);
            ParameterRow row;
            ASSERT_TRUE(table->lookUp(row, want.group, element, want.parameter));
            EXPECT_EQ(row.id, want.id);
            EXPECT_EQ(row.byteOffset, cadrelElementBase(want.group, element) + want.byte);
            // Every row uses a whole byte: no shift, mask 255 and no value offset.
            EXPECT_EQ(row.bitShift, 0);
            EXPECT_EQ(row.bitMask, 255);
            EXPECT_EQ(row.valueOffset, 0);
            EXPECT_EQ(row.min, want.min);
            EXPECT_EQ(row.max, want.max);
            EXPECT_EQ(row.kind, want.kind);
            EXPECT_STREQ(row.valueList, want.list);
            const juce::String name = want.name != nullptr ? juce::String(want.name)
                                                           : "Scene Name " + juce::String(want.parameter + 1);
            // The accessor's name and maximum must agree with the table row at every element, not
            // only at element 0.
            EXPECT_EQ(accessor->getParameterName(&scene, want.group, element, want.parameter), name);
            EXPECT_EQ(accessor->getMax(&scene, want.group, element, want.parameter), want.max);
        }

    ParameterRow row;
    // The last transport element's last parameter, 225 + 5 × 5 + 4 = 254, is the highest byte the
    // table reaches.
    ASSERT_TRUE(table->lookUp(row, 7, 5, 4));
    EXPECT_EQ(row.byteOffset, 254);
    // The last strip element's channel: 16 + 23 × 8 + 0 = 200.
    ASSERT_TRUE(table->lookUp(row, 1, 8, 0));
    EXPECT_EQ(row.byteOffset, 200);

    const char* controllers[] = {"Common",   "Group Common",     "Knob",     "Slider",
                                 "Button 1", "Button 2", "Transport Common", "Transport"};
    for (int group = 0; group < 8; ++group)
        EXPECT_EQ(accessor->getControllerName(&scene, group), controllers[group]);
    const char* transport[] = {"REW", "PLAY", "FF", "LOOP", "STOP", "REC"};
    for (int element = 0; element < 6; ++element)
        EXPECT_EQ(accessor->getElementLabel(&scene, 7, element), transport[element]);
    // Labels exist only for elements a group has: element 6 of the transport and the single
    // elements of groups 0 and 6 read empty, while strips are numbered from 1.
    EXPECT_EQ(accessor->getElementLabel(&scene, 7, 6), "");
    EXPECT_EQ(accessor->getElementLabel(&scene, 3, 8), "9");
    EXPECT_EQ(accessor->getElementLabel(&scene, 5, 0), "1");
    EXPECT_EQ(accessor->getElementLabel(&scene, 0, 0), "");
    EXPECT_EQ(accessor->getElementLabel(&scene, 6, 0), "");
}

TEST_F(CadrelParameters, IdsOutsideTheTableReadNothingAndWriteNothing)
{
    struct Id
    {
        int group, element, parameter;
    };
    // Each id steps just outside a bound: one past a group's element or parameter count, a
    // negative index, the non-existent group 8, or a far element.
    const Id outside[] = {{8, 0, 0},  {-1, 0, 0}, {0, 0, 13}, {0, 1, 0}, {0, 0, -1}, {1, 9, 0},  {1, 0, 1},
                          {2, 9, 0},  {2, 0, 4},  {3, -1, 0}, {4, 0, 7}, {4, 9, 0},  {5, 0, 7},  {5, 9, 6},
                          {6, 1, 0},  {6, 0, 1},  {7, 6, 0},  {7, 0, 5}, {7, -1, 2}, {7, 100000, 0}};
    // The uniform fill makes a stray write at any offset show in the byte comparison below.
    for (int i = 0; i < scene.getSize(); ++i)
        scene.getData()[i] = 0x02; // every button on Note
    const auto before = cadrelBytes(scene);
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
        // Writing 1 over bytes that all hold 2 means any write that happened would change the
        // scene.
        accessor->setRawValue(&scene, id.group, id.element, id.parameter, 1);
        accessor->setValue(&scene, id.group, id.element, id.parameter, 1);
        EXPECT_EQ(cadrelBytes(scene), before);
    }
    // A null scene reads 0, ignores writes and has an empty name.
    EXPECT_EQ(accessor->getValue(nullptr, 4, 0, 1), 0);
    accessor->setValue(nullptr, 4, 0, 1, 5);
    EXPECT_EQ(accessor->getSceneName(nullptr), "");
}

TEST_F(CadrelParameters, SceneNamesAreReadWithinTwelveBytesAndWrittenWhole)
{
    struct Case
    {
        const char* what;
        juce::String written;
        const char* stored; // twelve bytes; null: the field keeps what it held
        juce::String read;
    };
    // A name is cut at twelve letters and padded with blanks. A name holding a letter outside
    // ASCII is refused whole, so the field keeps Old.
    const Case cases[] = {
        {"fifteen letters", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKL", "ABCDEFGHIJKL"},
        {"two letters", "AB", "AB          ", "AB"},
        {"empty", "", "            ", ""},
        {"a non-ASCII letter", juce::String::fromUTF8("Gr\xc3\xbcn"), nullptr, "Old"},
        {"a Japanese name", juce::String::fromUTF8("\xe3\x82\xb7\xe3\x83\xbc\xe3\x83\xb3"), nullptr, "Old"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        scene.initialise();
        accessor->setSceneName(&scene, "Old");
        const auto before = cadrelBytes(scene);
        accessor->setSceneName(&scene, c.written);
        auto want = before;
        if (c.stored != nullptr)
            std::copy(c.stored, c.stored + 12, want.begin());
        EXPECT_EQ(cadrelBytes(scene), want);
        EXPECT_EQ(accessor->getSceneName(&scene), c.read);
    }
    // A zero ends the name; trailing blanks go; a full field is read within its twelve bytes.
    const Bytes zeroInside{'A', 'B', 0, 'x', 'y', 'z', 'w', 'v', 'u', 't', 's', 'r'};
    std::copy(zeroInside.begin(), zeroInside.end(), scene.getData());
    EXPECT_EQ(accessor->getSceneName(&scene), "AB");
    const Bytes full{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'};
    std::copy(full.begin(), full.end(), scene.getData());
    // Byte 12 lies past the name field, so the Z must not be read.
    scene.getData()[12] = 'Z';
    EXPECT_EQ(accessor->getSceneName(&scene), "ABCDEFGHIJKL");
}

TEST_F(CadrelParameters, ValueTextsStayInsideTheirLists)
{
    struct Case
    {
        int group, element, parameter, stored;
        const char* text;
    };
    // 16 on a strip or transport channel shows Scene, and any stored value past a row's maximum
    // shows empty, even for a numeric list such as 128 for a CC number.
    const Case cases[] = {
        // The scene channel reads from 1, as the Common cell shows it.
        {0, 0, 12, 0, "1"},
        {0, 0, 12, 15, "16"},
        {0, 0, 12, 16, ""},
        {0, 0, 12, 255, ""},
        {1, 3, 0, 16, "Scene"},
        {1, 3, 0, 0, "1"},
        {1, 3, 0, 17, ""},
        {6, 0, 0, 16, "Scene"},
        {2, 0, 0, 1, "Control Change"},
        {4, 2, 0, 2, "Note"},
        {5, 8, 6, 1, "Toggle"},
        {5, 8, 6, 2, ""},
        {7, 1, 0, 2, "MMC"},
        {7, 1, 2, 2, "Deffered Play"},
        {7, 1, 2, 12, "MMC Reset"},
        {7, 1, 2, 13, ""},
        {7, 1, 2, 255, ""},
        {3, 4, 1, 127, "127"},
        {3, 4, 1, 128, ""},
        {0, 0, 3, 65, "65"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.group << "/" << c.element << "/" << c.parameter << " = " << c.stored);
        set(c.group, c.element, c.parameter, c.stored);
        // The stored value reads back unchanged even when it is outside the row's range, such as
        // 255 for a 0 to 15 channel.
        EXPECT_EQ(value(c.group, c.element, c.parameter), c.stored);
        EXPECT_EQ(accessor->getValueText(&scene, c.group, c.element, c.parameter), c.text);
    }
    // A write keeps only the low eight bits and no clamping.
    set(2, 0, 1, 0x1ff);
    // Knob element 0's CC number sits at byte 16 + 6, which now holds only 0xff.
    EXPECT_EQ(scene.getData()[16 + 6], 0xff);
}

TEST_F(CadrelParameters, WhenAParameterAppliesAndANoteButtonsLowestValue)
{
    struct Case
    {
        int group, mode;
        std::vector<bool> enabled; // by parameter
        std::vector<int> minimum;  // by parameter; empty: the rows' minimum 0
    };
    // Mode 0 leaves only parameter 0 enabled. Button mode 2, Note, disables Off Value, Attack and
    // Release and raises every minimum to 1; the out-of-list mode 3 gives the same enablement but
    // minimum 0. Transport mode 2, MMC, enables the command and device id instead of the CC number
    // and behaviour.
    const Case cases[] = {
        {2, 0, {true, false, false, false}, {}},
        {2, 1, {true, true, true, true}, {}},
        {3, 0, {true, false, false, false}, {}},
        {3, 1, {true, true, true, true}, {}},
        {4, 0, {true, false, false, false, false, false, false}, {}},
        {4, 1, {true, true, true, true, true, true, true}, {}},
        {4, 2, {true, true, false, true, false, false, true}, {1, 1, 1, 1, 1, 1, 1}},
        {5, 2, {true, true, false, true, false, false, true}, {1, 1, 1, 1, 1, 1, 1}},
        {5, 3, {true, true, false, true, false, false, true}, {}},
        {7, 0, {true, false, false, false, false}, {}},
        {7, 1, {true, true, false, false, true}, {}},
        {7, 2, {true, false, true, true, false}, {}},
        {0, 5, std::vector<bool>(13, true), {}},
        {1, 5, {true}, {}},
        {6, 5, {true}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " mode " << c.mode);
        scene.initialise();
        // Element 4 for the groups with several elements, 0 for the single-element Common and
        // transport-channel groups.
        const int element = c.group == 0 || c.group == 6 ? 0 : 4;
        // Only groups 2 to 5 and 7 take a mode in parameter 0, so the mode 5 given for groups 0, 1
        // and 6 is never written.
        if (c.group >= 2 && c.group != 6)
            set(c.group, element, 0, c.mode);
        for (int parameter = 0; parameter < (int) c.enabled.size(); ++parameter)
        {
            EXPECT_EQ(accessor->isEnabled(&scene, c.group, element, parameter), c.enabled[(size_t) parameter])
                << parameter;
            // The name characters are skipped for the minimum; only the channel, parameter 12, is
            // checked.
            if (c.group == 0 && parameter < 12)
                continue;
            const int minimum = c.minimum.empty() ? 0 : c.minimum[(size_t) parameter];
            EXPECT_EQ(accessor->getMin(&scene, c.group, element, parameter), minimum) << parameter;
        }
        // The rule reads its own element only.
        if (c.group >= 2 && c.group != 6)
        {
            // The next element keeps the mode initialise gave it, so its number's minimum stays 0
            // even while element 4 is on Note.
            EXPECT_EQ(accessor->getMin(&scene, c.group, element + 1, 1), 0);
        }
    }
}

TEST_F(CadrelParameters, TheWheelStepsTheParameterOfTheDisplayType)
{
    // -1: the display type edits nothing in that group.
    const std::vector<int> byGroup[] = {
        {12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
        {0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
        {-1, 0, 1, 2, 3, -1, -1, -1, -1, -1, -1},
        {-1, 0, 1, 2, 3, -1, -1, -1, -1, -1, -1},
        {-1, 0, 1, -1, -1, 6, 2, 3, 4, 5, -1},
        {-1, 0, 1, -1, -1, 6, 2, 3, 4, 5, -1},
        {0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
        {-1, 0, 1, -1, -1, 4, -1, -1, -1, -1, 2},
    };
    for (int group = 0; group < 9; ++group)
        for (int displayType = -1; displayType <= 11; ++displayType)
        {
            // Group 8 and the display types -1 and 11 lie outside, so the call must return false
            // and leave parameter at -7.
            const bool known = group < 8 && displayType >= 0 && displayType < 11;
            const int want = known ? byGroup[group][(size_t) displayType] : -1;
            int parameter = -7;
            EXPECT_EQ(accessor->getWheelParameter(parameter, &scene, group, 0, displayType), want >= 0)
                << group << "/" << displayType;
            EXPECT_EQ(parameter, want >= 0 ? want : -7) << group << "/" << displayType;
        }
}

TEST_F(CadrelParameters, BlocksCopyPasteAndResetAControl)
{
    // The second and third arguments are the group and element, as the reads below confirm: Button
    // 1, element 2.
    ParameterInformation button(4, 4, 2);
    set(4, 2, 0, 2);
    set(4, 2, 1, 60);
    set(4, 2, 6, 1);
    // One pair per button parameter, seven in all, tagged with the model id 17.
    const auto block = accessor->getBlock(&scene, &button);
    EXPECT_EQ(block.modelId, 17);
    ASSERT_EQ(block.pairs.size(), 7u);
    EXPECT_EQ(block.pairs[1].value, 60);

    // Pasted onto a button of the other row: same parameters there.
    ParameterInformation other(4, 5, 7);
    // Pasting onto group 5, element 7 must copy all seven values, since both button groups share
    // their parameter rows.
    accessor->setBlock(&scene, &other, block);
    for (int parameter = 0; parameter < 7; ++parameter)
        EXPECT_EQ(value(5, 7, parameter), value(4, 2, parameter)) << parameter;

    // Another model's block changes nothing.
    auto foreign = block;
    foreign.modelId = 16;
    const auto before = cadrelBytes(scene);
    ParameterInformation knob(3, 2, 0);
    // The foreign block is pasted onto a knob and must leave every byte as it was.
    accessor->setBlock(&scene, &knob, foreign);
    EXPECT_EQ(cadrelBytes(scene), before);

    // Reset brings back the default of that control only.
    accessor->initialiseBlock(&scene, &button);
    // This button's defaults are mode 1 and number 25, while group 5, element 7 keeps the pasted
    // 60.
    EXPECT_EQ(value(4, 2, 0), 1);
    EXPECT_EQ(value(4, 2, 1), 25);
    EXPECT_EQ(value(5, 7, 1), 60);

    // The Common block carries the twelve name characters and the channel.
    ParameterInformation common(1, 0, 0);
    // 12 name characters plus the scene channel give 13 pairs.
    EXPECT_EQ(accessor->getBlock(&scene, &common).pairs.size(), 13u);
}

// The panel cells' texts, through the real environment and its cells.
class CadrelCells : public ::testing::Test
{
public:
    DeviceEnvironment& environment() { return host.environment(); }
    // The DataCenter's current scene; set writes to it and lines reads from it.
    SceneData& current() { return *DataCenter::getCurrentSceneData(environment().getDataCenter()); }
    void set(int group, int element, int parameter, int v)
    {
        environment().getSceneDataAccessor()->setValue(&current(), group, element, parameter, v);
    }
    juce::StringArray lines(int cell, int displayType)
    {
        // The operator the panel gives that cell.
        std::unique_ptr<ParameterDisplayOperator> op(cadrel::panel.cells[(size_t) cell].makeOperator());
        juce::StringArray shown;
        op->getDisplayStrings(shown, displayType, environment().getGuiController()->getController(cell),
                              &environment());
        return shown;
    }

    controller_test::HostWithEnvironment host{cadrelModule, 0};
};

TEST_F(CadrelCells, EveryKindOfCellShowsItsLines)
{
    // Cells: 0 Common, 1-9 strip channels, 10-18 knobs, 19-27 sliders, 28-36
    // first buttons, 37-45 second buttons, 46 transport channel, 47-52 transport.
    struct Case
    {
        const char* what;
        std::function<void(CadrelCells&)> prepare;
        int cell, displayType;
        juce::StringArray shown;
    };
    // A display type the cell does not edit shows ---, and an enable value other than 1 shows
    // Disable. A Note button's On Value stored as 0 shows 1, the Note minimum. An unknown button
    // or transport mode, or an MMC command past the list, gives no lines, yet an unknown button
    // mode still shows Momt for its behaviour.
    const Case cases[] = {
        {"scene channel 0", [](auto&) {}, 0, 0, {"1"}},
        {"scene channel 15", [](auto& t) { t.set(0, 0, 12, 15); }, 0, 0, {"16"}},
        {"common under another type", [](auto&) {}, 0, 2, {"---"}},
        {"strip on the scene channel", [](auto&) {}, 9, 0, {"Scene"}},
        {"strip on channel 3", [](auto& t) { t.set(1, 2, 0, 2); }, 3, 0, {"3"}},
        {"transport channel", [](auto&) {}, 46, 0, {"Scene"}},
        {"slider disabled", [](auto& t) { t.set(3, 0, 0, 0); }, 19, 1, {"Disable"}},
        {"knob unknown enable", [](auto& t) { t.set(2, 0, 0, 7); }, 10, 1, {"Disable"}},
        {"slider disabled number", [](auto& t) { t.set(3, 0, 0, 0); }, 19, 2, {"---"}},
        {"knob CC 74", [](auto& t) { t.set(2, 0, 1, 74); }, 10, 2, {"CC#", "74"}},
        {"knob left", [](auto& t) { t.set(2, 0, 2, 5); }, 10, 3, {"Left", "5"}},
        {"slider upper", [](auto&) {}, 27, 4, {"Upper", "127"}},
        {"knob under behaviour", [](auto&) {}, 10, 5, {"---"}},
        {"knob enabled", [](auto&) {}, 12, 1, {"Enable"}},
        {"button note 60", [](auto& t) { t.set(4, 0, 0, 2); t.set(4, 0, 1, 60); }, 28, 2, {"Note", "C4"}},
        {"button note velocity 0", [](auto& t) { t.set(4, 0, 0, 2); t.set(4, 0, 3, 0); }, 28, 7, {"Vel", "1"}},
        {"button note off value", [](auto& t) { t.set(4, 0, 0, 2); }, 28, 6, {"---"}},
        {"button CC toggle", [](auto& t) { t.set(5, 8, 6, 1); }, 45, 5, {"Tgl"}},
        {"button CC momentary", [](auto&) {}, 45, 5, {"Momt"}},
        {"button CC attack", [](auto& t) { t.set(5, 0, 4, 9); }, 37, 8, {"Atk", "9"}},
        {"button CC release", [](auto&) {}, 37, 9, {"Rel", "0"}},
        {"button CC on", [](auto&) {}, 37, 7, {"On", "127"}},
        {"button no assign", [](auto& t) { t.set(4, 1, 0, 0); }, 29, 1, {"No", "Assign"}},
        {"button unknown mode", [](auto& t) { t.set(4, 1, 0, 9); }, 29, 2, {}},
        {"button unknown mode behaviour", [](auto& t) { t.set(4, 1, 0, 9); }, 29, 5, {"Momt"}},
        {"button under MMC command", [](auto&) {}, 29, 10, {"---"}},
        {"transport CC", [](auto&) {}, 47, 2, {"CC#", "47"}},
        {"transport MMC number", [](auto& t) { t.set(7, 0, 0, 2); }, 47, 2, {"MMC"}},
        {"transport MMC behaviour", [](auto& t) { t.set(7, 0, 0, 2); }, 47, 5, {"---"}},
        {"transport MMC command 2", [](auto& t) { t.set(7, 1, 0, 2); }, 48, 10, {"Def", "Play"}},
        {"transport MMC command 11", [](auto& t) { t.set(7, 1, 0, 2); t.set(7, 1, 2, 11); }, 48, 10,
         {"CmdErr", "Reset"}},
        {"transport MMC command past the list", [](auto& t) { t.set(7, 1, 0, 2); t.set(7, 1, 2, 200); }, 48, 10,
         {}},
        {"transport CC under MMC command", [](auto&) {}, 52, 10, {"---"}},
        {"transport unknown mode", [](auto& t) { t.set(7, 5, 0, 3); }, 52, 1, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The current scene is reset before each case, so one case's prepare step never carries
        // into the next.
        current().initialise();
        c.prepare(*this);
        EXPECT_EQ(lines(c.cell, c.displayType), c.shown);
    }
}

TEST_F(CadrelCells, PanelCellsSitOnThePictureWithTheirNames)
{
    auto* gui = environment().getGuiController();
    // 11 display types and 7 edit types, with display type 2 shown first.
    EXPECT_EQ(gui->getNumDisplayTypes(), 11);
    EXPECT_EQ(gui->getNumEditTypes(), 7);
    EXPECT_EQ(gui->getInitialDisplayType(), 2);
    EXPECT_EQ(gui->getDisplayTypeName(3), "Lower/Left Value");
    EXPECT_EQ(gui->getDisplayTypeName(10), "MMC Command");
    EXPECT_EQ(gui->getEditTypeName(3), "Knob/Slider");
    EXPECT_EQ(gui->getEditTypeName(6), "Transport");
    // The panel picture is 714 by 230, and every listed cell position lies inside it.
    EXPECT_EQ(gui->getPanelImage().getWidth(), 714);
    EXPECT_EQ(gui->getPanelImage().getHeight(), 230);

    const auto& cells = cadrel::panel.cells;
    ASSERT_EQ(cells.size(), 53u);
    struct Place
    {
        int cell, x, y;
    };
    // Transport cells 47 and 49 share y 104 and cells 50 and 52 share y 176, with 47 and 50 at x
    // 21 and 49 and 52 at x 99.
    const Place places[] = {{0, 21, 3},    {1, 149, 3},   {9, 629, 3},   {10, 161, 72}, {27, 641, 208},
                            {28, 137, 128}, {45, 617, 176}, {46, 60, 3}, {47, 21, 104}, {49, 99, 104},
                            {50, 21, 176}, {52, 99, 176}};
    for (const auto& place : places)
    {
        EXPECT_EQ(cells[(size_t) place.cell].x, place.x) << place.cell;
        EXPECT_EQ(cells[(size_t) place.cell].y, place.y) << place.cell;
    }
}
