#include "models/fasko/FaskoData.h"
#include "models/fasko/FaskoDisplayOperators.h"
#include "models/fasko/FaskoModelSpec.h"

#include <array>

namespace
{
// Two rows of eight pads; the right half of each row sits a little apart.
constexpr std::array<ControllerPanelCell, fasko::numPads> makeCells()
{
    std::array<ControllerPanelCell, fasko::numPads> cells{};
    for (int pad = 0; pad < fasko::numPads; ++pad)
    {
        const int column = pad % fasko::padsPerRow;
        cells[(size_t) pad] = {203 + 61 * column + (column >= 4 ? 4 : 0), 58 + 61 * (pad / fasko::padsPerRow),
                               makeDisplayOperator<FaskoTriggerPadsParameterDisplayOperator>};
    }
    return cells;
}

constexpr auto cells = makeCells();

// By edit type: none, Trigger Pad; the global pages' types open no scene page.
constexpr ControllerPanel::PageMaker pages[] = {
    nullptr,
    makeEditPage<FaskoTriggerPadEditComponent>,
};

// Picture, display types, edit types, the display type shown first, cells,
// pages and the global page.
constexpr ControllerPanel panelData{
    "faskoPanel", 9, 6, 3, cells, pages, makeGlobalPage<FaskoGlobalEditComponent>};
} // namespace

// Copied from the anonymous namespace: names in this initialiser would be
// looked up in the model's namespace first.
const ControllerPanel fasko::panel = panelData;
