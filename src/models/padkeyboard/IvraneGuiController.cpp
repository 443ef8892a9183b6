/*
 * Builds the Ivrane panel: a constexpr table of 92 cells, each a position paired with a factory
 * for its display operator, a table of edit-page makers indexed by edit type, and a maker for the
 * global page, all packed into the static layout that the public constructor passes to
 * ControllerGuiController. Whether a cell can be selected depends on the model variant.
 * isSelectable gets it from currentModelVariant, which asks the current environment's scene
 * accessor and otherwise uses the variant stored in IvraneSceneDataAccessor. existsOnVariant then
 * rules out knobs and the upper pads on the 25-key variant. The protected constructor passes a
 * caller's panel to the base in place of layout.
 */
#include "models/padkeyboard/IvraneGuiController.h"

#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneDataAccessor.h"
#include "models/padkeyboard/IvraneEditPages.h"
#include "models/padkeyboard/IvraneGlobalEditComponent.h"
#include "models/padkeyboard/IvraneLayout.h"
#include "models/padkeyboard/IvraneParameterDisplayOperators.h"
#include "models/padkeyboard/IvraneSceneDataAccessor.h"

using namespace ivrane;

namespace ivrane_panel
{
// Stores the function pointer makeDisplayOperator<Operator> rather than an operator object, so the
// cell stays a constexpr value.
template <class Operator> constexpr ControllerPanelCell cell(int x, int y)
{
    return {x, y, makeDisplayOperator<Operator>};
}

constexpr ControllerPanelCell padA(int e)
{
    // Pads sit eight to a row, 47 apart from x 517, with rows 70 apart: elements 0 to 7 form the
    // first row and 8 to 15 the second. For example, e = 10 gives x = 517 + 47 * 2 = 611 and y =
    // 70 * 1 = 70.
    return cell<IvraneTriggerPadsParameterDisplayOperator>(517 + 47 * (e % 8), 70 * (e / 8));
}

constexpr ControllerPanelCell padB(int e)
{
    // Uses the same columns as bank A, 30 lower than each bank A row, so the two banks interleave:
    // e = 10 gives (611, 100), just below pad A 11 at (611, 70).
    return cell<IvraneTriggerPadsParameterDisplayOperator>(517 + 47 * (e % 8), 30 + 70 * (e / 8));
}

constexpr ControllerPanelCell strip(int e, int y)
{
    // Knobs and sliders share columns 36 apart from x 45; the cells table passes y 0 for knobs and
    // 60 for sliders.
    return cell<IvraneKnobSliderParameterDisplayOperator>(45 + 36 * e, y);
}

constexpr ControllerPanelCell button(int e, int y)
{
    // Uses the same columns as the strips, so button e sits under knob e; the cells table uses y
    // 120, 150 and 180 for the Solo, Mute and Rec rows.
    return cell<IvraneTrackButtonParameterDisplayOperator>(45 + 36 * e, y);
}

constexpr ControllerPanelCell transport(int x, int y)
{
    // Transport buttons have no grid, so each one takes its position from the cells table as
    // given.
    return cell<IvraneTransportParameterDisplayOperator>(x, y);
}

// clang-format off
// In control order: Model, Common, keyboard, mod wheel, pads A 1-16, pads
// B 1-16, chord scale, touch pad, touch scale, knobs, sliders, F buttons
// Solo, Mute and Rec, transport buttons, pedal switch, expression pedal.
constexpr ControllerPanelCell cells[] = {
    cell<IvraneModelParameterDisplayOperator>(0, 0),
    cell<IvraneCommonParameterDisplayOperator>(365, 170),
    cell<IvraneKeyboardParameterDisplayOperator>(405, 170),
    cell<IvraneModParameterDisplayOperator>(2, 97),
    padA(0), padA(1), padA(2), padA(3), padA(4), padA(5), padA(6), padA(7),
    padA(8), padA(9), padA(10), padA(11), padA(12), padA(13), padA(14), padA(15),
    padB(0), padB(1), padB(2), padB(3), padB(4), padB(5), padB(6), padB(7),
    padB(8), padB(9), padB(10), padB(11), padB(12), padB(13), padB(14), padB(15),
    cell<IvraneScaledChordParameterDisplayOperator>(470, 0),
    cell<IvraneTouchPadParameterDisplayOperator>(405, 40),
    cell<IvraneTouchScaleParameterDisplayOperator>(445, 40),
    strip(0, 0), strip(1, 0), strip(2, 0), strip(3, 0), strip(4, 0), strip(5, 0), strip(6, 0), strip(7, 0),
    strip(0, 60), strip(1, 60), strip(2, 60), strip(3, 60), strip(4, 60), strip(5, 60), strip(6, 60), strip(7, 60),
    button(0, 120), button(1, 120), button(2, 120), button(3, 120),
    button(4, 120), button(5, 120), button(6, 120), button(7, 120),
    button(0, 150), button(1, 150), button(2, 150), button(3, 150),
    button(4, 150), button(5, 150), button(6, 150), button(7, 150),
    button(0, 180), button(1, 180), button(2, 180), button(3, 180),
    button(4, 180), button(5, 180), button(6, 180), button(7, 180),
    // Play, Stop, Rec, Rew, FF, Cycle, Marker Set, Marker Rew, Marker FF,
    // Track Rew, Track FF.
    transport(674, 140), transport(636, 140), transport(712, 140), transport(560, 140), transport(598, 140),
    transport(750, 140), transport(636, 172), transport(560, 172), transport(598, 172), transport(360, 80),
    transport(360, 40),
    cell<IvraneSwPedalParameterDisplayOperator>(445, 170),
    cell<IvraneExpPedalParameterDisplayOperator>(485, 170),
};
// clang-format on
static_assert(std::size(cells) == 92);

// By edit type, 0 to 17; 13 to 16 have no page.
constexpr ControllerPanel::PageMaker pages[] = {
    nullptr,
    makeEditPage<IvraneCommonEditComponent>,
    makeEditPage<IvraneKeyboardEditComponent>,
    makeEditPage<IvraneModWheelEditComponent>,
    makeEditPage<IvraneTriggerPadEditComponent>,
    makeEditPage<IvraneKnobSliderEditComponent>,
    makeEditPage<IvraneSwitchEditComponent>,
    makeEditPage<IvraneTransportEditComponent>,
    makeEditPage<IvraneScaledChordEditComponent>,
    makeEditPage<IvraneTouchPadEditComponent>,
    makeEditPage<IvraneTouchScaleEditComponent>,
    makeEditPage<IvraneSwPedalEditComponent>,
    makeEditPage<IvraneExpPedalEditComponent>,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    makeEditPage<IvraneModelEditComponent>,
};
} // namespace ivrane_panel

