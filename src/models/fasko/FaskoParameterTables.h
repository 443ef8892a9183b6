#pragma once

#include "framework/StaticParameterTable.h"

// The scene table: sixteen pads of nine parameters in group 1; groups 0 and
// 2 to 5 have one element and no parameters.
class FaskoSceneDataParameterTable final : public StaticParameterTable
{
public:
    FaskoSceneDataParameterTable();
};

// The global table: common (2), X-Y pad (3), touch scale (4) and user
// scale (5), one element each, with absolute byte offsets.
class FaskoGlobalDataParameterTable final : public StaticParameterTable
{
public:
    FaskoGlobalDataParameterTable();
};
