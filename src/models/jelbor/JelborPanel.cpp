#include "models/jelbor/JelborData.h"

// The Ivrane's panel is constant, so it is whole before this is made at start-up.
const ControllerPanel jelbor::panel{"jelborPanel",
                                    IvraneGuiController::layout.numDisplayTypes,
                                    20,
                                    IvraneGuiController::layout.initialDisplayType,
                                    IvraneGuiController::layout.cells,
                                    IvraneGuiController::layout.pages,
                                    makeGlobalPage<JelborGlobalEditComponent>};
