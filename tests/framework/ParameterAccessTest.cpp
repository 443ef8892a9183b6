/*
 * Tests parameter access through the doubles in FrameworkDoubles. A ParameterRow places one value
 * in a byte by shift, mask and offset. TestParameterTable turns a group, element and parameter
 * into an absolute byte offset. TestSceneAccessor reads and writes scene bytes through those rows
 * and names parameters and values through a StringTable. Parameter blocks copy one control's
 * values to another control of the same model. Every id, pointer or model that falls outside what
 * the table or the image covers leaves the data unchanged and reads as 0 or an empty string.
 */
#include "FrameworkDoubles.h"

#include <gtest/gtest.h>

using namespace framework_doubles;

TEST(ParameterBits, ReadAndWriteAtByteAndBitEdges)
{
    struct Case
    {
        // The row fields are listed in the comment above the cases, and only the shift, mask,
        // limits and offset matter here.
        ParameterRow row;
        std::uint8_t before;
        int value;
        std::uint8_t after;
        int readBack;
    };
    // clang-format off
    const Case cases[] = {
        // row: id byte shift mask min max offset kind
        {{0, 0, 4,   7,   0,  7,  0, 3, ""}, 0x8F,   5, 0xDF,   5}, // a middle field keeps the bits around it
        {{0, 0, 0, 255, -12, 12, 64, 1, ""}, 0x00, -12,   52, -12}, // transpose stored with an offset
        {{0, 0, 0, 255, -12, 12, 64, 1, ""}, 0x00,  12,   76,  12},
        {{0, 0, 0, 255,   0, 127, 0, 1, ""}, 0x00, 300, 300 & 0xFF, 300 & 0xFF}, // not clamped, low bits kept
        {{0, 0, 7,   1,   0,  1,  0, 4, ""}, 0x7F,   1, 0xFF,   1}, // top bit
        {{0, 0, 7,   1,   0,  1,  0, 4, ""}, 0xFF,   0, 0x7F,   0},
        {{0, 0, 0,   1,   0,  1,  0, 4, ""}, 0xFE,   1, 0xFF,   1}, // bottom bit
        {{0, 0, 0,   1,   0,  1,  0, 4, ""}, 0xFF,   2, 0xFE,   0}, // bits outside the mask dropped
        {{0, 0, 4, 255,   0, 15,  0, 1, ""}, 0x0A, 0xF, 0xFA, 0xF}, // a wide mask shifted past the byte
    };
    // clang-format on
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "shift " << c.row.bitShift << " mask " << c.row.bitMask << " value " << c.value);
        EXPECT_EQ(c.row.encode(c.before, c.value), c.after);
        EXPECT_EQ(c.row.decode(c.after), c.readBack);
    }
}

class ParameterAccess : public ::testing::Test
{
protected:
    // Declared before accessor so that the table exists when accessor is initialised with its
    // pointer.
    std::unique_ptr<StringTable> strings = makeTestStrings();
    TestSceneAccessor accessor{strings.get()};
    TestSceneData scene;
};

TEST_F(ParameterAccess, TableLookUpMakesOffsetsAbsoluteAndRefusesOutsiders)
{
    TestParameterTable table;
    ParameterRow row;
    ASSERT_TRUE(table.lookUp(row, 1, 3, 2));
    // Group 1 starts at byte 4 with 3 bytes per element, so element 3, parameter 2 sits at 4 + 3 *
    // 3 + 2 = 15.
    EXPECT_EQ(row.byteOffset, 4 + 3 * 3 + 2);
    EXPECT_EQ(row.bitShift, 7);

    // Each index is checked at both ends: one past the last and -1.
    EXPECT_FALSE(table.lookUp(row, 1, 4, 0)); // element past the group
    EXPECT_FALSE(table.lookUp(row, 1, -1, 0));
    EXPECT_FALSE(table.lookUp(row, 0, 0, 4)); // parameter past the group
    EXPECT_FALSE(table.lookUp(row, 0, 0, -1));
    EXPECT_FALSE(table.lookUp(row, 4, 0, 0)); // group past the table
    EXPECT_FALSE(table.lookUp(row, -1, 0, 0));
    EXPECT_EQ(table.getGroupCount(), 4);
    EXPECT_EQ(table.getElementCount(1), 4);
    EXPECT_EQ(table.getParameterCount(0), 4);
    // Counts for groups outside the table are 0.
    EXPECT_EQ(table.getElementCount(9), 0);
    EXPECT_EQ(table.getParameterCount(-1), 0);
}

