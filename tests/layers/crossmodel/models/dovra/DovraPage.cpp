// Only the Lomadi may build on the Kavrin; another model may not.
#include "models/kavrin/KavrinEditPages.h"
