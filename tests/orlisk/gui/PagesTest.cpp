/*
 * Tests the global, control, project and scale pages by sending synthesised mouse events and
 * combo, slider and label changes straight to their components. The results are read from the data
 * container, the host's selections and the undo manager. Helpers build JUCE mouse events and turn
 * press, path and release into clicks and drags. The fixture reaches the host's control editor and
 * selects items the way the panel does before refreshing the editor. Many checks confirm that one
 * gesture makes one undo step and that typed or dragged values are clamped or refused.
 */
#include "orlisk/core/Commands.h"
#include "orlisk/core/Projects.h"
#include "orlisk/core/Scales.h"
#include "orlisk/gui/OrliskWindowFixture.h"

#include <algorithm>
#include <cstring>

namespace orlisk_test
{
namespace
{
using FieldKind = control::Orlisk_ControlEditor::FieldKind;

// A mouse event on a component, as the toolkit would deliver it.
juce::MouseEvent mouseOn(juce::Component& c, juce::Point<float> at, juce::Point<float> downAt, bool dragged = false)
{
    // Press and event share one timestamp with a click count of 1; downAt becomes the press
    // position, so drag distance is measured from it.
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                            &c, &c, now, downAt, now, 1, dragged);
}

void click(juce::Component& c, juce::Point<float> at)
{
    c.mouseDown(mouseOn(c, at, at));
    c.mouseUp(mouseOn(c, at, at));
}

void drag(juce::Component& c, juce::Point<float> from, std::initializer_list<juce::Point<float>> path)
{
    // Presses at from, sends each path point as a drag from that press point, and releases at the
    // last point. An empty path releases where it pressed.
    c.mouseDown(mouseOn(c, from, from));
    juce::Point<float> last = from;
    for (auto p : path)
    {
        c.mouseDrag(mouseOn(c, p, from, true));
        last = p;
    }
    c.mouseUp(mouseOn(c, last, from, true));
}

juce::Point<float> centreOf(juce::Rectangle<int> r)
{
    return r.getCentre().toFloat();
}

juce::String nameOfProject(int n)
{
    return project::getProjectName(data::Container::getInstance()->projects[(std::size_t) n]);
}

class PagesTest : public OrliskWindowFixture
{
protected:
    control::Orlisk_ControlEditor& editor() { return host->controlEditor; }

    // Selects items of the current slot as the panel does.
    void selectItems(std::vector<int> items)
    {
        editor().selection = std::move(items);
        // The editor is refreshed by hand after the selection vector is replaced.
        main->getControlPage().getEditor().refresh();
    }

    // In these tests common field 0 is the MIDI channel and field 2 the assign type, as the
    // channel and type box checks below show.
    void setCommon(int field, int value) { editor().setFieldOfSelection(FieldKind::common, 0, field, value); }
};
} // namespace

