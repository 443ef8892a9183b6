/*
 * Defines, in namespace ambrel, the compile-time tables behind the Ambrel's pages and panel. These
 * are the captions and fields of the Common and key forms, the cell positions, and the page makers
 * indexed by edit type. The private tables sit in an anonymous namespace, so only commonPage,
 * keyboardPage, ccKeyPage and panel are visible outside. Those four objects tie the tables
 * together for the generic form, keyboard and panel classes.
 */
#include "models/ambrel/AmbrelPages.h"

#include "models/ambrel/AmbrelData.h"

#include <array>

namespace ambrel
{
namespace
{
using Kind = ControllerFormPage::FieldKind;

// These are the items of the speed box; the Pitch Bend Speed row allows 0 to 3, one value per
// item.
constexpr const char* speedItems[] = {"1", "2", "3", "4"};

// clang-format off
constexpr ControllerFormPage::Caption commonCaptions[] = {
    {"Global MIDI Channel", {16, 24, 152, 24}},
    {"CC Mode MIDI Channel", {16, 56, 152, 24}},
    {"Pitch Bend Speed", {16, 104, 152, 24}},
};
// kind, widget, parameter, box, items
constexpr ControllerFormPage::Field commonFields[] = {
    {Kind::channel, "GlobalMidiChannel", 0, {184, 24, 72, 24}},
    {Kind::channel, "CcModeMidiCh", 1, {184, 56, 72, 24}},
    {Kind::choice, "PitchBendSpeed", 2, {184, 104, 72, 24}, speedItems, 20, true},
};

constexpr ControllerFormPage::Caption ccKeyCaptions[] = {
    {"Key Enable", {16, 24, 96, 24}},
    {"Key Behavior", {16, 56, 96, 24}},
    {"CC Number", {16, 96, 96, 24}},
    {"Off Value", {16, 128, 96, 24}},
    {"On Value", {16, 160, 96, 24}},
};
// The parameter numbers index the key rows, where Key Behavior is row 2, so they do not follow the
// order of the fields. Field order is the order in which the controls are made.
constexpr ControllerFormPage::Field ccKeyFields[] = {
    {Kind::choice, "AssignType", 0, {129, 24, 150, 24}, ControllerFormPage::enableItems},
    {Kind::value, "CcNumber", 1, {128, 96, 104, 24}},
    {Kind::value, "OffValue", 3, {128, 128, 104, 24}},
    {Kind::value, "OnValue", 4, {128, 160, 104, 24}},
    {Kind::choice, "KeyBehavior", 2, {128, 56, 150, 24}, ControllerFormPage::behaviorItems},
};
// clang-format on

constexpr int fixedCells = 3;

// In control order: Common, Keyboard, Mod Key, then keys 0 to 24.
constexpr std::array<ControllerPanelCell, fixedCells + numKeys> makeCells()
{
    // Common, Keyboard and Mod Key take cells 0 to 2, and key k fills cell k + 3.
    std::array<ControllerPanelCell, fixedCells + numKeys> cells{{
        {19, 40, makeDisplayOperator<AmbrelCommonParameterDisplayOperator>},
        {66, 40, makeDisplayOperator<AmbrelKeyboardParameterDisplayOperator>},
        {76, 137, makeDisplayOperator<AmbrelCcKeysParameterDisplayOperator>},
    }};
    for (int key = 0; key < numKeys; ++key)
    {
        // Each key's origin comes from keyCellPosition and replaces a value-initialised slot of
        // the array.
        const auto position = keyCellPosition(key);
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

// The page is 400 by 200, and its third value, false, is the labelsLeftAligned flag that ccKeyPage
// names.
extern constexpr ControllerFormPage::Layout commonPage{400, 200, false, commonCaptions, commonFields};
// Three curves and 3, the same layout AmbrelKeyboardEditComponent builds through Layout::standard.
extern constexpr KeyboardKeyboardEditPage::Layout keyboardPage{KeyboardKeyboardEditPage::threeCurves, 3};
// gateField 0 points at the first entry of ccKeyFields, the Assign Type box, which gates the rest
// of the page.
extern constexpr ControllerFormPage::Layout ccKeyPage{.width = 480,
                                                      .height = 250,
                                                      .labelsLeftAligned = false,
                                                      .captions = ccKeyCaptions,
                                                      .fields = ccKeyFields,
                                                      .gateField = 0};

// Takes the same arguments as AmbrelGuiController::layout, except that the display-type count
// comes from numDisplayTypes.
extern constexpr ControllerPanel panel{"ambrelPanel", numDisplayTypes, 4, 1, cells, pages};
} // namespace ambrel
