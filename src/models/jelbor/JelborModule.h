#pragma once

#include "models/controller/ControllerModule.h"

// The Jelbor's environment: its own data, global table and accessor, GUI
// controller, transfers and dumps on the Ivrane's scene table, accessor,
// files and pages.
extern const ControllerModule jelborModule;
