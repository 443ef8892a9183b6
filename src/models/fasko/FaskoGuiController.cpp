#include "models/fasko/FaskoGuiController.h"

#include "models/fasko/FaskoData.h"
#include "models/fasko/FaskoDisplayOperators.h"
#include "models/fasko/FaskoGlobalEditComponent.h"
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
} // namespace

const ControllerPanel FaskoGuiController::layout{
    "faskoPanel", numDisplayTypes, numEditTypes, initialDisplayType, cells, pages,
};

FaskoGuiController::FaskoGuiController(StringTable* stringTable) : ControllerGuiController(stringTable, layout) {}

juce::Component* FaskoGuiController::createGlobalEditComponent()
{
    return new FaskoGlobalEditComponent();
}
