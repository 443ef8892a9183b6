#pragma once

#include "models/controller/ControllerFormPage.h"
#include "models/controller/ControllerGuiController.h"
#include "models/keyboard/KeyboardArpeggiatorEditPage.h"
#include "models/keyboard/KeyboardBatteryEditPage.h"
#include "models/keyboard/KeyboardKeyboardEditPage.h"
#include "models/nembra/NembraModelSpec.h"

// The Nembra's panel with its joystick, and its pages, as data. The sustain
// button shares the joystick button's edit type, so both open the Joystick
// Button page together and no control opens the Sustain Button page.
namespace nembra
{
extern const ControllerPanel panel;

// The MIDI channel of the scene.
extern const ControllerFormPage::Layout commonPage;
// Transposition, eight curves or the constant one.
extern const KeyboardKeyboardEditPage::Layout keyboardPage;
// The joystick pushed up and pulled down, between a centre and an end value;
// its button, and the sustain button in the same form and place, with off and
// on values.
extern const ControllerFormPage::Layout joystickUpperPage;
extern const ControllerFormPage::Layout joystickLowerPage;
extern const ControllerFormPage::Layout joystickButtonPage;
extern const KeyboardArpeggiatorEditPage::Layout arpeggiatorPage;
// Power and wireless.
extern const KeyboardBatteryEditPage::Layout batteryPage;
} // namespace nembra
