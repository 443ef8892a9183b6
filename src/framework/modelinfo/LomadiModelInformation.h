/*
 * Model description for model index 5, read from that model's table row.
 */
#pragma once

#include "framework/TableModelInformation.h"

class LomadiModelInformation final : public TableModelInformation
{
public:
    static constexpr int modelIndex = 5;

    LomadiModelInformation() : TableModelInformation(modelIndex) {}
};
