// One family of models may not build on another: what both share is the layer's.
#include "models/padkeyboard/IvraneEditPages.h"
