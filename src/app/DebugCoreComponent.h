#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

// "Core Classes": the application's core objects as an indented tree with
// one value per row, refreshed every 500 ms.
class DebugCoreComponent : public juce::Component, public juce::TableListBoxModel, public juce::Timer
{
public:
    struct CoreObjectRow
    {
        int level;
        const char* name;
    };
    static constexpr int numRows = 32;
    static const std::array<CoreObjectRow, numRows> coreObjectRows;

    DebugCoreComponent();
    ~DebugCoreComponent() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;
    int getNumRows() override;
    void paintRowBackground(juce::Graphics& g, int row, int width, int height, bool selected) override;
    void paintCell(juce::Graphics& g, int row, int column, int width, int height, bool selected) override;

    // The text of a row's value column as of now.
    static juce::String getValueText(int row);
    // "0x" and the low 32 bits in lower-case hexadecimal without leading zeros.
    static juce::String formatAddress(const void* address);

    juce::TableListBox& getTable() { return table; }

private:
    juce::TableListBox table;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DebugCoreComponent)
};