TEST_F(PagesTest, GlobalRowsStandWhereTheTableSaysWithItsChoices)
{
    auto& rows = main->getGlobalPage().getContent();
    struct Case
    {
        int index;
        juce::Point<int> box;
        int choices;
        juce::String firstText;
        int firstValue;
        juce::String lastText;
    };
    // Each case gives a row index, its box's top-left corner, its choice count, its first text and
    // value, and its last text. Every box is 141 by 19. Item IDs are value + 200, so "4PPQN" with
    // value 1 has ID 201.
    const Case cases[] = {
        {0, {504, 19}, 2, "OFF", 0, "ON"},
        {2, {193, 154}, 4, "4PPQN", 1, "48PPQN"},
        {7, {193, 289}, 17, "ANY", 0, "CH16"},
        {10, {504, 289}, 16, "CH1", 0, "CH16"},
        {17, {815, 424}, 10, "1", 0, "10"},
        {19, {1126, 424}, 2, "DISABLE", 0, "ENABLE"},
        {30, {504, 854}, 201, "-1.00V", 0, "+1.00V"},
        {31, {504, 879}, 128, "C-1", 0, "G9"},
        {33, {815, 829}, 101, "+0.0V", 0, "+10.0V"},
        {60, {193, 1504}, 5, "None", 1, "1/1 Step"},
        {63, {504, 1639}, 5, "Hz/V", 0, "1.2V/oct"},
        {80, {193, 2179}, 17, "---", 0, "CH16"},
        {90, {193, 2609}, 129, "ANY", 0, "G9"},
        {167, {504, 6659}, 128, "C-1", 0, "G9"},
        {172, {504, 6769}, 16, "1", 0, "16"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.index);
        auto& box = rows.getBox(c.index);
        EXPECT_EQ(juce::Rectangle<int>(c.box.x, c.box.y, 141, 19), box.getBounds());
        EXPECT_TRUE(box.isVisible());
        ASSERT_EQ(c.choices, box.getNumItems());
        EXPECT_EQ(c.firstText, box.getItemText(0));
        // The 200 offset keeps value 0 off ID 0, which ComboBox reserves for no selection.
        EXPECT_EQ(c.firstValue + 200, box.getItemId(0));
        EXPECT_EQ(c.lastText, box.getItemText(c.choices - 1));
    }
    // Row 30 spans -1.00V to +1.00V in 201 steps of 0.01V, so index 100 is the middle.
    EXPECT_EQ("+0.00V", rows.getBox(30).getItemText(100));
    // Row 90 puts ANY before the notes, so C-1 moves to index 1.
    EXPECT_EQ("C-1", rows.getBox(90).getItemText(1));
    // Rows listed here are hidden and have no items.
    for (int unused : {32, 35, 49, 52, 66, 69})
    {
        EXPECT_FALSE(rows.getBox(unused).isVisible()) << unused;
        EXPECT_EQ(0, rows.getBox(unused).getNumItems()) << unused;
    }
    int shown = 0;
    juce::StringArray headings;
    for (int i = 0; i < Orlisk_GlobalComponent::labelCount; ++i)
        if (rows.getLabel(i).isVisible())
        {
            ++shown;
            headings.add(rows.getLabel(i).getText());
        }
    // 90 labels are shown, and the heading "PROG. CHANGE" appears twice.
    EXPECT_EQ(90, shown);
    EXPECT_EQ(2, (int) std::count(headings.begin(), headings.end(), "PROG. CHANGE"));
    EXPECT_EQ(juce::Point<int>(50, 305), rows.getLabel(headings.indexOf("PROG. CHANGE")).getPosition());
    EXPECT_EQ(juce::Point<int>(361, 6769), rows.getLabel(headings.indexOf("CONTROL MAPPING")).getPosition());
}

TEST_F(PagesTest, GlobalChoiceIsAnUndoStepAndTheRowsFollowTheData)
{
    auto& rows = main->getGlobalPage().getContent();
    const int before = container->globalParameters[1].value;
    // Picks a value other than the current one, so the selection is a real change.
    const int other = before == 2 ? 3 : 2;
    // A synchronous notification runs the change handler before the check.
    rows.getBox(1).setSelectedId(other + 200, juce::sendNotificationSync);
    EXPECT_EQ(other, container->globalParameters[1].value);
    // Flips row 0 between 0 and 1 as a second, separate change.
    rows.getBox(0).setSelectedId(200 + (container->globalParameters[0].value == 0 ? 1 : 0),
                                 juce::sendNotificationSync);
    // Each change is its own step: one undo reverts only the last.
    ASSERT_TRUE(windowServices.undoManager.undo());
    EXPECT_EQ(other, container->globalParameters[1].value);
    ASSERT_TRUE(windowServices.undoManager.undo());
    EXPECT_EQ(before, container->globalParameters[1].value);
    // After the undo, the box follows the data back to the first value.
    EXPECT_EQ(before + 200, rows.getBox(1).getSelectedId());
    EXPECT_FALSE(windowServices.undoManager.canUndo());

    // A stored value the list has no choice for shows an empty box.
    container->globalParameters[2].value = 0;
    main->refreshGlobalRows();
    EXPECT_EQ(-1, rows.getBox(2).getSelectedItemIndex());
    EXPECT_TRUE(rows.getBox(2).getText().isEmpty());
}

