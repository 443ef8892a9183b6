#pragma once

#include "models/controller/ControllerFormPage.h"

#include <array>
#include <span>

// The knob/slider and button pages of the second-generation models: the
// fields are the same, a model gives the captions (and the button's number
// kind and behaviour name). "Disable" on a knob and "No Assign" on a button
// disable the other widgets.
namespace second_generation
{
using Page = ControllerFormPage;

inline constexpr const char* knobAssignItems[] = {"Enable", "Disable"};
inline constexpr const char* buttonAssignItems[] = {"Control Change", "Note", "No Assign"};
constexpr int knobDisabled = 1;
constexpr int buttonNoAssign = 2;
constexpr int buttonNote = 1;

// clang-format off
inline constexpr Page::Field knobSliderFields[] = {
    Page::disabledFor(Page::gateIs(knobDisabled), {Page::FieldKind::channelOrGlobal, "MIDIChannel", 0, {176, 16, 104, 24}}),
    {Page::FieldKind::choice, "AssignType", 1, {176, 56, 104, 24}, knobAssignItems},
    Page::disabledFor(Page::gateIs(knobDisabled), {Page::FieldKind::value, "CCNumber", 2, {176, 96, 104, 24}}),
    Page::disabledFor(Page::gateIs(knobDisabled), {Page::FieldKind::value, "LeftValue", 3, {176, 136, 104, 24}}),
    Page::disabledFor(Page::gateIs(knobDisabled), {Page::FieldKind::value, "Transpose", 4, {176, 176, 104, 24}}),
};
// clang-format on

// Channel, enable, CC number and the two ends, one under the other; the
// enable caption stands where the model says.
constexpr std::array<Page::Caption, 5> knobSliderCaptions(const std::array<const char*, 5>& texts,
                                                          ControllerEditPage::Box enableArea)
{
    std::array<Page::Caption, 5> captions{};
    for (int i = 0; i < 5; ++i)
        captions[(size_t) i] = {texts[(size_t) i],
                                i == 1 ? enableArea : ControllerEditPage::Box{17, 16 + 40 * i, 120, 24}};
    return captions;
}

constexpr Page::Layout knobSliderPage(std::span<const Page::Caption> captions)
{
    return {.width = 470,
            .height = 250,
            .labelsLeftAligned = false,
            .captions = captions,
            .fields = knobSliderFields,
            .gateField = 1};
}

// Channel, assign type, the number, off and on values, then the behaviour.
constexpr std::array<Page::Caption, 6> buttonCaptions(const char* numberCaption)
{
    const char* texts[] = {"MIDI Channel", "Assign Type", numberCaption, "Off Value", "On Value"};
    std::array<Page::Caption, 6> captions{};
    for (int i = 0; i < 5; ++i)
        captions[(size_t) i] = {texts[i], {17, 16 + 40 * i, 120, 24}};
    captions[5] = {"Button Behavior", {16, 216, 120, 24}};
    return captions;
}

// With noteNames the number shows and takes note names while the buttons
// send notes (buttons that disagree count as sending control changes).
constexpr std::array<Page::Field, 6> buttonFields(const char* behaviourName, bool noteNames)
{
    using Kind = Page::FieldKind;
    constexpr auto offWhenNoAssign = Page::gateIs(buttonNoAssign);
    return {{
        Page::disabledFor(offWhenNoAssign, {Kind::channelOrGlobal, "MIDIChannel", 0, {176, 16, 120, 24}}),
        {Kind::choice, "AssignType", 1, {176, 56, 120, 24}, buttonAssignItems},
        Page::disabledFor(offWhenNoAssign, {.kind = noteNames ? Kind::noteNumber : Kind::value,
                                            .name = "CCNumber",
                                            .parameter = 2,
                                            .bounds = {176, 96, 104, 24},
                                            .noteGates = noteNames ? Page::gateIs(buttonNote) : 0u}),
        Page::disabledFor(offWhenNoAssign, {Kind::value, "OffValue", 3, {176, 136, 104, 24}}),
        Page::disabledFor(offWhenNoAssign, {Kind::value, "OnValue", 4, {176, 176, 104, 24}}),
        Page::disabledFor(offWhenNoAssign,
                          {Kind::choice, behaviourName, 5, {176, 216, 120, 24}, Page::behaviorItems}),
    }};
}

constexpr Page::Layout buttonPage(std::span<const Page::Caption> captions,
                                  std::span<const Page::Field> fields)
{
    return {.width = 470,
            .height = 250,
            .labelsLeftAligned = false,
            .captions = captions,
            .fields = fields,
            .gateField = 1};
}
} // namespace second_generation
