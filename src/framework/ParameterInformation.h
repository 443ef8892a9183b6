#pragma once

// One physical control of a device's panel: which edit page serves it and
// where its parameters sit in the parameter table.
class ParameterInformation
{
public:
    ParameterInformation() = default;
    ParameterInformation(int type, int controllerGroup, int controllerElement)
        : editType(type), group(controllerGroup), element(controllerElement)
    {
    }
    virtual ~ParameterInformation() = default;
    ParameterInformation(const ParameterInformation&) = default;
    ParameterInformation& operator=(const ParameterInformation&) = default;

    bool operator==(const ParameterInformation& other) const
    {
        return editType == other.editType && group == other.group && element == other.element;
    }

    int editType = 0; // 0 means none
    int group = 0;
    int element = 0;
};
