/*
 * Validates user unit images in two ways. Quarro_UserUnitFileReader runs the ELF loader against
 * the firmware symbol table, copies the unit header out of the loaded image and, for the generic
 * FX module, requires a symbol table and the eight entry points before storing the unit.
 * locateUnitHeader instead checks raw bytes without loading: the ELF32 header, a non-empty dynamic
 * symbol section, the program headers, and the unit header found at the second loadable segment's
 * offset. Quarro_UnitDataChecker re-checks a stored unit's sizes and loaded header, leaving a
 * result code for each stage.
 */
#include "quarro/core/QuarroUnitReader.h"

#include <cstdio>

namespace tessary_editor::quarro
{
namespace
{
// The functions a generic FX unit must export; read refuses a unit missing any of them with 35.
const char* const entryPoints[] = {
    "unit_init",   "unit_reset",           "unit_resume",
    "unit_suspend", "unit_render",         "unit_get_param_value",
    "unit_get_param_str_value", "unit_set_param_value",
};

// Maps loader failures to read codes 28-32 and 34; any other result gives 27. Code 33 comes only
// from the unresolved-symbol warning set in read.
int readErrorOfLoader(int loaderResult)
{
    switch (loaderResult)
    {
    case UnitLoadResult::invalidIdentity: return 28;
    case UnitLoadResult::malformed: return 29;
    case UnitLoadResult::tooShort: return 30;
    case UnitLoadResult::imageTooLarge: return 31;
    case UnitLoadResult::relocationFailed: return 32;
    case UnitLoadResult::outOfMemory: return 34;
    default: return 27;
    }
}

// Present when the first global symbol of that name is a function, or an
// object whose load address is not 0: exactly what the loader's look-up finds.
bool hasEntryPoint(const UnitLoadContext& context, const char* name)
{
    return findUnitSymbol(&context, name) != 0;
}

// True when a zero byte occurs in the first size bytes, so the text can be read as a C string
// without running past the field.
bool terminatedWithin(const uint8_t* text, size_t size)
{
    return std::memchr(text, 0, size) != nullptr;
}

// Bits 16-22 must equal 2 and bits 8-14 must equal 0; the low byte and the top bits are ignored.
// E.g. 0x00020005 passes, while 0x00020100 and 0x00030000 fail.
bool apiVersionIsSupported(uint32_t api)
{
    return (api & 0x007F7F00) == 0x00020000;
}

// The parameter rules of a header, for the counted parameters.
int checkDescriptor(const uint8_t* d)
{
    // Codes come in a fixed order: 41 min above max, 42 center out of range, 43 init out of range,
    // 44 type above 18, 45 unterminated name; the first to fail is returned.
    const int16_t min = get16s(d + descriptor::min);
    const int16_t max = get16s(d + descriptor::max);
    const int16_t center = get16s(d + descriptor::center);
    const int16_t init = get16s(d + descriptor::init);
    if (min > max)
        return 41;
    if (center < min || center > max)
        return 42;
    if (init < min || init > max)
        return 43;
    if (d[descriptor::type] > 18)
        return 44;
    if (!terminatedWithin(d + descriptor::name, descriptor::nameSize))
        return 45;
    return 0;
}

// Checks that [offset, offset + length) lies within size, without overflow.
bool inside(uint64_t offset, uint64_t length, uint64_t size)
{
    // size - offset is computed only once offset <= size holds, so it cannot wrap.
    return offset <= size && length <= size - offset;
}
} // namespace

const FirmwareSymbol* getQuarroFirmwareSymbols()
{
    // The symbols a unit may import, with their addresses in the device; seven
    // names come twice (the oscillator runtime's copy, then the effect runtime's).
    static const FirmwareSymbol table[] = {
        {"k_osc_api_platform", 0x08078C04},
        {"midi_to_hz_lut_f", 0x08078D00},
        {"sqrtm2log_lut_f", 0x08078F60},
        {"tanpi_lut_f", 0x08079364},
        {"log_lut_f", 0x08079768},
        {"bitres_lut_f", 0x08079B6C},
        {"wt_par_lut_f", 0x08079D70},
        {"wt_par_notes", 0x0807AB8C},
        {"wt_sqr_lut_f", 0x0807AB94},
        {"wt_sqr_notes", 0x0807B9B0},
        {"wt_saw_lut_f", 0x0807B9B8},
        {"wt_saw_notes", 0x0807C7D4},
        {"wt_sine_lut_f", 0x0807C7DC},
        {"schetzen_lut_f", 0x0807C9E0},
        {"cubicsat_lut_f", 0x0807CBE4},
        {"osc_mcu_hash", 0x0807CDE8},
        {"osc_bl_saw_idx", 0x0807CDF8},
        {"osc_bl_sqr_idx", 0x0807CEE8},
        {"osc_bl_par_idx", 0x0807CFD8},
        {"osc_rand", 0x0807D0C8},
        {"osc_white", 0x0807D108},
        {"k_fx_api_version", 0x0807D400},
        {"k_fx_api_platform", 0x0807D404},
        {"sqrtm2log_lut_f", 0x0807D500},
        {"tanpi_lut_f", 0x0807D904},
        {"log_lut_f", 0x0807DD08},
        {"bitres_lut_f", 0x0807E10C},
        {"wt_sine_lut_f", 0x0807E310},
        {"schetzen_lut_f", 0x0807E514},
        {"cubicsat_lut_f", 0x0807E718},
        {"pow2_lut_f", 0x0807E91C},
        {"fx_mcu_hash", 0x0807ED20},
        {"fx_rand", 0x0807ED30},
        {"fx_white", 0x0807ED70},
        {"fx_get_bpm", 0x0807EEA0},
        {"fx_get_bpmf", 0x0807EEB0},
        {nullptr, 0},
    };
    // The table has static storage, so the pointer stays valid; it ends with a null-name entry.
    return table;
}

Quarro_UserUnitFileReader::Quarro_UserUnitFileReader(quarro_data::Quarro_UserUnitData& targetIn, int moduleIn)
    : target(targetIn), module(moduleIn)
{
}

int Quarro_UserUnitFileReader::read(const juce::MemoryBlock& image, int& warningCode)
{
    quarro_data::Quarro_UserUnitData parsed;
    // The loader reads from parsed's own copy of the image, the same copy that is stored on
    // success.
    parsed.unitData = image;
    const auto* bytes = static_cast<const uint8_t*>(parsed.unitData.getData());
    const auto* symbols = getQuarroFirmwareSymbols();
    std::unique_ptr<UnitLoadContext> context;
    const int loaded = loadUnitElfImage(bytes, parsed.unitData.getSize(), symbols, symbols, &context, warningCode);
    // An unresolved symbol does not stop the read; it comes back as warning 33 once the header is
    // copied.
    if (loaded != UnitLoadResult::ok && loaded != UnitLoadResult::unresolvedSymbol)
        return readErrorOfLoader(loaded);
    if (context == nullptr)
        return 27;
    // The unit header is copied from the loaded image at the address the loader found, not from
    // the file; a null result gives 27.
    const uint8_t* loadedHeader = context->imageBytes(context->unitHeaderAddress, loadedHeaderSize);
    if (loadedHeader == nullptr)
        return 27;
    std::memcpy(parsed.loadedHeader.data(), loadedHeader, loadedHeaderSize);
    parsed.loadSize = context->loadSize;
    if (warningCode == UnitLoadResult::unresolvedSymbol)
        warningCode = 33;

    // Only the generic FX module requires the tables and every entry point; units for other
    // modules skip this check.
    if (module == genericFXModule)
    {
        if (!context->hasSymbolTable || context->symbolCount == 0 || !context->hasStringTable)
            return 35;
        for (const char* name : entryPoints)
            if (!hasEntryPoint(*context, name))
                return 35;
    }
    parsed.message = "OK";
    // target is written only here, so any failed read leaves it as it was.
    target = parsed;
    std::printf("Read Unit File : OK \n");
    return 0;
}

int Quarro_UserUnitFileReader::readFile(const juce::File& file)
{
    juce::MemoryBlock image;
    // A file that cannot be read goes on as an empty image, so the result is whatever read gives
    // for no bytes.
    if (!file.loadFileAsData(image))
        image.reset();
    int warningCode = 0;
    return read(image, warningCode);
}

std::optional<size_t> locateUnitHeader(const uint8_t* b, size_t size)
{
    if (b == nullptr || size < 52)
        return std::nullopt;
    const uint8_t ident[] = {0x7F, 'E', 'L', 'F', 1, 1};
    // 52 bytes is the ELF32 file header; the checks require 32-bit little-endian ELF with ident
    // version 1 and OS ABI 0, file version 1, 32-byte program and 40-byte section entries, machine
    // 40 (ARM), and type executable (2) or shared (3).
    if (std::memcmp(b, ident, sizeof(ident)) != 0 || b[7] != 0 || get32(b + 20) != 1 || get16(b + 42) != 32 ||
        get16(b + 46) != 40 || get16(b + 18) != 40 || (get16(b + 16) != 2 && get16(b + 16) != 3))
        return std::nullopt;

    const uint64_t entry = get32(b + 24);
    const uint64_t programOffset = get32(b + 28);
    const uint64_t sectionOffset = get32(b + 32);
    const uint64_t programHeaderCount = get16(b + 44);
    const uint64_t sectionCount = get16(b + 48);
    // Both header tables must lie wholly within the image; the entry point is only compared with
    // size.
    if (entry > size || !inside(programOffset, 32 * programHeaderCount, size) ||
        !inside(sectionOffset, 40 * sectionCount, size))
        return std::nullopt;

    if (sectionCount == 0)
        return std::nullopt;
    bool dynamicSymbols = false;
    // Looks for the first section of type 11, the dynamic symbol table; its size field must be
    // non-zero, and an image without one is refused.
    for (uint64_t i = 0; i < sectionCount && !dynamicSymbols; ++i)
    {
        const uint8_t* section = b + sectionOffset + 40 * i;
        if (get32(section + 4) != 11)
            continue;
        if (get32(section + 20) == 0)
            return std::nullopt;
        dynamicSymbols = true;
    }
    if (!dynamicSymbols || programHeaderCount == 0)
        return std::nullopt;

    int loadable = 0;
    bool dynamicSegment = false;
    uint64_t headerOffset = 0;
    uint64_t loadSize = 0;
    for (uint64_t i = 0; i < programHeaderCount; ++i)
    {
        const uint8_t* ph = b + programOffset + 32 * i;
        const uint32_t type = get32(ph);
        const uint64_t offset = get32(ph + 4);
        const uint64_t physical = get32(ph + 12);
        const uint64_t fileSize = get32(ph + 16);
        const uint64_t memorySize = get32(ph + 20);
        const uint64_t align = get32(ph + 28);
        // With an alignment of 2 or more, the file offset and the physical address must agree
        // modulo it.
        if (align >= 2 && offset % align != physical % align)
            return std::nullopt;
        if (type == 1)
        {
            if (fileSize > memorySize)
                return std::nullopt;
            // The second loadable segment's file offset is where the unit header must start; later
            // loadable segments change only the load size.
            if (++loadable == 2)
                headerOffset = offset;
            // The load size is the physical end of the last loadable segment; e.g. address 0x100
            // with memory size 0x40 gives 0x140.
            loadSize = physical + memorySize;
        }
        else if (type == 2)
        {
            if (offset >= size)
                return std::nullopt;
            dynamicSegment = true;
        }
    }
    // At least two loadable segments are needed, and a dynamic segment too unless the type is
    // executable.
    if (loadable < 2 || (!dynamicSegment && get16(b + 16) != 2))
        return std::nullopt;
    if (headerOffset >= size || loadSize > maxUnitLoadSize || !inside(headerOffset, unitHeaderSize, size))
        return std::nullopt;

    const uint8_t* h = b + headerOffset;
    const uint32_t target = get32(h + header::target);
    const uint32_t count = get32(h + header::parameterCount);
    // The header must declare a size of at least unitHeaderSize, target the generic FX module with
    // bits 8-14 equal to 6, carry a supported API and a terminated name, and count no more than
    // parameterCount parameters.
    if (get32(h + header::size) < uint32_t(unitHeaderSize) || ((target >> 8) & 0x7F) != 6 ||
        (target & 0x7F) != uint32_t(genericFXModule) || !apiVersionIsSupported(get32(h + header::api)) ||
        !terminatedWithin(h + header::name, header::nameSize) || count > uint32_t(parameterCount))
        return std::nullopt;
    // The order does not matter here: any failing descriptor rejects the image.
    for (int n = int(count) - 1; n >= 0; --n)
        if (checkDescriptor(headerDescriptor(h, n)) != 0)
            return std::nullopt;
    return size_t(headerOffset);
}

// Checks only the parameter count bound and that the unit name and each counted parameter name
// hold a zero byte; value ranges are left to checkDescriptor.
bool isUsableUnitHeader(const uint8_t* h)
{
    const uint32_t count = get32(h + header::parameterCount);
    if (count > uint32_t(parameterCount) || !terminatedWithin(h + header::name, header::nameSize))
        return false;
    for (uint32_t n = 0; n < count; ++n)
        if (!terminatedWithin(headerDescriptor(h, int(n)) + descriptor::name, descriptor::nameSize))
            return false;
    return true;
}
} // namespace tessary_editor::quarro

