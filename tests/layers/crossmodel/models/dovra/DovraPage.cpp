// A model may not build on another model.
#include "models/kavrin/KavrinEditPages.h"
