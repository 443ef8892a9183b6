#pragma once

#include "models/controller/ControlDisplayOperator.h"

// The texts of the Bostin's panel cells, one operator per kind of control.

// The scene cell: its name is edited on its page, the cell shows no value.
class BostinCommonParameterDisplayOperator final : public ControlDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};

// The X-Y pad's channel and touch/release message.
class BostinXyCommonParameterDisplayOperator final : public ControlDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};

// One axis of the X-Y pad.
class BostinXyPadParameterDisplayOperator final : public ControlDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};

// One of the twelve trigger pads.
class BostinTriggerPadsParameterDisplayOperator final : public ControlDisplayOperator
{
protected:
    void appendLines(juce::StringArray& lines, int displayType, const ControlValues& values) const override;
};
