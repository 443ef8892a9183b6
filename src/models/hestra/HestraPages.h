#pragma once

#include "models/controller/ControllerFormPage.h"
#include "models/controller/ControllerGuiController.h"
#include "models/hestra/HestraModelSpec.h"
#include "models/keyboard/KeyboardArpeggiatorEditPage.h"
#include "models/keyboard/KeyboardKeyboardEditPage.h"

// The Hestra's panel with its joystick, and its pages, as data. The sustain
// button shares the joystick button's edit type, so both open the Joystick
// Button page together and no control opens the Sustain Button page.
namespace hestra
{
extern const ControllerPanel panel;

// Transposition, eight curves or the constant one.
extern const KeyboardKeyboardEditPage::Layout keyboardPage;
// The joystick pushed up, pulled down, its button and the sustain button:
// control changes between a centre and an end value, or with off and on values.
extern const ControllerFormPage::Layout joystickUpperPage;
extern const ControllerFormPage::Layout joystickLowerPage;
extern const ControllerFormPage::Layout joystickButtonPage;
extern const ControllerFormPage::Layout sustainButtonPage;
extern const KeyboardArpeggiatorEditPage::Layout arpeggiatorPage;
} // namespace hestra
