#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <initializer_list>
#include <utility>

class ParameterInformation;

// Base of the scene edit pages: edits the parameters of the selected
// controls of the current scene. One call of setParameter is one undo step,
// whatever the number of controls. Refreshes on every data change.
class ParameterEditComponent : public juce::Component, public juce::MessageListener
{
public:
    explicit ParameterEditComponent(const juce::Array<ParameterInformation*>& selected);
    ~ParameterEditComponent() override;

    // Pages re-read their values here.
    virtual void refresh() {}
    virtual void handleOtherMessage(const juce::Message&) {}
    // Message 1 refreshes; every other message goes to handleOtherMessage.
    void handleMessage(const juce::Message& message) override;

    // Writes value to the parameter of every selected control, as one undo step.
    void setParameter(int parameterId, int value);
    // Writes several {parameter, value} pairs, in the order given, to every
    // selected control as one undo step: for values that span several
    // parameters, so that no undo shows half of them.
    void setParameters(std::initializer_list<std::pair<int, int>> values);
    // The parameter's value on the first selected control; 0 without data.
    int getParameter(int parameterId) const;
    // Whether every selected control holds the same value (true without data).
    bool isParameterCommon(int parameterId) const;

    const juce::Array<ParameterInformation*>& getSelectedControls() const { return selected; }

private:
    juce::Array<ParameterInformation*> selected; // owned by the GUI controller
};
