#pragma once

#include <cstddef>
#include <cstdint>

class PreferencesData;

namespace tessary_editor::fuzz
{
// The input as the bytes of the preferences file, read into `preferences`
// as the file is read at start-up; what was read must come back the same
// when written out and read again. Returns 1 when the file was taken, 0
// when it held nothing usable (the defaults stay).
int runPreferencesInput(PreferencesData& preferences, const uint8_t* data, size_t size);
} // namespace tessary_editor::fuzz
