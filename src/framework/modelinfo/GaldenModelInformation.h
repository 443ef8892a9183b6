/*
 * Model description for model index 12, read from that model's table row.
 */
#pragma once

#include "framework/TableModelInformation.h"

class GaldenModelInformation final : public TableModelInformation
{
public:
    static constexpr int modelIndex = 12;

    GaldenModelInformation() : TableModelInformation(modelIndex) {}
};
