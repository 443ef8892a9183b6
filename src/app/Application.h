#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class Application : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "VEXLO TESSARY Editor"; }
    const juce::String getApplicationVersion() override { return "2.4.0"; }
    bool moreThanOneInstanceAllowed() override { return false; }
    void initialise(const juce::String& commandLine) override;
    void shutdown() override;
};
