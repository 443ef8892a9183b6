/*
 * Model description for model index 7, read from that model's table row.
 */
#pragma once

#include "framework/TableModelInformation.h"

class NembraModelInformation final : public TableModelInformation
{
public:
    static constexpr int modelIndex = 7;

    NembraModelInformation() : TableModelInformation(modelIndex) {}
};
