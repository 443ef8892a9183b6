#pragma once

#include "framework/StaticParameterTable.h"

// The fifty rows of the Jelbor global data, one element per group: the MIDI
// settings with local control (group 0, absolute bytes), velocities (group 1
// from byte 8), common settings (group 2 from byte 32), the favourite
// programs' bytes (group 3 from byte 64) and the sound controls (group 4
// from byte 96). Groups 1 and 2 lie as the Ivrane's do, so the Ivrane's
// tabs edit them unchanged. Every look-up is checked against the rows.
class JelborGlobalDataParameterTable final : public StaticParameterTable
{
public:
    JelborGlobalDataParameterTable();
};
