// The window code reaching up into the host it is handed.
#include "app/Host.h"
