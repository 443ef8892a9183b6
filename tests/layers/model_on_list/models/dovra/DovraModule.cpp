// A model sits below the list of models; it may not include the list.
#include "models/ControllerModelList.h"
