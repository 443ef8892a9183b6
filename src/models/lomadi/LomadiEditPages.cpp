/*
 * Lays out the Lomadi jog-wheel page. Headings with a size and left alignment mark the sections,
 * and plain captions label the fields. Each field names its parameter index in the jog group's
 * rows and, for choices, its item list.
 */
#include "models/lomadi/LomadiEditPages.h"

namespace lomadi
{
namespace
{
using Page = ControllerFormPage;
using Kind = Page::FieldKind;
constexpr auto left = Page::Align::left;

// The seven items cover value types 0 to 6, the range of the jog group's value-type row.
constexpr const char* jogValueTypeItems[] = {"Inc/Dec 1", "Inc/Dec 2",     "Continuous",   "Sign Magnitude",
                                             "No Assign", "Encoder 01/7F", "Encoder 3F/41"};
// The three items cover the acceleration row's range of 0 to 2.
constexpr const char* accelerationItems[] = {"1", "2", "Const"};

// clang-format off
constexpr Page::Caption jogDialCaptions[] = {
    {"Common", {9, 6, 80, 24}, 15.0f, left},
    {"Sign Magnitude", {9, 108, 111, 24}, 15.0f, left},
    {"Continuous", {257, 108, 80, 24}, 15.0f, left},
    {"Inc / Dec", {9, 172, 80, 24}, 15.0f, left},
    {"MIDI Channel", {9, 28, 120, 28}},
    {"Acceleration", {233, 28, 120, 28}},
    {"Jog Wheel Type", {0, 60, 129, 24}},
    {"CC Number", {17, 140, 105, 24}},
    {"CC Number", {257, 140, 100, 24}},
    {"Min Value", {257, 180, 100, 24}},
    {"Max Value", {257, 220, 100, 24}},
    {"CW CC Number", {17, 204, 100, 24}},
    {"CCW CC Number", {8, 244, 109, 24}},
};
// Parameter indices 0 to 8 each appear once, matching the jog rows on bytes 0 to 8. The order here
// follows the screen, not the index.
constexpr Page::Field jogDialFields[] = {
    {Kind::channelOrGlobal, "MIDIChannel", 0, {144, 32, 104, 24}},
    {Kind::value, "SignCcNumber", 3, {144, 144, 102, 24}},
    {Kind::value, "ContinuousCCNumber", 6, {365, 142, 102, 24}},
    {Kind::value, "ContinuousMinValue", 7, {365, 182, 102, 24}},
    {Kind::value, "ContinuousMaxValue", 8, {365, 222, 102, 24}},
    {Kind::choice, "ValueType", 1, {144, 64, 104, 24}, jogValueTypeItems},
    {Kind::choice, "Acceleration", 2, {360, 32, 104, 24}, accelerationItems},
    {Kind::value, "IncDecCwCcNumber", 4, {144, 208, 102, 24}},
    {Kind::value, "IncDecCcwCcNumber", 5, {144, 248, 102, 24}},
};
// clang-format on
} // namespace

// The page is 470 by 300, built from the two tables above.
extern constexpr Page::Layout jogDialPage{470, 300, false, jogDialCaptions, jogDialFields};
} // namespace lomadi
