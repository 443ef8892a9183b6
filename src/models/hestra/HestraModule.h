#pragma once

#include "models/keyboard/KeyboardModule.h"

// The Hestra's classes, for the device-environment factory.
extern const KeyboardModule hestraModule;
