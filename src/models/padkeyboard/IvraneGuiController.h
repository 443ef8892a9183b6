#pragma once

#include "models/controller/ControllerGuiController.h"

// The Ivrane's panel of 92 cells, its scene pages and its global page. In the
// 25-key variant the knobs and pads 9 to 16 of both banks cannot be selected.
class IvraneGuiController : public ControllerGuiController
{
public:
    explicit IvraneGuiController(StringTable* table);

    bool isSelectable(const ParameterInformation& control) override;

    // Whether the control exists on the device of the given model variant.
    static bool existsOnVariant(const ParameterInformation& control, int variant);
    // The model variant as the current environment's scene accessor gives it.
    static int currentModelVariant();

    static const ControllerPanel layout;

protected:
    // A model with the Ivrane's cells and pages under a picture, edit types
    // and global page of its own.
    IvraneGuiController(StringTable* table, const ControllerPanel& ownPanel);
};
