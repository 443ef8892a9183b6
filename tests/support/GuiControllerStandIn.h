#pragma once

#include "framework/GuiController.h"

namespace tessary_test
{
// A model's GUI controller without a panel: no pages and no cells, so a test
// sees a model's other parts and the factory's wiring alone. Display types
// are all named "Value".
class GuiControllerStandIn : public GuiController
{
public:
    explicit GuiControllerStandIn(StringTable* table, int editTypes = 0, int displayTypes = 0)
        : GuiController(table), numEditTypes(editTypes), numDisplayTypes(displayTypes)
    {
    }

    void handleMessage(const juce::Message&) override {}
    juce::Component* createEditComponent(int, const juce::Array<ParameterInformation*>&) override
    {
        return nullptr;
    }
    juce::Component* createGlobalEditComponent() override { return nullptr; }
    void createParameterDisplays(juce::Array<ParameterDisplayComponent*>&,
                                 ParameterDisplayComponentHolder*) override
    {
    }
    int getNumDisplayTypes() override { return numDisplayTypes; }
    juce::String getDisplayTypeName(int index) override
    {
        return index >= 0 && index < numDisplayTypes ? "Value" : "";
    }
    int getNumEditTypes() override { return numEditTypes; }
    juce::String getEditTypeName(int) override { return {}; }
    int getInitialDisplayType() override { return 0; }

private:
    const int numEditTypes;
    const int numDisplayTypes;
};
} // namespace tessary_test
