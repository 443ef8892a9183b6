/*
 * Model description for model index 4, read from that model's table row.
 */
#pragma once

#include "framework/TableModelInformation.h"

class KavrinModelInformation final : public TableModelInformation
{
public:
    static constexpr int modelIndex = 4;

    KavrinModelInformation() : TableModelInformation(modelIndex) {}
};
