/*
 * Checks the panel controller tables of DeviceEnvironmentFactory: how many controllers each model
 * has and the order it lists them in. Each table entry is a run of elements sharing an edit type
 * and a group, and expand unrolls the runs so that tests index single controllers by their
 * position in the model's own list.
 */
#include "framework/DeviceEnvironmentFactory.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct Controller
{
    int editType;
    int group;
    int element;
};

// Turns each run into one entry per element from firstElement to lastElement inclusive.
std::vector<Controller> expand(int modelIndex)
{
    std::vector<Controller> list;
    for (const auto& run : DeviceEnvironmentFactory::getPanelControllers(modelIndex))
        for (int element = run.firstElement; element <= run.lastElement; ++element)
            list.push_back({run.editType, run.group, element});
    return list;
}
} // namespace

TEST(PanelControllerTable, CountsPerModel)
{
    // Pairs of model index and controller count.
    const std::pair<int, int> expected[] = {
        {3, 145}, {4, 23},  {5, 62}, {6, 5},  {7, 8},   {8, 92},  {9, 92},  {10, 5},
        {11, 16}, {12, 61}, {13, 7}, {14, 3}, {15, 28}, {16, 16}, {17, 53},
    };
    for (auto [index, count] : expected)
        EXPECT_EQ(DeviceEnvironmentFactory::countPanelControllers(index), count) << "model " << index;

    // Models 0 to 2 and out-of-range indices have no panel controllers.
    for (int index : {-1, 0, 1, 2, 18})
        EXPECT_EQ(DeviceEnvironmentFactory::countPanelControllers(index), 0) << "model " << index;
}

TEST(PanelControllerTable, OrderIsTheModelsOwn)
{
    auto pelvoy = expand(3);
    // Positions 7 to 134 are one run of 128 elements, 0 to 127, in group 7 with edit type 8.
    for (int i = 7; i <= 134; ++i)
    {
        EXPECT_EQ(pelvoy[(size_t) i].editType, 8);
        EXPECT_EQ(pelvoy[(size_t) i].group, 7);
        EXPECT_EQ(pelvoy[(size_t) i].element, i - 7);
    }
    EXPECT_EQ(pelvoy[135].editType, 9);

    auto elvint = expand(10);
    EXPECT_EQ(elvint[2].editType, 4);
    EXPECT_EQ(elvint[2].group, 4);
    EXPECT_EQ(elvint[4].editType, 3);
    EXPECT_EQ(elvint[4].group, 2);

    auto lomadi = expand(5);
    EXPECT_EQ(lomadi[17].group, 4); // group 4 is listed before group 3
    EXPECT_EQ(lomadi[25].group, 3);

    auto ivrane = expand(8);
    EXPECT_EQ(ivrane[0].editType, 17);
    EXPECT_EQ(ivrane[0].group, 16);

    auto bostin = expand(16);
    EXPECT_EQ(bostin[1].editType, 3);
    EXPECT_EQ(bostin[2].editType, 2);
    EXPECT_EQ(bostin[3].element, 1);

    for (const auto& c : expand(11))
        EXPECT_EQ(c.group, 1);
}