namespace tessary_editor::quarro::unit
{
void Quarro_UnitDataChecker::check(int expected, const quarro_data::Quarro_UserUnitData& unit)
{
    // Every result starts at 11 and module at 8, which is what a caller sees when checking stops
    // before that stage; an expected module other than generic FX or any stops at once.
    module = 8;
    payloadResult = loadResult = headerResult = 11;
    moduleMatched = false;
    if (expected != genericFXModule && expected != anyModule)
        return;

    auto sizesPass = [&]
    {
        // A payload over maxUnitPayloadSize gives 17 and skips the load check; a load size over
        // maxUnitLoadSize gives 18.
        payloadResult = unit.unitData.getSize() > maxUnitPayloadSize ? 17 : 0;
        if (payloadResult != 0)
            return false;
        loadResult = unit.loadSize > maxUnitLoadSize ? 18 : 0;
        return loadResult == 0;
    };
    // With an explicit generic FX module the sizes are checked before the header; with anyModule
    // they are checked only after the module is known.
    if (expected == genericFXModule && !sizesPass())
        return;

    const uint8_t* h = unit.loadedHeader.data();
    const uint32_t target = get32(h + header::target);
    // Bits 8-14 of the target must equal 6, else 12; the module is bits 0-6, and a mismatch with
    // the expected module gives 36.
    if ((target & 0x7F00) != 0x0600)
    {
        headerResult = 12;
        return;
    }
    const int m = int(target & 0x7F);
    if (expected != anyModule && m != expected)
    {
        headerResult = 36;
        return;
    }
    moduleMatched = true;
    module = m;
    // For anyModule the module is recorded even when it is not generic FX, but checking then stops
    // with headerResult still 11.
    if (expected == anyModule && (m != genericFXModule || !sizesPass()))
        return;

    if (!apiVersionIsSupported(get32(h + header::api)))
    {
        headerResult = 37;
        return;
    }
    const uint32_t v = get32(h + header::version);
    // Refused only when major, minor and patch are all 100 or more.
    if ((v & 0x7C0000) >= 0x640000 && (v & 0x7C00) >= 0x6400 && (v & 0x7C) >= 0x64)
    {
        headerResult = 38;
        return;
    }
    // Stricter than terminatedWithin: the name's last byte itself must be 0.
    if (h[header::name + header::nameSize - 1] != 0)
    {
        headerResult = 39;
        return;
    }
    const uint32_t count = get32(h + header::parameterCount);
    if (count > uint32_t(parameterCount))
    {
        headerResult = 40;
        return;
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        const uint8_t* d = headerDescriptor(h, int(i));
        std::printf("param[%d] min: %d, center: %d, max: %d \n", int(i), get16s(d + descriptor::min),
                    get16s(d + descriptor::center), get16s(d + descriptor::max));
        const int failed = checkDescriptor(d);
        // The type is printed once min, center and init are in range, and the name only when every
        // rule passed; the first failing descriptor's code becomes headerResult.
        if (failed == 0 || failed == 44 || failed == 45)
            std::printf("param[%d] type : %d \n", int(i), d[descriptor::type]);
        if (failed == 0)
            std::printf("param[%d] name : %.*s \n", int(i), descriptor::nameSize,
                        reinterpret_cast<const char*>(d + descriptor::name));
        if (failed != 0)
        {
            headerResult = failed;
            return;
        }
    }
    // Reaching here means the sizes, the header fields and all counted descriptors passed.
    headerResult = 0;
}
} // namespace tessary_editor::quarro::unit
