#pragma once

#include "models/keyboard/KeyboardModule.h"

// The Lomadi's classes, for the device-environment factory.
extern const KeyboardModule lomadiModule;
