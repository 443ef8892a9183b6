// The address sanitizer's defaults for the fuzz targets (ASAN_OPTIONS still
// overrides them). Freed memory waits in a quarantine of 16 MB instead of a
// quarter gigabyte: with the large one, nearly every allocation of a reader
// touched fresh pages, and the readers that allocate much ran at half speed.
// A use of memory freed within the last 16 MB of frees is still reported.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=16";
}
