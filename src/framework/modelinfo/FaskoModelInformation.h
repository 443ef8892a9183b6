/*
 * Model description for model index 11, read from that model's table row.
 */
#pragma once

#include "framework/TableModelInformation.h"

class FaskoModelInformation final : public TableModelInformation
{
public:
    static constexpr int modelIndex = 11;

    FaskoModelInformation() : TableModelInformation(modelIndex) {}
};
