/*
 * Checks the Keyboard and Common edit pages of the keyboard models against tables of expected
 * layout, and drives their widgets to see what each change writes into the scene and into the undo
 * history. Each test builds a PageBench for the model and stores parameter values directly, which
 * leaves no undo step. It then builds the page on a selection of controls and reads back the
 * widgets, the scene bytes and the undo manager. The table tests compare widget bounds, slider
 * settings, curve items and painted captions pixel by pixel. The single tests cover out-of-range
 * stored values, clamping, the constant-curve velocity gate, selections of two controls and an
 * empty selection. After an undo, PageBench::settle has to run before any widget is read, so the
 * page has caught up with the restored value.
 */
#include "KeyboardPageTesting.h"
#include "PageExtras.h"

#include "editor/CommonLookAndFeel.h"
#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "models/ambrel/AmbrelCommonEditComponent.h"
#include "models/ambrel/AmbrelKeyboardEditComponent.h"
#include "models/dovra/DovraCommonEditComponent.h"
#include "models/dovra/DovraKeyboardEditComponent.h"
#include "models/elvint/ElvintCommonEditComponent.h"
#include "models/elvint/ElvintKeyboardEditComponent.h"
#include "models/hestra/HestraCommonEditComponent.h"
#include "models/hestra/HestraKeyboardEditComponent.h"
#include "models/mivoss/MivossCommonEditComponent.h"
#include "models/mivoss/MivossKeyboardEditComponent.h"
#include "models/nembra/NembraCommonEditComponent.h"
#include "models/nembra/NembraKeyboardEditComponent.h"

#include <gtest/gtest.h>

#include <functional>

using namespace keyboard_test;

namespace
{
using Rect = juce::Rectangle<int>;
// Indices for the accessor: the keyboard control is element 0 of group 1, and transpose, curve and
// velocity are its parameters 0, 1 and 2.
constexpr int keyboardGroup = 1;
constexpr int transpose = 0;
constexpr int curve = 1;
constexpr int velocity = 2;
// Raw scene byte of the transposition in the Hestra and Mivoss scenes tested here; it holds the
// value plus 64, so a transpose of 2 is byte 66 and byte 100 reads back as 36.
constexpr int transposeByte = 8;

// A caption that the page paints itself: its text, the rectangle it is drawn in, and its font
// height.
struct Caption
{
    const char* text;
    Rect area;
    float height;
};

// One row of the Keyboard page table: the page size, the expected bounds of the three widgets, the
// sliders' text box height, the curve items in order, the index of the constant curve, and the
// captions with their justification.
struct KeyboardPageCase
{
    std::string model;
    PageMaker make;
    int width, height;
    Rect transpose, curve, velocity;
    int textBoxHeight;
    // Not a StringArray: the cases live in the test registry until the process ends.
    std::vector<juce::String> items;
    // The item index whose curve enables the constant velocity slider; the table test also
    // requires it to be the last item.
    int constantCurve;
    // True compares the captions drawn centred right in their areas; false compares them drawn
    // centred left.
    bool rightAligned;
    std::vector<Caption> captions;
};

void PrintTo(const KeyboardPageCase& c, std::ostream* os)
{
    *os << c.model;
}

// Four items, so the constant curve sits at index 3.
std::vector<juce::String> threeCurves()
{
    return {"Light", "Normal", "Heavy", "Const"};
}

// Eight numbered items, then the constant one: numbered("Curve ", "Const") gives "Curve 1" to
// "Curve 8" and then "Const", so the constant curve is index 8.
std::vector<juce::String> numbered(const juce::String& prefix, const juce::String& last)
{
    std::vector<juce::String> items;
    for (int n = 1; n <= 8; ++n)
        items.push_back(prefix + juce::String(n));
    items.push_back(last);
    return items;
}

// Captions shared by Ambrel, Dovra and Hestra: a 136-pixel column at x 16, with rows 40 pixels
// apart.
std::vector<Caption> standardCaptions()
{
    return {{"Transpose", {16, 24, 136, 24}, 15.0f},
            {"Velocity Curve", {16, 64, 136, 24}, 15.0f},
            {"Const Velocity Value", {16, 104, 136, 24}, 15.0f}};
}

std::vector<KeyboardPageCase> keyboardPages()
{
    // Widget rectangles shared by the same three models; the other models give their own.
    const Rect t{176, 24, 104, 24}, c{176, 64, 104, 24}, v{176, 104, 104, 24};
    return {
        {"Ambrel", maker<AmbrelKeyboardEditComponent>(), 400, 200, t, c, v, 20, threeCurves(), 3, true,
         standardCaptions()},
        {"Dovra", maker<DovraKeyboardEditComponent>(), 400, 200, t, c, v, 20, numbered("Curve ", "Const"), 8,
         true, standardCaptions()},
        {"Elvint",
         maker<ElvintKeyboardEditComponent>(),
         400,
         200,
         {158, 25, 96, 24},
         {158, 60, 96, 24},
         {158, 95, 96, 24},
         20,
         threeCurves(),
         3,
         true,
         {{"Transpose", {10, 25, 128, 24}, 15.0f},
          {"Velocity Curve", {10, 60, 128, 24}, 15.0f},
          {"Const Velocity Value", {0, 95, 128, 24}, 14.0f}}},
        {"Hestra", maker<HestraKeyboardEditComponent>(), 400, 200, t, c, v, 20, numbered("Curve ", "Const"),
         8, true, standardCaptions()},
        {"Mivoss",
         maker<MivossKeyboardEditComponent>(),
         400,
         200,
         {180, 24, 100, 24},
         {180, 64, 140, 24},
         {180, 104, 100, 24},
         24,
         numbered("Velocity Curve ", "Const Velocity"),
         8,
         false,
         {{"Transpose", {16, 24, 160, 24}, 15.0f},
          {"Velocity Curve", {16, 64, 160, 24}, 15.0f},
          {"Const Velocity Value", {16, 104, 160, 24}, 15.0f}}},
        {"Nembra",
         maker<NembraKeyboardEditComponent>(),
         480,
         250,
         {180, 24, 104, 24},
         {180, 56, 104, 24},
         {180, 88, 104, 24},
         20,
         numbered("Curve ", "Const"),
         8,
         false,
         {{"Transpose", {16, 24, 160, 24}, 15.0f},
          {"Velocity Curve", {16, 56, 160, 24}, 15.0f},
          {"Const Velocity Value", {16, 88, 160, 24}, 15.0f}}},
    };
}

// The app's look and feel for the pages drawn here, as in the editor.
class AppLookAndFeel
{
public:
    // Makes the app's look and feel the default for everything painted while this object lives;
    // tests declare it before the page, so the page is destroyed before it.
    AppLookAndFeel() { juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel); }
    // Resets the default before the member it points at is destroyed.
    ~AppLookAndFeel() { juce::LookAndFeel::setDefaultLookAndFeel(nullptr); }

private:
    CommonLookAndFeel lookAndFeel;
};

