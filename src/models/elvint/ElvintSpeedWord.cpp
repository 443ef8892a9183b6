/*
 * Maps 0 to Immediate, 2 to Normal, 3 to Slow, and every other value to Fast.
 */
#include "models/elvint/ElvintSpeedWord.h"

juce::String elvintSpeedWord(int speed)
{
    switch (speed)
    {
    case 0:
        return "Immediate";
    case 2:
        return "Normal";
    case 3:
        return "Slow";
    default:
        return "Fast";
    }
}
