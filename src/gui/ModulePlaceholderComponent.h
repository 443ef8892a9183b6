#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The window content for a module with an editor of its own whose code is not
// part of this build: one line saying so. Takes the host's document path as a
// module would, so a file meant for it does not linger.
class ModulePlaceholderComponent : public juce::Component
{
public:
    explicit ModulePlaceholderComponent(int modelIndex);

    static juce::String messageFor(int modelIndex);
    // The module's window size; zero for an index that is no module.
    static juce::Point<int> moduleSize(int modelIndex);

    void paint(juce::Graphics&) override;
    void resized() override;

    const juce::Label& getMessageLabel() const { return message; }

private:
    juce::Label message;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ModulePlaceholderComponent)
};
