/*
 * Checks the editor's table of 173 global parameters, its default 512-byte image, and the two
 * conversions between image and parameter area against rows written out independently in
 * expectedRows. The table test compares those rows field by field. The image tests use them to
 * tell parameter bytes apart from tags and reserved bytes. The conversion tests put crafted bytes
 * through globalImageToParameters and parametersToGlobalImage to pin down clamping, bit masks and
 * which bytes survive. The last tests go through global::changeGlobalValue to cover clamping, view
 * refreshes and undo steps.
 */
#include "orlisk/core/GlobalParameters.h"
#include "orlisk/OrliskFixture.h"

#include <cstring>

namespace orlisk_test
{
namespace
{
// One expected row. byte is the image offset, mask 0 means the value fills the whole byte, and a
// nonzero mask picks one bit of a byte shared by several rows.
struct Expected
{
    int byte;
    int mask;
    int minimum;
    int maximum;
    int initial;
    int factory;
    bool used = true;
};

// The device's global parameters as it lays them out, section by section,
// written into 173 rows independently of the editor's own table.
std::vector<Expected> expectedRows()
{
    // Rows follow the table's index order: 27 general rows (0–26), 51 track rows (27–77), 10 track
    // D rows (78–87), 80 section rows (88–167) and 5 closing rows (168–172).
    std::vector<Expected> rows;
    // GENERAL: byte, min, max, initial = factory.
    const int general[27][4] = {{27, 0, 1, 1}, {4, 0, 3, 0},  {5, 1, 4, 1},  {6, 0, 1, 0},  {7, 0, 4, 1},
                                {8, 0, 1, 0},  {9, 0, 1, 0},  {12, 0, 16, 0}, {13, 0, 1, 1}, {14, 0, 1, 0},
                                {18, 0, 15, 0}, {19, 0, 1, 1}, {20, 0, 1, 0}, {21, 0, 1, 0}, {29, 0, 1, 0},
                                {23, 0, 2, 0}, {28, 0, 2, 0}, {24, 0, 9, 4},  {30, 0, 4, 0}, {25, 0, 1, 1},
                                {10, 0, 1, 1}, {11, 0, 1, 0}, {15, 0, 1, 1}, {16, 0, 1, 0}, {17, 0, 1, 0},
                                {26, 0, 1, 1}, {22, 0, 1, 0}};
    for (const auto& g : general)
        rows.push_back({g[0], 0, g[1], g[2], g[3], g[3]});
    // TRACK A, B, C: min, max, initial, factory of A, B, C (-1: unused position).
    const int track[17][6] = {{0, 1, 0, 0, 0, 0},       {0, 1, 1, 1, 1, 1},   {0, 4, 3, 3, 3, 3},
                              {0, 200, 100, 100, 100, 100}, {0, 127, 48, 48, 48, 48}, {-1, 0, 0, 0, 0, 0},
                              {0, 101, 50, 50, 50, 50},   {0, 201, 100, 100, 100, 100}, {-1, 0, 0, 0, 0, 0},
                              {0, 15, 0, 0, 1, 2},         {0, 1, 1, 1, 1, 1},   {0, 1, 1, 1, 1, 1},
                              {0, 15, 0, 0, 1, 2},         {0, 1, 1, 1, 1, 1},   {0, 1, 1, 1, 1, 1},
                              {0, 1, 1, 1, 1, 1},          {1, 5, 1, 1, 1, 1}};
    // Track t's row j sits at byte 52 + 32t + j, so track B starts at byte 84. Positions 5 and 8
    // of each track are unused, which gives the unused indexes 32, 35, 49, 52, 66 and 69.
    for (int t = 0; t < 3; ++t)
        for (int j = 0; j < 17; ++j)
        {
            const auto& r = track[j];
            if (r[0] < 0)
                rows.push_back({0, 0, 0, 0, 0, 0, false});
            else
                rows.push_back({52 + 32 * t + j, 0, r[0], r[1], r[2], r[3 + t]});
        }
    const int trackD[10][4] = {{148, 0, 2, 1},  {149, 0, 1, 0}, {150, 0, 16, 10}, {151, 0, 1, 1}, {152, 0, 1, 1},
                               {153, 0, 16, 10}, {154, 0, 1, 1}, {155, 0, 1, 1},   {156, 0, 1, 1}, {157, 1, 5, 1}};
    for (const auto& d : trackD)
        rows.push_back({d[0], 0, d[1], d[2], d[3], d[3]});
    // Each of the 16 sections takes 19 bytes, with five parameters starting 4 bytes after its tag.
    // For s = 1 these are bytes 199–203, and the third and fifth get factory values 37 and 36
    // while their initial value stays 48.
    for (int s = 0; s < 16; ++s)
    {
        rows.push_back({180 + 19 * s, 0, 0, 1, 0, 0});
        rows.push_back({181 + 19 * s, 0, 0, 15, 9, 9});
        rows.push_back({182 + 19 * s, 0, 0, 128, 48, 36 + s});
        rows.push_back({183 + 19 * s, 0, 0, 15, 9, 9});
        rows.push_back({184 + 19 * s, 0, 0, 128, 48, 35 + s});
    }
    rows.push_back({484, 0, 0, 15, 0, 0});
    // Three one-bit parameters share byte 485 through masks 1, 2 and 4, at indexes 169, 170 and
    // 171.
    rows.push_back({485, 1, 0, 1, 1, 1});
    rows.push_back({485, 2, 0, 1, 1, 1});
    rows.push_back({485, 4, 0, 1, 1, 1});
    rows.push_back({486, 0, 0, 15, 0, 0});
    return rows;
}

class GlobalParameters : public OrliskFixture
{
};
} // namespace

TEST_F(GlobalParameters, TableMatchesTheSpecifiedRows)
{
    const auto expected = expectedRows();
    const auto& table = data::globalParameterTable();
    ASSERT_EQ(expected.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        SCOPED_TRACE("index " + std::to_string(i));
        const auto& e = expected[i];
        const auto& row = table[i];
        ASSERT_EQ(e.used, row.used);
        if (!e.used)
            continue;
        EXPECT_EQ(e.byte, row.imageByte);
        EXPECT_EQ(e.mask, row.mask);
        EXPECT_EQ(e.minimum, row.minimum);
        EXPECT_EQ(e.maximum, row.maximum);
        EXPECT_EQ(e.initial, row.initial);
        EXPECT_EQ(e.factory, row.factory);
    }
}

TEST_F(GlobalParameters, LookupGivesNoneForUnusedAndOutOfRangeIndexes)
{
    auto* area = container->globalParameters.data();
    // 173 is one past the last index, -1 and 100000 probe both ends of the range, and the other
    // six are the unused track positions.
    for (int index : {32, 35, 49, 52, 66, 69, -1, 173, 100000})
        EXPECT_EQ(nullptr, data::Container::getGlobalParameter(area, index)) << index;
    for (int index = 0; index < 173; ++index)
    {
        if (index != 32 && index != 35 && index != 49 && index != 52 && index != 66 && index != 69)
        {
            EXPECT_EQ(area + index, data::getGlobalParameter(area, index)) << index;
        }
    }
}

TEST_F(GlobalParameters, DefaultImageHoldsTagsFactoryValuesAndFilledReservedBytes)
{
    const auto& image = data::defaultGlobalImage();
    auto tagAt = [&](int at) { return std::string(reinterpret_cast<const char*>(image.data() + at), 4); };
    EXPECT_EQ("GLOB", tagAt(0));
    EXPECT_EQ("GL A", tagAt(48));
    EXPECT_EQ("GL B", tagAt(80));
    EXPECT_EQ("GL C", tagAt(112));
    EXPECT_EQ("GL D", tagAt(144));
    EXPECT_EQ("GLS0", tagAt(176));
    // Section tags step by 19 from 176, so section 10's tag is at 366 and section 15's at 461.
    EXPECT_EQ("GLSA", tagAt(176 + 19 * 10));
    EXPECT_EQ("GLSF", tagAt(176 + 19 * 15));
    EXPECT_EQ("GLCT", tagAt(480));
    // All three bit parameters of byte 485 have factory value 1, so the byte holds 1 | 2 | 4.
    EXPECT_EQ(0x07, image[485]);
    for (int at : {57, 60, 89, 92, 121, 124})
        EXPECT_EQ(0, image[(std::size_t) at]) << at;

    // Every byte that is not a tag or a parameter is reserved and holds 01.
    std::vector<bool> known(512, false);
    for (int tag : {0, 48, 80, 112, 144, 480})
        for (int k = 0; k < 4; ++k)
            known[(std::size_t) (tag + k)] = true;
    for (int s = 0; s < 16; ++s)
        for (int k = 0; k < 4; ++k)
            known[(std::size_t) (176 + 19 * s + k)] = true;
    for (int at : {57, 60, 89, 92, 121, 124})
        known[(std::size_t) at] = true;
    const auto rows = expectedRows();
    for (const auto& row : rows)
        if (row.used)
        {
            known[(std::size_t) row.byte] = true;
            // Masked rows share byte 485, which is checked as a whole above, so only whole-byte
            // rows are compared with their factory value.
            if (row.mask == 0)
            {
                EXPECT_EQ(row.factory, image[(std::size_t) row.byte]) << row.byte;
            }
        }
    for (int at = 0; at < 512; ++at)
    {
        if (!known[(std::size_t) at])
        {
            EXPECT_EQ(1, image[(std::size_t) at]) << "reserved byte " << at;
        }
    }
}

TEST_F(GlobalParameters, ReceivedImageIsClampedAndBitsAreMaskedWithoutShift)
{
    // One image is changed a byte at a time and converted in full after each case, so earlier
    // changes stay in place for later cases.
    auto image = data::defaultGlobalImage();
    auto* area = container->globalParameters.data();
    struct Case
    {
        int byte;
        int value;
        int index;
        int expected;
    };
    // Byte 485 = 06 gives 0 for mask 1 and 1 for masks 2 and 4, so a set bit reads as 1 at any
    // position. 7 at byte 52 clamps to maximum 1, 0 at byte 5 rises to minimum 1, 250 at byte 55
    // falls to 200, and 128 at byte 182 is the maximum and stays.
    const Case cases[] = {
        {485, 0x06, 169, 0}, {485, 0x06, 170, 1}, {485, 0x06, 171, 1}, {485, 0xFF, 169, 1},
        {485, 0xFF, 171, 1}, {52, 7, 27, 1},      {5, 0, 2, 1},        {55, 250, 30, 200},
        {182, 128, 90, 128},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("byte " + std::to_string(c.byte) + " = " + std::to_string(c.value));
        image[(std::size_t) c.byte] = (std::uint8_t) c.value;
        data::globalImageToParameters(image.data(), area);
        EXPECT_EQ(c.expected, area[c.index].value);
    }
    // Unused triples stay (0, 0, 0).
    EXPECT_EQ(0, area[32].minimum + area[32].maximum + area[32].value);
}

TEST_F(GlobalParameters, WrittenImageKeepsTagsAndReservedBytesAndClearsHighBitsOf485)
{
    auto received = tessary_test::SimulatedOrlisk::makeBytes(512, 9);
    received[485] = 0xFA;
    auto* area = container->globalParameters.data();
    data::globalImageToParameters(received.data(), area);
    // The written image starts as a copy of the seeded received bytes, so a tag or reserved byte
    // keeps its value only if the writer leaves it alone.
    auto image = received;
    data::parametersToGlobalImage(area, image.data());
    const auto rows = expectedRows();
    for (int at = 0; at < 512; ++at)
    {
        bool parameter = false;
        for (const auto& row : rows)
            parameter = parameter || (row.used && row.byte == at);
        if (!parameter)
        {
            EXPECT_EQ(received[(std::size_t) at], image[(std::size_t) at]) << at;
        }
    }
    EXPECT_EQ(0x02, image[485]); // FA: bit 0 clear, bits 1 and 3 set
}

TEST_F(GlobalParameters, FactoryValuesWrittenIntoTheDefaultImageGiveItBackByteForByte)
{
    data::file::loadFactoryDefaults();
    // Writing the factory values into a copy of the container's device image must reproduce the
    // default image byte for byte.
    auto image = container->deviceGlobalImage;
    data::parametersToGlobalImage(container->globalParameters.data(), image.data());
    EXPECT_EQ(data::defaultGlobalImage(), image);
}

TEST_F(GlobalParameters, ValueChangeClampsUndoesAndIsAnUndoStepOfItsOwn)
{
    auto& undo = services.undoManager;
    // Index 17 is byte 24, with range 0–9 and initial value 4, so 250 is clamped to 9.
    global::changeGlobalValue(17, 250);
    EXPECT_EQ(9, container->globalParameters[17].value);
    EXPECT_GE(view.count["globals"], 1);
    global::changeGlobalValue(18, 3);
    EXPECT_EQ(3, container->globalParameters[18].value);

    // The two changes are separate undo steps even without beginNewTransaction between them. The
    // first undo reverts only index 18, and the second returns index 17 to 4, after which nothing
    // is left to undo.
    undo.undo();
    EXPECT_EQ(0, container->globalParameters[18].value);
    EXPECT_EQ(9, container->globalParameters[17].value) << "the first change is an undo step of its own";
    undo.undo();
    EXPECT_EQ(4, container->globalParameters[17].value);
    EXPECT_FALSE(undo.canUndo());
    undo.redo();
    EXPECT_EQ(9, container->globalParameters[17].value);
}

TEST_F(GlobalParameters, ChangeOfAnIndexWithoutParameterChangesNothingButRefreshes)
{
    const auto before = container->globalParameters;
    const int refreshes = view.count["globals"];
    global::changeGlobalValue(32, 5);
    EXPECT_EQ(0, std::memcmp(before.data(), container->globalParameters.data(), sizeof(before)));
    // An unused index still refreshes the view once and still records an undo step, though no
    // value changed.
    EXPECT_EQ(refreshes + 1, view.count["globals"]);
    EXPECT_TRUE(services.undoManager.canUndo());
}

TEST_F(GlobalParameters, NewContainerHoldsRangesAndInitialValues)
{
    const auto& g = container->globalParameters;
    EXPECT_EQ(0, g[0].minimum);
    EXPECT_EQ(1, g[0].maximum);
    EXPECT_EQ(1, g[0].value);
    EXPECT_EQ(48, g[90].value) << "D1's initial, not its factory value";
    for (int index : {32, 35, 49, 52, 66, 69})
        EXPECT_EQ(0, g[(std::size_t) index].minimum + g[(std::size_t) index].maximum + g[(std::size_t) index].value);
}
} // namespace orlisk_test