TEST_F(PagesTest, SectionButtonsScrollTheListAndFollowIt)
{
    auto& page = main->getGlobalPage();
    main->showPage(MainView::globalPage);
    // Each pair maps a scroll y to a section. For example, 809 is still section 0 and 810 is
    // section 1. A negative y gives section 0, and 6750 starts section 21.
    const std::pair<int, int> lit[] = {{-5, 0}, {809, 0}, {810, 1}, {1215, 2}, {2429, 4}, {2430, 5}, {6479, 19},
                                       {6480, 20}, {6749, 20}, {6750, 21}};
    for (auto [y, section] : lit)
        EXPECT_EQ(section, Orlisk_GlobalPage::sectionAt(y)) << y;

    // Each button scrolls the list to its section's top; D1 at 2430 matches the table above.
    for (auto [name, index, y] : {std::tuple{"D1", 5, 2430}, {"CONTROL", 21, 6750}, {"TRACK B", 2, 1215}})
    {
        SCOPED_TRACE(name);
        page.getSection(index).triggerClick();
        // Waits because the scroll and the button state may update asynchronously.
        ASSERT_TRUE(tessary_test::pumpUntil([&] { return page.getSection(index).selected; }));
        EXPECT_EQ(y, page.getViewport().getViewPositionY());
        for (int i = 0; i < Orlisk_GlobalPage::sectionCount; ++i)
            EXPECT_EQ(i == index, page.getSection(i).selected) << i;
    }

    // The wheel over a box leaves the list where it is; elsewhere it scrolls.
    auto& viewport = page.getViewport();
    const auto box = page.getContent().getBox(44).getBounds();
    const int at = viewport.getViewPositionY();
    juce::MouseWheelDetails wheel{0.0f, -1.0f, false, false, false};
    // Box bounds are in content coordinates, so the current view position is subtracted to hit the
    // box inside the viewport.
    const juce::Point<float> overBox((float) box.getCentreX(), (float) (box.getCentreY() - at));
    viewport.mouseWheelMove(mouseOn(viewport, overBox, overBox), wheel);
    EXPECT_EQ(at, viewport.getViewPositionY());
    // An x of 20 lies left of the leftmost box column at 193 in the table above.
    const juce::Point<float> beside(20.0f, overBox.y);
    viewport.mouseWheelMove(mouseOn(viewport, beside, beside), wheel);
    EXPECT_NE(at, viewport.getViewPositionY());
}

TEST_F(PagesTest, ItemEditorWritesTheFieldEachControlShows)
{
    auto& bottom = main->getControlPage().getEditor();
    using Get = int (control::Orlisk_ControlEditor::*)(int, int) const;
    // Member pointers choose the knob or pad getter per case.
    const Get padField = &control::Orlisk_ControlEditor::getPadFieldOfSelection;
    const Get knobField = &control::Orlisk_ControlEditor::getKnobFieldOfSelection;
    struct Case
    {
        std::vector<int> items;
        int type;
        juce::Component* control;
        int group;
        int field;
        int value;
    };
    // Each case lists the selected items, the assign type, the control to move, and the field
    // group, field and value it must write. Combo IDs are value + 100.
    const Case cases[] = {
        {{20}, 1, &bottom.optionBox, 1, 0, 1},   {{20}, 1, &bottom.paramSlider2, 1, 1, 33},
        {{20}, 1, &bottom.knob1, 1, 2, 90},      {{20}, 1, &bottom.knob2, 1, 3, 7},
        {{20}, 2, &bottom.noteBox, 2, 1, 60},    {{20}, 2, &bottom.knob1, 2, 2, 100},
        {{17}, 3, &bottom.paramSlider1, 3, 0, 5}, {{17}, 3, &bottom.paramSlider3, 3, 2, 9},
        {{20}, 4, &bottom.paramSlider4, 4, 3, 11}, {{20}, 4, &bottom.optionBox, 4, 0, 1},
        {{0}, 1, &bottom.knob2, 1, 3, 120},      {{0}, 3, &bottom.paramSlider3, 3, 2, 44},
        {{1}, 5, &bottom.paramSlider1, 5, 0, 12}, {{1}, 6, &bottom.optionBox, 6, 0, 1},
        {{1}, 6, &bottom.paramSlider2, 6, 1, 70},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.items[0] << " type " << c.type << " field " << c.group << "," << c.field);
        selectItems(c.items);
        // Sets the assign type first, so the editor shows the controls for that type.
        setCommon(2, c.type);
        // Items numbered below 16 are read through knob fields, the rest through pad fields.
        const bool knobs = c.items[0] < 16;
        // Another value first, so that the control's change is a real one.
        editor().setFieldOfSelection(knobs ? FieldKind::knob : FieldKind::pad, c.group, c.field,
                                     c.value == 1 ? 2 : 1);
        bottom.refresh();
        ASSERT_TRUE(c.control->isVisible());
        if (auto* box = dynamic_cast<juce::ComboBox*>(c.control))
            box->setSelectedId(c.value + 100, juce::sendNotificationSync);
        else
            static_cast<juce::Slider*>(c.control)->setValue(c.value, juce::sendNotificationSync);
        EXPECT_EQ(c.value, (editor().*(knobs ? knobField : padField))(c.group, c.field));
        // The refresh after the edit shows the stored value.
        bottom.refresh();
        if (auto* box = dynamic_cast<juce::ComboBox*>(c.control))
            EXPECT_EQ(c.value + 100, box->getSelectedId());
        else
            EXPECT_EQ(c.value, (int) static_cast<juce::Slider*>(c.control)->getValue());
    }

    // Changing the assign type shows that type's rows.
    selectItems({0});
    // ID 104 is assign type 4; its rows show the LOOP label and the option box, with no knob1.
    bottom.assignTypeBox.setSelectedId(104, juce::sendNotificationSync);
    EXPECT_EQ(4, editor().getKnobFieldOfSelection(0, 2));
    bottom.refresh();
    EXPECT_EQ("LOOP", bottom.paramLabel1.getText());
    EXPECT_TRUE(bottom.optionBox.isVisible());
    EXPECT_FALSE(bottom.knob1.isVisible());
}

