#pragma once

#include "quarro/core/Quarro_ProgramData.h"
#include "quarro/core/Quarro_UserGenericFXData.h"
#include "quarro/core/QuarroSingletonHolder.h"

#include <juce_events/juce_events.h>

#include <span>

namespace tessary_editor::quarro::data
{
// What the device holds, as far as the module knows: its 200 programs, its
// 50 user slots (and a spare record that out-of-range lookups land on) and
// its global settings.
class Container : public juce::DeletedAtShutdown
{
public:
    // Created on first use with the defaults; null only for a request made
    // while it is being created.
    static Container* getInstance();
    ~Container() override;

    // Program `index`; 200 or more prints "Program slot index error" and gives program 0.
    Quarro_ProgramData& program(int index);
    // User record `index`; outside 0-49 prints "User genericfx slot index error" and gives the spare.
    Quarro_UserGenericFXData& userRecord(int index);

    // Triple k of the global value block: min, max, value.
    uint8_t globalMin(int k) const { return globalValues[size_t(3 * k)]; }
    uint8_t globalMax(int k) const { return globalValues[size_t(3 * k + 1)]; }
    uint8_t globalValue(int k) const { return globalValues[size_t(3 * k + 2)]; }

    // "GLOB" and "GLED" mark the raw block as received from the device.
    bool hasReceivedGlobals() const;

    static const GlobalValueBlock& getDefaultGlobalValues();

    std::array<Quarro_ProgramData, programCount> programs;
    std::array<Quarro_UserGenericFXData, userRecordCount> userRecords;
    GlobalValueBlock globalValues;
    RawGlobalBlock rawGlobals{};

private:
    friend class QuarroSingletonHolder<Container>;
    Container();

    JUCE_DECLARE_NON_COPYABLE(Container)
};

// The twelve global values of a raw global block, each clamped to its triple's range.
void decodeGlobalData(const RawGlobalBlock& raw, GlobalValueBlock& values);

// Recomputes the four FX status words from the record's image and the
// container's user records.
void updateProgramFXStatus(Quarro_ProgramData& record);
void updateProgramFXStatus(Quarro_ProgramData& record, const Quarro_UserGenericFXData* userRecords);
// The same for many records at once, as a change of a user slot asks.
void updateProgramFXStatus(std::span<Quarro_ProgramData> records, const Quarro_UserGenericFXData* userRecords);

// Copies state and body (and FX status), recomputing the FX status unless the state is 0.
void copyProgram(Quarro_ProgramData& target, const Quarro_ProgramData& source);
} // namespace tessary_editor::quarro::data
