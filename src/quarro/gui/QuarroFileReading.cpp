#include "quarro/gui/QuarroFileReading.h"

#include <sys/stat.h>

namespace tessary_editor::quarro
{
bool readBoundedRegularFile(const juce::File& file, int64_t maxSize, juce::MemoryBlock& bytes)
{
    struct stat info {};
    if (!juce::File::isAbsolutePath(file.getFullPathName()) ||
        ::stat(file.getFullPathName().toRawUTF8(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxSize)
        return false;
    juce::FileInputStream in(file);
    if (!in.openedOk())
        return false;
    bytes.reset();
    // One byte more than allowed tells a file that grew since the check.
    const auto read = in.readIntoMemoryBlock(bytes, maxSize + 1);
    return read <= size_t(maxSize);
}
} // namespace tessary_editor::quarro
