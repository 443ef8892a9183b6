// The accessor rules that differ between the six keyboard controllers:
// element labels, block and reset lists, when a parameter applies, and which
// parameter the wheel on a panel cell steps.

#include "support/KeyboardModels.h"

#include "framework/ParameterInformation.h"

#include <gtest/gtest.h>

using namespace keyboard_test;

namespace
{
// Keeps the parameter ids in the order the block stores them, so comparing against an expected
// list also checks the order. A block with no pairs gives an empty vector.
std::vector<int> blockParameters(const ParameterBlockData& block)
{
    std::vector<int> parameters;
    for (const auto& pair : block.pairs)
        parameters.push_back(pair.parameterId);
    return parameters;
}

// Includes both ends, so range(0, 7) yields the eight values 0 to 7 and range(0, 27) yields 28
// values. If first is greater than last, the result is empty.
std::vector<int> range(int first, int last)
{
    std::vector<int> values;
    for (int v = first; v <= last; ++v)
        values.push_back(v);
    return values;
}
} // namespace

// Element labels are one-based. On the Ambrel, element 0 of group 3 reads "1" and element 24 reads
// "25". Groups 0 to 2 carry no label, and every other model leaves element 0 of each of its first
// eight groups unlabelled.
TEST(KeyboardAccessorRules, AmbrelLabelsOnlyItsKeys)
{
    AccessorFixture fixture(keyboardModel("Ambrel"));
    auto& accessor = fixture.accessor();
    const auto* scene = &fixture.scene();
    EXPECT_EQ(accessor.getElementLabel(scene, 3, 0), "1");
    EXPECT_EQ(accessor.getElementLabel(scene, 3, 24), "25");
    for (int group = 0; group < 3; ++group)
        EXPECT_TRUE(accessor.getElementLabel(scene, group, 0).isEmpty());
    EXPECT_EQ(accessor.getControllerName(scene, 3), "Key");

    // Every model except the Ambrel must give an empty label, read at element 0 of groups 0 to 7.
    for (const auto& model : allKeyboardModels())
    {
        if (model.name == "Ambrel")
            continue;
        AccessorFixture other(model);
        for (int group = 0; group < 8; ++group)
            EXPECT_TRUE(other.accessor().getElementLabel(&other.scene(), group, 0).isEmpty()) << model.name;
    }
}

// For each case, getBlock must tag the block with the model index, the edit type, the group as
// sourceControllerId and the element as sourceControllerIndex. It must also list the edit type's
// parameters in the expected order, with each pair's value equal to the stored raw value.
TEST(KeyboardAccessorRules, BlocksCarryEachEditTypesListInOrder)
{
    struct Case
    {
        const char* model;
        ParameterInformation control;
        std::vector<int> parameters;
    };
    // Each control is given as edit type, group and element, in the order the trace prints them.
    // The Ambrel's edit type 3 lists 0, 1, 3, 4, 2, which is not ascending, so the order really is
    // tested. Groups 2 and 3 with elements 0 and 12 get the same list. Nembra's edit type 9 has no
    // list and yields no pairs.
    const std::vector<Case> cases = {
        {"Ambrel", {1, 0, 0}, {0, 1, 2}},
        {"Ambrel", {2, 1, 0}, {0, 1, 2}},
        {"Ambrel", {3, 2, 0}, {0, 1, 3, 4, 2}},
        {"Ambrel", {3, 3, 12}, {0, 1, 3, 4, 2}},
        {"Dovra", {1, 0, 0}, {0}},
        {"Dovra", {3, 2, 0}, {0, 1, 2, 3}},
        {"Elvint", {3, 2, 0}, {0, 1, 3, 4, 2, 5}},
        {"Elvint", {4, 4, 0}, {0}},
        {"Hestra", {5, 5, 0}, {0, 1, 2, 3, 4}},
        {"Hestra", {7, 6, 0}, range(0, 7)},
        {"Mivoss", {4, 3, 0}, {0, 1}},
        {"Mivoss", {5, 4, 0}, range(0, 27)},
        {"Nembra", {8, 7, 0}, range(0, 27)},
        {"Nembra", {9, 7, 0}, {}}, // an edit type without a list
    };
    for (const auto& c : cases)
    {
        const auto& model = keyboardModel(c.model);
        SCOPED_TRACE(testing::Message() << c.model << " edit type " << c.control.editType << " group "
                                        << c.control.group << " element " << c.control.element);
        AccessorFixture fixture(model);
        const auto block = fixture.accessor().getBlock(&fixture.scene(), &c.control);
        EXPECT_EQ(block.modelId, model.modelIndex);
        EXPECT_EQ(block.editType, c.control.editType);
        EXPECT_EQ(block.sourceControllerId, c.control.group);
        EXPECT_EQ(block.sourceControllerIndex, c.control.element);
        EXPECT_EQ(blockParameters(block), c.parameters);
        // Pair values are compared with getRawValue, the stored value, and not with the offset
        // value that getValue reports.
        for (const auto& pair : block.pairs)
            EXPECT_EQ(pair.value, fixture.accessor().getRawValue(&fixture.scene(), c.control.group,
                                                                 c.control.element, pair.parameterId));
    }

    // A null scene or a null control yields a default-constructed block, with no pairs.
    AccessorFixture fixture(keyboardModel("Dovra"));
    const ParameterInformation control{3, 2, 0};
    EXPECT_EQ(fixture.accessor().getBlock(nullptr, &control), ParameterBlockData());
    EXPECT_EQ(fixture.accessor().getBlock(&fixture.scene(), nullptr), ParameterBlockData());
}

