#pragma once

#include "framework/StaticParameterTable.h"

// Where every Pelvoy scene parameter lives: ten groups, the knob bank's
// group without rows. The Wheel group also answers parameter 26, the mod
// wheel's CC of the mod mapping, which its block copies do not carry.
class PelvoySceneDataParameterTable final : public StaticParameterTable
{
public:
    static constexpr int wheelGroup = 5;
    static constexpr int wheelModCc = 26;

    PelvoySceneDataParameterTable();

    bool lookUp(ParameterRow& row, int group, int element, int parameter) const override;
};

// Where every Pelvoy global parameter lives: general, keyboard, pedals, the
// 32 user chord-set names and their 384 chords. The name group reports nine
// parameters though a name has six bytes; only the six are found.
class PelvoyGlobalDataParameterTable final : public StaticParameterTable
{
public:
    static constexpr int chordSetNameGroup = 3;
    static constexpr int chordGroup = 4;

    PelvoyGlobalDataParameterTable();

    int getParameterCount(int group) const override;
};
