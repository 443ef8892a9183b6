#pragma once

#include "models/controller/ControllerGlobalEditor.h"
#include "models/lomadi/LomadiData.h"

// The global page: the tabs "Common" and "Power Management", whatever keys
// are held while it is built.
class LomadiGlobalEditComponent final : public ControllerGlobalEditor
{
public:
    LomadiGlobalEditComponent();

private:
    ParameterInformation commonInformation{1, 0, 0};
    ParameterInformation powerInformation{4, 3, 0};
};
