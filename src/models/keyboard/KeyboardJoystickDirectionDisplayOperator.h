#pragma once

#include "models/controller/ControlDisplayOperator.h"

// One direction of a joystick: assign type, CC number, centre value and the
// value at the end of its travel ("Top" or "Bottom"). It has no behaviour.
class KeyboardJoystickDirectionDisplayOperator : public ControlDisplayOperator
{
protected:
    explicit KeyboardJoystickDirectionDisplayOperator(const char* travelEndWord) : endWord(travelEndWord) {}

    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;

private:
    const char* const endWord;
};
