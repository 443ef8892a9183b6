#pragma once

#include "framework/ControllerSelectedSet.h"
#include "framework/ParameterInformation.h"

#include <juce_events/juce_events.h>
#include <juce_graphics/juce_graphics.h>

#include <memory>
#include <vector>

namespace juce
{
class Component;
}

class ParameterDisplayComponent;
class ParameterDisplayComponentHolder;
class StringTable;

// A model's GUI factory: the list of panel controls, the current selection of
// them, and the pages, cells and names the editor shows for the model. A
// control's position in the list is its controller index everywhere.
class GuiController : public juce::MessageListener
{
public:
    // strings is the environment's table; shared, not owned.
    explicit GuiController(StringTable* strings);
    ~GuiController() override;

    // Model-specific messages (the base does not register with the bus).
    void handleMessage(const juce::Message& message) override = 0;

    // A new edit page for the given controls, or nullptr when the model has
    // none for that edit type; edit type 0 (empty or mixed selection) too.
    virtual juce::Component* createEditComponent(int editType,
                                                 const juce::Array<ParameterInformation*>& selection) = 0;
    // The global-data page shown as an overlay, nullptr when there is none.
    virtual juce::Component* createGlobalEditComponent() = 0;
    // The picture of the device drawn under the cells.
    virtual juce::Image getPanelImage();
    // Appends one cell per panel control, in controller-index order.
    virtual void createParameterDisplays(juce::Array<ParameterDisplayComponent*>& cells,
                                         ParameterDisplayComponentHolder* holder) = 0;
    virtual int getNumDisplayTypes() = 0;
    // Empty when the display type is not offered.
    virtual juce::String getDisplayTypeName(int index) = 0;
    virtual int getNumEditTypes() = 0;
    virtual juce::String getEditTypeName(int index) = 0;
    virtual int getInitialDisplayType() = 0;
    virtual bool isSelectable(const ParameterInformation& control);

    // Appends a control and takes ownership; null is ignored.
    void addParameterInformation(ParameterInformation* control);
    int getNumControllers() const { return (int) controllers.size(); }
    // The control at index, or nullptr outside the list.
    ParameterInformation* getController(int index) const;

    ControllerSelectedSet& getSelection() { return *selection; }
    const ControllerSelectedSet& getSelection() const { return *selection; }
    // The selected controls in ascending index order (indexes outside the list skipped).
    juce::Array<ParameterInformation*> getSelectedControllers() const;

    // The edit type every selected control shares; 0 when nothing is
    // selected or the types differ.
    int computeCommonEditType() const;

    // Called by every selection producer after it rewrote the selection:
    // stores the common edit type in the current environment, lets the edit
    // area show the matching page, and posts message 15 with sender.
    void selectionChanged(juce::Component* sender);

    StringTable* getStringTable() const { return strings; }

private:
    std::vector<std::unique_ptr<ParameterInformation>> controllers;
    std::unique_ptr<ControllerSelectedSet> selection;
    StringTable* strings;

    JUCE_DECLARE_NON_COPYABLE(GuiController)
};
