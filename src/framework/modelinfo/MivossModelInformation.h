/*
 * Model description for model index 6, read from that model's table row.
 */
#pragma once

#include "framework/TableModelInformation.h"

class MivossModelInformation final : public TableModelInformation
{
public:
    static constexpr int modelIndex = 6;

    MivossModelInformation() : TableModelInformation(modelIndex) {}
};
