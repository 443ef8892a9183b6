#pragma once

#include "framework/DefaultImageGlobalData.h"
#include "models/bostin/BostinImages.h"

// The Bostin's 64 bytes of global data, made at and reset to the default image.
class BostinGlobalData final : public DefaultImageGlobalData
{
public:
    BostinGlobalData() : DefaultImageGlobalData(bostin::defaultGlobal.data(), bostin::globalSize) {}
};
