/*
 * Returns the fixed table of the fifteen model modules as a span over a function-local static
 * array. The order of the entries is the model-index order the list exposes, so inserting or
 * reordering an entry changes which index maps to which model.
 */
#include "models/ControllerModelList.h"

#include "models/ambrel/AmbrelModule.h"
#include "models/bostin/BostinModule.h"
#include "models/cadrel/CadrelModule.h"
#include "models/dovra/DovraModule.h"
#include "models/elvint/ElvintModule.h"
#include "models/fasko/FaskoModule.h"
#include "models/galden/GaldenModule.h"
#include "models/hestra/HestraModule.h"
#include "models/ivrane/IvraneModule.h"
#include "models/jelbor/JelborModule.h"
#include "models/kavrin/KavrinModule.h"
#include "models/lomadi/LomadiModule.h"
#include "models/mivoss/MivossModule.h"
#include "models/nembra/NembraModule.h"
#include "models/pelvoy/PelvoyModule.h"

std::span<const ControllerModel* const> controllerModelList()
{
    static const ControllerModel* const models[] = {
        &mivossModule, &nembraModule, &elvintModule, &hestraModule, &dovraModule,
        &ambrelModule, &bostinModule, &faskoModule, &kavrinModule, &lomadiModule,
        &pelvoyModule, &ivraneModule, &jelborModule, &galdenModule, &cadrelModule,
    };
    // The array has static storage, so the span stays valid after the function returns.
    return models;
}
