#pragma once

#include "framework/StaticParameterTable.h"
#include "models/controller/ControllerModelSpec.h"

#include <span>

// The fourteen rows of the Ivrane global data, one element per group: the
// MIDI settings (group 0, bytes 0, 16, 17), the velocity settings (group 1
// from byte 8) and the common settings (group 2 from byte 32).
class IvraneGlobalDataParameterTable : public StaticParameterTable
{
public:
    IvraneGlobalDataParameterTable();

    static std::span<const ParameterGroup> groups();

    enum Group
    {
        midiGroup = 0,
        velocityGroup = 1,
        commonGroup = 2,
    };

    // Edit types of the three global tabs, in group order.
    static constexpr int firstEditType = 14;
    static constexpr int lastEditType = 16;
};