TEST_F(PagesTest, ItemEditorSharesValuesAndEditsEverySelectedItemInOneStep)
{
    auto& bottom = main->getControlPage().getEditor();
    // With nothing selected, the title is blank, the channel box is disabled and the bank buttons
    // are hidden.
    selectItems({});
    EXPECT_EQ("", bottom.getTitle());
    EXPECT_FALSE(bottom.midiChannelBox.isEnabled());
    EXPECT_FALSE(bottom.bankButtons[0]->isVisible());

    for (int item : {0, 1})
    {
        selectItems({item});
        setCommon(0, item == 0 ? 3 : 5);
    }
    selectItems({0, 1});
    // The two channels differ (3 and 5), so the shared box shows no selection (ID 0).
    EXPECT_EQ(0, bottom.midiChannelBox.getSelectedId());
    // Cleared so the single undo below can only revert the shared edit.
    windowServices.undoManager.clearUndoHistory();
    // ID 107 writes channel 7 to both items as one step; one undo brings back 3 and 5.
    bottom.midiChannelBox.setSelectedId(107, juce::sendNotificationSync);
    EXPECT_EQ(7, editor().getKnobFieldOfSelection(0, 0));
    ASSERT_TRUE(windowServices.undoManager.undo());
    selectItems({0});
    EXPECT_EQ(3, editor().getKnobFieldOfSelection(0, 0));
    selectItems({1});
    EXPECT_EQ(5, editor().getKnobFieldOfSelection(0, 0));

    // A knob and a pad with one channel: the channel shows, the rest hides.
    selectItems({0});
    setCommon(0, 9);
    selectItems({20});
    setCommon(0, 9);
    selectItems({0, 20});
    // Both items share channel 9, so the box shows ID 109 across a knob and a pad.
    EXPECT_EQ(109, bottom.midiChannelBox.getSelectedId());
    EXPECT_FALSE(bottom.assignTypeBox.isVisible());
    EXPECT_FALSE(bottom.knob1.isVisible());
    EXPECT_EQ("multiple_items_selected", bottom.getTitle());

    const std::pair<int, const char*> titles[] = {{18, "TRACK - C"}, {83, "PAD - 64"}, {16, "TRACK - A"}};
    for (auto [item, title] : titles)
    {
        selectItems({item});
        EXPECT_EQ(juce::String(title), bottom.getTitle());
    }
    // Banks and params are shown one-based: bank index 2 shows "BANK: 3", and item 9 shows "PARAM
    // - 10".
    host->knobBank.set(2);
    selectItems({9});
    EXPECT_EQ("BANK: 3 PARAM - 10", bottom.getTitle());
    EXPECT_TRUE(bottom.bankButtons[2]->selected);
    // BANK 4 moves the knob into bank 4.
    selectItems({1});
    host->knobBank.set(0);
    // Item 1 in bank 0 moves to item 1 + 4 × 3 = 13 in bank 3, shown as "PARAM - 14".
    bottom.bankButtons[3]->triggerClick();
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return (int) host->knobBank == 3; }));
    EXPECT_EQ(3, (int) host->knobBank);
    EXPECT_EQ(std::vector<int>{13}, editor().selection);
    EXPECT_EQ("BANK: 4 PARAM - 14", bottom.getTitle());
}

