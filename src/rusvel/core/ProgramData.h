#pragma once

#include "rusvel/core/UserUnitSlots.h"

#include <array>

namespace tessary_editor::rusvel::data
{
// Unit sync statuses of a program's references.
enum UnitSyncStatus : int32_t
{
    syncBuiltIn = 0,
    syncFoundWithData = 1,
    syncFoundWithoutData = 2,
    syncMissing = 3,
};

// Valid when "PROG" at 0, "PRED" at 500 and (version word AND 0x7F7F00) = 0x10000.
bool isValidProgramRecord(const uint8_t* record, size_t size);

// One program: its state (0 none, 1 as on the device, 2 and 3 a program that
// may differ from it), the sync statuses of its four unit references and the
// 512-byte record area holding the 504-byte record.
class Rusvel_ProgramData
{
public:
    Rusvel_ProgramData() = default;
    virtual ~Rusvel_ProgramData() { state = 0; }
    Rusvel_ProgramData(const Rusvel_ProgramData&) = default;
    Rusvel_ProgramData& operator=(const Rusvel_ProgramData&) = default;

    int32_t state = 0;
    int32_t modFXSync = 0;
    int32_t delFXSync = 0;
    int32_t revFXSync = 0;
    int32_t oscSync = 0;
    std::array<uint8_t, programAreaSize> record{};

    bool holdsProgram() const { return state >= 1 && state <= 3; }

    // A program built from received or file bytes (at most 504 are taken, the
    // rest of the area is zero).
    static Rusvel_ProgramData fromRecord(int32_t state, const uint8_t* bytes, size_t size);

    // Copies the state and the record area; the sync statuses are recomputed by the caller.
    void assignContent(const Rusvel_ProgramData& other)
    {
        state = other.state;
        record = other.record;
    }

    // Recomputes the four sync statuses against a working bank.
    void updateUnitSyncStatus(const UnitBank& working);
    // Against the Container's working slots.
    void updateUnitSyncStatus();
    // The same, taking a module's status from `previous` (already brought up
    // to date against the same bank) where both refer to the same unit.
    void updateUnitSyncStatus(const UnitBank& working, const Rusvel_ProgramData& previous);

    juce::String oscUnitName() const { return unitName(oscModule); }
    juce::String modFXUnitName() const { return unitName(modFXModule); }
    juce::String delFXUnitName() const { return unitName(delFXModule); }
    juce::String revFXUnitName() const { return unitName(revFXModule); }
    juce::String unitName(int module) const;

    int32_t syncStatus(int module) const;

    // Record offset of a module's unit reference: developer, unit, version, name.
    static int referenceOffset(int module);
    static constexpr size_t unitReferenceSize = 32;

    // The 664-byte library-file element: header and unused tail written as zeros.
    void writeElement(uint8_t* element) const;

    // Empties the program and puts the default template's bytes in place; the
    // program is then valid with state 2.
    void makeDefaultCurrentProgram();

private:
    int32_t computeSync(int module, const UnitBank& working) const;
};

// The module's built-in unit names, indexed by a built-in reference's unit id.
juce::StringArray builtInUnitNames(int module);
} // namespace tessary_editor::rusvel::data
