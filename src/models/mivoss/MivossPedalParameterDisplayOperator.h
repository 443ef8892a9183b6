#pragma once

#include "models/controller/ControlDisplayOperator.h"

// The Mivoss's assignable switch (the pedal input): its CC number, which it
// always sends, under "Control Change Number".
class MivossPedalParameterDisplayOperator : public ControlDisplayOperator
{
public:
    MivossPedalParameterDisplayOperator();

protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};