TEST_F(ParameterAccess, ValuesGoThroughTheirRows)
{
    // The default byte 0x40 reads as 0 once the offset of 64 is taken off.
    EXPECT_EQ(accessor.getRawValue(&scene, 0, 0, 1), 0x40 - 64);
    accessor.setValue(&scene, 0, 0, 1, -12);
    EXPECT_EQ(scene.getData()[1], 52);
    EXPECT_EQ(accessor.getValue(&scene, 0, 0, 1), -12);

    // Two fields of one byte.
    accessor.setRawValue(&scene, 0, 0, 2, 5);
    // Byte 3 holds two fields. Writing 5 to parameter 2 gives 0xDF, and clearing parameter 3 (bit
    // 0) then gives 0xDE while parameter 2 still reads 5.
    EXPECT_EQ(scene.getData()[3], 0xDF);
    accessor.setRawValue(&scene, 0, 0, 3, 0);
    EXPECT_EQ(scene.getData()[3], 0xDE);
    EXPECT_EQ(accessor.getRawValue(&scene, 0, 0, 2), 5);

    // The last element of the strided group reaches the last knob byte only.
    accessor.setRawValue(&scene, 1, 3, 2, 1);
    // Byte 15 keeps its default low bits, and only the top bit that parameter 2 owns is set.
    EXPECT_EQ(scene.getData()[4 + 9 + 2], 0x80 | defaultScene[15]);
    EXPECT_EQ(accessor.getMin(&scene, 0, 0, 1), -12);
    EXPECT_EQ(accessor.getMax(&scene, 0, 0, 1), 12);
}

TEST_F(ParameterAccess, IdsOutsideTheTableOrImageAreRefused)
{
    const TestSceneData before;
    accessor.setRawValue(&scene, 0, 0, 4, 1);
    accessor.setRawValue(&scene, 0, 0, -1, 1);
    accessor.setRawValue(&scene, 1, 4, 0, 1);
    accessor.setRawValue(&scene, 7, 0, 0, 1);
    // Group 3 has a row, but its byte lies beyond the image, so the write is dropped.
    accessor.setRawValue(&scene, 3, 0, 0, 1); // row points past the image
    accessor.setRawValue(nullptr, 0, 0, 0, 1);
    // Every refused write above left the whole image unchanged.
    EXPECT_EQ(0, std::memcmp(scene.getData(), before.getData(), sceneSize));

    // A refused read gives 0, and a refused name an empty string.
    EXPECT_EQ(accessor.getRawValue(&scene, 3, 0, 0), 0);
    EXPECT_EQ(accessor.getRawValue(&scene, 0, 0, 9), 0);
    EXPECT_EQ(accessor.getRawValue(nullptr, 0, 0, 0), 0);
    EXPECT_EQ(accessor.getMin(&scene, 0, 0, 9), 0);
    EXPECT_EQ(accessor.getMax(&scene, 5, 0, 0), 0);
    EXPECT_EQ(accessor.getParameterName(&scene, 0, 0, 9), juce::String());
}

TEST_F(ParameterAccess, NamesAndValueTexts)
{
    EXPECT_EQ(accessor.getControllerName(&scene, 1), "Knob");
    EXPECT_EQ(accessor.getParameterName(&scene, 0, 0, 2), "Curve");
    // Parameter 3 has a row but no string item, so its name is empty.
    EXPECT_EQ(accessor.getParameterName(&scene, 0, 0, 3), juce::String()); // no item
    accessor.setRawValue(&scene, 0, 0, 2, 5);
    // Raw 5 is item 5 of the curve list.
    EXPECT_EQ(accessor.getValueText(&scene, 0, 0, 2), "Heavy");
    EXPECT_EQ(accessor.getValueTextOf(&scene, 0, 0, 3, 1), "On");
    // Item 6 exists without text, and item 9 lies past the list; both give an empty string.
    EXPECT_EQ(accessor.getValueTextOf(&scene, 0, 0, 2, 6), juce::String()); // item without text
    EXPECT_EQ(accessor.getValueTextOf(&scene, 0, 0, 2, 9), juce::String());
}

