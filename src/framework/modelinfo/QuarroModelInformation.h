/*
 * Model description for model index 1, read from that model's table row.
 */
#pragma once

#include "framework/TableModelInformation.h"

class QuarroModelInformation final : public TableModelInformation
{
public:
    static constexpr int modelIndex = 1;

    QuarroModelInformation() : TableModelInformation(modelIndex) {}
};
