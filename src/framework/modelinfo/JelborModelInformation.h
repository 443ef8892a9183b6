/*
 * Model description for model index 9, read from that model's table row.
 */
#pragma once

#include "framework/TableModelInformation.h"

class JelborModelInformation final : public TableModelInformation
{
public:
    static constexpr int modelIndex = 9;

    JelborModelInformation() : TableModelInformation(modelIndex) {}
};
