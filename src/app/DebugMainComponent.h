#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The debug window's content: five inspection pages on tabs.
class DebugMainComponent : public juce::Component
{
public:
    DebugMainComponent();
    ~DebugMainComponent() override;

    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::TabbedComponent& getTabs() { return tabs; }

    static constexpr int pageWidth = 600;
    static constexpr int pageHeight = 400;

private:
    // Declared first: it outlives the pages that use it.
    std::unique_ptr<juce::LookAndFeel> lookAndFeel;
    juce::TabbedComponent tabs{juce::TabbedButtonBar::TabsAtTop};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DebugMainComponent)
};
