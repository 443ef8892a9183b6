/*
 * Checks the data objects the editor works on: scene images that start as and reset to the default
 * bytes, copies that take effect only between images of equal size, scene sets that give each
 * scene by index and null outside the range, the data center's rule for the current scene, and
 * parameter blocks and block sets that copy by value and are reached by index.
 */
#include "FrameworkDoubles.h"

#include "framework/ParameterBlockSet.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace framework_doubles;

TEST(DataObjects, NewImagesHoldTheDefaultAndInitialiseRestoresIt)
{
    TestSceneData scene;
    ASSERT_EQ(scene.getSize(), sceneSize);
    // A new scene holds exactly the sceneSize default bytes, and initialise writes them back.
    EXPECT_EQ(bytesOf(scene), std::vector<std::uint8_t>(defaultScene, defaultScene + sceneSize));

    scene.getData()[5] = 0xAA;
    scene.initialise();
    EXPECT_EQ(scene.getData()[5], defaultScene[5]);
}

TEST(DataObjects, CopyBetweenDifferentSizesLeavesTheTargetAlone)
{
    TestSceneData target;
    OtherSizeSceneData other;
    target.getData()[0] = 0x55;
    // copyFrom returns false and leaves the target unchanged when the sizes differ, and copies
    // every byte when they match.
    EXPECT_FALSE(target.copyFrom(other));
    EXPECT_EQ(target.getData()[0], 0x55);

    TestSceneData source;
    source.getData()[0] = 0x66;
    EXPECT_TRUE(target.copyFrom(source));
    EXPECT_EQ(bytesOf(target), bytesOf(source));
}

TEST(DataObjects, SetInitialiseResetsEveryScene)
{
    TestSceneSet set(4);
    for (int i = 0; i < 4; ++i)
        set.getScene(i)->getData()[2] = (std::uint8_t)(i + 1);
    // A set has no bytes of its own: size 0 and null data.
    EXPECT_EQ(set.getSize(), 0);
    EXPECT_EQ(set.getData(), nullptr);

    set.getScene(1)->initialise();
    EXPECT_EQ(set.getScene(1)->getData()[2], defaultScene[2]);
    EXPECT_EQ(set.getScene(2)->getData()[2], 3);

    set.initialise();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(set.getScene(i)->getData()[2], defaultScene[2]);
    // Indexes outside 0 to 3 give null.
    EXPECT_EQ(set.getScene(4), nullptr);
    EXPECT_EQ(set.getScene(-1), nullptr);
}

// Copying from a two-scene set takes scenes 0 and 1 only; scene 2 keeps its 7.
TEST(DataObjects, SetCopyTakesEverySharedScene)
{
    TestSceneSet target(4), source(2);
    source.getScene(0)->getData()[0] = 9;
    source.getScene(1)->getData()[0] = 8;
    target.getScene(2)->getData()[0] = 7;
    target.copyFrom(source);
    EXPECT_EQ(target.getScene(0)->getData()[0], 9);
    EXPECT_EQ(target.getScene(1)->getData()[0], 8);
    EXPECT_EQ(target.getScene(2)->getData()[0], 7);
}

TEST(DataObjects, CurrentSceneRule)
{
    TestDataCenter center(16, true);
    EXPECT_EQ(center.getCurrentScene(), 0);
    EXPECT_FALSE(center.isSceneModified());
    EXPECT_FALSE(center.isGlobalModified());
    EXPECT_TRUE(center.getFilePath().isEmpty());
    EXPECT_EQ(center.getCurrentSceneData(), center.getSceneSet()->getScene(0));

    center.setCurrentScene(15);
    EXPECT_EQ(center.getCurrentSceneData(), center.getSceneSet()->getScene(15));
    // The current scene is null when its index is outside the set (16 or -1), when the set's item
    // is not a scene and when there is no set.
    center.setCurrentScene(16);
    EXPECT_EQ(center.getCurrentSceneData(), nullptr);
    center.setCurrentScene(-1);
    EXPECT_EQ(center.getCurrentSceneData(), nullptr);
    EXPECT_EQ(DataCenter::getCurrentSceneData(nullptr), nullptr);

    // An item that is not a scene is not the current scene.
    class MixedSet : public SceneSet
    {
    public:
        MixedSet() { add(new TestGlobalData()); }
    };
    center.setSceneSet(new MixedSet());
    center.setCurrentScene(0);
    EXPECT_EQ(center.getCurrentSceneData(), nullptr);
    center.setSceneSet(nullptr);
    EXPECT_EQ(center.getCurrentSceneData(), nullptr);
}

TEST(DataObjects, BlocksCopyIndependently)
{
    ParameterBlockData block;
    EXPECT_EQ(block.modelId, 0);
    EXPECT_TRUE(block.pairs.empty());
    block.modelId = 8;
    block.editType = 4;
    block.sourceControllerId = 3;
    block.sourceControllerIndex = 2;
    block.addPair(0, 10);
    block.addPair(1, 20);
    block.addPair(2, 30);

    // The copy is independent: changing the original's pair afterwards leaves the copy at 10.
    ParameterBlockData copy(block);
    EXPECT_EQ(copy, block);
    block.pairs[0].value = 99;
    EXPECT_EQ(copy.pairs[0].value, 10);

    ParameterBlockSet set;
    set.add(copy);
    set.add(ParameterBlockData());
    set.add(block);
    EXPECT_EQ(set.size(), 3);
    // get throws std::out_of_range past the end, and remove shifts the later blocks down.
    EXPECT_THROW(set.get(3), std::out_of_range);
    set.remove(1);
    ASSERT_EQ(set.size(), 2);
    EXPECT_EQ(set.get(0), copy);
    EXPECT_EQ(set.get(1), block);
}