TEST(KeyboardAccessorRules, AmbrelKeyBlockPastesOntoTheTargetKey)
{
    AccessorFixture fixture(keyboardModel("Ambrel"));
    auto& accessor = fixture.accessor();
    auto* scene = &fixture.scene();
    const ParameterInformation key3{3, 3, 3};
    const ParameterInformation key20{3, 3, 20};
    // Key 3 is given non-default values for parameters 1 to 3, so the paste visibly moves bytes
    // that differ from the rest of the image.
    accessor.setValue(scene, 3, 3, 1, 99);
    accessor.setValue(scene, 3, 3, 2, 1);
    accessor.setValue(scene, 3, 3, 3, 5);

    // This snapshot, taken before the paste, is the reference for every byte outside the target
    // key.
    const auto before = std::vector<std::uint8_t>(scene->getData(), scene->getData() + scene->getSize());
    accessor.setBlock(scene, &key20, accessor.getBlock(scene, &key3));

    // Keys start at byte 24 and take 8 bytes each. Key 20 therefore starts at 24 + 160 = 184, and
    // the block covers bytes 184 to 188. The source, key 3, starts at 24 + 24 = 48.
    const int target = 24 + 8 * 20;
    for (int i = 0; i < scene->getSize(); ++i)
    {
        // Inside the five-byte window each byte must equal the matching byte of key 3, which lies
        // outside the window and so is unchanged by the paste. Every other byte must equal the
        // snapshot.
        const int expected =
            i >= target && i < target + 5 ? scene->getData()[24 + 8 * 3 + (i - target)] : before[(size_t) i];
        EXPECT_EQ(scene->getData()[i], expected) << "byte " << i;
    }
}

// A block built from a Hestra scene and pasted into a Nembra scene with the same control leaves
// the Nembra's first 256 bytes unchanged.
TEST(KeyboardAccessorRules, BlocksOfAnotherModelAreIgnored)
{
    AccessorFixture hestra(keyboardModel("Hestra"));
    AccessorFixture nembra(keyboardModel("Nembra"));
    const ParameterInformation button{5, 4, 0};
    hestra.accessor().setValue(&hestra.scene(), 4, 0, 1, 20);
    const auto block = hestra.accessor().getBlock(&hestra.scene(), &button);
    // Edit type 5 confirms that getBlock built a real block and not the empty default, so the
    // check below cannot pass just because the block is empty.
    ASSERT_EQ(block.editType, 5);

    const auto before = std::vector<std::uint8_t>(nembra.scene().getData(), nembra.scene().getData() + 256);
    nembra.accessor().setBlock(&nembra.scene(), &button, block);
    EXPECT_EQ(std::vector<std::uint8_t>(nembra.scene().getData(), nembra.scene().getData() + 256), before);

    // Pasting with a null scene or a null control must return without touching anything. Nothing
    // is asserted beyond reaching the end.
    hestra.accessor().setBlock(nullptr, &button, block);
    hestra.accessor().setBlock(&hestra.scene(), nullptr, block);
}

