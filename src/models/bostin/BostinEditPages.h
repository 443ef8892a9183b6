#pragma once

#include "models/controller/ControllerFormPage.h"

// The Bostin's scene pages as tables; the scene page of the name alone is a
// layout in BostinData.h.
namespace bostin
{
// One or both X-Y pad axes: assign type, CC number, polarity. The number
// applies to control changes only; pitch bend keeps the polarity.
extern const ControllerFormPage::Layout xyPage;
// The X-Y pad's common settings: its MIDI channel and the message it sends
// on touch and release.
extern const ControllerFormPage::Layout xyCommonPage;
// One or several trigger pads: assign type, channel, the eight CC or note
// numbers (note names on note pads), pad behaviour, off and on values and
// roll/flam.
extern const ControllerFormPage::Layout triggerPadPage;

constexpr int numPadNumbers = 8;
} // namespace bostin
