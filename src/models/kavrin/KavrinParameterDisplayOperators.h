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

using KavrinChordScaleParameterDisplayOperator = KavrinKeyboardParameterDisplayOperator;

class KavrinTriggerPadsParameterDisplayOperator : public KavrinParameterDisplayOperatorCommon
{
protected:
    void appendLines(juce::StringArray& lines, const Cell& cell) const override;
};

// Knobs, X-Y touch, touch scale and pitch/modulation: the captions of the
// three values differ; the pitch/modulation cell reads its assign type from
// parameter 0 and shows no channel.
namespace kavrin
{
inline constexpr SecondGenerationControlChangeCaptions minMaxCaptions{"Min", "Max", true};
inline constexpr SecondGenerationControlChangeCaptions touchCaptions{"Off", "On", true};
inline constexpr SecondGenerationControlChangeCaptions pitchModCaptions{"Min", "Max", false, 0};
} // namespace kavrin
using KavrinKnobsParameterDisplayOperator = CaptionedControlChangeDisplayOperator<kavrin::minMaxCaptions>;
using KavrinTouchPadMIDIParameterDisplayOperator = CaptionedControlChangeDisplayOperator<kavrin::touchCaptions>;
using KavrinTouchPadTouchScaleParameterDisplayOperator =
    CaptionedControlChangeDisplayOperator<kavrin::minMaxCaptions>;
using KavrinTouchPadPitchModParameterDisplayOperator =
    CaptionedControlChangeDisplayOperator<kavrin::pitchModCaptions>;