TEST_F(PagesTest, PanelHitsAndLassoScaleWithThePicture)
{
    auto& panelComponent = main->getControlPage().getPanel();
    for (int width : {911, 1822})
    {
        SCOPED_TRACE(width);
        // Keeps the picture's 3498:1225 aspect; a width of 911 gives a height of 319, and 1822
        // gives 638.
        panelComponent.setSize(width, width * 1225 / 3498);
        host->knobBank.set(0);
        // Pad n is item 20 + n, with its rectangle scaled to the current width.
        const auto pad = [&](int n) { return panel::scaled(panel::itemRectangle(20 + n), width); };
        EXPECT_EQ(width == 911 ? juce::Rectangle<int>(80, 149, 45, 33) : juce::Rectangle<int>(161, 299, 91, 67),
                  pad(0));

        // Pad 17 is item 37.
        click(panelComponent, centreOf(pad(17)));
        EXPECT_EQ(std::vector<int>{37}, editor().selection);
        click(panelComponent, centreOf(panel::scaled(panel::itemRectangle(18), width)));
        EXPECT_EQ(std::vector<int>{18}, editor().selection);
        // Empty picture clears the selection.
        click(panelComponent, {2.0f, 2.0f});
        EXPECT_TRUE(editor().selection.empty());

        // A knob in bank 2, then the bank area of bank 1 re-maps it.
        host->knobBank.set(2);
        // Knob 1 in bank 2 is item 9 = 1 + 4 × 2; clicking the bank 1 area remaps it to 1 + 4 = 5.
        click(panelComponent, centreOf(panel::scaled(panel::itemRectangle(1), width)));
        EXPECT_EQ(std::vector<int>{9}, editor().selection);
        click(panelComponent, centreOf(panel::scaled(panel::bankArea(1), width)));
        EXPECT_EQ(1, (int) host->knobBank);
        EXPECT_EQ(std::vector<int>{5}, editor().selection);

        // A lasso over the top pad row selects all sixteen in order.
        drag(panelComponent, centreOf(pad(0)), {centreOf(pad(8)), centreOf(pad(15)) + juce::Point<float>(0.0f, 3.0f)});
        std::vector<int> row;
        for (int i = 20; i < 36; ++i)
            row.push_back(i);
        EXPECT_EQ(row, editor().selection);
        // Zero height selects only the pad under its left end.
        drag(panelComponent, centreOf(pad(1)), {centreOf(pad(3))});
        EXPECT_EQ(std::vector<int>{21}, editor().selection);
    }
}

