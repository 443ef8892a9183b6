// The computations behind every drag of the Rusvel tables, as tables: the
// new order of a move, the targets of a copy, the state a moved slot takes,
// the drag description and the table's reading of the pointer.

#include "rusvel/core/RusvelTypes.h"
#include "rusvel/gui/Rusvel_ListDrag.h"
#include "rusvel/gui/Rusvel_UserListViews.h"
#include "rusvel/gui/rusvel_DraggableTableListBox.h"

#include <gtest/gtest.h>

namespace tessary_test::rusvel
{
namespace
{
namespace ui = tessary_editor::rusvel::ui;
namespace rv = tessary_editor::rusvel;

// Builds 0..n-1 and then overwrites the listed positions, so identityWith(5, {{0, 3}}) gives {3,
// 1, 2, 3, 4}.
std::vector<int> identityWith(int n, std::initializer_list<std::pair<int, int>> changes)
{
    std::vector<int> order;
    for (int i = 0; i < n; ++i)
        order.push_back(i);
    for (const auto& [at, value] : changes)
        order[size_t(at)] = value;
    return order;
}

// A model with a settable row count and no drawing, so the table can be measured without painting.
class CountingModel : public juce::TableListBoxModel
{
public:
    explicit CountingModel(int rows) : count(rows) {}
    int getNumRows() override { return count; }
    void paintRowBackground(juce::Graphics&, int, int, int, bool) override {}
    void paintCell(juce::Graphics&, int, int, int, int, bool) override {}
    // Public so the number of rows can change mid-test; updateContent must follow for the table to
    // see it.
    int count;
};
} // namespace

TEST(RusvelDragTables, InsertOrder)
{
    struct Case
    {
        int rows;
        std::vector<int> dragged;
        int insertIndex;
        std::vector<int> newOrder;
        std::vector<int> moved;
    };
    // Dragging {1, 3} to index 4 of 6 leaves {0, 2, 4, 5}. The non-dragged rows before index 4 are
    // 0 and 2, so the block goes after them, giving {0, 2, 1, 3, 4, 5} and moved positions {2, 3}.
    // Dropping at a row's own index or the one after it changes nothing.
    const std::vector<Case> cases = {
        {6, {1, 3}, 4, {0, 2, 1, 3, 4, 5}, {2, 3}},
        {6, {1, 3}, 0, {1, 3, 0, 2, 4, 5}, {0, 1}},
        {6, {4}, 1, {0, 4, 1, 2, 3, 5}, {1}},
        {6, {0}, 6, {1, 2, 3, 4, 5, 0}, {5}},
        {100, {99}, 100, identityWith(100, {}), {99}},
        {100, {0, 1}, 1, identityWith(100, {}), {0, 1}},
        {100, {3, 4}, 0, identityWith(100, {{0, 3}, {1, 4}, {2, 0}, {3, 1}, {4, 2}}), {0, 1}},
        {16, {2, 3}, 0, identityWith(16, {{0, 2}, {1, 3}, {2, 0}, {3, 1}}), {0, 1}},
        {16, {5}, 5, identityWith(16, {}), {5}},
        {16, {5}, 6, identityWith(16, {}), {5}},
        {8, {0, 1}, 8, {2, 3, 4, 5, 6, 7, 0, 1}, {6, 7}},
    };
    for (const auto& c : cases)
    {
        const auto order = ui::identityOrder(c.rows);
        // Holds the address of order, which stays alive for the whole loop body.
        ui::Rusvel_DragInsertOrder insert(&order);
        EXPECT_EQ(insert.compute(c.insertIndex, c.dragged), c.newOrder)
            << c.rows << " rows to " << c.insertIndex;
        EXPECT_EQ(insert.movedPositions, c.moved) << c.rows << " rows to " << c.insertIndex;
    }
}

TEST(RusvelDragTables, CopyTargets)
{
    struct Case
    {
        int rows;
        std::vector<int> dragged;
        int target;
        std::map<int, int> targets;
    };
    // Maps each target row to its source row. A block that would run past the last row shifts back
    // so it ends on that row, so three rows onto 98 of 100 land on 97 to 99. An empty drag gives
    // no targets.
    const std::vector<Case> cases = {
        {100, {10, 11, 12}, 98, {{97, 10}, {98, 11}, {99, 12}}},
        {100, {10, 11, 12}, 20, {{20, 10}, {21, 11}, {22, 12}}},
        {100, {10, 11, 12}, 11, {{11, 10}, {12, 11}, {13, 12}}},
        {8, {0, 1, 2}, 7, {{5, 0}, {6, 1}, {7, 2}}},
        {8, {0, 1}, 7, {{6, 0}, {7, 1}}},
        {16, {2}, 2, {{2, 2}}},
        {16, {}, 4, {}},
    };
    for (const auto& c : cases)
    {
        ui::Rusvel_DragCopyTarget copy(c.rows);
        EXPECT_EQ(copy.compute(c.target, c.dragged), c.targets) << c.rows << " rows onto " << c.target;
    }
}

TEST(RusvelDragTables, MovedStates)
{
    // State before -> state after a move or copy, oscillator and effect modules.
    const int osc[][2] = {{0, 0}, {1, 0}, {2, 3}, {3, 3}, {4, 4}, {5, 6}, {6, 6}, {9, 9}};
    const int effect[][2] = {{0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {5, 6}, {6, 6}, {9, 9}};
    for (const auto& row : osc)
        EXPECT_EQ(tessary_editor::rusvel_ui::UserListController::movedState(rv::oscModule, row[0]), row[1])
            << row[0];
    for (int module : {rv::modFXModule, rv::delFXModule, rv::revFXModule})
        for (const auto& row : effect)
            EXPECT_EQ(tessary_editor::rusvel_ui::UserListController::movedState(module, row[0]), row[1])
                << module << " " << row[0];
}

TEST(RusvelDragTables, Descriptions)
{
    const ui::Rusvel_UserListDragItem item(ui::userListDragType, {2, 5});
    const auto description = item.toVar();
    ASSERT_TRUE(description.isArray());
    // The description is an array holding the type name and then the array of row numbers.
    EXPECT_EQ(description[0].toString(), "UserListDragItem");
    EXPECT_EQ(int(description[1][1]), 5);
    const ui::Rusvel_UserListDragItem back(description);
    EXPECT_TRUE(back.valid);
    EXPECT_EQ(back.rows, (std::vector<int>{2, 5}));
    EXPECT_TRUE(ui::Rusvel_UserListDragItem::isDragItemOfType("UserListDragItem", description));
    EXPECT_FALSE(ui::Rusvel_UserListDragItem::isDragItemOfType("ProgramListDragItem", description));

    juce::var extra = description;
    extra.append("more");
    juce::var wrongRows;
    wrongRows.append("UserListDragItem");
    wrongRows.append(3);
    juce::var numberFirst;
    numberFirst.append(1);
    numberFirst.append(juce::Array<juce::var>());
    // Extra trailing entries are still accepted. A non-array second entry, a non-string first
    // entry, a bare string or a void value are rejected, and valid gives the same answer as
    // isDragItemOfType.
    const std::vector<std::pair<juce::var, bool>> shapes = {{extra, true},
                                                            {wrongRows, false},
                                                            {numberFirst, false},
                                                            {juce::var("UserListDragItem"), false},
                                                            {{}, false}};
    for (const auto& [shape, accepted] : shapes)
    {
        EXPECT_EQ(ui::Rusvel_UserListDragItem::isDragItemOfType("UserListDragItem", shape), accepted);
        EXPECT_EQ(ui::Rusvel_UserListDragItem(shape).valid, accepted);
    }
}

TEST(RusvelDragTables, PointerInRowTerms)
{
    // Rows and header 30 high; the table shows ten rows at a time.
    CountingModel model(100);
    ui::rusvel_DraggableTableListBox table({}, &model, nullptr);
    table.getHeader().addColumn("A", 1, 200);
    table.setRowHeight(30);
    table.setHeaderHeight(30);
    // A 330-pixel table with a 30-pixel header leaves a 300-pixel view, or ten rows, over 3000
    // pixels of content.
    table.setBounds(0, 0, 300, 330);
    table.updateContent();

    struct Case
    {
        int x, y, viewY;
        int insertIndex, hoverRow;
        double step;
    };
    // Content y is y minus 30 plus viewY. At y 100 that is 70, the upper half of row 2, so the
    // insert index is 2. At y 59 it is 29, the lower half of row 0, so the index is 1. The header
    // gives no hover row. The step is -0.0625 at the top edge, -1/36 at y 35, zero in the middle
    // and +0.0625 at the bottom. Any x outside 0 to 299 gives -1 for both.
    const std::vector<Case> cases = {
        {10, 0, 0, 0, -1, -225.0 / 3600.0},
        {10, 1, 0, 0, 0, -225.0 / 3600.0},
        {10, 35, 0, 0, 0, -100.0 / 3600.0},
        {10, 100, 0, 2, 2, 0.0},
        {10, 59, 0, 1, 0, 0.0},
        {10, 329, 0, 10, 9, 225.0 / 3600.0},
        {10, 100, 2700, 92, 92, 0.0},
        {10, 329, 2700, 100, 99, 225.0 / 3600.0},
        {-1, 100, 0, -1, -1, 0.0},
        {300, 100, 0, -1, -1, 0.0},
    };
    for (const auto& c : cases)
    {
        table.getViewport()->setViewPosition(0, c.viewY);
        table.trackPointer({c.x, c.y});
        EXPECT_EQ(table.insertIndex, c.insertIndex) << c.x << "," << c.y << " at " << c.viewY;
        EXPECT_EQ(table.hoverRow, c.hoverRow) << c.x << "," << c.y << " at " << c.viewY;
        EXPECT_DOUBLE_EQ(table.autoScrollStep, c.step) << c.x << "," << c.y;
    }

    // Below the last row of a short list: no row, insertion at the end.
    model.count = 8;
    table.updateContent();
    table.getViewport()->setViewPosition(0, 0);
    // Eight rows fill content y 0 to 239. Content y 270 is below them, so there is no hover row,
    // while content y 230 is the lower half of row 7. Both give insert index 8.
    table.trackPointer({10, 300});
    EXPECT_EQ(table.hoverRow, -1);
    EXPECT_EQ(table.insertIndex, 8);
    table.trackPointer({10, 260});
    EXPECT_EQ(table.hoverRow, 7);
    EXPECT_EQ(table.insertIndex, 8);
}

TEST(RusvelDragTables, AutoScrollFollowsTheStep)
{
    CountingModel model(100);
    ui::rusvel_DraggableTableListBox table({}, &model, nullptr);
    table.getHeader().addColumn("A", 1, 200);
    table.setRowHeight(30);
    table.setHeaderHeight(30);
    table.setBounds(0, 0, 300, 330);
    table.updateContent();

    table.trackPointer({10, 329});
    // Without dragOver set, the timer ignores the step.
    table.timerCallback();
    EXPECT_EQ(table.getViewport()->getViewPositionY(), 0) << "no drag hovers";
    table.dragOver = true;
    table.timerCallback();
    const int range = 3000 - 300;
    // One tick moves by the step times the scroll range: 0.0625 × 2700 is 168.75, which rounds to
    // 169.
    EXPECT_EQ(table.getViewport()->getViewPositionY(), juce::roundToInt(0.0625 * range));
    for (int tick = 0; tick < 40; ++tick)
        table.timerCallback();
    // Sixteen steps already cover 2700, and the position is clamped there.
    EXPECT_EQ(table.getViewport()->getViewPositionY(), range) << "stops at the last row";
    table.trackPointer({10, 10});
    table.timerCallback();
    // A pointer over the header gives the negative step, which takes the view back to 2531.
    EXPECT_EQ(table.getViewport()->getViewPositionY(), juce::roundToInt((1.0 - 0.0625) * range));
}
} // namespace tessary_test::rusvel
