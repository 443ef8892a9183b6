#pragma once

#include "editor/ParameterSlider.h"

// The Pelvoy's sliders with texts, readings or snapping of their own.

// Gate time and depth: a positive value is shown with "+".
class PelvoyArpGateSlider : public ParameterSlider
{
public:
    using ParameterSlider::ParameterSlider;
    juce::String getTextFromValue(double value) override;
};

// Arpeggiator velocity: 0 means the played velocity, shown "Enable".
class PelvoyArpVelocitySlider : public ParameterSlider
{
public:
    using ParameterSlider::ParameterSlider;
    juce::String getTextFromValue(double value) override;
};

// User-page and mod-mapping CC numbers: 128 and above mean no assignment.
class PelvoyUserPageSlider : public ParameterSlider
{
public:
    using ParameterSlider::ParameterSlider;
    juce::String getTextFromValue(double value) override;
};

// A note or CC number: in note mode shown and typed as a note name (C4 is 60).
class PelvoyNoteCcSlider : public ParameterSlider
{
public:
    using ParameterSlider::ParameterSlider;
    juce::String getTextFromValue(double value) override;
    double getValueFromText(const juce::String& text) override;

    // Reads a note name ("C4", "f#2", "-1"...) or a leading number.
    static int readNoteName(const juce::String& text);

    bool noteMode = false;
};

// One note of a user chord: 0 is an empty note, and a note already used in
// the same chord is stepped over.
class PelvoyUserChordSlider : public PelvoyNoteCcSlider
{
public:
    PelvoyUserChordSlider(const juce::String& name, int chordSet, int chordKey, int note);
    juce::String getTextFromValue(double value) override;
    double snapValue(double attemptedValue, DragMode) override;

    const int chordSetIndex;
    const int chordKeyIndex;
    const int noteIndex;
};

// Pedal CC numbers: 96 to 101 cannot be chosen.
class PelvoyPedalCcSlider : public ParameterSlider
{
public:
    using ParameterSlider::ParameterSlider;
    double snapValue(double attemptedValue, DragMode) override;
};
