#pragma once

#include "models/controller/ControllerEditPage.h"

#include <array>

class ParameterSlider;

// The arpeggiator's page. Every widget is always enabled. Swing is stored
// with an offset and in steps of two; the tempo is a 16-bit count of tenths
// of a beat per minute, split over two parameters that one change writes as
// one undo step.
class KeyboardArpeggiatorEditPage : public ControllerEditPage
{
public:
    // Rows from top to bottom.
    enum Row
    {
        typeRow,
        bpmRow,
        resolutionRow,
        octaveRangeRow,
        keySyncRow,
        swingRow,
        midiClockRow,
        rowCount
    };

    struct Layout
    {
        std::array<const char*, 4> octaveRangeItems;
        bool labelsLeftAligned; // otherwise right-aligned
        std::array<Box, rowCount> labelBoxes;
        std::array<Box, rowCount> widgetBoxes;
    };

    static constexpr int pageWidth = 480;
    static constexpr int pageHeight = 250;

    // Parameters of the arpeggiator control.
    static constexpr int resolutionParameter = 0;
    static constexpr int octaveRangeParameter = 1;
    static constexpr int keySyncParameter = 2;
    static constexpr int swingParameter = 3;
    static constexpr int typeParameter = 4;
    static constexpr int midiClockParameter = 5;
    static constexpr int tempoLowParameter = 6;
    static constexpr int tempoHighParameter = 7;

    static constexpr double minimumTempo = 20.0;
    static constexpr double maximumTempo = 300.0;

    // Swing as shown (-100 to 100) from the stored byte, and back.
    static int swingShown(int stored) { return 2 * stored - 128; }
    static int swingStored(int shown) { return shown / 2 + 64; }
    // The tempo in beats per minute from its stored bytes.
    static double tempoShown(int high, int low);

    KeyboardArpeggiatorEditPage(const juce::Array<ParameterInformation*>& selection, const Layout& layout);

    void refresh() override;
    void sliderValueChanged(juce::Slider*) override;

private:
    ParameterSlider* bpmSlider = nullptr;
};
