#pragma once

#include "models/keyboard/KeyboardModule.h"

// The Elvint's classes, for the device-environment factory.
extern const KeyboardModule elvintModule;
