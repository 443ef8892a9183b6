#pragma once

#include "models/keyboard/KeyboardModule.h"

// The Ambrel's classes, for the device-environment factory.
extern const KeyboardModule ambrelModule;
