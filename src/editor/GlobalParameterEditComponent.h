#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ParameterInformation;

// Base of one global page, for one group of global parameters. Writes go
// straight into the global data (no undo).
class GlobalParameterEditComponent : public juce::Component, public juce::MessageListener
{
public:
    // group is not owned.
    explicit GlobalParameterEditComponent(const ParameterInformation* group);
    ~GlobalParameterEditComponent() override;

    virtual void refresh() = 0;
    virtual void handleOtherMessage(const juce::Message&) {}
    // Message 1 refreshes; every other message goes to handleOtherMessage.
    void handleMessage(const juce::Message& message) override;

    // Writes to this page's group and element.
    void setGlobalParameter(int parameterId, int value);
    // Writes value, marks the global data modified and announces the change.
    static void setGlobalParameterOf(int group, int element, int parameterId, int value);

    const ParameterInformation* getInformation() const { return information; }

private:
    const ParameterInformation* information;
};
