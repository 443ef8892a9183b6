/*
 * Maps each model index to a fixed list of panel controller runs. Each run gives an edit type, a
 * group and an inclusive range of elements. runsFor returns a span over static constexpr arrays,
 * so the span stays valid for the whole program.
 */
#include "framework/PanelControllerTable.h"

namespace
{
// clang-format off
// edit type, group, first element, last element; in list order.
constexpr PanelControllerRun pelvoy[] = {
    { 1, 0, 0, 0 }, { 5, 1, 0, 0 }, { 2, 2, 0, 0 }, { 3, 3, 0, 0 }, { 4, 4, 0, 0 }, { 6, 5, 0, 0 }, { 7, 6, 0, 0 },
    { 8, 7, 0, 127 }, { 9, 8, 0, 8 }, { 10, 9, 0, 0 },
};
constexpr PanelControllerRun kavrin[] = {
    { 1, 0, 0, 0 }, { 2, 1, 0, 0 }, { 3, 2, 0, 7 }, { 4, 3, 0, 0 }, { 5, 4, 0, 7 }, { 6, 5, 0, 0 }, { 7, 6, 0, 0 },
    { 8, 7, 0, 0 }, { 9, 8, 0, 0 },
};
// Runs come back in list order, which need not follow group order: lomadi lists group 4 before
// group 3, and elvint lists groups 4, 3, 2.
constexpr PanelControllerRun lomadi[] = {
    { 1, 0, 0, 0 }, { 2, 1, 0, 7 }, { 3, 2, 0, 7 }, { 4, 4, 0, 7 }, { 4, 3, 0, 7 }, { 4, 5, 0, 7 }, { 4, 6, 0, 7 },
    { 5, 7, 0, 11 }, { 6, 8, 0, 0 },
};
constexpr PanelControllerRun mivoss[] = {
    { 1, 0, 0, 0 }, { 2, 1, 0, 0 }, { 3, 2, 0, 0 }, { 4, 3, 0, 0 }, { 5, 4, 0, 0 },
};
constexpr PanelControllerRun nembra[] = {
    { 1, 0, 0, 0 }, { 2, 1, 0, 0 }, { 3, 2, 0, 0 }, { 4, 3, 0, 0 }, { 5, 4, 0, 0 }, { 5, 5, 0, 0 }, { 7, 6, 0, 0 },
    { 8, 7, 0, 0 },
};
// Jelbor shows the same panel as Ivrane.
constexpr PanelControllerRun ivrane[] = {
    { 17, 16, 0, 0 }, { 1, 0, 0, 0 }, { 2, 1, 0, 0 }, { 3, 2, 0, 0 }, { 4, 3, 0, 15 }, { 4, 4, 0, 15 },
    { 8, 5, 0, 0 }, { 9, 6, 0, 0 }, { 10, 7, 0, 0 }, { 5, 8, 0, 7 }, { 5, 9, 0, 7 }, { 6, 10, 0, 7 },
    { 6, 11, 0, 7 }, { 6, 12, 0, 7 }, { 7, 13, 0, 10 }, { 11, 14, 0, 0 }, { 12, 15, 0, 0 },
};
constexpr PanelControllerRun elvint[] = {
    { 1, 0, 0, 0 }, { 2, 1, 0, 0 }, { 4, 4, 0, 0 }, { 3, 3, 0, 0 }, { 3, 2, 0, 0 },
};
// fasko has a single run, starting at group 1 and covering 16 elements.
constexpr PanelControllerRun fasko[] = {
    { 1, 1, 0, 15 },
};
constexpr PanelControllerRun galden[] = {
    { 1, 0, 0, 0 }, { 2, 1, 0, 7 }, { 3, 2, 0, 7 }, { 3, 3, 0, 7 }, { 4, 4, 0, 7 }, { 4, 5, 0, 7 }, { 4, 6, 0, 7 },
    { 5, 7, 0, 0 }, { 6, 8, 0, 10 },
};
constexpr PanelControllerRun hestra[] = {
    { 1, 0, 0, 0 }, { 2, 1, 0, 0 }, { 3, 2, 0, 0 }, { 4, 3, 0, 0 }, { 5, 4, 0, 0 }, { 5, 5, 0, 0 }, { 7, 6, 0, 0 },
};
constexpr PanelControllerRun dovra[] = {
    { 1, 0, 0, 0 }, { 2, 1, 0, 0 }, { 3, 2, 0, 0 },
};
constexpr PanelControllerRun ambrel[] = {
    { 1, 0, 0, 0 }, { 2, 1, 0, 0 }, { 3, 2, 0, 0 }, { 3, 3, 0, 24 },
};
constexpr PanelControllerRun bostin[] = {
    { 1, 0, 0, 0 }, { 3, 1, 0, 0 }, { 2, 2, 0, 1 }, { 4, 3, 0, 11 },
};
constexpr PanelControllerRun cadrel[] = {
    { 1, 0, 0, 0 }, { 2, 1, 0, 8 }, { 3, 2, 0, 8 }, { 3, 3, 0, 8 }, { 4, 4, 0, 8 }, { 4, 5, 0, 8 }, { 5, 6, 0, 0 },
    { 6, 7, 0, 5 },
};
// clang-format on
} // namespace

std::span<const PanelControllerRun> PanelControllerTable::runsFor(int modelIndex)
{
    switch (modelIndex)
    {
    case 3:
        return pelvoy;
    case 4:
        return kavrin;
    case 5:
        return lomadi;
    case 6:
        return mivoss;
    case 7:
        return nembra;
    case 8:
        return ivrane;
    // Indexes 8 and 9 share one array, so both models get identical runs.
    case 9:
        return ivrane;
    case 10:
        return elvint;
    case 11:
        return fasko;
    case 12:
        return galden;
    case 13:
        return hestra;
    case 14:
        return dovra;
    case 15:
        return ambrel;
    case 16:
        return bostin;
    case 17:
        return cadrel;
    default:
        // Indexes 0 to 2, negatives and anything above 17 give an empty span.
        return {};
    }
}
