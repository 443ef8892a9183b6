/*
 * Model description for model index 13, read from that model's table row.
 */
#pragma once

#include "framework/TableModelInformation.h"

class HestraModelInformation final : public TableModelInformation
{
public:
    static constexpr int modelIndex = 13;

    HestraModelInformation() : TableModelInformation(modelIndex) {}
};
