#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Loads a user unit (a 32-bit little-endian ARM ELF shared object) the way the
// device does: into a 4 MB image at the device's load address, with its dynamic
// section processed and its relocations applied against the firmware symbols
// the caller passes. Unit code is never run. Every offset, size, count and
// index taken from the file is checked before it is used; a malformed unit
// gives a negative result, never a read or write outside the file or image.

namespace tessary_editor
{

// One row of a firmware symbol table; a table is an array of these ended by an
// entry whose name is null. Listed addresses are never 0.
struct FirmwareSymbol
{
    const char* name;
    uint32_t address;
};

struct UnitLoadResult
{
    static constexpr int ok = 0;
    static constexpr int invalidIdentity = -1;
    static constexpr int malformed = -2;
    static constexpr int tooShort = -3;
    static constexpr int imageTooLarge = -4;
    static constexpr int relocationFailed = -5;
    static constexpr int unresolvedSymbol = -6;
    static constexpr int outOfMemory = -255;
};

static constexpr uint32_t unitLoadBase = 0x20000000;
static constexpr uint32_t unitImageSize = 0x400000;

// An Elf32_Sym as read from the loaded image.
struct UnitElfSymbol
{
    uint32_t name = 0;
    uint32_t value = 0;
    uint32_t size = 0;
    uint8_t info = 0;
    uint8_t other = 0;
    uint16_t sectionIndex = 0;

    int binding() const { return info >> 4; }
    int type() const { return info & 0x0F; }
};

// The 4 MB image a unit is loaded into: a mapping of its own, whose pages the
// system hands out cleared when first used. A load costs what the unit
// occupies rather than 4 MB of zeroing (which a heap allocation this large
// costs under the sanitizers every time), and every byte nothing wrote reads
// as 0. An inaccessible page on either side stops any access past its ends.
// A context and its image are used from one thread at a time.
class UnitLoadImage
{
public:
    static constexpr uint32_t pageSize = 4096;

    UnitLoadImage() = default;
    ~UnitLoadImage();
    UnitLoadImage(const UnitLoadImage&) = delete;
    UnitLoadImage& operator=(const UnitLoadImage&) = delete;

    // False when the memory cannot be had.
    bool allocate();

    // The image bytes [offset, offset + length), to read or write; null
    // unless they lie inside the image.
    uint8_t* bytes(uint64_t offset, uint64_t length) const;

    // Sets bytes known to lie inside the image to 0. Pages nobody was handed
    // are 0 already and stay untouched.
    void clear(uint64_t offset, uint64_t length);

private:
    static constexpr uint32_t pageCount = unitImageSize / pageSize;

    uint8_t* mapping = nullptr; // a guard page, the image, a guard page
    mutable std::bitset<pageCount> handedOut;
};

// What one load made. Table positions are kept as unit addresses (base plus the
// file's virtual address); the accessors below turn them into bytes only after
// checking that they lie inside the image.
struct UnitLoadContext
{
    uint64_t loadSize = 0;
    uint64_t unitHeaderFileOffset = 0; // p_offset of the unit-header segment
    uint32_t unitHeaderAddress = 0;    // base + p_vaddr of that segment
    uint32_t unitHeaderMemorySize = 0; // its p_memsz
    std::optional<std::string> errorDetail;
    const uint8_t* file = nullptr; // borrowed: the caller's file bytes
    uint64_t fileSize = 0;
    const FirmwareSymbol* resolveTable = nullptr;
    const FirmwareSymbol* lazyTable = nullptr;
    UnitLoadImage image; // the unit's address base lies at its start
    uint64_t dynamicSymbolSectionSize = 0;
    uint32_t base = 0;
    uint32_t entryAddress = 0;
    uint32_t dynamicAddress = 0;
    uint32_t dynamicCount = 0;
    uint32_t symbolTableAddress = 0;
    uint32_t symbolCount = 0;
    uint32_t stringTableAddress = 0;
    uint32_t stringTableSize = 0;
    uint32_t relAddress = 0;
    uint32_t relCount = 0;
    uint32_t relaAddress = 0;
    uint32_t relaCount = 0;
    uint32_t jmprelAddress = 0;
    uint32_t jmprelCount = 0;
    uint32_t gotAddress = 0;
    uint32_t entryKind = 0;
    bool hasSymbolTable = false;
    bool hasStringTable = false;

    // The unit header as the file holds it, or null when the file does not hold
    // `length` bytes at the unit-header segment's file offset.
    const uint8_t* unitHeaderBytes(size_t length) const;

    // Loaded bytes at a unit address, or null unless all `length` bytes lie in the image.
    const uint8_t* imageBytes(uint32_t address, size_t length) const;

    // Dynamic symbol `index`, when it exists and lies inside the image.
    std::optional<UnitElfSymbol> getSymbol(uint32_t index) const;

    // A symbol's name from the dynamic string table; none when st_name lies
    // outside the table. A name missing its terminator ends at the table's end.
    std::optional<std::string_view> getSymbolName(const UnitElfSymbol& symbol) const;
};

// Loads the unit. When contextOut is given and the loader got as far as making
// the context, the context is handed over whatever the result. lazyStatus is
// written only while the jump-slot table is processed and only while it is 0;
// it becomes -6 when a lazily bound symbol is missing from the lazy table.
int loadUnitElfImage(const uint8_t* fileBytes, uint64_t fileSize, const FirmwareSymbol* resolveTable,
                     const FirmwareSymbol* lazyTable, std::unique_ptr<UnitLoadContext>* contextOut,
                     int& lazyStatus);

// The first global symbol of that name in the unit's dynamic symbol table,
// whatever its type; none when there is none.
std::optional<UnitElfSymbol> findGlobalUnitSymbol(const UnitLoadContext* context, std::string_view name);

// The load address of a data or function symbol, with bit 0 set for a
// function; 0 for a symbol of another type.
uint32_t exportedAddress(const UnitLoadContext& context, const UnitElfSymbol& symbol);

// The load address of a global data or function symbol the unit exports, with
// bit 0 set for a function; 0 when there is none (or the first global symbol
// of that name is of another type).
uint32_t findUnitSymbol(const UnitLoadContext* context, std::string_view name);

// The address of the first entry of that name, 0 when the table or the name is absent.
uint32_t findFirmwareSymbol(const FirmwareSymbol* table, std::string_view name);

// The trace on standard output and the error lines on standard error are on by
// default; batch checks and fuzzing turn them off. Applies to the whole process.
void setUnitLoaderConsoleOutput(bool enabled);

// Off by default: every load maps an image of its own and unmaps it when its
// context goes. Fuzzing, which loads thousands of units a second, turns it on
// to keep one image per thread from one load to the next, cleared where the
// last load used it. Applies to the whole process.
void setUnitLoadImageReuse(bool enabled);

} // namespace tessary_editor
