/*
 * Keeps a program's record area and derives from it the sync status and the name of each of its
 * four unit references. A reference is 32 bytes at a per-module offset: developer id, unit id,
 * version and a 20-byte name. A developer id of -1 marks a built-in unit, resolved against
 * builtInTable; any other id is searched for in the module's working slots. The
 * updateUnitSyncStatus overloads fill the four status fields, and writeElement lays them out with
 * the record as a library-file element.
 */
#include "rusvel/core/ProgramData.h"

#include "rusvel/core/Container.h"

#include <algorithm>
#include <cstring>

namespace tessary_editor::rusvel::data
{
namespace
{
// Record bytes 28 to 327 of the current program of a new document: a built-in
// "SAW" oscillator and the three effects off.
constexpr uint8_t defaultProgramBytes[300] = {
    0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x53, 0x41, 0x57, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x80,
    0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x03, 0x00, 0x00, 0x00, 0x02,
    0x00, 0x02, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
    0x4F, 0x46, 0x46, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x80,
    0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0xFF,
    0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x4F, 0x46, 0x46, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80,
    0x00, 0x80, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
    0x4F, 0x46, 0x46, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x80, 0x00, 0x80,
    0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00,
    0x64, 0x00, 0x00, 0x80, 0x00, 0xFF, 0x60, 0x32, 0x00, 0xFF, 0x60, 0x32, 0x00, 0xFF, 0x60, 0x32,
    0x00, 0xFF, 0x60, 0x32, 0x00, 0xFF, 0x60, 0x32, 0x00, 0xFF, 0x60, 0x32, 0x00, 0xFF, 0x60, 0x32,
    0x00, 0xFF, 0x60, 0x32, 0x00, 0x00, 0x00, 0x00, 0x84, 0x00, 0x00, 0x80,
};

// Lists a module's built-in names in unit-id order, so a built-in reference's unit id indexes
// names directly.
struct BuiltInNames
{
    int module;
    std::initializer_list<const char*> names;
};

// Only the four unit modules have rows. Any other code gets no names and a count of 0.
const BuiltInNames builtInTable[] = {
    {oscModule, {"OFF", "SAW", "TRI", "SQR", "VPM", "NOISE", "USER"}},
    {modFXModule,
     {"OFF ", "CHORUS", "ENSEMBLE", "PHASER", "FLANGER", "SOFT CLIP", "HARD CLIP", "SINE FOLD", "FUZZ", "USER"}},
    {delFXModule,
     {"OFF ", "STEREO", "MONO", "PING PONG", "HIGHPASS", "TAPE", "ONE ", "STEREO BPM", "MONO BPM", "PING BPM",
      "HIGH BPM", "TAPE BPM", "DOUBLING", "USER"}},
    {revFXModule,
     {"OFF", "HALL", "SMOOTH", "ARENA", "PLATE", "ROOM", "EARLY", "SPACE", "RISER", "SUBMARINE", "HORROR",
      "USER"}},
};

// How many built-in names a module has, without making the list of them:
// every program of a new document checks its references against it.
int builtInUnitCount(int module)
{
    for (const auto& row : builtInTable)
        if (row.module == module)
            return int(row.names.size());
    return 0;
}
} // namespace

juce::StringArray builtInUnitNames(int module)
{
    juce::StringArray names;
    for (const auto& row : builtInTable)
        if (row.module == module)
            for (const char* name : row.names)
                names.add(name);
    return names;
}

// The size check comes first so that the reads at 500 to 503 stay inside the buffer.
bool isValidProgramRecord(const uint8_t* record, size_t size)
{
    return record != nullptr && size >= size_t(programRecordSize) && std::memcmp(record, "PROG", 4) == 0 &&
           std::memcmp(record + 500, "PRED", 4) == 0 && (readLE32(record + 4) & 0x7F7F00u) == 0x10000u;
}

// At most programRecordSize bytes are copied, so the last 8 bytes of the 512-byte area stay zero.
// Null bytes give a program with only its state set, and the statuses stay 0 for the caller to
// compute.
Rusvel_ProgramData Rusvel_ProgramData::fromRecord(int32_t newState, const uint8_t* bytes, size_t size)
{
    Rusvel_ProgramData program;
    program.state = newState;
    if (bytes != nullptr)
        std::memcpy(program.record.data(), bytes, std::min(size, size_t(programRecordSize)));
    return program;
}

// Example: the oscillator reference starts at 28, so its unit id is at 32, its version at 36 and
// its name at 40 to 59. Any code other than 4, 1 and 2 maps to 224.
int Rusvel_ProgramData::referenceOffset(int module)
{
    switch (module)
    {
        case oscModule: return 28;
        case modFXModule: return 112;
        case delFXModule: return 168;
        default: return 224;
    }
}

int32_t Rusvel_ProgramData::syncStatus(int module) const
{
    switch (module)
    {
        case oscModule: return oscSync;
        case modFXModule: return modFXSync;
        case delFXModule: return delFXSync;
        default: return revFXSync;
    }
}

// A built-in reference is checked only against the name count. With 7 oscillator names, unit ids 0
// to 6 give syncBuiltIn and 7 gives syncMissing.
int32_t Rusvel_ProgramData::computeSync(int module, const UnitBank& working) const
{
    const uint8_t* reference = record.data() + referenceOffset(module);
    const auto developer = int32_t(readLE32(reference));
    const uint32_t unit = readLE32(reference + 4);
    const uint32_t version = readLE32(reference + 8);
    const auto* info = findModule(module);

    if (developer == -1)
        return unit <= uint32_t(builtInUnitCount(module) - 1) ? syncBuiltIn : syncMissing;

    int32_t status = syncMissing;
    for (int s = 0; s < info->slotCount; ++s)
    {
        const auto& slot = *working.slot(module, s);
        if (int32_t(slot.header.developerId()) != developer || slot.header.unitId() != unit ||
            !UnitHeader::namesEqual(slot.header.bytes.data() + 24, reference + 12, 20))
            continue;
        // Two 7-bit version fields are compared. If the slot's field at bits 8 to 14 is larger, or
        // its field at bits 16 to 22 differs, the reference is missing at once. Example: program
        // 0x00010200 against slot 0x00010300 gives 3 > 2, so syncMissing.
        const uint32_t slotVersion = slot.header.version();
        if (((slotVersion >> 8) & 0x7F) > ((version >> 8) & 0x7F) ||
            ((slotVersion >> 16) & 0x7F) != ((version >> 16) & 0x7F))
            return syncMissing;
        // A match without an image only lowers the result to syncFoundWithoutData. The first match
        // whose slot holds an image returns syncFoundWithData at once.
        status = syncFoundWithoutData;
        if (holdsImageState(slot.slotState))
            return syncFoundWithData;
    }
    return status;
}

void Rusvel_ProgramData::updateUnitSyncStatus(const UnitBank& working)
{
    oscSync = computeSync(oscModule, working);
    modFXSync = computeSync(modFXModule, working);
    delFXSync = computeSync(delFXModule, working);
    revFXSync = computeSync(revFXModule, working);
}

// For each module whose 32 reference bytes are identical, the status is copied from previous; only
// the others call computeSync. previous must already be current for this bank, or its status is
// copied anyway.
void Rusvel_ProgramData::updateUnitSyncStatus(const UnitBank& working, const Rusvel_ProgramData& previous)
{
    // A status depends on the bank and the module's 32-byte reference alone,
    // and a document's empty programs all refer alike.
    const auto statusFor = [&](int module)
    {
        const auto offset = size_t(referenceOffset(module));
        return std::memcmp(record.data() + offset, previous.record.data() + offset, unitReferenceSize) == 0
                   ? previous.syncStatus(module)
                   : computeSync(module, working);
    };
    oscSync = statusFor(oscModule);
    modFXSync = statusFor(modFXModule);
    delFXSync = statusFor(delFXModule);
    revFXSync = statusFor(revFXModule);
}

void Rusvel_ProgramData::updateUnitSyncStatus()
{
    if (auto* container = Container::getInstance())
        updateUnitSyncStatus(container->document.unitSlots.working);
}

// A state outside 1 to 3 or an unknown module gives an empty name. A built-in reference uses only
// byte 4 as the index, and an index past the list also gives an empty name.
juce::String Rusvel_ProgramData::unitName(int module) const
{
    if (!holdsProgram() || findModule(module) == nullptr)
        return {};
    const uint8_t* reference = record.data() + referenceOffset(module);
    if (int32_t(readLE32(reference)) == -1)
    {
        const auto names = builtInUnitNames(module);
        const int index = reference[4];
        return index < names.size() ? names[index] : juce::String();
    }
    const auto* name = reinterpret_cast<const char*>(reference + 12);
    return juce::String(name, strnlen(name, 20));
}

// Element layout: bytes 0 to 7 are zero, then state at 8 and the statuses at 12, 16, 20 and 24 in
// modfx, delfx, revfx, osc order. The 512-byte area starts at 28, leaving the last 124 bytes zero.
void Rusvel_ProgramData::writeElement(uint8_t* element) const
{
    std::memset(element, 0, programElementSize);
    writeLE32(element + 8, uint32_t(state));
    writeLE32(element + 12, uint32_t(modFXSync));
    writeLE32(element + 16, uint32_t(delFXSync));
    writeLE32(element + 20, uint32_t(revFXSync));
    writeLE32(element + 24, uint32_t(oscSync));
    std::memcpy(element + 28, record.data(), record.size());
}

// With bytes 0 to 27 and 500 to 503 still zero, the record fails isValidProgramRecord. The branch
// below therefore writes the header and marker and sets state 2. Those eight header bytes give a
// version word of 0x00010000, which passes the mask test.
void Rusvel_ProgramData::makeDefaultCurrentProgram()
{
    state = 0;
    record.fill(0);
    std::memcpy(record.data() + 28, defaultProgramBytes, sizeof(defaultProgramBytes));
    if (!isValidProgramRecord(record.data(), record.size()))
    {
        std::memcpy(record.data(), "PROG\x00\x00\x01\x00", 8);
        std::memcpy(record.data() + 500, "PRED", 4);
        state = 2;
        record[12] = 0;
    }
}
} // namespace tessary_editor::rusvel::data
