// A family library serves its models; it may not include one of them.
#include "models/hestra/HestraModelSpec.h"
