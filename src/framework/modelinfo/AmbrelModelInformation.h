/*
 * Model description for model index 15, read from that model's table row.
 */
#pragma once

#include "framework/TableModelInformation.h"

class AmbrelModelInformation final : public TableModelInformation
{
public:
    static constexpr int modelIndex = 15;

    AmbrelModelInformation() : TableModelInformation(modelIndex) {}
};
