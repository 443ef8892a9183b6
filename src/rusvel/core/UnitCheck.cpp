/*
 * Validates user unit images in two stages. checkUnitElf loads an ELF image against the firmware
 * symbol table and demands the selected module's entry points; Rusvel_UnitDataChecker then checks
 * sizes, target platform, module and header fields against the module's limits. checkUnitImage
 * chains the two through the reader's target, so the header check reads what the ELF check wrote.
 * Failures are read-error codes, which readErrorKey turns into language keys; the firmware table
 * is parsed once from an embedded resource and shared.
 */
#include "rusvel/core/UnitCheck.h"

#include "units/FirmwareSymbolTable.h"

#include <BinaryData.h>

#include <array>
#include <cstdio>
#include <cstring>

namespace tessary_editor::rusvel::unit
{
namespace
{
// Indexed by read-error code: 30 to 37 are the elf_error keys that elfCheckCodeForLoaderResult
// returns, and 45 to 47 are the parameter centre, initial and type keys that checkHeader returns
// by number.
const std::array<const char*, 52> readErrorKeys{
    "rusvel_read_error_no_error_0",
    "rusvel_read_error_open_file",
    "rusvel_read_error_invalid_type",
    "rusvel_read_error_invalid_type1",
    "rusvel_read_error_invalid_type2",
    "rusvel_read_error_invalid_type3",
    "rusvel_read_error_invalid_type4",
    "rusvel_read_error_invalid_type5",
    "rusvel_read_error_invalid_type6",
    "rusvel_read_error_invalid_type7",
    "rusvel_read_error_invalid_type8",
    "rusvel_read_error_read_data",
    "rusvel_read_error_different_target_device",
    "rusvel_read_error_failed_to_uncompress_zip_file",
    "rusvel_read_error_failed_to_parse_xml_document",
    "rusvel_read_error_invalid_xml_document",
    "rusvel_read_error_failed_to_read_user_unit_file",
    "rusvel_read_error_failed_to_unit_payload_size",
    "rusvel_read_error_failed_to_unit_load_size",
    "rusvel_read_error_invalid_file_format",
    "rusvel_read_error_invalid_module_for_user_unit_file",
    "",
    "",
    "",
    "rusvel_read_error_failed_to_parse_user_unit_data",
    "rusvel_read_error_failed_to_user_unit_data",
    "rusvel_read_error_failed_to_find_free_mod_fx_slot",
    "rusvel_read_error_failed_to_find_free_del_fx_slot",
    "rusvel_read_error_failed_to_find_free_rev_fx_slot",
    "rusvel_read_error_failed_to_find_free_osc_slot",
    "rusvel_read_error_elf_error_file",
    "rusvel_read_error_elf_error_invalid",
    "rusvel_read_error_elf_error_format",
    "rusvel_read_error_elf_error_size",
    "rusvel_read_error_elf_error_load_size",
    "rusvel_read_error_elf_error_relocate",
    "rusvel_read_error_elf_error_resolve",
    "rusvel_read_error_elf_error_memory",
    "rusvel_read_error_invalid_elf_file_resolve_symbol",
    "rusvel_read_error_user_unit_file_wrong_module",
    "rusvel_read_error_failed_to_unit_api_version",
    "rusvel_read_error_failed_to_unit_version",
    "rusvel_read_error_failed_to_unit_name",
    "rusvel_read_error_failed_to_unit_num_params",
    "rusvel_read_error_failed_to_unit_parameter_min_max",
    "rusvel_read_error_failed_to_unit_parameter_min_max_center",
    "rusvel_read_error_failed_to_unit_parameter_min_max_init",
    "rusvel_read_error_failed_to_unit_parameter_type",
    "rusvel_read_error_failed_to_unit_parameter_name",
    "rusvel_read_error_not_existed_program_data_in_list",
    "rusvel_read_error_invalid_program_file_format",
    "rusvel_read_error_failed_to_find_free_program_slot",
};

// Every unit checked for a module 1 to 4 must define all of these.
const char* const commonEntryPoints[] = {"unit_init",   "unit_reset",           "unit_resume",
                                         "unit_suspend", "unit_render",          "unit_get_param_value",
                                         "unit_get_param_str_value", "unit_set_param_value"};
// Required in addition for the oscillator module.
const char* const oscEntryPoints[] = {"unit_note_on", "unit_note_off", "unit_all_note_off"};

// An entry point the unit defines itself: a global object or function whose
// section is not undefined. findUnitSymbol alone would also count an import.
bool definesEntryPoint(const UnitLoadContext& context, const char* name)
{
    const auto symbol = findGlobalUnitSymbol(&context, name);
    // ELF section index 0 is the undefined section, so an imported symbol fails here; a zero
    // exported address also counts as not defined.
    return symbol && symbol->sectionIndex != 0 && exportedAddress(context, *symbol) != 0;
}
} // namespace

juce::String readErrorKey(int code)
{
    // Negative codes and codes 52 and above give an empty string, as do the blank entries 21 to
    // 23.
    return code >= 0 && code < int(readErrorKeys.size()) ? juce::String(readErrorKeys[size_t(code)]) : juce::String();
}

const FirmwareSymbol* rusvelFirmwareSymbols()
{
    // A function-local static, so the resource is parsed only on the first call, and C++ makes
    // that initialisation thread-safe.
    static const FirmwareSymbolTable table = []
    {
        int size = 0;
        const char* text = BinaryData::getNamedResource("RusvelFirmwareSymbols_txt", size);
        // A negative size from the resource lookup is clamped to 0 before the cast to size_t.
        auto parsed = FirmwareSymbolTable::parse(text, size_t(std::max(size, 0)));
        // The assertion fires only in debug builds; a failed parse falls back to a
        // default-constructed table.
        jassert(parsed.has_value() && parsed->size() == 42);
        return parsed.value_or(FirmwareSymbolTable());
    }();
    return table.data();
}

int elfCheckCodeForLoaderResult(int loaderResult)
{
    switch (loaderResult)
    {
        case UnitLoadResult::invalidIdentity: return 31;
        case UnitLoadResult::malformed: return 32;
        case UnitLoadResult::tooShort: return 33;
        case UnitLoadResult::imageTooLarge: return 34;
        case UnitLoadResult::relocationFailed: return 35;
        case UnitLoadResult::unresolvedSymbol: return errorElfResolve;
        case UnitLoadResult::outOfMemory: return 37;
        // Any other result, including values this switch does not list, becomes the generic ELF
        // file error 30.
        default: return errorElfFile;
    }
}

int checkUnitElf(rusvel_file::Rusvel_UserUnitFileReader& reader, const juce::MemoryBlock& image, int& detail)
{
    rusvel_data::Rusvel_UserUnitData result;
    result.image = image;

    std::unique_ptr<UnitLoadContext> context;
    // Starts from the caller's detail; the loader may set it to unresolvedSymbol for a lazily
    // bound call the firmware lacks.
    int lazyStatus = detail;
    // The same table serves both the direct and the lazily bound references.
    const auto* firmware = rusvelFirmwareSymbols();
    const int loaded = loadUnitElfImage(static_cast<const uint8_t*>(image.getData()), image.getSize(), firmware,
                                        firmware, &context, lazyStatus);
    // A data reference the firmware cannot satisfy would crash the device:
    // only lazily bound calls may stay unresolved.
    if (loaded != UnitLoadResult::ok)
        return elfCheckCodeForLoaderResult(loaded);
    // A load that reports success but yields no context is still treated as a bad file.
    if (context == nullptr)
        return errorElfFile;

    const uint8_t* headerBytes = context->unitHeaderBytes(unitHeaderSize);
    if (headerBytes == nullptr)
        return errorElfFile;

    // Selectors outside 1 to 4, such as the any-module 7, skip the entry-point check entirely.
    if (reader.moduleSelector >= 1 && reader.moduleSelector <= 4)
    {
        for (const char* name : commonEntryPoints)
            if (!definesEntryPoint(*context, name))
                return errorResolveSymbol;
        if (reader.moduleSelector == oscModule)
            for (const char* name : oscEntryPoints)
                if (!definesEntryPoint(*context, name))
                    return errorResolveSymbol;
    }

    result.text = {};
    result.header = UnitHeader::fromBytes(headerBytes, unitHeaderSize);
    result.loadSize = context->loadSize;
    // The target is written only after every check has passed, so a refused unit leaves it
    // untouched; with a null target only the code comes back.
    if (reader.target != nullptr)
    {
        reader.target->image = result.image;
        reader.target->text = result.text;
        reader.target->header = result.header;
        reader.target->loadSize = result.loadSize;
    }
    // Detail changes only here; in every other case it keeps the value the caller passed in.
    if (lazyStatus == UnitLoadResult::unresolvedSymbol)
        detail = errorElfResolve;
    std::printf("Read Unit File : OK \n");
    return readOk;
}

Rusvel_UnitDataChecker::Rusvel_UnitDataChecker(int selector, const rusvel_data::Rusvel_UserUnitData& unitData)
{
    // A selector of 1 to 4 checks sizes against that module first. Any other selector except
    // anyModule returns at once, leaving all three codes at 11, so firstFailure reports 11.
    const auto* selected = findModule(selector);
    if (selected != nullptr)
        checkSizes(*selected, unitData);
    else if (selector != anyModule)
        return;

    const auto& header = unitData.header;
    // Any platform other than 5 sets the header code to 12 and leaves the unit not accepted.
    if (header.platform() != 5)
    {
        headerCode = errorDifferentTarget;
        return;
    }
    const int m = header.module();
    if (selected != nullptr && m != selector)
    {
        headerCode = errorWrongModule;
        return;
    }
    // Accepted means only that platform and module matched; the header fields are checked
    // afterwards and do not change it.
    accepted = true;
    module = m;

    // With anyModule the sizes are checked against the module the header names, once that module
    // is known; for an unknown one, the codes keep their initial 11.
    const auto* info = findModule(m);
    if (info == nullptr)
        return;
    if (selected == nullptr)
        checkSizes(*info, unitData);
    headerCode = checkHeader(*info, header);
}

void Rusvel_UnitDataChecker::checkSizes(const ModuleInfo& info, const rusvel_data::Rusvel_UserUnitData& unitData)
{
    // Both limits are inclusive: an image exactly largestImage bytes long passes.
    payloadCode = unitData.image.getSize() > info.largestImage ? errorPayloadSize : 0;
    loadCode = unitData.loadSize > info.largestLoad ? errorLoadSize : 0;
}

int Rusvel_UnitDataChecker::checkHeader(const ModuleInfo& info, const UnitHeader& header) const
{
    // Bits 8 to 14 must be 0 and bits 16 to 22 must be 2, while the low byte is ignored: 0x020005
    // passes, 0x020105 gives 40.
    if ((header.apiVersion() & 0x7F7F00u) != 0x020000u)
        return errorApiVersion;
    const uint32_t version = header.version();
    // Refused only when all three 7-bit fields are 100 or more, as in 0x646464; 0x016464 passes,
    // because one field below 100 is enough.
    if ((version & 0x7F) >= 100 && ((version >> 8) & 0x7F) >= 100 && ((version >> 16) & 0x7F) >= 100)
        return errorUnitVersion;
    // The name occupies bytes 24 to 43 (see UnitHeader::name), so a zero in byte 43 guarantees it
    // ends within its 20 bytes.
    if (header.bytes[43] != 0)
        return errorUnitName;
    const uint32_t count = header.parameterCount();
    // Both bounds are inclusive.
    if (count < info.minParams || count > info.maxParams)
        return errorParameterCount;
    for (uint32_t i = 0; i < count; ++i)
    {
        const uint8_t* p = header.parameter(int(i));
        // Each parameter record starts with signed little-endian 16-bit minimum, maximum, centre
        // and initial values, followed by the type byte at offset 8 and the name from offset 10.
        const int minimum = readLE16s(p), maximum = readLE16s(p + 2), centre = readLE16s(p + 4),
                  initial = readLE16s(p + 6);
        std::printf("param[%d] min: %d, center: %d, max: %d \n", int(i), minimum, centre, maximum);
        std::printf("param[%d] type : %d \n", int(i), p[8]);
        std::printf("param[%d] name : %.21s \n", int(i), reinterpret_cast<const char*>(p + 10));
        // The first failing parameter decides the code; later parameters are not checked.
        if (maximum < minimum)
            return errorParameterMinMax;
        if (centre < minimum || centre > maximum)
            return 45;
        if (initial < minimum || initial > maximum)
            return 46;
        if (p[8] > 18)
            return 47;
        // Byte 31 is the 22nd byte of the name that starts at offset 10, so a zero there bounds
        // the name that the printf above reads with %.21s.
        if (p[31] != 0)
            return errorParameterName;
    }
    return readOk;
}

int Rusvel_UnitDataChecker::firstFailure() const
{
    // The order fixes priority: a payload size failure hides any load or header failure.
    for (int code : {payloadCode, loadCode, headerCode})
        if (code != 0)
            return code;
    return 0;
}

int checkUnitImage(const juce::MemoryBlock& image, int elfSelector, int headerSelector,
                   rusvel_data::Rusvel_UserUnitData& out, int& detail)
{
    // The reader writes into out, which the header checker then reads. The two selectors may
    // differ: an ELF selector of 7 skips the entry points while the header is still held to one
    // module.
    rusvel_file::Rusvel_UserUnitFileReader reader(&out, elfSelector);
    if (const int code = checkUnitElf(reader, image, detail); code != readOk)
        return code;
    return Rusvel_UnitDataChecker(headerSelector, out).firstFailure();
}
} // namespace tessary_editor::rusvel::unit

namespace tessary_editor::rusvel_file
{
int Rusvel_UserUnitFileReader::read(const juce::String& path, int& detail)
{
    juce::MemoryBlock bytes;
    const juce::File file(path);
    // A missing file and a failed read both give 11, and no ELF parsing happens.
    if (!file.existsAsFile() || !file.loadFileAsData(bytes))
        return rusvel::unit::errorReadData;
    return rusvel::unit::checkUnitElf(*this, bytes, detail);
}
} // namespace tessary_editor::rusvel_file
