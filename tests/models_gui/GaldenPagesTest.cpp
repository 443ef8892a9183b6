// The Galden's pages on a real environment of the model: layouts as their
// tables give them, what each page shows in each control mode, the enable
// rules as tables, edits as undo steps over the selected controls, the DAW
// function with its mirror byte, and note names on the number sliders.

#include "ControllerPageTesting.h"

#include "support/ControllerTesting.h"

#include "editor/ParameterSlider.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/GuiController.h"
#include "models/galden/GaldenData.h"
#include "models/galden/GaldenModule.h"

#include <gtest/gtest.h>

#include <set>

using controller_test::pick;
using controller_test::slide;
using controller_test::widget;

namespace
{
constexpr int galdenCommonGroup = 0, galdenGroupCommonGroup = 1, galdenKnobGroup = 2, galdenSliderGroup = 3, galdenSoloGroup = 4,
              galdenMuteGroup = 5, galdenRecGroup = 6, galdenTransportCommonGroup = 7, galdenTransportGroup = 8;

class GaldenPageBench : public controller_test::ControlSelections
{
public:
    DeviceEnvironment& environment() const { return host.environment(); }
    SceneData& scene() const { return *environment().getDataCenter()->getCurrentSceneData(); }
    SceneDataAccessor& accessor() const { return *environment().getSceneDataAccessor(); }
    int value(int group, int element, int parameter) const
    {
        return accessor().getValue(&scene(), group, element, parameter);
    }
    // Stores a value without an undo step, as a receive or a file would, and
    // lets the pages hear of it.
    void store(int group, int element, int parameter, int v) const
    {
        accessor().setValue(&scene(), group, element, parameter, v);
    }
    void setMode(int mode) const { store(galdenCommonGroup, 0, 1, mode); }
    juce::UndoManager& undo() const { return host.undoManager(); }

