#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// Whole-file reads and writes of settings files.
class SettingsFile
{
public:
    static constexpr int writeBufferSize = 32768;

    // Writes through a temporary file beside target and renames it over
    // target only when every byte was written; otherwise target keeps what
    // it held and the temporary file is removed. Returns false when the
    // temporary file cannot be opened (nothing is reported); throws the
    // FileException of writeBody, or a write error when flushing or the
    // rename fails.
    static bool write(const juce::File& target, const std::function<void(juce::OutputStream&)>& writeBody);

    // Opens source and hands its stream to readBody; false when the file
    // cannot be opened. Exceptions of readBody pass through.
    static bool read(const juce::File& source, const std::function<void(juce::InputStream&)>& readBody);
};
