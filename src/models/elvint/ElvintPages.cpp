/*
 * Describes the Elvint's panel and edit pages as constexpr data. The form pages get captions and
 * fields, and the keyboard page gets its boxes and caption sizes. The panel gets its cells and
 * page makers, indexed by edit type.
 */
#include "models/elvint/ElvintPages.h"

#include "models/elvint/ElvintData.h"

namespace elvint
{
namespace
{
using Kind = ControllerFormPage::FieldKind;
using Page = ControllerFormPage;

// Item index equals the stored speed, from 0 Immediate to 3 Slow, matching the words
// elvintSpeedWord gives; both the button page and the pitch page use it.
constexpr const char* speedItems[] = {"Immediate", "Fast", "Normal", "Slow"};

// clang-format off
constexpr Page::Caption commonCaptions[] = {{"Global MIDI Channel", {10, 25, 128, 24}}};
// Channel kind for parameter 0, which commonRows stores in the range 0 to 15.
constexpr Page::Field commonFields[] = {{Kind::channel, "GlobalMidiChannel", 0, {155, 25, 96, 24}}};

// Captions run down the page in steps of 35 from y 25; each field below sits on its caption's row,
// not in list order.
constexpr Page::Caption ccKeyCaptions[] = {
    {"Button Enable", {10, 25, 128, 24}},
    {"Button Behavior", {10, 60, 128, 24}},
    {"CC Number", {10, 95, 128, 24}},
    {"On Value", {10, 130, 128, 24}},
    {"Off Value", {10, 165, 128, 24}},
    {"Switch Speed", {10, 200, 128, 24}},
};
// kind, widget, parameter, box, items
constexpr Page::Field ccKeyFields[] = {
    {Kind::choice, "AssignType", 0, {155, 25, 96, 24}, Page::enableItems},
    {Kind::value, "CcNumber", 1, {155, 95, 96, 24}},
    {Kind::value, "OffValue", 3, {155, 165, 96, 24}},
    {Kind::value, "OnValue", 4, {155, 130, 96, 24}},
    {Kind::choice, "Button Behavior", 2, {155, 60, 96, 24}, Page::behaviorItems},
    {Kind::choice, "Switch Speed", 5, {155, 200, 96, 24}, speedItems},
};

// Caption size 14, one below the 15 used for the keyboard page's first two captions.
constexpr Page::Caption pitchCaptions[] = {{"Pitch Bend Response", {10, 25, 128, 24}, 14.0f}};
constexpr Page::Field pitchFields[] = {{Kind::choice, "Pitch Bend Response", 0, {155, 25, 96, 24}, speedItems}};

// In control order: Common, Keyboard, Pitch Button, Sustain Button, Mod Button.
constexpr ControllerPanelCell cells[] = {
    { 58,  50, makeDisplayOperator<ElvintCommonParameterDisplayOperator> },
    { 370, 112, makeDisplayOperator<ElvintKeyboardParameterDisplayOperator> },
    { 40,  130, makeDisplayOperator<ElvintPitchParameterDisplayOperator> },
    { 88,  94, makeDisplayOperator<ElvintCcKeysParameterDisplayOperator> },
    { 88,  130, makeDisplayOperator<ElvintCcKeysParameterDisplayOperator> },
};
// By edit type: none, Common, Keyboard, Keys, Pitch.
constexpr ControllerPanel::PageMaker pages[] = {
    nullptr,
    makeEditPage<ElvintCommonEditComponent>,
    makeEditPage<ElvintKeyboardEditComponent>,
    makeEditPage<ElvintCcKeyEditComponent>,
    makeEditPage<ElvintPitchEditComponent>,
};
// clang-format on
} // namespace

extern constexpr Page::Layout commonPage{400, 200, false, commonCaptions, commonFields};
// gateField is 0, which is both the index of the AssignType field in ccKeyFields and that field's
// parameter.
extern constexpr Page::Layout ccKeyPage{.width = 480,
                                        .height = 250,
                                        .labelsLeftAligned = false,
                                        .captions = ccKeyCaptions,
                                        .fields = ccKeyFields,
                                        .gateField = 0};
extern constexpr Page::Layout pitchPage{400, 200, false, pitchCaptions, pitchFields};

// The third caption starts at the page edge and is set a size smaller to fit.
extern constexpr KeyboardKeyboardEditPage::Layout keyboardPage{
    .curveItems = KeyboardKeyboardEditPage::threeCurves,
    .constantCurve = 3,
    .captions = {{{10, 25, 128, 24}, {10, 60, 128, 24}, {0, 95, 128, 24}}},
    .transpose = {158, 25, 96, 24},
    .velocityCurve = {158, 60, 96, 24},
    .constVelocity = {158, 95, 96, 24},
    .captionHeights = {15.0f, 15.0f, 14.0f},
};

// Uses numDisplayTypes rather than a literal, so the panel's display-type count follows the
// model's.
extern constexpr ControllerPanel panel{"elvintPanel", numDisplayTypes, 5, 2, cells, pages};
} // namespace elvint