    controller_test::HostWithEnvironment host{galdenModule, 0};
};

// The names of a page's visible (or visible and enabled) widgets.
std::set<std::string> shownWidgets(const juce::Component& page, bool enabledOnly = false)
{
    std::set<std::string> names;
    for (auto* child : page.getChildren())
        if (child->isVisible() && (!enabledOnly || child->isEnabled()))
            names.insert(child->getName().toStdString());
    return names;
}

// Whether the page paints anything (its captions) on a clear picture.
bool paintsCaptions(juce::Component& page)
{
    juce::Image image(juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
    juce::Graphics g(image);
    page.paint(g);
    for (int y = 0; y < image.getHeight(); y += 2)
        for (int x = 0; x < 150; ++x)
            if (image.getPixelAt(x, y).getAlpha() > 0)
                return true;
    return false;
}
} // namespace

TEST(GaldenPages, LayoutsAsTheirTablesGiveThem)
{
    GaldenPageBench bench;
    struct Widget
    {
        const char* name;
        juce::Rectangle<int> bounds;
    };
    struct PageCase
    {
        const char* what;
        std::function<std::unique_ptr<juce::Component>()> make;
        int height;
        std::vector<Widget> widgets; // in child order
    };
    const PageCase cases[] = {
        {"common", [&] { return std::make_unique<GaldenCommonEditComponent>(bench.select({{1, galdenCommonGroup, 0}})); },
         200,
         {{"MidiChannel", {155, 25, 96, 24}}, {"ControlMode", {155, 70, 116, 24}}, {"LEDMode", {155, 115, 96, 24}}}},
        {"group common",
         [&] { return std::make_unique<GaldenBlockCommonEditComponent>(bench.select({{2, galdenGroupCommonGroup, 0}})); },
         200, {{"MidiChannel", {155, 25, 128, 24}}}},
        {"knob/slider",
         [&] { return std::make_unique<GaldenKnobSliderEditComponent>(bench.select({{3, galdenKnobGroup, 0}})); }, 200,
         {{"Assign Type", {155, 25, 96, 24}},
          {"CcNumber", {155, 70, 96, 24}},
          {"LowerValue", {155, 105, 96, 24}},
          {"UpperValue", {155, 140, 96, 24}}}},
        {"button", [&] { return std::make_unique<GaldenSwitchEditComponent>(bench.select({{4, galdenSoloGroup, 0}})); },
         200,
         {{"AssignType", {155, 25, 126, 24}},
          {"SwitchType", {155, 70, 96, 24}},
          {"Number", {155, 105, 96, 24}},
          {"OffValue", {155, 140, 96, 24}},
          {"OnValue", {155, 175, 96, 24}}}},
        {"transport common",
         [&]
         {
             return std::make_unique<GaldenTransportCommonEditComponent>(
                 bench.select({{5, galdenTransportCommonGroup, 0}}));
         },
         200, {{"MidiChannel", {155, 33, 96, 24}}}},
        {"transport",
         [&] { return std::make_unique<GaldenTransportEditComponent>(bench.select({{6, galdenTransportGroup, 0}})); },
         260,
         {{"AssignType", {155, 25, 126, 24}},
          {"SwitchType", {155, 70, 96, 24}},
          {"ccNumber", {155, 105, 96, 24}},
          {"OffValue", {155, 140, 96, 24}},
          {"OnValue", {155, 175, 96, 24}},
          {"DAW Function", {155, 25, 126, 24}}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto page = c.make();
        page->resized();
        EXPECT_EQ(page->getWidth(), 400);
        EXPECT_EQ(page->getHeight(), c.height);
        ASSERT_EQ(page->getNumChildComponents(), (int) c.widgets.size());
        for (size_t i = 0; i < c.widgets.size(); ++i)
        {
            auto* child = page->getChildComponent((int) i);
            EXPECT_EQ(child->getName(), c.widgets[i].name) << i;
            EXPECT_EQ(child->getBounds(), c.widgets[i].bounds) << c.widgets[i].name;
        }
    }

    // Items as the pages list them.
    GaldenCommonEditComponent common(bench.select({{1, galdenCommonGroup, 0}}));
    EXPECT_EQ(widget<juce::ComboBox>(common, "MidiChannel").getNumItems(), 16);
    auto& mode = widget<juce::ComboBox>(common, "ControlMode");
    ASSERT_EQ(mode.getNumItems(), 6);
    EXPECT_EQ(mode.getItemText(2), "Digital Performer");
    EXPECT_EQ(mode.getItemText(4), "Pro Tools");
    EXPECT_EQ(widget<juce::ComboBox>(common, "LEDMode").getItemText(1), "External");
    GaldenTransportEditComponent transport(bench.select({{6, galdenTransportGroup, 0}}));
    auto& daw = widget<juce::ComboBox>(transport, "DAW Function");
    ASSERT_EQ(daw.getNumItems(), 9);
    EXPECT_EQ(daw.getItemText(8), "Flip");
    EXPECT_EQ(daw.getItemId(0), 1);
    GaldenBlockCommonEditComponent strip(bench.select({{2, galdenGroupCommonGroup, 0}}));
    ASSERT_EQ(widget<juce::ComboBox>(strip, "MidiChannel").getNumItems(), 17);
    EXPECT_EQ(widget<juce::ComboBox>(strip, "MidiChannel").getItemText(16), "Global");
}

// What each page shows in each control mode: its widgets and whether it
// paints its captions; the transport page for a button with a DAW function
// ("Marker Rew") and one without ("PLAY").
TEST(GaldenPages, EachPageShowsWhatTheControlModeLeavesToTheUser)
{
    GaldenPageBench bench;
    using Names = std::set<std::string>;
    const Names transportCc{"AssignType", "SwitchType", "ccNumber", "OffValue", "OnValue"};
    struct Case
    {
        const char* what;
        std::function<std::unique_ptr<juce::Component>()> make;
        Names inCc;        // mode 0
        Names inProgram;   // modes 1, 2, 3, 5
        Names inProTools;  // mode 4
    };
    const Case cases[] = {
        {"common", [&] { return std::make_unique<GaldenCommonEditComponent>(bench.select({{1, galdenCommonGroup, 0}})); },
         {"MidiChannel", "ControlMode", "LEDMode"}, {"MidiChannel", "ControlMode", "LEDMode"},
         {"MidiChannel", "ControlMode", "LEDMode"}},
        {"group common",
         [&] { return std::make_unique<GaldenBlockCommonEditComponent>(bench.select({{2, galdenGroupCommonGroup, 3}})); },
         {"MidiChannel"}, {}, {}},
        {"knob/slider",
         [&] { return std::make_unique<GaldenKnobSliderEditComponent>(bench.select({{3, galdenSliderGroup, 3}})); },
         {"Assign Type", "CcNumber", "LowerValue", "UpperValue"}, {}, {}},
        {"button", [&] { return std::make_unique<GaldenSwitchEditComponent>(bench.select({{4, galdenRecGroup, 3}})); },
         {"AssignType", "SwitchType", "Number", "OffValue", "OnValue"}, {}, {}},
        {"transport common",
         [&]
         {
             return std::make_unique<GaldenTransportCommonEditComponent>(
                 bench.select({{5, galdenTransportCommonGroup, 0}}));
         },
         {"MidiChannel"}, {}, {}},
        {"transport Marker Rew",
         [&] { return std::make_unique<GaldenTransportEditComponent>(bench.select({{6, galdenTransportGroup, 4}})); },
         transportCc, {"DAW Function"}, {}},
        {"transport PLAY first",
         [&]
         {
             return std::make_unique<GaldenTransportEditComponent>(
                 bench.select({{6, galdenTransportGroup, 9}, {6, galdenTransportGroup, 0}}));
         },
         transportCc, {}, {}},
    };
    for (const auto& c : cases)
        for (int mode : {0, 1, 2, 3, 4, 5, 6, 127, 255})
        {
            SCOPED_TRACE(testing::Message() << c.what << " in mode " << mode);
            bench.setMode(mode);
            auto page = c.make();
            // A stored mode the device does not know (a file's or a device's
            // byte) leaves the strips to no one, as their cells show.
            const Names& want = mode == 0 ? c.inCc : mode == 4 ? c.inProTools : c.inProgram;
            EXPECT_EQ(shownWidgets(*page), want);
            EXPECT_EQ(paintsCaptions(*page), !want.empty());
        }

    // A mode change while a page is open (undo, receive, paste) hides its
    // controls and captions at the refresh that follows, and brings them back.
    bench.setMode(0);
    GaldenBlockCommonEditComponent strip(bench.select({{2, galdenGroupCommonGroup, 0}}));
    EXPECT_EQ(shownWidgets(strip), Names{"MidiChannel"});
    bench.setMode(3);
    strip.refresh();
    EXPECT_TRUE(shownWidgets(strip).empty());
    EXPECT_FALSE(paintsCaptions(strip));
    bench.setMode(0);
    strip.refresh();
    EXPECT_EQ(shownWidgets(strip), Names{"MidiChannel"});
}

// Which widgets are enabled for each assign type (or a mixed selection).
TEST(GaldenPages, EnableRulesFollowTheAssignType)
{
    GaldenPageBench bench;
    using Names = std::set<std::string>;
    struct Case
    {
        int group;
        std::vector<int> types; // one per selected control, elements 0, 1, ...
        Names enabled;
        juce::String numberText; // what the number slider shows
    };
    const Case cases[] = {
        {galdenSoloGroup, {0}, {"AssignType"}, "32"},
        {galdenSoloGroup, {1}, {"AssignType", "SwitchType", "Number", "OffValue", "OnValue"}, "32"},
        {galdenSoloGroup, {2}, {"AssignType", "SwitchType", "Number", "OnValue"}, "G#1"},
        {galdenMuteGroup, {2, 2, 1}, {"AssignType"}, ""},
        {galdenTransportGroup, {0}, {"AssignType", "DAW Function"}, "58"},
        {galdenTransportGroup, {2}, {"AssignType", "SwitchType", "ccNumber", "OnValue", "DAW Function"}, "A#3"},
        {galdenTransportGroup, {1, 1}, {"AssignType", "SwitchType", "ccNumber", "OffValue", "OnValue", "DAW Function"},
         ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " types " << c.types.size());
        juce::Array<ParameterInformation*> selection;
        const int editType = c.group == galdenTransportGroup ? 6 : 4;
        for (size_t i = 0; i < c.types.size(); ++i)
        {
            bench.store(c.group, (int) i, 0, c.types[i]);
            selection.addArray(bench.select({{editType, c.group, (int) i}}));
        }
        std::unique_ptr<ControllerEditPage> page;
        if (c.group == galdenTransportGroup)
            page = std::make_unique<GaldenTransportEditComponent>(selection);
        else
            page = std::make_unique<GaldenSwitchEditComponent>(selection);
        Names enabled;
        for (auto* child : page->getChildren())
            if (child->isEnabled())
                enabled.insert(child->getName().toStdString());
        EXPECT_EQ(enabled, c.enabled);
        auto& number = widget<juce::Slider>(*page, c.group == galdenTransportGroup ? "ccNumber" : "Number");
        EXPECT_EQ(number.getTextFromValue(number.getValue()), c.numberText);
        const bool mixed = c.types.size() > 1 && c.types[0] != c.types.back();
        EXPECT_EQ(widget<juce::ComboBox>(*page, "AssignType").getSelectedItemIndex(), mixed ? -1 : c.types[0]);
        for (size_t i = 0; i < c.types.size(); ++i)
            bench.store(c.group, (int) i, 0, 1);
    }

    // A knob/slider selection whose enables differ keeps the enable box as
    // it was and disables the three sliders.
    bench.store(galdenKnobGroup, 0, 0, 0);
    GaldenKnobSliderEditComponent knobs(bench.select({{3, galdenKnobGroup, 0}, {3, galdenSliderGroup, 0}}));
    auto& enable = widget<juce::ComboBox>(knobs, "Assign Type");
    EXPECT_EQ(enable.getSelectedItemIndex(), -1);
    for (const char* name : {"CcNumber", "LowerValue", "UpperValue"})
        EXPECT_FALSE(widget<juce::Slider>(knobs, name).isEnabled()) << name;
    // Their numbers differ too: the CC number's text box stays empty.
    auto& cc = widget<juce::Slider>(knobs, "CcNumber");
    EXPECT_EQ(cc.getTextFromValue(cc.getValue()), "");
    GaldenKnobSliderEditComponent one(bench.select({{3, galdenSliderGroup, 2}}));
    EXPECT_EQ(widget<juce::ComboBox>(one, "Assign Type").getSelectedItemIndex(), 1);
    EXPECT_TRUE(widget<juce::Slider>(one, "UpperValue").isEnabled());
    EXPECT_EQ((int) widget<juce::Slider>(one, "CcNumber").getValue(), 2);
}

TEST(GaldenPages, EditsAreUndoStepsOverTheSelectedControls)
{
    GaldenPageBench bench;

    // Pro Tools stores 4 as the control mode.
    GaldenCommonEditComponent common(bench.select({{1, galdenCommonGroup, 0}}));
    pick(widget<juce::ComboBox>(common, "ControlMode"), 4);
    EXPECT_EQ(bench.value(galdenCommonGroup, 0, 1), 4);
    pick(widget<juce::ComboBox>(common, "MidiChannel"), 0);
    EXPECT_EQ(bench.value(galdenCommonGroup, 0, 0), 0);
    pick(widget<juce::ComboBox>(common, "LEDMode"), 1);
    EXPECT_EQ(bench.value(galdenCommonGroup, 0, 2), 1);
    // A stored LED mode above 1 leaves its box without a choice.
    bench.store(galdenCommonGroup, 0, 2, 5);
    common.refresh();
    EXPECT_EQ(widget<juce::ComboBox>(common, "LEDMode").getSelectedItemIndex(), -1);
    bench.undo().undo();
    bench.undo().undo();
    bench.undo().undo();
    EXPECT_EQ(bench.value(galdenCommonGroup, 0, 1), 0);

    // "Global" on the strips' page: 16 in every selected strip, one undo step.
    GaldenBlockCommonEditComponent strips(
        bench.select({{2, galdenGroupCommonGroup, 1}, {2, galdenGroupCommonGroup, 4}, {2, galdenGroupCommonGroup, 6}}));
    bench.store(galdenGroupCommonGroup, 1, 0, 3);
    bench.store(galdenGroupCommonGroup, 4, 0, 5);
    strips.refresh();
    // With several strips the box shows the first strip's channel.
    EXPECT_EQ(widget<juce::ComboBox>(strips, "MidiChannel").getText(), "4");
        pick(widget<juce::ComboBox>(strips, "MidiChannel"), 16);
    for (int strip : {1, 4, 6})
        EXPECT_EQ(bench.value(galdenGroupCommonGroup, strip, 0), 16) << strip;
    EXPECT_EQ(bench.undo().getUndoDescription(), "SetParameterByEditPage");
    bench.undo().undo();
    EXPECT_EQ(bench.value(galdenGroupCommonGroup, 1, 0), 3);
    EXPECT_EQ(bench.value(galdenGroupCommonGroup, 4, 0), 5);
    EXPECT_EQ(bench.value(galdenGroupCommonGroup, 6, 0), 16);

    // Three buttons, two on Note and one on Control Change: choosing "Note"
    // writes 2 to all three in one step; then the number shows note names
    // and typing C4 stores 60.
    bench.store(galdenSoloGroup, 0, 0, 2);
    bench.store(galdenMuteGroup, 0, 0, 2);
    GaldenSwitchEditComponent buttons(bench.select({{4, galdenSoloGroup, 0}, {4, galdenMuteGroup, 0}, {4, galdenRecGroup, 0}}));
    pick(widget<juce::ComboBox>(buttons, "AssignType"), 2);
    for (int group : {galdenSoloGroup, galdenMuteGroup, galdenRecGroup})
        EXPECT_EQ(bench.value(group, 0, 0), 2) << group;
    auto& number = widget<juce::Slider>(buttons, "Number");
    EXPECT_TRUE(number.isEnabled());
    EXPECT_FALSE(widget<juce::Slider>(buttons, "OffValue").isEnabled());
    slide(number, number.getValueFromText("C4"));
    for (int group : {galdenSoloGroup, galdenMuteGroup, galdenRecGroup})
        EXPECT_EQ(bench.value(group, 0, 2), 60) << group;
    slide(number, number.getValueFromText("61"));
    EXPECT_EQ(bench.value(galdenRecGroup, 0, 2), 61);
    EXPECT_EQ(number.getTextFromValue(number.getValue()), "C#4");
    bench.undo().undo();
    EXPECT_EQ(bench.value(galdenSoloGroup, 0, 2), 60);

    // Mode 3 with "Marker Rew": "Prev Bank" stores 4 and the device code 46.
    bench.setMode(3);
    GaldenTransportEditComponent marker(bench.select({{6, galdenTransportGroup, 4}}));
    auto& daw = widget<juce::ComboBox>(marker, "DAW Function");
    ASSERT_TRUE(daw.isVisible());
    EXPECT_EQ(daw.getSelectedItemIndex(), 0);
    pick(daw, 4);
    EXPECT_EQ(bench.value(galdenTransportGroup, 4, 5), 4);
    EXPECT_EQ(bench.scene().getData()[321], 46);
    bench.undo().undo();
    EXPECT_EQ(bench.value(galdenTransportGroup, 4, 5), 0);
    EXPECT_EQ(bench.scene().getData()[321], 127);
    // A stored function above 8 leaves the box without a choice.
    bench.scene().getData()[252 + 6 * 4 + 5] = 9;
    marker.refresh();
    EXPECT_EQ(daw.getSelectedItemIndex(), -1);

    // Two transport buttons with different numbers: the number is blank; moving it writes both.
    bench.setMode(0);
    GaldenTransportEditComponent two(bench.select({{6, galdenTransportGroup, 6}, {6, galdenTransportGroup, 7}}));
    auto& transportNumber = widget<juce::Slider>(two, "ccNumber");
    EXPECT_EQ(transportNumber.getTextFromValue(transportNumber.getValue()), "");
    slide(transportNumber, 90);
    EXPECT_EQ(bench.value(galdenTransportGroup, 6, 2), 90);
    EXPECT_EQ(bench.value(galdenTransportGroup, 7, 2), 90);
    bench.undo().undo();
    EXPECT_EQ(bench.value(galdenTransportGroup, 6, 2), 43);
    EXPECT_EQ(bench.value(galdenTransportGroup, 7, 2), 44);

    // The transport channel "Global" shows as such.
    GaldenTransportCommonEditComponent channel(bench.select({{5, galdenTransportCommonGroup, 0}}));
    EXPECT_EQ(widget<juce::ComboBox>(channel, "MidiChannel").getText(), "Global");
    pick(widget<juce::ComboBox>(channel, "MidiChannel"), 2);
    EXPECT_EQ(bench.value(galdenTransportCommonGroup, 0, 0), 2);
}

TEST(GaldenPages, TheCommonPageKeepsItsBoxesWithoutACurrentScene)
{
    GaldenPageBench bench;
    bench.store(galdenCommonGroup, 0, 1, 127);
    GaldenCommonEditComponent common(bench.select({{1, galdenCommonGroup, 0}}));
    auto& mode = widget<juce::ComboBox>(common, "ControlMode");
    EXPECT_EQ(mode.getText(), ""); // a mode without a name
    bench.store(galdenCommonGroup, 0, 1, 3);
    common.refresh();
    EXPECT_EQ(mode.getText(), "Live");
    bench.environment().getDataCenter()->setCurrentScene(4);
    common.refresh();
    EXPECT_EQ(mode.getText(), "Live");
}

TEST(GaldenPages, TheControllerOpensThePageOfEachEditType)
{
    GaldenPageBench bench;
    auto& gui = *bench.environment().getGuiController();
    const std::vector<std::pair<int, std::string>> pages = {
        {1, typeid(GaldenCommonEditComponent).name()},      {2, typeid(GaldenBlockCommonEditComponent).name()},
        {3, typeid(GaldenKnobSliderEditComponent).name()},  {4, typeid(GaldenSwitchEditComponent).name()},
        {5, typeid(GaldenTransportCommonEditComponent).name()}, {6, typeid(GaldenTransportEditComponent).name()},
    };
    const auto selection = bench.select({{1, 0, 0}});
    for (const auto& [editType, name] : pages)
    {
        std::unique_ptr<juce::Component> page(gui.createEditComponent(editType, selection));
        ASSERT_NE(page, nullptr) << editType;
        EXPECT_EQ(typeid(*page).name(), name);
    }
    for (int editType : {0, 7, 8, -1})
        EXPECT_EQ(std::unique_ptr<juce::Component>(gui.createEditComponent(editType, selection)), nullptr)
            << editType;
    EXPECT_EQ(gui.createGlobalEditComponent(), nullptr);
}
