/*
 * Model description for model index 2, read from that model's table row.
 */
#pragma once

#include "framework/TableModelInformation.h"

class OrliskModelInformation final : public TableModelInformation
{
public:
    static constexpr int modelIndex = 2;

    OrliskModelInformation() : TableModelInformation(modelIndex) {}
};
