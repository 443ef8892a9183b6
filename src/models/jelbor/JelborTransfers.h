#pragma once

#include "models/padkeyboard/IvraneTransfers.h"

// The Ivrane's six transfers inside the mode check, for the Jelbor's id.
class JelborConnectionManager final : public IvraneFamilyConnectionManager
{
public:
    JelborConnectionManager();
};

// The Jelbor's first-generation scene and global dumps for the SysEx file.
class JelborSysExGenerator final : public IvraneFamilySysExGenerator
{
public:
    JelborSysExGenerator();
};
