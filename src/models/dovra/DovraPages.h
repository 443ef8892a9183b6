#pragma once

#include "models/controller/ControllerFormPage.h"
#include "models/controller/ControllerGuiController.h"
#include "models/dovra/DovraModelSpec.h"
#include "models/keyboard/KeyboardKeyboardEditPage.h"

// The Dovra's panel and pages as data: common settings, keyboard and mod wheel.
namespace dovra
{
extern const ControllerPanel panel;

// Transposition, eight curves or the constant one.
extern const KeyboardKeyboardEditPage::Layout keyboardPage;
// The wheel's enable, CC number, and lower and upper values.
extern const ControllerFormPage::Layout modWheelPage;
} // namespace dovra
