#pragma once

#include <juce_events/juce_events.h>
#include <juce_graphics/juce_graphics.h>

#include <array>

// The fourteen palette colours every window is drawn with, read by index.
// Made once on first use and deleted at shutdown.
class ColorTable : public juce::DeletedAtShutdown
{
public:
    static constexpr int numColours = 14;

    // Null only when called again while the instance is being made.
    static ColorTable* getInstance();

    // Colour index 0 to 13; any other index gives transparent black.
    juce::Colour getColour(int index) const;
    // The same through the instance; transparent black without one.
    static juce::Colour colourAt(int index)
    {
        auto* table = getInstance();
        return table != nullptr ? table->getColour(index) : juce::Colour();
    }

    ~ColorTable() override;

private:
    ColorTable();

    std::array<juce::Colour, numColours> colours;

    JUCE_DECLARE_NON_COPYABLE(ColorTable)
};
