#pragma once

#include "framework/ParameterPair.h"

#include <vector>

// All parameters of one control, as carried by copy, paste and drag.
class ParameterBlockData
{
public:
    ParameterBlockData() = default;
    virtual ~ParameterBlockData() = default;
    ParameterBlockData(const ParameterBlockData&) = default;
    ParameterBlockData& operator=(const ParameterBlockData&) = default;

    void addPair(int parameterId, int value) { pairs.emplace_back(parameterId, value); }

    bool operator==(const ParameterBlockData& other) const
    {
        return modelId == other.modelId && editType == other.editType &&
               sourceControllerId == other.sourceControllerId &&
               sourceControllerIndex == other.sourceControllerIndex && pairs == other.pairs;
    }

    int modelId = 0;
    int editType = 0;
    int sourceControllerId = 0;    // group of the source control
    int sourceControllerIndex = 0; // element of the source control
    std::vector<ParameterPair> pairs;
};
