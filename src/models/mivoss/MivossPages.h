#pragma once

#include "models/controller/ControllerFormPage.h"
#include "models/controller/ControllerGuiController.h"
#include "models/keyboard/KeyboardBatteryEditPage.h"
#include "models/keyboard/KeyboardKeyboardEditPage.h"
#include "models/mivoss/MivossModelSpec.h"

// The Mivoss's panel and pages as data: common settings, keyboard, mod wheel,
// assignable switch and wireless.
namespace mivoss
{
extern const ControllerPanel panel;

// The MIDI channel of the scene.
extern const ControllerFormPage::Layout commonPage;
// Transposition, eight curves (named in full) or the constant one.
extern const KeyboardKeyboardEditPage::Layout keyboardPage;
// The wheel's enable, CC number, and lower and upper values.
extern const ControllerFormPage::Layout modWheelPage;
// The pedal input (Assignable Switch): the CC number it sends and the pedal's polarity.
extern const ControllerFormPage::Layout pedalPage;
// Power and wireless.
extern const KeyboardBatteryEditPage::Layout batteryPage;
} // namespace mivoss
