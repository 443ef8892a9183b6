/*
 * Lays out the Galden panel's 61 cells in a constexpr array, maps edit types to page makers and
 * decides which controls may be selected in the current control mode. isSelectable reads the
 * current scene's stored mode and passes it to isSelectableInMode. That function first maps an
 * unknown mode to mode 0, where every control is selectable.
 */
#include "models/galden/GaldenGuiController.h"

#include "framework/CurrentDeviceEnvironment.h"
#include "models/galden/GaldenData.h"
#include "models/galden/GaldenModelSpec.h"
#include "models/galden/GaldenParameterDisplayOperators.h"
#include "models/galden/GaldenSceneDataAccessor.h"

#include <array>

namespace
{

// 1 + 6 × 8 + 1 + 11 = 61. makeCells fills exactly this many entries, so any change to its loops
// must change this count.
constexpr int numCells = 1 + 6 * galden::numStrips + 1 + galden::numTransportButtons;
constexpr int stripPitch = 65;

// In control order: Common, the strips' channels, knobs, sliders, Solo, Mute
// and Rec buttons, the transport channel and the transport buttons.
constexpr std::array<ControllerPanelCell, numCells> makeCells()
{
    std::array<ControllerPanelCell, numCells> cells{};
    std::size_t i = 0;
    cells[i++] = {30, 0, makeDisplayOperator<GaldenCommonParameterDisplayOperator>};
    for (int k = 0; k < galden::numStrips; ++k)
        cells[i++] = {254 + stripPitch * k, 0, makeDisplayOperator<GaldenChannelParameterDisplayOperator>};
    // Knobs at row 47 come before sliders at row 179, matching groups 2 and 3. Each strip steps 65
    // pixels, so strip 3's knob sits at x 449.
    for (int row : {47, 179})
        for (int k = 0; k < galden::numStrips; ++k)
            cells[i++] = {254 + stripPitch * k, row, makeDisplayOperator<GaldenKnobSliderParameterDisplayOperator>};
    for (int row : {78, 113, 148})
        for (int k = 0; k < galden::numStrips; ++k)
            cells[i++] = {230 + stripPitch * k, row, makeDisplayOperator<GaldenSWParameterDisplayOperator>};
    cells[i++] = {67, 0, makeDisplayOperator<GaldenChannelParameterDisplayOperator>};
    // One x, y pair per transport button, in element order.
    constexpr int transportCells[galden::numTransportButtons][2] = {
        {30, 48}, {67, 48}, {0, 106}, {102, 82}, {140, 82}, {178, 82},
        {30, 177}, {67, 177}, {104, 177}, {141, 177}, {178, 177},
    };
    for (const auto& at : transportCells)
        cells[i++] = {at[0], at[1], makeDisplayOperator<GaldenTransportParameterDisplayOperator>};
    return cells;
}

constexpr auto cells = makeCells();

// By edit type: none, Common, Group Common, Knob/Slider, Button, Transport
// Common, Transport; edit type 7 has no page.
constexpr ControllerPanel::PageMaker pages[] = {
    nullptr,
    makeEditPage<GaldenCommonEditComponent>,
    makeEditPage<GaldenBlockCommonEditComponent>,
    makeEditPage<GaldenKnobSliderEditComponent>,
    makeEditPage<GaldenSwitchEditComponent>,
    makeEditPage<GaldenTransportCommonEditComponent>,
    makeEditPage<GaldenTransportEditComponent>,
};
} // namespace

// No global page maker is passed, since the Galden has no global data.
const ControllerPanel GaldenGuiController::layout{
    "galdenPanel", numDisplayTypes, numEditTypes, initialDisplayType, cells, pages,
};

GaldenGuiController::GaldenGuiController(StringTable* stringTable) : ControllerGuiController(stringTable, layout) {}

bool GaldenGuiController::isSelectable(const ParameterInformation& control)
{
    return isSelectableInMode(GaldenSceneDataAccessor::currentControlMode(getCurrentDeviceEnvironment()),
                              control.group, control.element);
}

bool GaldenGuiController::isSelectableInMode(int controlMode, int group, int element)
{
    // Example: a stored mode of 9 becomes 0, so every control stays selectable.
    controlMode = galden::controlModeInEffect(controlMode);
    if (controlMode == galden::modeCc)
        return true;
    if (group == galden::commonGroup)
        return true;
    // In the other program modes the DAW functions of five transport buttons
    // stay the user's.
    return controlMode != galden::modeProTools && group == galden::transportGroup && galden::dawMirrorByte(element) >= 0;
}