// Without data a model names nothing or the 0 a read gives; with data the
// choice changes nothing.
TEST_F(ParameterAccess, ValueTextsWithoutDataAreTheModelsAnswer)
{
    // The third argument decides what a missing scene gives. ofValueZero names the text of value
    // 0, while the default accessor gives nothing.
    const TestSceneAccessor zeroNamed{strings.get(), testModelIndex, ValueTextWithoutData::ofValueZero};
    const TestGlobalAccessor globalEmpty{strings.get()};
    const TestGlobalAccessor globalZeroNamed{strings.get(), ValueTextWithoutData::ofValueZero};
    const TestGlobalData global;
    scene.getData()[3] = 0x51; // curve 5, on

    EXPECT_EQ(accessor.getValueText(nullptr, 0, 0, 2), juce::String());
    EXPECT_EQ(zeroNamed.getValueText(nullptr, 0, 0, 2), "Light");
    EXPECT_EQ(zeroNamed.getValueText(nullptr, 0, 0, 3), "Off");
    // Group 7 has no row, so even ofValueZero has no value to name.
    EXPECT_EQ(zeroNamed.getValueText(nullptr, 7, 0, 0), juce::String()); // no row, no text
    EXPECT_EQ(accessor.getValueText(&scene, 0, 0, 2), "Heavy");
    EXPECT_EQ(zeroNamed.getValueText(&scene, 0, 0, 2), "Heavy");

    EXPECT_EQ(globalEmpty.getValueText(nullptr, 0, 0, 3), juce::String());
    EXPECT_EQ(globalZeroNamed.getValueText(nullptr, 0, 0, 3), "Off");
    // With data, both choices name the stored value.
    EXPECT_EQ(globalEmpty.getValueText(&global, 0, 0, 3), "On");
    EXPECT_EQ(globalZeroNamed.getValueText(&global, 0, 0, 3), "On");
}

TEST(StringTableLookUp, ListsAndItemsIgnoreCase)
{
    auto strings = makeTestStrings();
    // List names match regardless of case, and item -1 or an unknown list gives an empty string.
    EXPECT_EQ(strings->getString("velocitycurve", 0), "Light");
    EXPECT_EQ(strings->getString("VELOCITYCURVE", 5), "Heavy");
    EXPECT_EQ(strings->getString("VelocityCurve", -1), juce::String());
    EXPECT_EQ(strings->getString("Missing", 0), juce::String());

    // A null XML root leaves the table unloaded, and every lookup returns an empty string.
    StringTable empty(std::unique_ptr<juce::XmlElement>{});
    EXPECT_FALSE(empty.isLoaded());
    EXPECT_EQ(empty.getString("OnOff", 1), juce::String());

    // Without the resource service a named table stays empty.
    StringTable unloaded("PelvoyParameterStrings");
    EXPECT_FALSE(unloaded.isLoaded());
}

TEST_F(ParameterAccess, BlocksCarryAControlToAnother)
{
    // Arguments are edit type, controller id and controller index, as the block fields below show.
    const ParameterInformation source(5, 1, 0), target(5, 1, 2), silent(3, 2, 0);
    scene.getData()[4] = 0x11;
    scene.getData()[5] = 0x22;
    scene.getData()[6] = 0x80;

    // Element 0 of group 1 is bytes 4 to 6. Each pair is a parameter index and its value, so the
    // top bit of byte 6 reads as 1 in pair 2.
    const auto block = accessor.getBlock(&scene, &source);
    EXPECT_EQ(block.modelId, testModelIndex);
    EXPECT_EQ(block.editType, 5);
    EXPECT_EQ(block.sourceControllerId, 1);
    EXPECT_EQ(block.sourceControllerIndex, 0);
    ASSERT_EQ(block.pairs.size(), 3u);
    EXPECT_EQ(block.pairs[0], ParameterPair(0, 0x11));
    EXPECT_EQ(block.pairs[2], ParameterPair(2, 1));

    // Element 2 of the same group starts at byte 4 + 2 * 3 = 10, so the source's three values land
    // in bytes 10 to 12.
    accessor.setBlock(&scene, &target, block);
    EXPECT_EQ(scene.getData()[10], 0x11);
    EXPECT_EQ(scene.getData()[11], 0x22);
    // Only the top bit of byte 12 belongs to the control, so only that bit is compared.
    EXPECT_EQ(scene.getData()[12] & 0x80, 0x80);

    // A control with edit type 3 gives a block that keeps its edit type but carries no pairs.
    const auto none = accessor.getBlock(&scene, &silent);
    EXPECT_EQ(none.editType, 3);
    EXPECT_TRUE(none.pairs.empty());
    const auto empty = accessor.getBlock(nullptr, &source);
    // A null scene or null control gives a default-constructed block.
    EXPECT_EQ(empty, ParameterBlockData());
    EXPECT_EQ(accessor.getBlock(&scene, nullptr), ParameterBlockData());
}

