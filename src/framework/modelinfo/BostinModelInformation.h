/*
 * Model description for model index 16, read from that model's table row.
 */
#pragma once

#include "framework/TableModelInformation.h"

class BostinModelInformation final : public TableModelInformation
{
public:
    static constexpr int modelIndex = 16;

    BostinModelInformation() : TableModelInformation(modelIndex) {}
};
