#pragma once

#include "models/keyboard/KeyboardModule.h"

// The Dovra's classes, for the device-environment factory.
extern const KeyboardModule dovraModule;
