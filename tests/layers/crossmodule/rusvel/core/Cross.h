#pragma once

// One module core that includes another.
#include "quarro/core/Engine.h"
