// The Jelbor builds on the pad keyboard family, not on the Ivrane model.
#include "models/ivrane/IvraneModule.h"
