/*
 * Model description for model index 8, read from that model's table row.
 */
#pragma once

#include "framework/TableModelInformation.h"

class IvraneModelInformation final : public TableModelInformation
{
public:
    static constexpr int modelIndex = 8;

    IvraneModelInformation() : TableModelInformation(modelIndex) {}
};
