#pragma once

#include "framework/GuiController.h"

#include <span>

class ParameterDisplayOperator;

// One cell of a controller panel: its top left corner on the panel picture and
// the display operator of the control's kind.
struct ControllerPanelCell
{
    int x;
    int y;
    ParameterDisplayOperator* (*makeOperator)();
};

// A controller model's screen as data: picture, cells in control order, the
// counts of display and edit types, and the page of each edit type.
struct ControllerPanel
{
    using PageMaker = juce::Component* (*) (const juce::Array<ParameterInformation*>& selection);

    const char* imageName;
    int numDisplayTypes;
    int numEditTypes;
    int initialDisplayType;
    std::span<const ControllerPanelCell> cells;
    // Indexed by edit type; a null entry, edit type 0 and types past the end
    // open no page.
    std::span<const PageMaker> pages;
};

template <class Operator> ParameterDisplayOperator* makeDisplayOperator()
{
    return new Operator();
}

template <class Page> juce::Component* makeEditPage(const juce::Array<ParameterInformation*>& selection)
{
    return new Page(selection);
}

// What the controller models' GUI controllers share: everything but their
// panel data. By default no global page and no messages of their own.
class ControllerGuiController : public GuiController
{
public:
    // panel must outlive the controller (the models keep theirs static).
    ControllerGuiController(StringTable* stringTable, const ControllerPanel& panel);

    void handleMessage(const juce::Message&) override {}
    juce::Component* createEditComponent(int editType,
                                         const juce::Array<ParameterInformation*>& selected) override;
    juce::Component* createGlobalEditComponent() override { return nullptr; }
    juce::Image getPanelImage() override;
    void createParameterDisplays(juce::Array<ParameterDisplayComponent*>& cells,
                                 ParameterDisplayComponentHolder* holder) override;
    int getNumDisplayTypes() override { return panel.numDisplayTypes; }
    juce::String getDisplayTypeName(int index) override;
    int getNumEditTypes() override { return panel.numEditTypes; }
    juce::String getEditTypeName(int index) override;
    int getInitialDisplayType() override { return panel.initialDisplayType; }

    const ControllerPanel& getPanel() const { return panel; }

private:
    juce::String itemOf(const char* list, int index, int count) const;

    const ControllerPanel& panel;
};
