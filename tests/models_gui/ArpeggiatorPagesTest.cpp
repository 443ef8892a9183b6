/*
 * Tests the Hestra and Nembra arpeggiator edit pages against one shared table of cases: layout,
 * what the widgets show for stored bytes, and what they write back. Each ArpeggiatorBench stores
 * parameter bytes through a PageBench, opens the page on the arpeggiator control, then moves
 * widgets and reads back the bytes and the undo history. Tempo is held as tenths of a BPM split
 * over a high byte (parameter 7) and a low byte (6); swing is held as a byte around 64.
 * Out-of-range stored values must show clamped without being rewritten, and opening a page must
 * never add an undo step.
 */
#include "KeyboardPageTesting.h"
#include "PageExtras.h"

#include "base/ColorTable.h"
#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "models/hestra/HestraArpeggiatorEditComponent.h"
#include "models/nembra/NembraArpeggiatorEditComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace keyboard_test;

namespace
{
using Selection = juce::Array<ParameterInformation*>;
const ParameterInformation arpeggiator{7, 6, 0};
// Parameter group every test reads and writes, always with 0 as the second argument.
constexpr int arpeggiatorGroup = 6;
// Tempo tenths = 256 * high + low; for example, 1200 tenths is high 4 and low 176.
constexpr int low = 6, high = 7;

// One model's page factory, its expected child bounds and the text of its first OctaveRange item,
// which differs between the two models.
struct ModelCase
{
    const char* model;
    std::function<std::unique_ptr<ControllerEditPage>(const Selection&)> make;
    std::vector<juce::Rectangle<int>> boxes; // in field order
    juce::String firstOctave;
};

// Held for the whole run: a bench keeps a reference to its case.
const std::vector<ModelCase>& modelCases()
{
    using R = juce::Rectangle<int>;
    // Boxes follow child order, the same order as fieldOrder in the layout test, so Bpm sits at y
    // 56 and ArpeggiatorType at y 24, above Resolution.
    static const std::vector<ModelCase> cases{
        {"Hestra",
         [](const Selection& s) { return std::make_unique<HestraArpeggiatorEditComponent>(s); },
         {R(138, 88, 150, 24), R(138, 120, 104, 24), R(138, 150, 104, 24), R(138, 180, 104, 24),
          R(138, 212, 104, 24), R(138, 56, 104, 24), R(138, 24, 150, 24)},
         "Octave1"},
        {"Nembra",
         [](const Selection& s) { return std::make_unique<NembraArpeggiatorEditComponent>(s); },
         {R(180, 88, 150, 24), R(180, 120, 104, 24), R(180, 152, 104, 24), R(180, 184, 104, 24),
          R(180, 216, 104, 24), R(180, 56, 104, 24), R(180, 24, 150, 24)},
         "Octave 1"},
    };
    return cases;
}

// A page of the model on its arpeggiator control.
struct ArpeggiatorBench
{
    explicit ArpeggiatorBench(const ModelCase& c) : model(c), bench(c.model) {}
    // Tests store their bytes before calling open, so the page starts from them.
    void open() { page = model.make(bench.select({arpeggiator})); }
    juce::Slider& bpm() const { return widget<juce::Slider>(*page, "Bpm"); }
    juce::Slider& swing() const { return widget<juce::Slider>(*page, "Swing"); }
    // Recombines the two bytes; for example, high 1 and low 44 give 256 + 44 = 300 tenths, 30.0
    // BPM.
    int tempoTenths() const { return 256 * bench.value(arpeggiatorGroup, 0, high) + bench.value(arpeggiatorGroup, 0, low); }

