/*
 * Lays out the Cadrel panel as two tables. The first is a fixed table of cells, each a position
 * paired with a display-operator factory. The second is a table of edit-page factories indexed by
 * edit type. Both are bound, together with the display and edit type counts, into the static
 * layout the controller is constructed with.
 */
#include "models/cadrel/CadrelGuiController.h"

#include "models/cadrel/CadrelEditPages.h"
#include "models/cadrel/CadrelImages.h"
#include "models/cadrel/CadrelParameterDisplayOperators.h"

#include <array>

namespace
{
// The cell count is 1 scene, plus 5 × 9 strip controls, plus 1 transport channel, plus 6 transport
// buttons, which gives 53 cells.
constexpr int numCells = 1 + 5 * cadrel::numStrips + 1 + cadrel::numTransportButtons;
constexpr int stripPitch = 60;

// In control order: scene, the strips' channels, knobs, sliders, first and
// second buttons, the transport channel and the transport buttons.
constexpr std::array<ControllerPanelCell, numCells> makeCells()
{
    std::array<ControllerPanelCell, numCells> cells{};
    std::size_t i = 0;
    cells[i++] = {21, 3, makeDisplayOperator<CadrelCommonParameterDisplayOperator>};
    for (int k = 0; k < cadrel::numStrips; ++k)
        cells[i++] = {149 + stripPitch * k, 3, makeDisplayOperator<CadrelChannelParameterDisplayOperator>};
    for (int k = 0; k < cadrel::numStrips; ++k)
        cells[i++] = {161 + stripPitch * k, 72, makeDisplayOperator<CadrelKnobSliderParameterDisplayOperator>};
    for (int k = 0; k < cadrel::numStrips; ++k)
        cells[i++] = {161 + stripPitch * k, 208, makeDisplayOperator<CadrelKnobSliderParameterDisplayOperator>};
    // The nine first buttons at y 128 are all filled before the nine second buttons at y 176.
    for (int row : {128, 176})
        for (int k = 0; k < cadrel::numStrips; ++k)
            cells[i++] = {137 + stripPitch * k, row, makeDisplayOperator<CadrelSWParameterDisplayOperator>};
    cells[i++] = {60, 3, makeDisplayOperator<CadrelChannelParameterDisplayOperator>};
    // The transport buttons form two rows of three: j 0 to 2 at y 104 and j 3 to 5 at y 176, each
    // row at x 21, 60 and 99.
    for (int j = 0; j < cadrel::numTransportButtons; ++j)
        cells[i++] = {21 + 39 * (j % 3), j < 3 ? 104 : 176,
                      makeDisplayOperator<CadrelTransportParameterDisplayOperator>};
    return cells;
}

constexpr auto cells = makeCells();

// By edit type: none, Common, Group Common, Knob/Slider, Button, Transport
// Common, Transport.
constexpr ControllerPanel::PageMaker pages[] = {
    nullptr,
    makeEditPage<CadrelCommonEditComponent>,
    makeEditPage<CadrelBlockCommonEditComponent>,
    makeEditPage<CadrelKnobSliderEditComponent>,
    makeEditPage<CadrelSwitchEditComponent>,
    makeEditPage<CadrelTransportCommonEditComponent>,
    makeEditPage<CadrelTransportEditComponent>,
};
} // namespace

const ControllerPanel CadrelGuiController::layout{
    "cadrelPanel", numDisplayTypes, numEditTypes, initialDisplayType, cells, pages,
};

// The controller is built with the static layout, so every instance shares the same cells and
// pages.
CadrelGuiController::CadrelGuiController(StringTable* stringTable) : ControllerGuiController(stringTable, layout) {}