// The wireless control is group 4 with edit type 5 on the Mivoss and group 7 with edit type 8 on
// the Nembra. Initialising it restores the values shown as "Enable" and "Alkaline" and zeroes
// bytes 208 to 233. It leaves byte 234 at 0 and byte 237 untouched.
TEST(KeyboardAccessorRules, ClearingWirelessKeepsTheEncryption)
{
    for (const char* name : {"Mivoss", "Nembra"})
    {
        SCOPED_TRACE(name);
        const auto& model = keyboardModel(name);
        AccessorFixture fixture(model);
        auto& accessor = fixture.accessor();
        auto* scene = &fixture.scene();
        const int group = model.name == "Mivoss" ? 4 : 7;
        const ParameterInformation wireless{model.name == "Mivoss" ? 5 : 8, group, 0};

        // The scene bytes are written directly to put bytes 240 and 241 and the name range 208 to
        // 233 away from what the reset writes.
        auto* bytes = scene->getData();
        bytes[240] = 0;
        bytes[241] = 1;
        for (int i = 208; i <= 233; ++i)
            bytes[i] = 'A';
        bytes[234] = 0;
        bytes[237] = 0x12; // between the name and the power settings

        accessor.initialiseBlock(scene, &wireless);
        EXPECT_EQ(accessor.getValueText(scene, group, 0, 0), "Enable");
        EXPECT_EQ(accessor.getValueText(scene, group, 0, 1), "Alkaline");
        for (int i = 208; i <= 233; ++i)
            EXPECT_EQ(bytes[i], 0) << "byte " << i;
        EXPECT_EQ(bytes[234], 0);
        EXPECT_EQ(bytes[237], 0x12);
    }
}

// Each scene is scribbled with the pattern i * 7 + 3. Then every group's block, at element 0, is
// reset for each edit type that has an initialise list. A reset may write only default bytes.
TEST(KeyboardAccessorRules, ResetGivesTheControlsPartOfTheDefaultImage)
{
    for (const auto& model : allKeyboardModels())
    {
        SCOPED_TRACE(model.name);
        AccessorFixture fixture(model);
        auto* scene = &fixture.scene();
        std::unique_ptr<SceneData> defaults(model.makeScene());
        // Scribble over everything, then reset every control of every edit type.
        for (int i = 0; i < scene->getSize(); ++i)
            scene->getData()[i] = (std::uint8_t)(i * 7 + 3);
        const auto scribbled =
            std::vector<std::uint8_t>(scene->getData(), scene->getData() + scene->getSize());

        std::vector<bool> covered((size_t) scene->getSize(), false);
        // The loop bounds come from the spec: one pass for each initialise list, and within it one
        // control for each group.
        for (int editType = 0; editType < (int) model.spec->initialiseLists.size(); ++editType)
        {
            for (int group = 0; group < (int) model.spec->groups.size(); ++group)
            {
                const ParameterInformation control{editType, group, 0};
                const auto block = fixture.accessor().getBlock(scene, &control);
                // Combinations whose block has no pairs are skipped, because such an edit type and
                // group have nothing to reset.
                if (block.pairs.empty())
                    continue;
                fixture.accessor().initialiseBlock(scene, &control);
            }
        }
        // Every byte a reset wrote holds the default; all others are untouched.
        for (int i = 0; i < scene->getSize(); ++i)
            EXPECT_TRUE(scene->getData()[i] == scribbled[(size_t) i] ||
                        scene->getData()[i] == defaults->getData()[i])
                << "byte " << i;
    }
}

// On the Dovra, group 1 parameter 0 lives in byte 8 with an offset of 64. Stored 64 reads as 0,
// writing -12 stores 52, and stored 76 reads as 12. Raw writes are truncated to a byte, not
// clamped to the row's maximum.
TEST(KeyboardAccessorRules, ValuesAreOffsetAndNotClamped)
{
    AccessorFixture fixture(keyboardModel("Dovra"));
    auto& accessor = fixture.accessor();
    auto* scene = &fixture.scene();
    EXPECT_EQ(accessor.getValue(scene, 1, 0, 0), 0); // stored 64
    accessor.setValue(scene, 1, 0, 0, -12);
    EXPECT_EQ(scene->getData()[8], 52);
    // Negative values have no text, both for the stored -12 and when asked directly for -1. A
    // positive value is shown as its number.
    EXPECT_TRUE(accessor.getValueText(scene, 1, 0, 0).isEmpty());
    EXPECT_TRUE(accessor.getValueTextOf(scene, 1, 0, 0, -1).isEmpty());
    EXPECT_EQ(accessor.getValueTextOf(scene, 1, 0, 0, 3), "3");
    scene->getData()[8] = 76;
    EXPECT_EQ(accessor.getValue(scene, 1, 0, 0), 12);

    // Of 300 only the low byte is kept: 300 & 0xFF is 44, which goes into byte 17.
    accessor.setRawValue(scene, 2, 0, 1, 300); // above the maximum of 127
    EXPECT_EQ(scene->getData()[17], 300 & 0xFF);
    accessor.setValue(scene, 1, 0, 1, 8);
    EXPECT_EQ(accessor.getValueText(scene, 1, 0, 1), "Const");
    // Value 8 of this parameter is shown as "Const", and the row's maximum is also 8.
    EXPECT_EQ(accessor.getMax(scene, 1, 0, 1), 8);
    // Bytes no row covers keep their value through edits of their neighbours.
    EXPECT_EQ(scene->getData()[18], 0xFF);
}

