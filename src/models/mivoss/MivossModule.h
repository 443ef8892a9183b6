#pragma once

#include "models/keyboard/KeyboardModule.h"

// The Mivoss's classes, for the device-environment factory.
extern const KeyboardModule mivossModule;
