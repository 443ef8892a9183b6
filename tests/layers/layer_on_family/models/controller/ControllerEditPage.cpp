// The controller layer serves every model; it may not include a family library.
#include "models/keyboard/KeyboardJoystickRules.h"
