#pragma once

#include "models/controller/ControlDisplayOperator.h"

// Assignable keys and buttons: assign type, CC number, behaviour, off and on
// value under display types 0 to 4.
class KeyboardAssignableButtonDisplayOperator : public ControlDisplayOperator
{
protected:
    // Models with more display types than the button has fill the rest with
    // "---"; the others leave those cells empty.
    explicit KeyboardAssignableButtonDisplayOperator(bool dashBeyondLastType)
        : dashBeyondButtonTypes(dashBeyondLastType)
    {
    }

    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;

private:
    const bool dashBeyondButtonTypes;
};
