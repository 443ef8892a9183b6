#pragma once

#include "models/controller/ControllerFormPage.h"
#include "models/controller/ControllerGuiController.h"
#include "models/elvint/ElvintModelSpec.h"
#include "models/keyboard/KeyboardKeyboardEditPage.h"

// The Elvint's panel and pages as data. Its list is not in group order: the
// pitch button comes before the sustain and mod buttons, which share the Keys page.
namespace elvint
{
extern const ControllerPanel panel;

// The MIDI channel of the scene.
extern const ControllerFormPage::Layout commonPage;
// Transposition, the light, normal and heavy curves or the constant one.
extern const KeyboardKeyboardEditPage::Layout keyboardPage;
// The Mod and Sustain buttons when they send control changes: assign type,
// CC number, off and on values, button behaviour and how fast the value switches.
extern const ControllerFormPage::Layout ccKeyPage;
// The Pitch Button: how fast the pitch bend responds.
extern const ControllerFormPage::Layout pitchPage;
} // namespace elvint
