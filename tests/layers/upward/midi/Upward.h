#pragma once

// A MIDI header that reaches up into the framework.
#include "framework/DataCenter.h"
