#include "models/dovra/DovraPages.h"

#include "models/dovra/DovraData.h"

namespace dovra
{
namespace
{
using Kind = ControllerFormPage::FieldKind;

// clang-format off
// Captions, then kind, widget, parameter, box and items in field order. The
// lower value stands above the upper one.
constexpr ControllerFormPage::Caption modWheelCaptions[] = {
    {"Wheel Enable", {16, 24, 96, 24}},
    {"CC Number", {16, 56, 96, 24}},
    {"Lower Value", {16, 88, 96, 24}},
    {"Upper Value", {16, 120, 96, 24}},
};
constexpr ControllerFormPage::Field modWheelFields[] = {
    {Kind::choice, "AssignType", 0, {128, 24, 150, 24}, ControllerFormPage::enableItems},
    {Kind::value, "CcNumber", 1, {128, 56, 104, 24}},
    {Kind::value, "BottomValue", 2, {128, 88, 104, 24}},
    {Kind::value, "TopValue", 3, {128, 120, 104, 24}},
};

// In control order: Common, Keyboard, Mod Wheel.
constexpr ControllerPanelCell cells[] = {
    { 61,  20, makeDisplayOperator<DovraCommonParameterDisplayOperator> },
    { 335, 118, makeDisplayOperator<DovraKeyboardParameterDisplayOperator> },
    { 61,  70, makeDisplayOperator<DovraModWheelParameterDisplayOperator> },
};
// By edit type: none, Common, Keyboard, Mod Wheel.
constexpr ControllerPanel::PageMaker pages[] = {
    nullptr,
    makeEditPage<DovraCommonEditComponent>,
    makeEditPage<DovraKeyboardEditComponent>,
    makeEditPage<DovraModWheelEditComponent>,
};
// clang-format on
} // namespace

extern constexpr KeyboardKeyboardEditPage::Layout keyboardPage{KeyboardKeyboardEditPage::eightCurves, 8};

extern constexpr ControllerFormPage::Layout modWheelPage{.width = 480,
                                                         .height = 250,
                                                         .labelsLeftAligned = false,
                                                         .captions = modWheelCaptions,
                                                         .fields = modWheelFields,
                                                         .gateField = 0};

extern constexpr ControllerPanel panel{"DovraPanel", numDisplayTypes, 4, 1, cells, pages};
} // namespace dovra
