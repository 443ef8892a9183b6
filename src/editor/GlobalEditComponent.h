#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Base of the container of a model's global pages, shown in an overlay.
// Global writes go straight into the global data (no undo).
class GlobalEditComponent : public juce::Component, public juce::MessageListener
{
public:
    GlobalEditComponent();
    ~GlobalEditComponent() override;

    virtual void refresh() = 0;
    virtual void handleOtherMessage(const juce::Message&) {}
    // Message 1 refreshes; every other message goes to handleOtherMessage.
    void handleMessage(const juce::Message& message) override;

    // Writes through the model's group-less global accessor, marks the
    // global data modified and announces the change.
    static void setGlobalValue(int parameterId, int value);
};
