#include "models/lomadi/LomadiData.h"
#include "models/lomadi/LomadiEditPages.h"
#include "models/lomadi/LomadiParameterDisplayOperators.h"

namespace
{
constexpr int columnX(int element)
{
    return 164 + 45 * element;
}

constexpr ControllerPanelCell knobSlider(int element, int y)
{
    return {columnX(element), y, makeDisplayOperator<LomadiKnobSliderParameterDisplayOperator>};
}

constexpr ControllerPanelCell button(int x, int y)
{
    return {x, y, makeDisplayOperator<LomadiButtonParameterDisplayOperator>};
}

constexpr ControllerPanelCell track(int element, int y)
{
    return button(columnX(element), y);
}

// clang-format off
// In control order: Common, knobs, sliders, the mute, solo, record and
// select rows, the twelve transport buttons, the jog wheel.
constexpr ControllerPanelCell cells[] = {
    {15, 35, makeDisplayOperator<LomadiCommonParameterDisplayOperator>},
    knobSlider(0, 170), knobSlider(1, 170), knobSlider(2, 170), knobSlider(3, 170),
    knobSlider(4, 170), knobSlider(5, 170), knobSlider(6, 170), knobSlider(7, 170),
    knobSlider(0, 265), knobSlider(1, 265), knobSlider(2, 265), knobSlider(3, 265),
    knobSlider(4, 265), knobSlider(5, 265), knobSlider(6, 265), knobSlider(7, 265),
    track(0, 35), track(1, 35), track(2, 35), track(3, 35), track(4, 35), track(5, 35), track(6, 35), track(7, 35),
    track(0, 65), track(1, 65), track(2, 65), track(3, 65), track(4, 65), track(5, 65), track(6, 65), track(7, 65),
    track(0, 95), track(1, 95), track(2, 95), track(3, 95), track(4, 95), track(5, 95), track(6, 95), track(7, 95),
    track(0, 125), track(1, 125), track(2, 125), track(3, 125),
    track(4, 125), track(5, 125), track(6, 125), track(7, 125),
    // Play, Stop, Rec, Rewind, Forward, Cycle, Return to Zero, Marker Set,
    // Marker Rew, Marker FF, Track Rew, Track FF.
    button(85, 185), button(50, 185), button(120, 185), button(15, 130), button(50, 130), button(15, 85),
    button(15, 185), button(50, 85), button(85, 85), button(120, 85), button(85, 130), button(120, 130),
    {68, 237, makeDisplayOperator<LomadiJogDialParameterDisplayOperator>},
};
// By edit type: none, Common, Knob, Slider, Track, Transport, Jog Dial.
constexpr ControllerPanel::PageMaker pages[] = {
    nullptr,
    makeEditPage<LomadiCommonEditComponent>,
    makeEditPage<LomadiKnobSliderEditComponent>,
    makeEditPage<LomadiKnobSliderEditComponent>,
    makeEditPage<LomadiButtonEditComponent>,
    makeEditPage<LomadiButtonEditComponent>,
    makeEditPage<LomadiJogDialEditComponent>,
};
// clang-format on
static_assert(std::size(cells) == 62);

// Picture, display types, edit types, the display type shown first, cells,
// pages and the global page.
constexpr ControllerPanel panelData{
    "lomadiPanel", 6, 7, 3, cells, pages, makeGlobalPage<LomadiGlobalEditComponent>};
} // namespace

// Copied from the anonymous namespace: names in this initialiser would be
// looked up in the model's namespace first.
const ControllerPanel lomadi::panel = panelData;
