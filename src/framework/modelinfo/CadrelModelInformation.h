/*
 * Model description for model index 17, read from that model's table row.
 */
#pragma once

#include "framework/TableModelInformation.h"

class CadrelModelInformation final : public TableModelInformation
{
public:
    static constexpr int modelIndex = 17;

    CadrelModelInformation() : TableModelInformation(modelIndex) {}
};
