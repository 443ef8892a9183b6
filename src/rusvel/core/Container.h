#pragma once

#include "rusvel/core/ProgramData.h"
#include "rusvel/core/RusvelSingleton.h"

#include <juce_events/juce_events.h>

#include <array>

namespace tessary_editor::rusvel::data
{
// The whole Rusvel document. A library read fills a fresh one and the
// Container takes it only when the whole read succeeded.
struct Document
{
    Document();

    // Element 0 the current program, elements 1 to 100 library programs 0 to 99.
    std::array<Rusvel_ProgramData, programCount> programs;
    UserUnitSet unitSlots;
    std::array<uint8_t, globalValueBlockSize> globalValues{};
    std::array<uint8_t, globalRecordSize> globalRecord{};

    Rusvel_ProgramData& currentProgram() { return programs[0]; }
    // Library slots of 100 or more print the index error and give slot 0.
    Rusvel_ProgramData& libraryProgram(int slot);

    // The new-document state: every working slot empty with nothing to do on
    // the device, programs empty, the default current program and globals.
    void resetToDefaults();
    void updateAllProgramSyncStatus();

    // Value index 0 to 14 to its byte in the value block (value 3 comes before value 2).
    static int valueOffset(int valueIndex);
    uint8_t globalValue(int valueIndex) const { return globalValues[size_t(valueOffset(valueIndex))]; }
    // Stores the low byte of `value` clamped to the value's minimum and maximum.
    void setGlobalValue(int valueIndex, int value);
    // The device's MIDI channel (value 11).
    int midiChannel() const { return globalValue(11); }
    bool isGlobalRecordValid() const;
};

// The default global value block of a new document.
extern const std::array<uint8_t, globalValueBlockSize> defaultGlobalValues;

// Record bytes 4 to 18 into the values, each clamped to its minimum and maximum.
void globalRecordToValues(const uint8_t* record, uint8_t* values);
// The values back into record bytes 4 to 18.
void globalValuesToRecord(const uint8_t* values, uint8_t* record);

// The Rusvel document singleton, created on first use and deleted at shutdown.
class Container : public juce::DeletedAtShutdown
{
public:
    ~Container() override;

    // Null when called from inside its own creation.
    static Container* getInstance();

    Rusvel_UserOscData& workingOscSlot(const int32_t& index);
    Rusvel_UserModFXData& workingModFXSlot(const int32_t& index);
    Rusvel_UserDelFXData& workingDelFXSlot(const int32_t& index);
    Rusvel_UserRevFXData& workingRevFXSlot(const int32_t& index);

    Document document;

private:
    friend class LockedInstance<Container>;
    Container() = default;
};

// Resets the Container's document to the defaults.
void resetToDefaults();
} // namespace tessary_editor::rusvel::data
