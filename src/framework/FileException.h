/*
 * Carries the localised-text key of a settings-file error. The constants are the keys that readers
 * and writers pass in, and getKey returns the key that was given.
 */
#pragma once

#include <juce_core/juce_core.h>

// A settings-file error, carrying the localised-text key shown to the user.
// Thrown by value.
class FileException
{
public:
    // These are keys, not texts: the user sees what the localised text table holds for them, and
    // internalError uses a common key rather than a file key.
    static constexpr const char* unknown = "Exception_File_Unknown";
    static constexpr const char* readError = "Exception_File_ReadError";
    static constexpr const char* writeError = "Exception_File_WriteError";
    static constexpr const char* invalidHeader = "Exception_File_InvalidHeader";
    static constexpr const char* dataSizeError = "Exception_File_DataSizeError";
    static constexpr const char* unexpectedEoF = "Exception_File_UnexpectedEoF";
    static constexpr const char* failedToOpen = "Exception_File_FailedToOpen";
    static constexpr const char* internalError = "Common_InternalError";

    explicit FileException(const juce::String& messageKey) : key(messageKey) {}
    virtual ~FileException() = default;
    FileException(const FileException&) = default;
    FileException& operator=(const FileException&) = default;

    const juce::String& getKey() const { return key; }

private:
    juce::String key;
};
