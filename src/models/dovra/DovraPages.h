#pragma once

#include "models/controller/ControllerGuiController.h"
#include "models/dovra/DovraModelSpec.h"
#include "models/keyboard/KeyboardFormPage.h"
#include "models/keyboard/KeyboardKeyboardEditPage.h"
#include "models/keyboard/KeyboardModWheelEditPage.h"

// The Dovra's panel and pages as data: common settings, keyboard and mod wheel.
namespace dovra
{
extern const ControllerPanel panel;

// Transposition, eight curves or the constant one.
extern const KeyboardKeyboardEditPage::Layout keyboardPage;
extern const KeyboardModWheelEditPage::Layout modWheelPage;
} // namespace dovra
