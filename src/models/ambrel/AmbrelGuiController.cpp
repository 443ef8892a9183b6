/*
 * Builds the Ambrel panel layout at compile time. A cell table and a page table are combined into
 * one static layout that every controller instance shares. Each cell pairs a position on the panel
 * picture with a factory for its display operator.
 */
#include "models/ambrel/AmbrelGuiController.h"

#include "models/ambrel/AmbrelCcKeyEditComponent.h"
#include "models/ambrel/AmbrelCcKeysParameterDisplayOperator.h"
#include "models/ambrel/AmbrelCommonEditComponent.h"
#include "models/ambrel/AmbrelCommonParameterDisplayOperator.h"
#include "models/ambrel/AmbrelKeyboardEditComponent.h"
#include "models/ambrel/AmbrelKeyboardParameterDisplayOperator.h"

#include <array>

namespace
{
// Common, Keyboard and Mod Key come before the keys, so key k is cell k + 3.
constexpr int fixedCells = 3;

// In control order: Common, Keyboard, Mod Key, then keys 0 to 24.
constexpr std::array<ControllerPanelCell, fixedCells + AmbrelGuiController::numKeys> makeCells()
{
    std::array<ControllerPanelCell, fixedCells + AmbrelGuiController::numKeys> cells{{
        {19, 40, makeDisplayOperator<AmbrelCommonParameterDisplayOperator>},
        {66, 40, makeDisplayOperator<AmbrelKeyboardParameterDisplayOperator>},
        {76, 137, makeDisplayOperator<AmbrelCcKeysParameterDisplayOperator>},
    }};
    // Each key cell overwrites one of the 28 slots that aggregate initialisation left
    // value-initialised.
    for (int key = 0; key < AmbrelGuiController::numKeys; ++key)
    {
        // For example, key 0 is white and starts at x 110. Key 1 is black: white key 0 followed by
        // a black key adds 19, giving x 129 at y 31.
        const auto position = AmbrelGuiController::keyCellPosition(key);
        cells[(size_t) (fixedCells + key)] = {position.x, position.y,
                                              makeDisplayOperator<AmbrelCcKeysParameterDisplayOperator>};
    }
    return cells;
}

constexpr auto cells = makeCells();

// clang-format off
// By edit type: none, Common, Keyboard, Keys.
constexpr ControllerPanel::PageMaker pages[] = {
    nullptr,
    makeEditPage<AmbrelCommonEditComponent>,
    makeEditPage<AmbrelKeyboardEditComponent>,
    makeEditPage<AmbrelCcKeyEditComponent>,
};
// clang-format on
} // namespace

// The value 5 is the display-type count also given to the placeholder operators. The page table
// has four entries indexed by edit type, with null for type 0.
const ControllerPanel AmbrelGuiController::layout{"ambrelPanel", 5, 4, 1, cells, pages};

// Every instance shares the one static layout; only the string table differs between instances.
AmbrelGuiController::AmbrelGuiController(StringTable* stringTable)
    : ControllerGuiController(stringTable, layout)
{
}
