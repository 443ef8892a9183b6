/*
 * Model description for model index 0, read from that model's table row.
 */
#pragma once

#include "framework/TableModelInformation.h"

class RusvelModelInformation final : public TableModelInformation
{
public:
    static constexpr int modelIndex = 0;

    RusvelModelInformation() : TableModelInformation(modelIndex) {}
};
