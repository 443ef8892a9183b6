/*
 * Model description for model index 10, read from that model's table row.
 */
#pragma once

#include "framework/TableModelInformation.h"

class ElvintModelInformation final : public TableModelInformation
{
public:
    static constexpr int modelIndex = 10;

    ElvintModelInformation() : TableModelInformation(modelIndex) {}
};