// Each case either has a fixed answer or depends on a switch parameter in the same group. For
// example, Ambrel group 1 parameter 2 is disabled while parameter 1 is 1 and enabled once it is 3.
TEST(KeyboardAccessorRules, EnableRulesPerModel)
{
    struct Case
    {
        const char* model;
        int group, parameter;
        int switchParameter, offValue, onValue; // the parameter the rule reads; -1 for a fixed answer
        bool fixedAnswer;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"Ambrel", 1, 2,  1, 1, 3, false}, // const velocity only with curve "Const"
        {"Ambrel", 2, 1,  0, 0, 1, false},
        {"Ambrel", 3, 4,  0, 0, 1, false},
        {"Ambrel", 3, 0, -1, 0, 0, true},
        {"Ambrel", 0, 1, -1, 0, 0, true},
        {"Dovra",  1, 2,  1, 3, 8, false},
        {"Dovra",  2, 3,  0, 0, 1, false},
        {"Dovra",  2, 0, -1, 0, 0, true},
        {"Mivoss", 1, 2,  1, 7, 8, false},
        {"Mivoss", 2, 1,  0, 0, 1, false},
        {"Mivoss", 3, 0, -1, 0, 0, true},
        {"Mivoss", 4, 5, -1, 0, 0, true},
        {"Elvint", 0, 0, -1, 0, 0, false}, // common and keyboard are never enabled
        {"Elvint", 1, 1, -1, 0, 0, false},
        {"Elvint", 2, 5,  0, 0, 1, false},
        {"Elvint", 3, 1,  0, 0, 1, false},
        {"Elvint", 4, 0, -1, 0, 0, true},
        {"Hestra", 1, 2,  1, 0, 8, false},
        {"Hestra", 2, 3,  0, 0, 1, false},
        {"Hestra", 3, 1,  0, 0, 1, false},
        {"Hestra", 4, 4,  0, 0, 1, false},
        {"Hestra", 5, 1,  0, 0, 1, false},
        {"Hestra", 6, 3, -1, 0, 0, true},
        {"Nembra", 1, 2,  1, 0, 8, false},
        {"Nembra", 2, 2,  0, 0, 1, false},
        {"Nembra", 5, 4,  0, 0, 1, false},
        {"Nembra", 7, 2, -1, 0, 0, true},
    };
    // clang-format on
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.model << " group " << c.group << " parameter " << c.parameter);
        AccessorFixture fixture(keyboardModel(c.model));
        auto& accessor = fixture.accessor();
        auto* scene = &fixture.scene();
        // A fixed answer is checked only against the default scene, since no switch is named to
        // change it.
        if (c.switchParameter < 0)
        {
            EXPECT_EQ(accessor.isEnabled(scene, c.group, 0, c.parameter), c.fixedAnswer);
            continue;
        }
        // The switch is set to its off value first and then to its on value on the same scene, so
        // the rule must follow the current stored value.
        accessor.setValue(scene, c.group, 0, c.switchParameter, c.offValue);
        EXPECT_FALSE(accessor.isEnabled(scene, c.group, 0, c.parameter));
        accessor.setValue(scene, c.group, 0, c.switchParameter, c.onValue);
        EXPECT_TRUE(accessor.isEnabled(scene, c.group, 0, c.parameter));
        // The switch itself always applies.
        EXPECT_TRUE(accessor.isEnabled(scene, c.group, 0, c.switchParameter));
    }
}