TEST_F(PagesTest, ProjectTilesSelectAndADragCopiesAProjectAsOneStep)
{
    auto& tiles = main->getProjectPage().getTiles();
    for (int width : {911, 455})
    {
        SCOPED_TRACE(width);
        // Keeps the 911:321 aspect; a width of 455 gives a height of 160.
        tiles.setSize(width, width * 321 / 911);
        auto& source = container->projects[5];
        source.exists() = 1;
        // Writes the name into the record's block at the name offset.
        std::memcpy(source.block() + project::ProjectRecord::nameOffsetInBlock, "FIVE", 4);
        container->projects[12].exists() = 0;
        windowServices.undoManager.clearUndoHistory();

        // A click off every pad clears the project selection to -1.
        click(tiles, {1.0f, 1.0f});
        EXPECT_EQ(-1, (int) host->selectedProject);
        click(tiles, centreOf(tiles.padBounds(12)));
        EXPECT_EQ(12, (int) host->selectedProject);
        // From an empty slot a drag does nothing.
        drag(tiles, centreOf(tiles.padBounds(12)), {centreOf(tiles.padBounds(5))});
        EXPECT_FALSE(windowServices.undoManager.canUndo());
        // Released on its own pad: nothing either.
        drag(tiles, centreOf(tiles.padBounds(5)), {centreOf(tiles.padBounds(6)), centreOf(tiles.padBounds(5))});
        EXPECT_FALSE(windowServices.undoManager.canUndo());

        // Copies project 5 onto slot 12 and selects 12, in one undo step; the undo below empties
        // slot 12 again and restores selection 5.
        drag(tiles, centreOf(tiles.padBounds(5)), {centreOf(tiles.padBounds(9)), centreOf(tiles.padBounds(12))});
        EXPECT_FALSE(tiles.isDragging());
        EXPECT_EQ(12, (int) host->selectedProject);
        EXPECT_EQ("FIVE", nameOfProject(12));
        EXPECT_EQ("PROJECT NAME:", main->getProjectPage().getTitle().titleLabel.getText());
        EXPECT_EQ("FIVE", main->getProjectPage().getTitle().nameLabel.getText());
        ASSERT_TRUE(windowServices.undoManager.undo());
        EXPECT_EQ(0, container->projects[12].exists());
        EXPECT_EQ(5, (int) host->selectedProject);
        EXPECT_FALSE(windowServices.undoManager.canUndo());
    }
}

