#pragma once

#include "models/controller/ControllerGuiController.h"

// The Pelvoy's panel, pages and global page for the editor window.
class PelvoyGuiController final : public ControllerGuiController
{
public:
    // strings is not owned.
    explicit PelvoyGuiController(StringTable* strings);

    juce::Component* createGlobalEditComponent() override;
    juce::String getDisplayTypeName(int index) override;
    juce::String getEditTypeName(int index) override;
    // Knobs outside the current bank of eight have no cell on the panel.
    bool isSelectable(const ParameterInformation& control) override;
};
