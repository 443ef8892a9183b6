// What two models share belongs to the controller layer, not to one of them.
#include "models/kavrin/KavrinEditPages.h"
