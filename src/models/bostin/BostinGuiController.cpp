/*
 * Builds the Bostin panel's layout as compile-time tables and passes it, with the string table, to
 * the shared controller GUI base. The layout has sixteen cells, each a position and a
 * display-operator maker: four fixed cells followed by twelve pads. It also has one page maker per
 * edit type. The global edit page is made separately, on request.
 */
#include "models/bostin/BostinGuiController.h"

#include "models/bostin/BostinCommonEditComponent.h"
#include "models/bostin/BostinGlobalEditComponent.h"
#include "models/bostin/BostinImages.h"
#include "models/bostin/BostinParameterDisplayOperators.h"
#include "models/bostin/BostinTriggerPadEditComponent.h"
#include "models/bostin/BostinXyCommonEditComponent.h"
#include "models/bostin/BostinXyEditComponent.h"

#include <array>

namespace
{
constexpr int fixedCells = 4;
constexpr int padsPerRow = 6;

// In control order: scene, X-Y pad common, X axis, Y axis, pads 1 to 12.
constexpr std::array<ControllerPanelCell, fixedCells + bostin::numPads> makeCells()
{
    std::array<ControllerPanelCell, fixedCells + bostin::numPads> cells{{
        {24, 50, makeDisplayOperator<BostinCommonParameterDisplayOperator>},
        {114, 52, makeDisplayOperator<BostinXyCommonParameterDisplayOperator>},
        {149, 107, makeDisplayOperator<BostinXyPadParameterDisplayOperator>},
        {197, 68, makeDisplayOperator<BostinXyPadParameterDisplayOperator>},
    }};
    // Pads fill a grid six wide, 65 px apart horizontally and 71 px vertically; pad 7 has column 1
    // and row 1, so it sits at (344, 109), and pad 11 sits at (604, 109).
    for (int pad = 0; pad < bostin::numPads; ++pad)
        cells[(size_t) (fixedCells + pad)] = {279 + 65 * (pad % padsPerRow), 38 + 71 * (pad / padsPerRow),
                                              makeDisplayOperator<BostinTriggerPadsParameterDisplayOperator>};
    return cells;
}

constexpr auto cells = makeCells();

// By edit type: none, Common, X-Y Pad, X-Y Pad Common, Trigger Pad.
constexpr ControllerPanel::PageMaker pages[] = {
    nullptr,
    makeEditPage<BostinCommonEditComponent>,
    makeEditPage<BostinXyEditComponent>,
    makeEditPage<BostinXyCommonEditComponent>,
    makeEditPage<BostinTriggerPadEditComponent>,
};
} // namespace

// The pages table has five entries, one for each of the numEditTypes (5), with entry 0 empty;
// adding an edit type means growing both the table and the count.
const ControllerPanel BostinGuiController::layout{
    "bostinPanel", numDisplayTypes, numEditTypes, initialDisplayType, cells, pages,
};

BostinGuiController::BostinGuiController(StringTable* stringTable) : ControllerGuiController(stringTable, layout) {}

// Each call allocates a new global edit component and returns it as a raw pointer.
juce::Component* BostinGuiController::createGlobalEditComponent()
{
    return new BostinGlobalEditComponent();
}