// The page's own painting (its widgets hidden) against the captions drawn
// from the table: same texts, rectangles, justification and font heights.
void expectCaptions(ControllerEditPage& page, const std::vector<Caption>& captions, bool rightAligned)
{
    // Hidden children drop out of the snapshot, which leaves only what the page's own paint draws.
    for (auto* child : page.getChildren())
        child->setVisible(false);
    const auto painted = page.createComponentSnapshot(page.getLocalBounds(), true, 1.0f);
    // Starts cleared to transparent, so every pixel can match only if the page paints these
    // captions and nothing else, with no background.
    juce::Image expected(juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
    {
        juce::Graphics g(expected);
        g.setColour(juce::Colours::white);
        for (const auto& caption : captions)
        {
            g.setFont(juce::Font(caption.height, juce::Font::plain));
            g.drawText(caption.text, caption.area,
                       rightAligned ? juce::Justification::centredRight : juce::Justification::centredLeft,
                       true);
        }
    }
    // differing counts mismatched pixels; lit counts non-transparent pixels of the page's
    // painting, so a page that paints nothing cannot pass by matching an empty table.
    int differing = 0, lit = 0;
    for (int y = 0; y < page.getHeight(); ++y)
        for (int x = 0; x < page.getWidth(); ++x)
        {
            differing += painted.getPixelAt(x, y) != expected.getPixelAt(x, y) ? 1 : 0;
            lit += painted.getPixelAt(x, y).getAlpha() > 0 ? 1 : 0;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(lit, 100);
    // Shows the widgets again for whatever the caller checks next.
    for (auto* child : page.getChildren())
        child->setVisible(true);
}

class KeyboardPageTable : public ::testing::TestWithParam<KeyboardPageCase>
{
};

// Each model's Keyboard page: layout, slider settings, curve items, the values it shows, and the
// velocity slider enabled only on the constant curve.
TEST_P(KeyboardPageTable, LaysOutItsWidgetsAndGatesTheVelocityOnTheConstantCurve)
{
    const auto& c = GetParam();
    AppLookAndFeel lookAndFeel;
    PageBench bench(c.model);
    // Stored before the page is built so the page reads them when it opens; these stores add no
    // undo step.
    bench.store(keyboardGroup, 0, curve, c.constantCurve);
    bench.store(keyboardGroup, 0, transpose, -5);
    bench.store(keyboardGroup, 0, velocity, 90);
    // The selection holds the keyboard control, element 0 of group 1.
    auto page = c.make(bench.select({{2, keyboardGroup, 0}}));
    EXPECT_EQ(page->getWidth(), c.width);
    EXPECT_EQ(page->getHeight(), c.height);

    auto& box = widget<WheelSupportedComboBox>(*page, "VelocityCurve");
    auto& trans = widget<ParameterSlider>(*page, "Transpose");
    auto& vel = widget<ParameterSlider>(*page, "ConstVelocity");
    EXPECT_EQ(box.getBounds(), c.curve);
    EXPECT_EQ(trans.getBounds(), c.transpose);
    EXPECT_EQ(vel.getBounds(), c.velocity);
    // Field order: curve box, transposition, constant velocity.
    EXPECT_EQ(page->getIndexOfChildComponent(&box), 0);
    EXPECT_EQ(page->getIndexOfChildComponent(&trans), 1);
    EXPECT_EQ(page->getIndexOfChildComponent(&vel), 2);
    // Both sliders share style, text box side, width and editability; only the text box height
    // changes per model.
    for (auto* slider : {&trans, &vel})
    {
        EXPECT_EQ(slider->getSliderStyle(), juce::Slider::IncDecButtons);
        EXPECT_EQ(slider->getTextBoxPosition(), juce::Slider::TextBoxLeft);
        EXPECT_EQ(slider->getTextBoxWidth(), 50);
        EXPECT_EQ(slider->getTextBoxHeight(), c.textBoxHeight);
        EXPECT_TRUE(slider->isTextBoxEditable());
    }
    // Transposition spans -12 to 12; the constant velocity spans 1 to 127.
    EXPECT_EQ(trans.getMinimum(), -12.0);
    EXPECT_EQ(trans.getMaximum(), 12.0);
    EXPECT_EQ(vel.getMinimum(), 1.0);
    EXPECT_EQ(vel.getMaximum(), 127.0);

    const int count = (int) c.items.size();
    ASSERT_EQ(box.getNumItems(), count);
    for (int i = 0; i < count; ++i)
    {
        EXPECT_EQ(box.getItemText(i), c.items[(size_t) i]);
        // Item IDs are the index plus one, since JUCE reserves ID 0 for no selection.
        EXPECT_EQ(box.getItemId(i), i + 1);
    }
    // Every curve the model stores has an item, the constant one last.
    EXPECT_EQ(bench.accessor().getMax(&bench.scene(), keyboardGroup, 0, curve), count - 1);
    EXPECT_EQ(c.constantCurve, count - 1);

    // With the constant curve stored, the box shows that item and all three widgets are enabled.
    EXPECT_EQ(box.getSelectedItemIndex(), c.constantCurve);
    EXPECT_EQ(trans.getValue(), -5.0);
    EXPECT_EQ(vel.getValue(), 90.0);
    EXPECT_TRUE(vel.isEnabled());
    EXPECT_TRUE(trans.isEnabled());
    EXPECT_TRUE(box.isEnabled());

    // The curve just below the constant one disables the velocity after a refresh, while the
    // slider keeps showing the stored 90.
    bench.store(keyboardGroup, 0, curve, c.constantCurve - 1);
    page->refresh();
    EXPECT_FALSE(vel.isEnabled());
    EXPECT_EQ(vel.getValue(), 90.0);
    EXPECT_FALSE(bench.undo().canUndo()); // showing never writes

    // The snapshot, saved under the model's name, must leave no widget of the page undrawn.
    EXPECT_TRUE(undrawnWidgets(*page, snapshotPage(*page, c.model + "Keyboard")).isEmpty());
    expectCaptions(*page, c.captions, c.rightAligned);
}

INSTANTIATE_TEST_SUITE_P(AllModels, KeyboardPageTable, ::testing::ValuesIn(keyboardPages()),
                         [](const auto& caseInfo) { return caseInfo.param.model; });

// On Ambrel curve 3 is "Const"; picking index 2 stores 2, shows "Heavy" and disables the velocity.
TEST(KeyboardPages, AmbrelVelocityFollowsConstAndHeavy)
{
    PageBench bench("Ambrel");
    bench.store(keyboardGroup, 0, curve, 3);
    AmbrelKeyboardEditComponent page(bench.select({{2, keyboardGroup, 0}}));
    auto& box = widget<juce::ComboBox>(page, "VelocityCurve");
    auto& vel = widget<juce::Slider>(page, "ConstVelocity");
    EXPECT_EQ(box.getText(), "Const");
    EXPECT_TRUE(vel.isEnabled());

    pick(box, 2);
    EXPECT_EQ(bench.value(keyboardGroup, 0, curve), 2);
    EXPECT_EQ(box.getText(), "Heavy");
    EXPECT_FALSE(vel.isEnabled());
}

// On Dovra a stored curve 3 shows as "Curve 4", item 8 is "Const", and picking it stores 8.
TEST(KeyboardPages, DovraChoosingConstWritesEightAndEnablesTheVelocity)
{
    PageBench bench("Dovra");
    bench.store(keyboardGroup, 0, curve, 3);
    DovraKeyboardEditComponent page(bench.select({{2, keyboardGroup, 0}}));
    auto& box = widget<juce::ComboBox>(page, "VelocityCurve");
    auto& vel = widget<juce::Slider>(page, "ConstVelocity");
    EXPECT_EQ(box.getText(), "Curve 4");
    EXPECT_FALSE(vel.isEnabled());

    pick(box, 8);
    EXPECT_EQ(bench.value(keyboardGroup, 0, curve), 8);
    // The curve's raw byte is 9, and it holds the curve index with no offset.
    EXPECT_EQ(bench.scene().getData()[9], 8);
    EXPECT_TRUE(vel.isEnabled());
    EXPECT_EQ(bench.undo().getUndoDescription(), "SetParameterByEditPage");
}

// Ambrel has only four curve items, so a stored 5 matches none of them.
TEST(KeyboardPages, CurveWithoutAnItemShowsNothingAndOnlyAWheelStepDownChooses)
{
    PageBench bench("Ambrel");
    bench.store(keyboardGroup, 0, curve, 5);
    AmbrelKeyboardEditComponent page(bench.select({{2, keyboardGroup, 0}}));
    auto& box = widget<WheelSupportedComboBox>(page, "VelocityCurve");
    auto& vel = widget<juce::Slider>(page, "ConstVelocity");
    EXPECT_EQ(box.getSelectedItemIndex(), -1);
    EXPECT_EQ(box.getText(), "");
    EXPECT_FALSE(vel.isEnabled());

    wheel(box, 1.0f); // up: nothing before the first item
    EXPECT_EQ(bench.value(keyboardGroup, 0, curve), 5);
    EXPECT_FALSE(bench.undo().canUndo());

    // A step down from no selection lands on the first item, index 0, and writes it as one undo
    // step.
    wheel(box, -1.0f);
    EXPECT_EQ(bench.value(keyboardGroup, 0, curve), 0);
    EXPECT_EQ(box.getText(), "Light");
    EXPECT_TRUE(bench.undo().canUndo());

    // Undo brings back the stored 5 and the empty box.
    bench.undo().undo();
    // Lets the page receive the restored 5 before the box is read.
    PageBench::settle();
    EXPECT_EQ(bench.value(keyboardGroup, 0, curve), 5);
    EXPECT_EQ(box.getText(), "");
}

// Byte 100 reads as 100 - 64 = 36; the slider shows it clamped to 12, and neither showing it nor
// settling writes the clamped value back.
TEST(KeyboardPages, TranspositionOutOfRangeIsShownClampedAndTypingIsClamped)
{
    PageBench bench("Hestra");
    bench.scene().getData()[transposeByte] = 100;
    EXPECT_EQ(bench.value(keyboardGroup, 0, transpose), 36);
    HestraKeyboardEditComponent page(bench.select({{2, keyboardGroup, 0}}));
    auto& trans = widget<ParameterSlider>(page, "Transpose");
    EXPECT_EQ(trans.getValue(), 12.0);
    EXPECT_EQ(trans.getTextFromValue(trans.getValue()), "12");
    EXPECT_EQ(bench.scene().getData()[transposeByte], 100);
    PageBench::settle();
    EXPECT_EQ(bench.scene().getData()[transposeByte], 100);
    EXPECT_FALSE(bench.undo().canUndo());

    // The user types into the text box.
    slide(trans, -3);
    // -3 is stored as -3 + 64 = 61.
    EXPECT_EQ(bench.scene().getData()[transposeByte], 61);
    // The slider's text box is its Label child; setting its text with a notification stands in for
    // typed text.
    juce::Label* text = nullptr;
    for (auto* child : trans.getChildren())
        if (auto* label = dynamic_cast<juce::Label*>(child))
            text = label;
    ASSERT_NE(text, nullptr);
    text->setText("50", juce::sendNotificationSync);
    PageBench::settle();
    // The typed 50 is clamped to the maximum 12 and stored as 12 + 64 = 76.
    EXPECT_EQ(trans.getValue(), 12.0);
    EXPECT_EQ(bench.value(keyboardGroup, 0, transpose), 12);
    EXPECT_EQ(bench.scene().getData()[transposeByte], 76);
}

// Nembra's curve 8 is "Const", so the velocity is enabled; a stored 0, below the minimum 1, shows
// as 1 and is not written back.
TEST(KeyboardPages, StoredVelocityZeroShowsOneAndCannotBeSet)
{
    PageBench bench("Nembra");
    bench.store(keyboardGroup, 0, curve, 8);
    bench.store(keyboardGroup, 0, velocity, 0);
    NembraKeyboardEditComponent page(bench.select({{2, keyboardGroup, 0}}));
    auto& vel = widget<juce::Slider>(page, "ConstVelocity");
    EXPECT_EQ(vel.getValue(), 1.0);
    EXPECT_EQ(bench.value(keyboardGroup, 0, velocity), 0);
    EXPECT_FALSE(bench.undo().canUndo());

    // Sliding to 20 first makes the later 0, clamped to 1, a change from 20, so it is written; the
    // stored 1 shows the minimum holds.
    slide(vel, 20);
    slide(vel, 0);
    EXPECT_EQ(vel.getValue(), 1.0);
    EXPECT_EQ(bench.value(keyboardGroup, 0, velocity), 1);
}

// Every widget of the page: one undo step per change, and undo brings back
// both the stored byte and what the widget shows.
TEST(KeyboardPages, EachChangeIsOneUndoStepThatRestoresByteAndWidget)
{
    PageBench bench("Mivoss");
    bench.store(keyboardGroup, 0, transpose, 2);
    bench.store(keyboardGroup, 0, curve, 8);
    bench.store(keyboardGroup, 0, velocity, 64);
    MivossKeyboardEditComponent page(bench.select({{2, keyboardGroup, 0}}));
    auto& box = widget<juce::ComboBox>(page, "VelocityCurve");
    auto& trans = widget<juce::Slider>(page, "Transpose");
    auto& vel = widget<juce::Slider>(page, "ConstVelocity");

    // One widget change: the scene byte it hits, that byte before and after, and shown, which
    // reads the widget in byte units.
    struct Step
    {
        std::function<void()> change;
        int byte;
        int before;
        int after;
        std::function<int()> shown;
    };
    // Transpose 2 is byte 66 and -7 is byte 57, so shown adds 64; the velocity byte 10 goes from
    // 64 to 100; the curve byte 9 goes from 8 ("Const") to 1.
    const std::vector<Step> steps{
        {[&] { slide(trans, -7); }, 8, 66, 57, [&] { return (int) trans.getValue() + 64; }},
        {[&] { slide(vel, 100); }, 10, 64, 100, [&] { return (int) vel.getValue(); }},
        {[&] { pick(box, 1); }, 9, 8, 1, [&] { return box.getSelectedItemIndex(); }},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.byte);
        // Cleared before each change so that, after one undo, an empty history proves the change
        // made exactly one step.
        bench.undo().clearUndoHistory();
        step.change();
        EXPECT_EQ(bench.scene().getData()[step.byte], step.after);
        EXPECT_EQ(step.shown(), step.after);
        EXPECT_EQ(bench.undo().getUndoDescription(), "SetParameterByEditPage");
        bench.undo().undo();
        PageBench::settle();
        EXPECT_FALSE(bench.undo().canUndo()); // one step, not two
        EXPECT_EQ(bench.scene().getData()[step.byte], step.before);
        EXPECT_EQ(step.shown(), step.before);
    }
    // The last undo put back curve 8, the constant one, so the velocity is enabled again.
    EXPECT_TRUE(vel.isEnabled());
}

// Only the first control's curve gates the velocity, agreed on or not; a
// value the controls disagree on leaves its widget as it was. (Ambrel's
// Common control stands in for a second control with other values.)
TEST(KeyboardPages, FirstControlsCurveGatesTheVelocityEvenWhenTheSelectionDisagrees)
{
    PageBench bench("Ambrel");
    bench.store(keyboardGroup, 0, curve, 3);
    bench.store(keyboardGroup, 0, transpose, 4);
    bench.store(0, 0, 1, 7); // parameter 1 of the second control
    bench.store(0, 0, 0, 4); // parameter 0 agrees
    // The second control is element 0 of group 0, whose parameters 0 and 1 are read here alongside
    // transpose and curve.
    AmbrelKeyboardEditComponent page(bench.select({{2, keyboardGroup, 0}, {2, 0, 0}}));
    auto& box = widget<juce::ComboBox>(page, "VelocityCurve");
    auto& vel = widget<juce::Slider>(page, "ConstVelocity");
    auto& trans = widget<juce::Slider>(page, "Transpose");
    EXPECT_EQ(box.getSelectedItemIndex(), -1); // new page: nothing chosen yet
    // Enabled because the first control's curve 3 is the constant one, even though the second
    // control holds 7.
    EXPECT_TRUE(vel.isEnabled());
    EXPECT_EQ(trans.getValue(), 4.0);

    // The user picks a curve for both: the box shows it from then on.
    pick(box, 1);
    // The pick writes the curve into both controls as one edit.
    EXPECT_EQ(bench.value(keyboardGroup, 0, curve), 1);
    EXPECT_EQ(bench.value(0, 0, 1), 1);
    EXPECT_EQ(bench.undo().getUndoDescription(), "SetParameterByEditPage");
    EXPECT_FALSE(vel.isEnabled());

    // The second control alone holds the constant curve: still disabled, and
    // the box keeps "Normal" while the two disagree.
    bench.store(keyboardGroup, 0, curve, 1);
    bench.store(0, 0, 1, 3);
    page.refresh();
    EXPECT_FALSE(vel.isEnabled());
    EXPECT_EQ(box.getText(), "Normal");
}

// With an empty selection the page shows defaults whatever the scene holds; 8 is already stored,
// so the empty undo history is what shows the pick wrote nothing.
TEST(KeyboardPages, WithoutASelectionThePageShowsDefaultsAndWritesNothing)
{
    PageBench bench("Dovra");
    bench.store(keyboardGroup, 0, curve, 8);
    DovraKeyboardEditComponent page(juce::Array<ParameterInformation*>{});
    auto& box = widget<juce::ComboBox>(page, "VelocityCurve");
    EXPECT_EQ(box.getText(), "Curve 1");
    EXPECT_EQ(widget<juce::Slider>(page, "Transpose").getValue(), 0.0);
    EXPECT_EQ(widget<juce::Slider>(page, "ConstVelocity").getValue(), 1.0);
    EXPECT_FALSE(widget<juce::Slider>(page, "ConstVelocity").isEnabled());
    pick(box, 8);
    EXPECT_EQ(bench.value(keyboardGroup, 0, curve), 8);
    EXPECT_FALSE(bench.undo().canUndo());
}

// One row of the Common page table: the page size, the caption and its area and justification, and
// the channel box's name and bounds.
struct CommonPageCase
{
    std::string model;
    PageMaker make;
    int width, height;
    const char* label;
    Rect labelArea;
    bool rightAligned;
    const char* box;
    Rect boxBounds;
};

void PrintTo(const CommonPageCase& c, std::ostream* os)
{
    *os << c.model;
}

class CommonPageTable : public ::testing::TestWithParam<CommonPageCase>
{
};

// Each listed model's Common page: a single 16-item channel box that shows the stored channel plus
// one, so a stored 9 shows as "10".
TEST_P(CommonPageTable, ShowsTheChannelAndLeavesAnOutOfRangeOneEmpty)
{
    const auto& c = GetParam();
    AppLookAndFeel lookAndFeel;
    PageBench bench(c.model);
    bench.store(0, 0, 0, 9);
    auto page = c.make(bench.select({{1, 0, 0}}));
    EXPECT_EQ(page->getWidth(), c.width);
    EXPECT_EQ(page->getHeight(), c.height);
    // The channel box is the page's only child.
    ASSERT_EQ(page->getNumChildComponents(), 1);
    auto& box = widget<WheelSupportedComboBox>(*page, c.box);
    EXPECT_EQ(box.getBounds(), c.boxBounds);
    ASSERT_EQ(box.getNumItems(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(box.getItemText(i), juce::String(i + 1));
    EXPECT_EQ(box.getText(), "10");
    EXPECT_TRUE(undrawnWidgets(*page, snapshotPage(*page, c.model + "Common")).isEmpty());
    expectCaptions(*page, {{c.label, c.labelArea, 15.0f}}, c.rightAligned);

    // A channel 16 from a file has no item: the box is empty, nothing is written.
    bench.store(0, 0, 0, 16);
    page->refresh();
    EXPECT_EQ(box.getSelectedItemIndex(), -1);
    EXPECT_EQ(box.getText(), "");
    EXPECT_EQ(bench.value(0, 0, 0), 16);
    EXPECT_FALSE(bench.undo().canUndo());

    // Item 15, "16", stores 15 with an undo step.
    pick(box, 15);
    EXPECT_EQ(bench.value(0, 0, 0), 15);
    EXPECT_EQ(bench.undo().getUndoDescription(), "SetParameterByEditPage");
    // A wheel step up moves to the previous item, from 15 to 14.
    wheel(box, 1.0f);
    EXPECT_EQ(bench.value(0, 0, 0), 14);
    // Undo reverts only the wheel step, back to 15 shown as "16".
    bench.undo().undo();
    PageBench::settle();
    EXPECT_EQ(bench.value(0, 0, 0), 15);
    EXPECT_EQ(box.getText(), "16");
}

// Ambrel's Common page is left out here; its three captions are checked on their own below.
INSTANTIATE_TEST_SUITE_P(FiveModels, CommonPageTable,
                         ::testing::Values(CommonPageCase{"Dovra",
                                                          maker<DovraCommonEditComponent>(),
                                                          400,
                                                          200,
                                                          "MIDI Channel",
                                                          {16, 24, 120, 24},
                                                          true,
                                                          "MidiChannel",
                                                          {160, 24, 72, 24}},
                                           CommonPageCase{"Hestra",
                                                          maker<HestraCommonEditComponent>(),
                                                          400,
                                                          200,
                                                          "MIDI Channel",
                                                          {16, 24, 120, 24},
                                                          true,
                                                          "MidiChannel",
                                                          {160, 24, 72, 24}},
                                           CommonPageCase{"Elvint",
                                                          maker<ElvintCommonEditComponent>(),
                                                          400,
                                                          200,
                                                          "Global MIDI Channel",
                                                          {10, 25, 128, 24},
                                                          true,
                                                          "GlobalMidiChannel",
                                                          {155, 25, 96, 24}},
                                           CommonPageCase{"Mivoss",
                                                          maker<MivossCommonEditComponent>(),
                                                          400,
                                                          200,
                                                          "MIDI Channel",
                                                          {16, 24, 160, 24},
                                                          false,
                                                          "MidiChannel",
                                                          {180, 24, 96, 24}},
                                           CommonPageCase{"Nembra",
                                                          maker<NembraCommonEditComponent>(),
                                                          480,
                                                          250,
                                                          "MIDI Channel",
                                                          {16, 24, 160, 24},
                                                          false,
                                                          "MidiChannel",
                                                          {180, 24, 104, 24}}),
                         [](const auto& caseInfo) { return caseInfo.param.model; });

// Ambrel's Common page: every widget drawn, and three right-aligned captions in a 152-pixel
// column, 32 and then 48 pixels apart.
TEST(KeyboardPages, AmbrelCommonPageCaptionsAndSnapshot)
{
    AppLookAndFeel lookAndFeel;
    PageBench bench("Ambrel");
    AmbrelCommonEditComponent page(bench.select({{1, 0, 0}}));
    EXPECT_TRUE(undrawnWidgets(page, snapshotPage(page, "AmbrelCommon")).isEmpty());
    expectCaptions(page,
                   {{"Global MIDI Channel", {16, 24, 152, 24}, 15.0f},
                    {"CC Mode MIDI Channel", {16, 56, 152, 24}, 15.0f},
                    {"Pitch Bend Speed", {16, 104, 152, 24}, 15.0f}},
                   true);
}
} // namespace
