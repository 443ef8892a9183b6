/*
 * Model description for model index 3, read from that model's table row.
 */
#pragma once

#include "framework/TableModelInformation.h"

class PelvoyModelInformation final : public TableModelInformation
{
public:
    static constexpr int modelIndex = 3;

    PelvoyModelInformation() : TableModelInformation(modelIndex) {}
};
