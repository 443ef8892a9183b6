#pragma once

#include "base/CZQBSingleton.h"

#include <juce_core/juce_core.h>

// Collects diagnostic lines for the debug window. It is not installed as the
// framework's logger; code that wants a line there writes to it directly.
// Message thread only.
class DebugLogger : public juce::Logger, public CZQBSingleton<DebugLogger>
{
public:
    DebugLogger() = default;
    ~DebugLogger() override = default;

    void logMessage(const juce::String& message) override { lines.add(message); }

    const juce::StringArray& getLines() const { return lines; }
    void clear() { lines.clear(); }

private:
    juce::StringArray lines;

    JUCE_LEAK_DETECTOR(DebugLogger)
};
