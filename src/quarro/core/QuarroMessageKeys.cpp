/*
 * Maps numeric result codes to language keys by indexing two fixed tables of strings; a code
 * outside a table's range gives an empty juce::String instead of reading past it.
 */
#include "quarro/core/QuarroMessageKeys.h"

namespace tessary_editor::quarro
{
namespace
{
// Order is the meaning here: entry n is the key of read-error code n, so inserting or removing a
// line shifts every later code onto the wrong text.
const char* const readErrorKeys[49] = {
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
    "quarro_read_error_failed_to_find_free_generic_fx_slot",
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

// Indexed by file-result code like the table above; code 0 has an empty key, so it shows no text.
const char* const fileResultKeys[5] = {
    "", "error_memory", "file_error_open", "file_error_file_contents", "file_error_write",
};
} // namespace

juce::String getReadErrorKey(int code)
{
    // Negative codes and codes above 48 return an empty string; inside the range, the empty
    // entries return an empty string too.
    return code >= 0 && code <= 48 ? juce::String(readErrorKeys[code]) : juce::String();
}

juce::String getFileResultKey(int code)
{
    // The same bounds check for the five file results, codes 0 to 4.
    return code >= 0 && code <= 4 ? juce::String(fileResultKeys[code]) : juce::String();
}
} // namespace tessary_editor::quarro
