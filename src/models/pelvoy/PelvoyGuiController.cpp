/*
 * Sets up the Pelvoy editor window: a constant panel of 145 cells, each making a display operator
 * for a control, and a table of edit pages indexed by edit type, both handed to
 * ControllerGuiController. The 128 knobs share eight cell positions. isSelectable reads the knob
 * bank held by PelvoySceneDataAccessor, so only the current bank's eight knobs can be picked.
 */
#include "models/pelvoy/PelvoyGuiController.h"

#include "models/pelvoy/PelvoyAccessors.h"
#include "models/pelvoy/PelvoyData.h"
#include "models/pelvoy/PelvoyDisplayOperators.h"
#include "models/pelvoy/PelvoyGlobalPages.h"
#include "models/pelvoy/PelvoyModelSpec.h"
#include "models/pelvoy/PelvoyPages.h"

#include <array>

namespace
{
using pelvoy::knobsPerBank;
// Seven single cells, one per knob, one per button and the knob select cell: 7 + 128 + 9 + 1 =
// 145.
constexpr int numCells = 7 + pelvoy::knobCount + pelvoy::buttonCount + 1;

template <class Operator> constexpr ControllerPanelCell cell(int x, int y)
{
    return {x, y, &makeDisplayOperator<Operator>};
}

// The cells in control order; the 128 knobs share the eight knob positions,
// a bank of eight showing at a time.
constexpr std::array<ControllerPanelCell, numCells> makeCells()
{
    std::array<ControllerPanelCell, numCells> cells{};
    cells[0] = cell<PelvoyCommonParameterDisplayOperator>(270, 150);
    cells[1] = cell<PelvoyKeyParameterDisplayOperator>(310, 150);
    cells[2] = cell<PelvoyMidiCiParameterDisplayOperator>(350, 150);
    cells[3] = cell<PelvoyArpParameterDisplayOperator>(215, 0);
    cells[4] = cell<PelvoyChordParameterDisplayOperator>(215, 105);
    cells[5] = cell<PelvoyWheelParameterDisplayOperator>(62, 150);
    cells[6] = cell<PelvoyEncoderParameterDisplayOperator>(377, 0);
    for (int n = 0; n < pelvoy::knobCount; ++n)
        cells[(size_t) (7 + n)] = cell<PelvoyKnobParameterDisplayOperator>(425 + 48 * (n % knobsPerBank), 80);
    constexpr int buttonPositions[pelvoy::buttonCount][2] = {
        {30, 105}, {65, 105}, {100, 105}, {135, 105}, {170, 105}, {170, 50}, {113, 0}, {260, 105}, {260, 0}};
    for (int b = 0; b < pelvoy::buttonCount; ++b)
        cells[(size_t) (135 + b)] =
            cell<PelvoyButtonParameterDisplayOperator>(buttonPositions[b][0], buttonPositions[b][1]);
    // The knob select cell comes last, at index 135 + 9 = 144.
    cells[144] = cell<PelvoyKnobSelectParameterDisplayOperator>(377, 80);
    return cells;
}

constexpr auto pelvoyCells = makeCells();

// Indexed by edit type.
const ControllerPanel::PageMaker pelvoyPages[] = {
    nullptr,
    &makeEditPage<PelvoyCommonEditComponent>,
    &makeEditPage<PelvoyMidiCiEditComponent>,
    &makeEditPage<PelvoyArpEditComponent>,
    &makeEditPage<PelvoyChordEditComponent>,
    &makeEditPage<PelvoyKeyEditComponent>,
    &makeEditPage<PelvoyWheelEditComponent>,
    &makeEditPage<PelvoyEncoderEditComponent>,
    &makeEditPage<PelvoyKnobEditComponent>,
    &makeEditPage<PelvoyButtonEditComponent>,
    &makeEditPage<PelvoyKnobSelectEditComponent>,
};

const ControllerPanel pelvoyPanel{"pelvoyPanel", 6, 11, 3, pelvoyCells, pelvoyPages};
} // namespace

PelvoyGuiController::PelvoyGuiController(StringTable* stringTable)
    : ControllerGuiController(stringTable, pelvoyPanel)
{
}

juce::Component* PelvoyGuiController::createGlobalEditComponent()
{
    return new PelvoyGlobalEditComponent();
}

juce::String PelvoyGuiController::getDisplayTypeName(int index)
{
    // Without a string table, a fixed generic label is returned instead of a lookup.
    return getStringTable() == nullptr ? juce::String("ParameterType")
                                       : ControllerGuiController::getDisplayTypeName(index);
}

juce::String PelvoyGuiController::getEditTypeName(int index)
{
    return getStringTable() == nullptr ? juce::String("EditType")
                                       : ControllerGuiController::getEditTypeName(index);
}

bool PelvoyGuiController::isSelectable(const ParameterInformation& control)
{
    if (control.group != pelvoy::knobGroup)
        return true;
    // Knob element 13 is in bank 13 / 8 = 1, so it is selectable only while bank 1 is shown;
    // controls of other groups always are.
    return control.element / knobsPerBank == PelvoySceneDataAccessor::getKnobBank();
}