// For each model and group, display type d maps to the parameter the wheel steps, with -1 where it
// changes nothing. Display type -1 is also tried and must change nothing. Elvint groups 2 and 3
// swap display types 1 and 2 and display types 3 and 4.
TEST(KeyboardAccessorRules, WheelParameterPerModelAndDisplayType)
{
    struct Case
    {
        const char* model;
        int group;
        std::vector<int> byDisplayType; // -1: the wheel changes nothing
    };
    const std::vector<Case> cases = {
        {"Ambrel", 0, {-1, -1, -1, -1, -1}},   {"Ambrel", 1, {-1, -1, -1, -1, -1}},
        {"Ambrel", 2, {0, 1, 2, 3, 4, -1}},    {"Ambrel", 3, {0, 1, 2, 3, 4, -1}},
        {"Dovra", 1, {-1, -1, -1, -1}},        {"Dovra", 2, {0, 1, 2, 3, -1}},
        {"Mivoss", 2, {0, 1, 2, 3, -1}},       {"Mivoss", 3, {-1, 0, -1, -1}},
        {"Mivoss", 4, {-1, -1, -1, -1}},       {"Elvint", 0, {0, 1, 2, 3, 4, 5, -1}},
        {"Elvint", 1, {0, 1, 2, 3, 4, 5, -1}}, {"Elvint", 2, {0, 2, 1, 4, 3, 5, -1}},
        {"Elvint", 3, {0, 2, 1, 4, 3, 5, -1}}, {"Elvint", 4, {-1, -1, -1, -1, -1, 0, -1}},
        {"Hestra", 2, {0, 1, -1, 2, 3, -1}},   {"Hestra", 3, {0, 1, -1, 2, 3, -1}},
        {"Hestra", 4, {0, 1, 2, 3, 4, -1}},    {"Hestra", 5, {0, 1, 2, 3, 4, -1}},
        {"Hestra", 6, {-1, -1, -1, -1, -1}},   {"Nembra", 2, {0, 1, -1, 2, 3, -1}},
        {"Nembra", 5, {0, 1, 2, 3, 4, -1}},    {"Nembra", 7, {-1, -1, -1, -1, -1}},
    };
    for (const auto& c : cases)
    {
        AccessorFixture fixture(keyboardModel(c.model));
        for (int d = -1; d < (int) c.byDisplayType.size(); ++d)
        {
            SCOPED_TRACE(testing::Message() << c.model << " group " << c.group << " display type " << d);
            const int expected = d < 0 ? -1 : c.byDisplayType[(size_t) d];
            // The -7 is only a start value. The parameter is compared only when the call reports a
            // change, so what it holds after a false return is not checked.
            int parameter = -7;
            const bool changes =
                fixture.accessor().getWheelParameter(parameter, &fixture.scene(), c.group, 0, d);
            EXPECT_EQ(changes, expected >= 0);
            if (changes)
            {
                EXPECT_EQ(parameter, expected);
            }
        }
    }
}

// The lambda asks for the wheel parameter and then the enable rule for that parameter. The &&
// skips the enable rule when the display type maps to nothing.
TEST(KeyboardAccessorRules, WheelStepsOnlyWhereTheParameterApplies)
{
    // What a panel cell's wheel handler does: parameter, then the enable rule.
    auto steps = [](SceneDataAccessor& accessor, SceneData* scene, int group, int displayType)
    {
        int parameter = 0;
        return accessor.getWheelParameter(parameter, scene, group, 0, displayType) &&
               accessor.isEnabled(scene, group, 0, parameter);
    };

    AccessorFixture hestra(keyboardModel("Hestra"));
    // In Hestra group 2, display type 1 maps to parameter 1, which applies only while parameter 0
    // is 1.
    hestra.accessor().setValue(&hestra.scene(), 2, 0, 0, 0); // "Disable"
    EXPECT_FALSE(steps(hestra.accessor(), &hestra.scene(), 2, 1));
    hestra.accessor().setValue(&hestra.scene(), 2, 0, 0, 1); // "Enable"
    EXPECT_TRUE(steps(hestra.accessor(), &hestra.scene(), 2, 1));

    AccessorFixture elvint(keyboardModel("Elvint"));
    // Elvint groups 0 and 1 map display types 0 to 5 to parameters, but the enable rule turns each
    // of them down, so the wheel does not step there.
    for (int group : {0, 1})
        for (int d = 0; d < 6; ++d)
            EXPECT_FALSE(steps(elvint.accessor(), &elvint.scene(), group, d));
    // Elvint group 4, display type 5, maps to parameter 0, whose enable rule is fixed to true.
    EXPECT_TRUE(steps(elvint.accessor(), &elvint.scene(), 4, 5));

    AccessorFixture mivoss(keyboardModel("Mivoss"));
    // Mivoss group 3 steps parameter 0 at display type 1. Display type 0 maps to nothing.
    EXPECT_TRUE(steps(mivoss.accessor(), &mivoss.scene(), 3, 1));
    EXPECT_FALSE(steps(mivoss.accessor(), &mivoss.scene(), 3, 0));
}