    const ModelCase& model;
    PageBench bench;
    std::unique_ptr<ControllerEditPage> page;
};

// Stores parameters 0 to 5 and leaves the tempo bytes at their defaults. For example, Resolution
// byte 4 shows "1/8", and swing byte 70 shows (70 - 64) * 2 = 12.
TEST(ArpeggiatorPages, LayoutItemsAndShownValues)
{
    const std::vector<juce::String> fieldOrder{"Resolution", "OctaveRange", "KeySync",        "Swing",
                                               "MidiClock",  "Bpm",         "ArpeggiatorType"};
    for (const auto& c : modelCases())
    {
        SCOPED_TRACE(c.model);
        ArpeggiatorBench b(c);
        for (const auto& [parameter, value] : {std::pair{0, 4}, {1, 3}, {2, 1}, {3, 70}, {4, 2}, {5, 1}})
            b.bench.store(arpeggiatorGroup, 0, parameter, value);
        b.open();
        auto& page = *b.page;
        EXPECT_EQ(page.getWidth(), 480);
        EXPECT_EQ(page.getHeight(), 250);
        ASSERT_EQ(page.getNumChildComponents(), 7);
        for (int i = 0; i < 7; ++i)
        {
            EXPECT_EQ(page.getChildComponent(i)->getName(), fieldOrder[(size_t) i]);
            EXPECT_EQ(page.getChildComponent(i)->getBounds(), c.boxes[(size_t) i]) << fieldOrder[(size_t) i];
        }
        EXPECT_EQ(widget<juce::ComboBox>(page, "Resolution").getText(), "1/8");
        EXPECT_EQ(widget<juce::ComboBox>(page, "Resolution").getNumItems(), 9);
        EXPECT_EQ(widget<juce::ComboBox>(page, "OctaveRange").getItemText(0), c.firstOctave);
        EXPECT_EQ(widget<juce::ComboBox>(page, "OctaveRange").getNumItems(), 4);
        EXPECT_EQ(widget<juce::ComboBox>(page, "KeySync").getText(), "On");
        EXPECT_EQ(widget<juce::ComboBox>(page, "ArpeggiatorType").getText(), "Up");
        EXPECT_EQ(widget<juce::ComboBox>(page, "MidiClock").getText(), "Internal");
        EXPECT_EQ(b.swing().getValue(), 12.0);
        // The default scene holds 120.0.
        EXPECT_EQ(b.bpm().getValue(), 120.0);
        EXPECT_EQ(b.bpm().getTextFromValue(b.bpm().getValue()), "120.0");
        // Lets posted messages run, so any write the page made on opening would be in the history
        // before the undo check.
        PageBench::settle();
        EXPECT_FALSE(b.bench.undo().canUndo());
    }
}

// Each case follows tenths = 256 * high + low: 120.0 is 4 * 256 + 176, 300.0 is 11 * 256 + 184,
// 20.0 is 0 + 200, and 145.6 is 5 * 256 + 176.
TEST(ArpeggiatorPages, TempoIsStoredAsTenthsInTwoBytes)
{
    struct Case
    {
        double bpm;
        int high, low;
    };
    for (const auto& c : modelCases())
    {
        ArpeggiatorBench b(c);
        // Starting from 30.0 makes the first slide, to 120, a real change.
        b.bench.store(arpeggiatorGroup, 0, high, 1);
        b.bench.store(arpeggiatorGroup, 0, low, 44); // 30.0
        b.open();
        for (const auto& [bpm, expectedHigh, expectedLow] :
             {Case{120.0, 4, 176}, Case{300.0, 11, 184}, Case{20.0, 0, 200}, Case{145.6, 5, 176}})
        {
            SCOPED_TRACE(juce::String(c.model) + " " + juce::String(bpm));
            // Steps are counted before each slide because the loop keeps using one page.
            const int steps = b.bench.undo().getUndoDescriptions().size();
            slide(b.bpm(), bpm);
            EXPECT_EQ(b.bench.value(arpeggiatorGroup, 0, high), expectedHigh);
            EXPECT_EQ(b.bench.value(arpeggiatorGroup, 0, low), expectedLow);
            EXPECT_DOUBLE_EQ(b.bpm().getValue(), bpm);
            EXPECT_EQ(b.bench.undo().getUndoDescriptions().size(), steps + 1); // both bytes, one step
        }
    }
}

// Every tenth the slider offers is stored as that tenth, though most tenths
// are not exact in binary.
TEST(ArpeggiatorPages, EveryTempoStepRoundTrips)
{
    // Sweeps every tenth from 20.0 to 300.0 on the Hestra page; tenths / 10.0 is inexact for most
    // steps, yet the stored tenths must match exactly. Mismatches are counted so a failure reports
    // how many steps were wrong.
    ArpeggiatorBench b(modelCases()[0]);
    b.open();
    int wrong = 0;
    for (int tenths = 200; tenths <= 3000; ++tenths)
    {
        b.bpm().setValue(tenths / 10.0, juce::sendNotificationSync);
        if (b.tempoTenths() != tenths)
            ++wrong;
    }
    EXPECT_EQ(wrong, 0);
}

// A tempo change is one undo step holding both bytes: an undo never shows
// a tempo that was never set.
TEST(ArpeggiatorPages, OneUndoRestoresTheWholeTempo)
{
    for (const auto& c : modelCases())
    {
        SCOPED_TRACE(c.model);
        ArpeggiatorBench b(c);
        b.open();
        ASSERT_EQ(b.bpm().getValue(), 120.0);
        slide(b.bpm(), 130.0);
        EXPECT_EQ(b.tempoTenths(), 1300);
        EXPECT_EQ(b.bench.undo().getUndoDescription(), "SetParameterByEditPage");

        // Undo must restore both bytes together: 1200 tenths is high 4, low 176.
        b.bench.undo().undo();
        PageBench::settle();
        EXPECT_EQ(b.tempoTenths(), 1200);
        EXPECT_EQ(b.bench.value(arpeggiatorGroup, 0, high), 4);
        EXPECT_EQ(b.bench.value(arpeggiatorGroup, 0, low), 176);
        EXPECT_EQ(b.bpm().getValue(), 120.0);
        EXPECT_FALSE(b.bench.undo().canUndo());

        b.bench.undo().redo();
        PageBench::settle();
        EXPECT_EQ(b.bpm().getValue(), 130.0);
    }
}

// Zero bytes lie below the range: shown at its end, the bytes left alone.
TEST(ArpeggiatorPages, TempoBelowTheRangeShowsTheMinimumWithoutWriting)
{
    // Nembra page with both tempo bytes 0, which is 0 tenths, under the 200-tenth minimum.
    ArpeggiatorBench b(modelCases()[1]);
    b.bench.store(arpeggiatorGroup, 0, high, 0);
    b.bench.store(arpeggiatorGroup, 0, low, 0);
    b.open();
    EXPECT_EQ(b.bpm().getValue(), 20.0);
    EXPECT_EQ(b.bpm().getTextFromValue(b.bpm().getValue()), "20.0");
    PageBench::settle();
    EXPECT_EQ(b.tempoTenths(), 0);
    EXPECT_FALSE(b.bench.undo().canUndo());
}

// Shown swing = (stored - 64) * 2: -100 is 14, 100 is 114, -2 is 63 and 38 is 83.
TEST(ArpeggiatorPages, SwingIsStoredInHalvesAroundSixtyFour)
{
    struct Case
    {
        double shown;
        int stored;
    };
    for (const auto& c : modelCases())
    {
        ArpeggiatorBench b(c);
        b.open();
        for (const auto& [shown, stored] :
             {Case{-100, 14}, Case{0, 64}, Case{100, 114}, Case{-2, 63}, Case{38, 83}})
        {
            SCOPED_TRACE(juce::String(c.model) + " " + juce::String(shown));
            slide(b.swing(), shown);
            EXPECT_EQ(b.bench.value(arpeggiatorGroup, 0, 3), stored);
            EXPECT_EQ(b.swing().getValue(), shown);
        }
    }
    // A stored 0 lies below the range: shown as -100.
    ArpeggiatorBench b(modelCases()[0]);
    b.bench.store(arpeggiatorGroup, 0, 3, 0);
    b.open();
    EXPECT_EQ(b.swing().getValue(), -100.0);
    PageBench::settle();
    EXPECT_EQ(b.bench.value(arpeggiatorGroup, 0, 3), 0);
    EXPECT_FALSE(b.bench.undo().canUndo());
}

// Each stored value has no item in its box; for example, Resolution has 9 items, indexed 0 to 8,
// so 9 matches none. The box must show no selection, stay enabled and leave the byte unwritten.
TEST(ArpeggiatorPages, StoredValuesWithoutItemShowEmptyBoxes)
{
    struct Case
    {
        const char* box;
        int parameter, value;
    };
    for (const auto& [box, parameter, value] :
         {Case{"Resolution", 0, 9}, Case{"OctaveRange", 1, 4}, Case{"KeySync", 2, 2}, Case{"MidiClock", 5, 3},
          Case{"ArpeggiatorType", 4, 255}})
    {
        SCOPED_TRACE(box);
        ArpeggiatorBench b(modelCases()[1]);
        b.bench.store(arpeggiatorGroup, 0, parameter, value);
        b.open();
        auto& combo = widget<juce::ComboBox>(*b.page, box);
        EXPECT_EQ(combo.getSelectedItemIndex(), -1);
        EXPECT_EQ(combo.getText(), "");
        EXPECT_TRUE(combo.isEnabled());
        PageBench::settle();
        EXPECT_EQ(b.bench.value(arpeggiatorGroup, 0, parameter), value);
        EXPECT_FALSE(b.bench.undo().canUndo());
    }
}

// The clock source restricts nothing on the page.
TEST(ArpeggiatorPages, ExternalClockLeavesTheTempoEditable)
{
    for (const auto& c : modelCases())
    {
        SCOPED_TRACE(c.model);
        ArpeggiatorBench b(c);
        b.open();
        // Picks item 2 of MidiClock, which is stored as 2.
        pick(widget<juce::ComboBox>(*b.page, "MidiClock"), 2);
        EXPECT_EQ(b.bench.value(arpeggiatorGroup, 0, 5), 2);
        for (int i = 0; i < b.page->getNumChildComponents(); ++i)
            EXPECT_TRUE(b.page->getChildComponent(i)->isEnabled()) << i;
        slide(b.bpm(), 99.5);
        EXPECT_EQ(b.tempoTenths(), 995);
    }
}

// One wheel notch moves the tempo by one BPM (10 tenths) and swing by one stored step (2 shown).
// Each notch is its own undo step, so one undo after an up and a down lands back at 121.
TEST(ArpeggiatorPages, MouseWheel)
{
    for (const auto& c : modelCases())
    {
        SCOPED_TRACE(c.model);
        ArpeggiatorBench b(c);
        b.open();
        wheel(b.bpm(), 1.0f);
        EXPECT_EQ(b.tempoTenths(), 1210);
        EXPECT_EQ(b.bpm().getValue(), 121.0);
        wheel(b.bpm(), -1.0f);
        EXPECT_EQ(b.tempoTenths(), 1200);
        b.bench.undo().undo(); // one step per notch
        PageBench::settle();
        EXPECT_EQ(b.tempoTenths(), 1210);
        EXPECT_EQ(b.bpm().getValue(), 121.0);

        // The default swing byte is 64 (shown 0).
        wheel(b.swing(), 1.0f);
        EXPECT_EQ(b.swing().getValue(), 2.0);
        EXPECT_EQ(b.bench.value(arpeggiatorGroup, 0, 3), 65);
        wheel(b.swing(), -1.0f);
        EXPECT_EQ(b.bench.value(arpeggiatorGroup, 0, 3), 64);

        auto& resolution = widget<WheelSupportedComboBox>(*b.page, "Resolution");
        const int before = resolution.getSelectedItemIndex();
        // Wheeling a combo box down selects the next item, so the stored index rises by one.
        wheel(resolution, -1.0f);
        EXPECT_EQ(b.bench.value(arpeggiatorGroup, 0, 0), before + 1);
    }
}

// A picture of each page on the editor's background: every widget is drawn.
TEST(ArpeggiatorPages, SnapshotsDrawEveryWidget)
{
    for (const auto& c : modelCases())
    {
        ArpeggiatorBench b(c);
        b.open();
        const auto undrawn =
            undrawnWidgets(*b.page, snapshotPage(*b.page, juce::String(c.model) + "Arpeggiator"));
        EXPECT_TRUE(undrawn.isEmpty()) << undrawn.joinIntoString(", ");
    }
}
} // namespace
