#pragma once

// One parameter of a control: its index within the control's group and its
// raw value.
class ParameterPair
{
public:
    ParameterPair() = default;
    ParameterPair(int id, int rawValue) : parameterId(id), value(rawValue) {}
    virtual ~ParameterPair() = default;
    ParameterPair(const ParameterPair&) = default;
    ParameterPair& operator=(const ParameterPair&) = default;

    bool operator==(const ParameterPair& other) const
    {
        return parameterId == other.parameterId && value == other.value;
    }

    int parameterId = 0;
    int value = 0;
};