TEST_F(PagesTest, ProjectAndScaleRenamesKeepWhatTheDeviceTakes)
{
    auto& projectTitle = main->getProjectPage().getTitle();
    container->projects[3].exists() = 1;
    host->selectedProject.set(3);
    EXPECT_TRUE(projectTitle.nameLabel.showUnset);
    // Sixteen letters are cut to twelve, non-ASCII text is refused and the previous name stays,
    // and an empty name is accepted.
    const std::pair<const char*, const char*> projectNames[] = {
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL"}, {"caf\xc3\xa9", "ABCDEFGHIJKL"}, {"", ""}};
    for (auto [typed, stored] : projectNames)
    {
        projectTitle.nameLabel.setText(juce::String::fromUTF8(typed), juce::sendNotificationSync);
        EXPECT_EQ(juce::String(stored), nameOfProject(3)) << typed;
        EXPECT_EQ(juce::String(stored), projectTitle.nameLabel.getText());
    }
    EXPECT_TRUE(projectTitle.nameLabel.showUnset);
    // The refused rename made no step, so one undo goes back from the empty name to
    // "ABCDEFGHIJKL".
    ASSERT_TRUE(windowServices.undoManager.undo());
    EXPECT_EQ("ABCDEFGHIJKL", nameOfProject(3));

    // Slot 4 holds no project: its title reads "(Empty Project)" and the name is hidden. Selection
    // -1 hides the title.
    host->selectedProject.set(4);
    EXPECT_EQ("(Empty Project)", projectTitle.titleLabel.getText());
    EXPECT_FALSE(projectTitle.nameLabel.isVisible());
    host->selectedProject.set(-1);
    EXPECT_FALSE(projectTitle.titleLabel.isVisible());

    auto& scalePage = main->getScalePage();
    host->selectedScale.set(2);
    // Scale names are upper-cased, a name with an underscore is refused, and names are cut to
    // twelve characters.
    const std::pair<const char*, const char*> scaleNames[] = {
        {"minor 7", "MINOR 7"}, {"bad_name", "MINOR 7"}, {"abcdefghijklmno", "ABCDEFGHIJKL"}, {"", ""}};
    for (auto [typed, stored] : scaleNames)
    {
        scalePage.getTitle().nameLabel.setText(typed, juce::sendNotificationSync);
        EXPECT_EQ(juce::String(stored), scale::getScaleName(container->userScales[2])) << typed;
        EXPECT_EQ(juce::String(stored), scalePage.getTitle().nameLabel.getText());
    }
    // The slot shows its one-based number followed by the now-empty name.
    EXPECT_EQ("3 ", scalePage.getBottom().slots[2].text);
    EXPECT_TRUE(scalePage.getBottom().slots[2].selected);
}

TEST_F(PagesTest, ScaleRowsToggleAndSetOffsetsByDragWheelAndTyping)
{
    auto& page = main->getScalePage();
    host->selectedScale.set(1);
    auto& record = container->userScales[1];
    auto& row = page.getRow(4);
    // The offset byte is read as signed.
    auto offset = [&] { return (int) (std::int8_t) record.offset(4); };
    windowServices.undoManager.clearUndoHistory();

    EXPECT_FALSE(page.getBottom().slots[1].hasData);
    // A click toggles the row on, marks the slot as holding data, and changes the caption colour.
    click(row, {30.0f, 20.0f});
    EXPECT_EQ(1, record.enable(4));
    page.refresh();
    EXPECT_TRUE(page.getBottom().slots[1].hasData);
    EXPECT_EQ(juce::Colour(0xffdce442), row.captionColour());

    // A horizontal move is still a click.
    drag(row, {30.0f, 20.0f}, {{50.0f, 20.0f}});
    EXPECT_EQ(0, record.enable(4));
    EXPECT_EQ(0, offset());

    // One drag up by 20 pixels is one undo step.
    drag(row, {30.0f, 40.0f}, {{30.0f, 35.0f}, {30.0f, 30.0f}, {30.0f, 20.0f}});
    EXPECT_EQ(20, offset());
    EXPECT_EQ("20", row.getValueLabel().getText());
    ASSERT_TRUE(windowServices.undoManager.undo());
    EXPECT_EQ(0, offset());

    // Typed text is accepted from -50 to 49. For example, "50" and "12a" are refused and keep -50,
    // an empty or bare "-" gives 0, and "07" gives 7. The label then shows the stored number.
    const std::pair<const char*, int> typed[] = {{"-50", -50}, {"50", -50}, {"12a", -50}, {"", 0},
                                                 {"07", 7},    {"-", 0},    {"49", 49}};
    for (auto [text, expected] : typed)
    {
        row.getValueLabel().setText(text, juce::sendNotificationSync);
        EXPECT_EQ(expected, offset()) << text;
        EXPECT_EQ(juce::String(expected), row.getValueLabel().getText()) << text;
    }

    // The wheel stops at the limit without a step.
    windowServices.undoManager.clearUndoHistory();
    const juce::MouseWheelDetails down{0.0f, -1.0f, false, false, false};
    // A deltaY of -1 would raise the offset past 49, so it stays at 49 with no undo step; a deltaY
    // of +1 lowers it to 48.
    row.mouseWheelMove(mouseOn(row, {1.0f, 1.0f}, {1.0f, 1.0f}), down);
    EXPECT_EQ(49, offset());
    EXPECT_FALSE(windowServices.undoManager.canUndo());
    const juce::MouseWheelDetails up{0.0f, 1.0f, false, false, false};
    row.mouseWheelMove(mouseOn(row, {1.0f, 1.0f}, {1.0f, 1.0f}), up);
    EXPECT_EQ(48, offset());

    // A slot label selects its scale; a template changes the selected scale only.
    click(page.getBottom().slots[4], {5.0f, 5.0f});
    EXPECT_EQ(4, (int) host->selectedScale);
    const auto untouched = container->userScales[1].bytes;
    // Template 1 is applied to the selected scale 4 and leaves scale 1 as it was. Its degrees, 24
    // bytes from byte 12, match scalePresets()[0].
    Orlisk_ScaleBottomComponent::templateChosen(1);
    EXPECT_EQ(untouched, container->userScales[1].bytes);
    const auto& major = scale::scalePresets()[0];
    EXPECT_EQ(0, std::memcmp(major.degrees.data(), container->userScales[4].bytes.data() + 12, 24));
    ASSERT_TRUE(windowServices.undoManager.undo());
    // The undo leaves scale 4's first row disabled again.
    EXPECT_EQ(0, container->userScales[4].enable(0));
}
} // namespace orlisk_test
