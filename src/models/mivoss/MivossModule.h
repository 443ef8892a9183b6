#pragma once

#include "models/controller/ControllerModule.h"

// The Mivoss's classes, for the device-environment factory.
extern const ControllerModule mivossModule;
