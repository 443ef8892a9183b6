#pragma once

// A controller model as the editor window sees it, standing in for the model
// modules until they land: the data of tests/support's model doubles, real
// chunk files, and a GUI controller with a panel picture, one cell per
// control and a page per edit type.

#include "support/ControllerModelDouble.h"

#include "framework/GuiController.h"
#include "framework/ParameterDisplayOperator.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

class DeviceEnvironment;

namespace gui_test
{
struct PanelSpec
{
    juce::String imageName; // embedded picture; empty: a plain image of the size below
    int width = 0;
    int height = 0;
    std::vector<juce::Point<int>> cells;
};

// Writes the display type and the control index into its cell.
class CellTextDouble : public ParameterDisplayOperator
{
public:
    void getDisplayStrings(juce::StringArray& lines, int displayType, const ParameterInformation* control,
                           DeviceEnvironment* environment) override;
};

// A scene page of 470 x 250 (a global page of 600 x 400) that names itself.
class PageDouble : public juce::Component
{
public:
    PageDouble(const juce::String& text, int width, int height);
    void paint(juce::Graphics&) override;

private:
    juce::String text;
};

class GuiControllerDouble : public GuiController
{
public:
    GuiControllerDouble(PanelSpec panel, bool hasGlobalPage);

    void handleMessage(const juce::Message&) override {}
    juce::Component* createEditComponent(int editType,
                                         const juce::Array<ParameterInformation*>& selected) override;
    juce::Component* createGlobalEditComponent() override;
    juce::Image getPanelImage() override;
    void createParameterDisplays(juce::Array<ParameterDisplayComponent*>& cells,
                                 ParameterDisplayComponentHolder* holder) override;
    int getNumDisplayTypes() override { return 3; }
    juce::String getDisplayTypeName(int index) override;
    int getNumEditTypes() override { return 3; }
    juce::String getEditTypeName(int index) override;
    int getInitialDisplayType() override { return 1; }

private:
    PanelSpec panel;
    bool globalPage;
};

// The panel each model double shows.
PanelSpec panelFor(const tessary_test::ControllerModelSpec& spec);

// An environment of the double of the model in id (ambrel, bostin, fasko,
// ivrane, kavrin or lomadi of tests/support), with a GUI controller and
// chunk files; null for any other model. Owned by the caller.
DeviceEnvironment* makeEnvironment(const DeviceId& id);

// Only the data: no GUI controller, as a newer module's bare environment.
const tessary_test::ControllerModelSpec* findSpec(int modelIndex);
} // namespace gui_test
