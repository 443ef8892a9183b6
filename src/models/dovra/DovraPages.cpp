#include "models/dovra/DovraPages.h"

#include "models/dovra/DovraData.h"

namespace dovra
{
namespace
{
// clang-format off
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

// The lower value stands above the upper one.
extern const KeyboardModWheelEditPage::Layout modWheelPage{
    480,
    250,
    juce::Justification::centredRight,
    20,
    {"Wheel Enable", {16, 24, 96, 24}, {128, 24, 150, 24}},
    {"CC Number", {16, 56, 96, 24}, {128, 56, 104, 24}},
    {"Lower Value", {16, 88, 96, 24}, {128, 88, 104, 24}},
    {"Upper Value", {16, 120, 96, 24}, {128, 120, 104, 24}},
};

extern constexpr ControllerPanel panel{"DovraPanel", numDisplayTypes, 4, 1, cells, pages};
} // namespace dovra