using namespace ivrane_panel;

// When the environment's accessor is IvraneSceneDataAccessor, reading modelGroup returns the same
// process-wide stored variant as the fallback, so both paths agree. The fallback covers a missing
// environment or a missing accessor.
int IvraneGuiController::currentModelVariant()
{
    auto* environment = getCurrentDeviceEnvironment();
    auto* accessor = environment != nullptr ? environment->getSceneDataAccessor() : nullptr;
    if (accessor == nullptr)
        return IvraneSceneDataAccessor::getModelVariant();
    return accessor->getValue(DataCenter::getCurrentSceneData(environment->getDataCenter()), modelGroup, 0, 0);
}

// Constant: another model's panel reads it while the program starts.
constinit const ControllerPanel IvraneGuiController::layout{
    "ivranePanel", 6, 18, 3, cells, pages, makeGlobalPage<IvraneGlobalEditComponent>};

// Uses the Ivrane's own static layout.
IvraneGuiController::IvraneGuiController(StringTable* stringTable) : ControllerGuiController(stringTable, layout) {}

// Leaves out the Ivrane layout and hands ownPanel to the base.
IvraneGuiController::IvraneGuiController(StringTable* stringTable, const ControllerPanel& ownPanel)
    : ControllerGuiController(stringTable, ownPanel)
{
}

// Only keys25 removes controls: every knob, and any pad in either bank whose element is
// padsOn25Keys (8) or higher. For example, pad A element 7 exists, but element 8 (pad 9) does not.
// On keys49, or on any other variant value, every control exists.
bool IvraneGuiController::existsOnVariant(const ParameterInformation& control, int variant)
{
    if (variant != keys25)
        return true;
    if (control.group == knobGroup)
        return false;
    return !((control.group == padAGroup || control.group == padBGroup) && control.element >= padsOn25Keys);
}

// Reads the variant on every call, so a change made on the Model page applies from the next query
// without rebuilding the panel.
bool IvraneGuiController::isSelectable(const ParameterInformation& control)
{
    return existsOnVariant(control, currentModelVariant());
}