TEST_F(ParameterAccess, ForeignOrMalformedBlocksChangeNothing)
{
    const ParameterInformation target(5, 1, 1);
    const TestSceneData before;

    ParameterBlockData foreign;
    // Model id 8 is not testModelIndex, so the whole block is refused, even its valid pair.
    foreign.modelId = 8;
    foreign.addPair(0, 0x7F);
    accessor.setBlock(&scene, &target, foreign);

    ParameterBlockData outside;
    outside.modelId = testModelIndex;
    // Pairs outside the group's three rows are refused, whether the index is too large or
    // negative.
    outside.addPair(3, 0x7F); // past the group's rows
    outside.addPair(-1, 0x7F);
    outside.addPair(1000000, 0x7F);
    accessor.setBlock(&scene, &target, outside);
    accessor.setBlock(nullptr, &target, outside);
    accessor.setBlock(&scene, nullptr, outside);
    // No refused block changed any byte, including the null scene and null control calls.
    EXPECT_EQ(0, std::memcmp(scene.getData(), before.getData(), sceneSize));
}

TEST_F(ParameterAccess, InitialiseBlockResetsOnlyThatControl)
{
    for (int i = 0; i < sceneSize; ++i)
        scene.getData()[i] = 0x55;
    const ParameterInformation knob(5, 1, 1);
    // Only element 1's fields go back to their defaults; bytes outside it keep 0x55.
    accessor.initialiseBlock(&scene, &knob);

    // Element 1 of the knob group is bytes 7 to 9: the two 7-bit values and the top bit of byte 9.
    EXPECT_EQ(scene.getData()[7], defaultScene[7] & 0x7F);
    EXPECT_EQ(scene.getData()[8], defaultScene[8] & 0x7F);
    // The low 7 bits of byte 9 are not part of this control, so they keep 0x55.
    EXPECT_EQ(scene.getData()[9], (0x55 & 0x7F) | (defaultScene[9] & 0x80));
    for (int i : {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15})
        EXPECT_EQ(scene.getData()[i], 0x55) << i;
}

TEST_F(ParameterAccess, AControlWithoutABlockCarriesItsTagAloneAndKeepsItsValues)
{
    // A model whose edit type 5 carries no block.
    class NoKnobBlocks final : public TestSceneAccessor
    {
    public:
        using TestSceneAccessor::TestSceneAccessor;

    protected:
        // Edit type 5 has no block for this model; other edit types keep theirs.
        bool hasBlock(const ParameterInformation& control) const override { return control.editType != 5; }
    };
    NoKnobBlocks model(strings.get());
    for (int i = 0; i < sceneSize; ++i)
        scene.getData()[i] = 0x55;
    const ParameterInformation knob(5, 1, 1);

    const auto block = model.getBlock(&scene, &knob);
    EXPECT_EQ(block.modelId, testModelIndex);
    EXPECT_EQ(block.editType, 5);
    EXPECT_EQ(block.sourceControllerId, 1);
    EXPECT_EQ(block.sourceControllerIndex, 1);
    // Without a block the result still names the model and the control but holds no values.
    EXPECT_TRUE(block.pairs.empty());

    model.initialiseBlock(&scene, &knob);
    // initialiseBlock leaves every byte alone for a control without a block.
    for (int i = 0; i < sceneSize; ++i)
        EXPECT_EQ(scene.getData()[i], 0x55) << i;
}
