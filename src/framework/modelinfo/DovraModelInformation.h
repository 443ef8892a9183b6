/*
 * Model description for model index 14, read from that model's table row.
 */
#pragma once

#include "framework/TableModelInformation.h"

class DovraModelInformation final : public TableModelInformation
{
public:
    static constexpr int modelIndex = 14;

    DovraModelInformation() : TableModelInformation(modelIndex) {}
};
