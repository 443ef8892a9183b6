// Edit page bases and the widgets of the pages.

#include "framework/FrameworkDoubles.h"
#include "framework/HostedEnvironment.h"

#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "editor/GlobalParameterEditComponent.h"
#include "editor/ParameterEditComponent.h"
#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/ParameterInformation.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

using namespace framework_doubles;

namespace
{
// Counts how often the page refreshes and how often other messages reach it, so the test can tell
// which handler each broadcast lands in.
struct CountingPage : public ParameterEditComponent
{
    using ParameterEditComponent::ParameterEditComponent;
    void refresh() override { ++refreshes; }
    void handleOtherMessage(const juce::Message&) override { ++others; }
    int refreshes = 0, others = 0;
};

struct CountingGlobalPage : public GlobalParameterEditComponent
{
    using GlobalParameterEditComponent::GlobalParameterEditComponent;
    void refresh() override { ++refreshes; }
    int refreshes = 0;
};

using EditPageTest = HostedEnvironment;

// Only the vertical delta is set; its sign picks the direction of the step.
juce::MouseWheelDetails notch(float deltaY)
{
    return {0.0f, deltaY, false, false, false};
}

// Builds a mouse event over c, at (1,1), from the main mouse source, so mouseWheelMove can be
// called without real input.
juce::MouseEvent eventOn(juce::Component& c)
{
    const juce::Point<float> at{1.0f, 1.0f};
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, {}, 0.0f, 0.0f, 0.0f, 0.0f,
                            0.0f, &c, &c, juce::Time::getCurrentTime(), at, juce::Time::getCurrentTime(), 1,
                            false);
}
} // namespace

TEST_F(EditPageTest, ASceneEditOfThreeControlsIsOneUndoStep)
{
    // The three entries differ only in their last field, which matches the elements 0, 1 and 3
    // that the accessor checks below.
    ParameterInformation knobs[3] = {{2, 1, 0}, {2, 1, 1}, {2, 1, 3}};
    CountingPage page({&knobs[0], &knobs[1], &knobs[2]});
    auto* accessor = environment()->getSceneDataAccessor();
    auto* current = dataCenter()->getCurrentSceneData();
    // Element 1 is set to 90 so the three controls no longer agree, and the page reports them as
    // not common.
    accessor->setValue(current, 1, 1, 0, 90);
    EXPECT_FALSE(page.isParameterCommon(0));
    EXPECT_EQ(page.getParameter(0), accessor->getValue(current, 1, 0, 0));

    // One call writes 42 to all three elements and makes a single undo step. Undoing it once
    // restores element 1 to 90 and leaves nothing more to undo.
    page.setParameter(0, 42);
    for (int element : {0, 1, 3})
        EXPECT_EQ(accessor->getValue(current, 1, element, 0), 42);
    EXPECT_TRUE(page.isParameterCommon(0));
    EXPECT_EQ(undoManager().getUndoDescription(), "SetParameterByEditPage");
    ASSERT_TRUE(undoManager().undo());
    EXPECT_FALSE(undoManager().canUndo());
    EXPECT_EQ(accessor->getValue(current, 1, 1, 0), 90);

    // Messages already posted by the edit and the undo are drained and the counters reset. What
    // follows then counts only the two broadcasts: dataChanged gives one refresh and
    // closeGlobalOverlay one other message.
    tessary_test::pumpMessages(30);
    page.refreshes = page.others = 0;
    postBroadcastMessage(Message4Param::dataChanged);
    postBroadcastMessage(Message4Param::closeGlobalOverlay);
    tessary_test::pumpMessages(30);
    EXPECT_EQ(page.refreshes, 1);
    EXPECT_EQ(page.others, 1);

    // A page with no controls takes a write without effect, reports common and reads 0.
    CountingPage empty(juce::Array<ParameterInformation*>{});
    empty.setParameter(0, 3);
    EXPECT_TRUE(empty.isParameterCommon(0));
    EXPECT_EQ(empty.getParameter(0), 0);
}

// A global write goes straight into the global data and marks it modified, but records no undo
// step. The refresh arrives only once messages are pumped.
TEST_F(EditPageTest, GlobalWritesAreDirectAndNotUndone)
{
    ParameterInformation common{0, 0, 0};
    CountingGlobalPage page(&common);
    auto* global = dataCenter()->getGlobalData();
    auto* accessor = environment()->getGlobalParameterDataAccessor();
    ASSERT_FALSE(dataCenter()->isGlobalModified());

    page.setGlobalParameter(0, 9);
    EXPECT_EQ(accessor->getValue(global, 0, 0, 0), 9);
    EXPECT_TRUE(dataCenter()->isGlobalModified());
    EXPECT_FALSE(undoManager().canUndo());
    tessary_test::pumpMessages(30);
    EXPECT_GE(page.refreshes, 1);
}

// Each wheel move steps by one interval whatever its size, so -3 moves from 10 to 9. Steps stop at
// the range ends. A disabled parent blocks the wheel.
TEST_F(EditPageTest, SliderWheelStepsByOneWithinItsRange)
{
    juce::Component parent;
    ParameterSlider slider;
    parent.addAndMakeVisible(slider);
    slider.setRange(0.0, 10.0, 1.0);
    slider.setValue(10.0);
    slider.mouseWheelMove(eventOn(slider), notch(0.5f));
    EXPECT_EQ(slider.getValue(), 10.0);
    slider.mouseWheelMove(eventOn(slider), notch(-3.0f));
    EXPECT_EQ(slider.getValue(), 9.0);
    slider.setValue(0.0);
    slider.mouseWheelMove(eventOn(slider), notch(-1.0f));
    EXPECT_EQ(slider.getValue(), 0.0);
    slider.mouseWheelMove(eventOn(slider), notch(1.0f));
    EXPECT_EQ(slider.getValue(), 1.0);

    parent.setEnabled(false);
    slider.mouseWheelMove(eventOn(slider), notch(1.0f));
    EXPECT_EQ(slider.getValue(), 1.0);

    EXPECT_EQ(slider.getTextFromValue(4.0), "4");
    // Hiding the value empties the text without changing the value.
    slider.valueShown = false;
    EXPECT_EQ(slider.getTextFromValue(4.0), juce::String());
    EXPECT_EQ(slider.getValue(), 1.0);
}

// A positive delta moves to the lower index and a negative one to the higher, stopping at the
// first and last item. A disabled box ignores the wheel, and the down key is not consumed.
TEST_F(EditPageTest, ComboBoxWheelMovesThroughTheItems)
{
    WheelSupportedComboBox box;
    box.addItemList({"a", "b", "c"}, 1);
    box.setSelectedItemIndex(2);
    box.mouseWheelMove(eventOn(box), notch(-1.0f)); // down at the last item
    EXPECT_EQ(box.getSelectedItemIndex(), 2);
    box.mouseWheelMove(eventOn(box), notch(1.0f));
    EXPECT_EQ(box.getSelectedItemIndex(), 1);
    box.setSelectedItemIndex(0);
    box.mouseWheelMove(eventOn(box), notch(1.0f)); // up at the first item
    EXPECT_EQ(box.getSelectedItemIndex(), 0);
    box.setEnabled(false);
    box.mouseWheelMove(eventOn(box), notch(-1.0f));
    EXPECT_EQ(box.getSelectedItemIndex(), 0);
    EXPECT_FALSE(box.keyPressed(juce::KeyPress(juce::KeyPress::downKey)));
}
