#pragma once

#include "quarro/core/Quarro_UserGenericFXData.h"
#include "units/UnitElfLoader.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace tessary_editor::quarro_file
{
class Quarro_FileReader
{
public:
    virtual ~Quarro_FileReader() = default;
    virtual int readFile(const juce::File& file) = 0;
};
} // namespace tessary_editor::quarro_file

namespace tessary_editor::quarro
{
// The module a generic-FX unit is made for, and "any module" for the checker.
static constexpr int genericFXModule = 7;
static constexpr int anyModule = 8;

// The Quarro's firmware symbols, in the loader's table form.
const FirmwareSymbol* getQuarroFirmwareSymbols();

// Reads a user unit: loads it in memory against the device's firmware
// symbols (never running it) and requires its entry points. Returns a
// read-error code, 0 when the target was filled.
class Quarro_UserUnitFileReader : public quarro_file::Quarro_FileReader
{
public:
    Quarro_UserUnitFileReader(quarro_data::Quarro_UserUnitData& target, int module);

    // warningCode is 33 afterwards when a lazily bound symbol stayed unresolved.
    int read(const juce::MemoryBlock& image, int& warningCode);
    int readFile(const juce::File& file) override;

private:
    quarro_data::Quarro_UserUnitData& target;
    int module;
};

// Where the 376-byte unit header lies in a unit file, when the file is an
// ARM ELF unit for the generic-FX module whose header passes the device's rules.
std::optional<size_t> locateUnitHeader(const uint8_t* bytes, size_t size);

// True when a unit header can be shown and used: at most 8 parameters, and
// its name and the counted parameters' names end inside their fields.
bool isUsableUnitHeader(const uint8_t* headerBytes);
} // namespace tessary_editor::quarro

namespace tessary_editor::quarro::unit
{
// Checks a parsed unit's sizes and header against the device's rules; each
// result is a read-error code, 0 passed, 11 not checked.
class Quarro_UnitDataChecker
{
public:
    virtual ~Quarro_UnitDataChecker() = default;

    // expectedModule: 7 for the generic-FX module, 8 for any module.
    void check(int expectedModule, const quarro_data::Quarro_UserUnitData& unit);

    int32_t module = 8;
    int32_t payloadResult = 11;
    int32_t loadResult = 11;
    int32_t headerResult = 11;
    bool moduleMatched = false;
};
} // namespace tessary_editor::quarro::unit
