#pragma once

#include "rusvel/core/UnitHeader.h"
#include "units/UnitElfLoader.h"

#include <juce_core/juce_core.h>

namespace tessary_editor::rusvel_data
{
// A unit read from bytes: its image, the header found in it and its load size.
class Rusvel_UserUnitData
{
public:
    virtual ~Rusvel_UserUnitData() = default;

    juce::MemoryBlock image;
    juce::String text = "Uninitialized data.";
    rusvel::UnitHeader header;
    uint64_t loadSize = 0;
    uint8_t flag = 0;
};
} // namespace tessary_editor::rusvel_data

namespace tessary_editor::rusvel_file
{
class Rusvel_FileReader
{
public:
    virtual ~Rusvel_FileReader() = default;
    // Reads and checks the file at `path`; a read-error code.
    virtual int read(const juce::String& path, int& detail) = 0;
};

// Checks unit images for one module (1 to 4, entry points required) or for
// any module (7) into a target it does not own.
class Rusvel_UserUnitFileReader : public Rusvel_FileReader
{
public:
    Rusvel_UserUnitFileReader(rusvel_data::Rusvel_UserUnitData* targetData, int selector)
        : target(targetData), moduleSelector(selector)
    {
    }

    int read(const juce::String& path, int& detail) override;

    rusvel_data::Rusvel_UserUnitData* target;
    int moduleSelector;
    juce::String errorText;
};
} // namespace tessary_editor::rusvel_file

namespace tessary_editor::rusvel::unit
{
// Read-error codes used by name in the code.
enum ReadError : int
{
    readOk = 0,
    errorReadData = 11,
    errorDifferentTarget = 12,
    errorPayloadSize = 17,
    errorLoadSize = 18,
    errorInvalidModule = 20,
    errorUserUnitData = 25,
    errorNoFreeModFXSlot = 26,
    errorNoFreeDelFXSlot = 27,
    errorNoFreeRevFXSlot = 28,
    errorNoFreeOscSlot = 29,
    errorElfFile = 30,
    errorElfResolve = 36,
    errorResolveSymbol = 38,
    errorWrongModule = 39,
    errorApiVersion = 40,
    errorUnitVersion = 41,
    errorUnitName = 42,
    errorParameterCount = 43,
    errorParameterMinMax = 44,
    errorParameterName = 48,
    errorProgramNotInList = 49,
    errorProgramFormat = 50,
    errorNoFreeProgramSlot = 51,
};

// The language key of a read-error code; empty above 51 and for 21 to 23.
juce::String readErrorKey(int code);

// The Rusvel firmware symbol table, used for direct and for lazily bound references.
const FirmwareSymbol* rusvelFirmwareSymbols();

// The read-error code of a loader result other than 0.
int elfCheckCodeForLoaderResult(int loaderResult);

// Loads the unit against the firmware and requires the module's entry points
// (reader selector 1 to 4). 0 on success, with the reader's target filled; a
// lazily bound symbol the firmware lacks sets detail to 36 and is accepted.
// A data symbol the firmware lacks, or an entry point the unit only imports,
// refuses the unit.
int checkUnitElf(rusvel_file::Rusvel_UserUnitFileReader& reader, const juce::MemoryBlock& image, int& detail);

// The header and size checks of one module (1 to 4) or of the module the
// header names (7).
class Rusvel_UnitDataChecker
{
public:
    Rusvel_UnitDataChecker(int selector, const rusvel_data::Rusvel_UserUnitData& unitData);
    virtual ~Rusvel_UnitDataChecker() = default;

    bool accepted = false;
    int module = anyModule;
    int payloadCode = 11;
    int loadCode = 11;
    int headerCode = 11;

    // The first non-zero of the payload, load and header codes.
    int firstFailure() const;

private:
    void checkSizes(const ModuleInfo& info, const rusvel_data::Rusvel_UserUnitData& unitData);
    int checkHeader(const ModuleInfo& info, const UnitHeader& header) const;
};

// Both checks in the order callers apply them: ELF with `elfSelector`, then
// the header with `headerSelector`. 0 with `out` filled, else the code.
int checkUnitImage(const juce::MemoryBlock& image, int elfSelector, int headerSelector,
                   rusvel_data::Rusvel_UserUnitData& out, int& detail);
} // namespace tessary_editor::rusvel::unit
