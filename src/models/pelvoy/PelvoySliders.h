#pragma once

#include "editor/ParameterSlider.h"
#include "models/controller/NoteCcSlider.h"

// The Pelvoy's sliders with texts, readings or snapping of their own; note
// and CC numbers use the layer's NoteCcSlider.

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

// One note of a user chord: 0 is an empty note, and a note already used in
// the same chord is stepped over.
class PelvoyUserChordSlider : public NoteCcSlider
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
