#pragma once

#include "models/controller/ControllerModule.h"

// The Elvint's classes, for the device-environment factory.
extern const ControllerModule elvintModule;
