#pragma once

#include "models/keyboard/KeyboardModule.h"

// The Nembra's classes, for the device-environment factory.
extern const KeyboardModule nembraModule;
