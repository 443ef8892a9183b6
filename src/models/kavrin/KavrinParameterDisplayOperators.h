/*
 * Declares the Kavrin's panel-cell display operators: three aliases to shared second-generation
 * operators, a keyboard operator reused for chord scale, a trigger-pad operator with its own
 * lines, and four control-change operators set up only through constructor arguments.
 */
#pragma once

#include "models/controller/SecondGenerationDisplayOperators.h"

// The panel cells of the Kavrin: the second-generation cells with the
// Kavrin's keyboard, trigger-pad and touch-pad cells.
using KavrinParameterDisplayOperatorCommon = SecondGenerationDisplayOperator;
using KavrinCommonParameterDisplayOperator = SecondGenerationCommonDisplayOperator;
using KavrinButtonParameterDisplayOperator = SecondGenerationButtonDisplayOperator;

class KavrinKeyboardParameterDisplayOperator : public KavrinParameterDisplayOperatorCommon
{
protected:
    void appendLines(juce::StringArray& lines, const Cell& cell) const override;
};

// Adds nothing: chord-scale cells show only their channel, like keyboard cells.
class KavrinChordScaleParameterDisplayOperator : public KavrinKeyboardParameterDisplayOperator
{
};

class KavrinTriggerPadsParameterDisplayOperator : public KavrinParameterDisplayOperatorCommon
{
protected:
    void appendLines(juce::StringArray& lines, const Cell& cell) const override;
};

// Knobs, X-Y touch, touch scale and pitch/modulation: the captions of the
// three values differ.
class KavrinKnobsParameterDisplayOperator : public SecondGenerationControlChangeDisplayOperator
{
public:
    // Knobs and touch scale pass the same captions and flag, so they display alike; touch-pad MIDI
    // differs only in its Off and On captions.
    KavrinKnobsParameterDisplayOperator() : SecondGenerationControlChangeDisplayOperator("Min", "Max", true)
    {
    }
};

class KavrinTouchPadMIDIParameterDisplayOperator : public SecondGenerationControlChangeDisplayOperator
{
public:
    KavrinTouchPadMIDIParameterDisplayOperator()
        : SecondGenerationControlChangeDisplayOperator("Off", "On", true)
    {
    }
};

class KavrinTouchPadTouchScaleParameterDisplayOperator : public SecondGenerationControlChangeDisplayOperator
{
public:
    KavrinTouchPadTouchScaleParameterDisplayOperator()
        : SecondGenerationControlChangeDisplayOperator("Min", "Max", true)
    {
    }
};

class KavrinTouchPadPitchModParameterDisplayOperator : public SecondGenerationControlChangeDisplayOperator
{
public:
    KavrinTouchPadPitchModParameterDisplayOperator()
        : SecondGenerationControlChangeDisplayOperator("Min", "Max", false)
    {
    }

protected:
    // Pitch/mod rows have no channel, so AssignType is row 0 rather than row 1 as in the other
    // control-change groups.
    int assignParameter() const override { return 0; }
};
