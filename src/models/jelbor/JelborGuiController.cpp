/*
 * Gives the Jelbor a GUI controller that reuses the Ivrane's controller, with a panel assembled
 * once from the Ivrane's cells and pages, and creates the Jelbor's own global editor.
 */
#include "models/jelbor/JelborGuiController.h"

#include "models/jelbor/JelborGlobalEditComponent.h"

const ControllerPanel& JelborGuiController::jelborLayout()
{
    // Built on first use: the Ivrane's cells and pages are another
    // translation unit's statics.
    static const ControllerPanel panel{"jelborPanel",
                                     IvraneGuiController::layout.numDisplayTypes,
                                     numEditTypes,
                                     IvraneGuiController::layout.initialDisplayType,
                                     IvraneGuiController::layout.cells,
                                     IvraneGuiController::layout.pages};
    return panel;
}

// jelborLayout() is evaluated as the base constructor's argument, so the panel exists before the
// base is built.
JelborGuiController::JelborGuiController(StringTable* table) : IvraneGuiController(table, jelborLayout()) {}

juce::Component* JelborGuiController::createGlobalEditComponent()
{
    // Makes a new editor over the Jelbor global page on each call.
    return new JelborGlobalEditComponent();
}
