/*
 * Builds the arpeggiator page from a model's layout: labels in Row order, then the widgets. The
 * tempo slider is bound to no parameter (-1) and is kept in step by hand. refresh lets the base
 * class update the ordinary widgets and then sets the tempo slider from the two tempo bytes.
 * sliderValueChanged passes every other slider to the base class and turns a tempo change back
 * into two bytes.
 */
#include "models/keyboard/KeyboardArpeggiatorEditPage.h"

#include "editor/ParameterSlider.h"

// Example: high 4 and low 210 give 1234 tenths, shown as 123.4; the division is done in float and
// then widened.
double KeyboardArpeggiatorEditPage::tempoShown(int high, int low)
{
    // Single precision, as the device's own display computes it.
    return static_cast<double>(static_cast<float>(256 * high + low) / 10.0f);
}

KeyboardArpeggiatorEditPage::KeyboardArpeggiatorEditPage(const juce::Array<ParameterInformation*>& selection,
                                                         const Layout& layout)
    : ControllerEditPage(selection)
{
    const auto justification =
        layout.labelsLeftAligned ? juce::Justification::centredLeft : juce::Justification::centredRight;
    static constexpr const char* captions[rowCount] = {
        "Arpeggiator Type", "BPM", "Resolution", "Octave Range", "Key Sync", "Swing", "MIDI Clock"};
    for (int row = 0; row < rowCount; ++row)
        addLabel(captions[row], layout.labelBoxes[(size_t) row].toRectangle(), justification);

    const auto box = [&layout](Row row) { return layout.widgetBoxes[(size_t) row].toRectangle(); };
    juce::StringArray octaves;
    for (const auto* item : layout.octaveRangeItems)
        octaves.add(item);

    // Field order.
    addComboBox("Resolution", resolutionParameter,
                {"1/32", "1/24", "1/16", "1/12", "1/8", "1/6", "1/4", "1/2", "1/1"}, box(resolutionRow));
    addComboBox("OctaveRange", octaveRangeParameter, octaves, box(octaveRangeRow));
    addComboBox("KeySync", keySyncParameter, {"Off", "On"}, box(keySyncRow));
    // Swing shows -100 to 100 in steps of 2, mapped through swingShown and swingStored; a stored
    // 64 shows 0, and a shown 20 stores 74.
    addSlider("Swing", swingParameter, -100.0, 100.0, 2.0, box(swingRow), 20, swingShown, swingStored);
    addComboBox("MidiClock", midiClockParameter, {"Auto", "Internal", "External"}, box(midiClockRow));
    // The tempo spans two parameters; refresh and the listener handle it here.
    bpmSlider = &addSlider("Bpm", -1, minimumTempo, maximumTempo, 0.1, box(bpmRow));
    addComboBox("ArpeggiatorType", typeParameter, {"Joystick", "Trigger", "Up", "Down"}, box(typeRow));
    finishConstruction(pageWidth, pageHeight);
}

void KeyboardArpeggiatorEditPage::refresh()
{
    ControllerEditPage::refresh();
    // The slider is set only when isParameterCommon holds for both bytes; otherwise it keeps the
    // value it last showed. dontSendNotification keeps a refresh from writing the tempo back.
    if (bpmSlider != nullptr && isParameterCommon(tempoHighParameter) && isParameterCommon(tempoLowParameter))
        bpmSlider->setValue(tempoShown(getParameter(tempoHighParameter), getParameter(tempoLowParameter)),
                            juce::dontSendNotification);
}

void KeyboardArpeggiatorEditPage::sliderValueChanged(juce::Slider* slider)
{
    // Example: 300 BPM is 3000 tenths, stored as high byte 11 and low byte 184; the 20 to 300
    // range keeps the high byte at 11 or below.
    if (slider != bpmSlider || bpmSlider == nullptr)
    {
        ControllerEditPage::sliderValueChanged(slider);
        return;
    }
    // Rounded, not cut: the slider's tenths are not exact in binary, and
    // 123.4 may arrive as 123.39999.
    const int tenths = juce::roundToInt(slider->getValue() * 10.0);
    // Both bytes in one undo step, so an undo never shows half a tempo.
    setParameters({{tempoHighParameter, tenths >> 8}, {tempoLowParameter, tenths & 0xFF}});
}
