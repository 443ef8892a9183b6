/*
 * Whole-file input and output for settings files: writing goes through a hidden temporary file
 * beside the target, and reading through a plain file stream.
 */
#include "framework/SettingsFile.h"

#include "framework/FileException.h"

bool SettingsFile::write(const juce::File& target, const std::function<void(juce::OutputStream&)>& writeBody)
{
    juce::TemporaryFile temporary(target, juce::TemporaryFile::useHiddenFile);
    {
        // The stream lives in its own scope, so it is flushed and closed before the temporary file
        // replaces the target.
        juce::FileOutputStream stream(temporary.getFile(), writeBufferSize);
        if (!stream.openedOk())
            return false;
        writeBody(stream);
        stream.flush();
        if (stream.getStatus().failed())
            throw FileException(FileException::writeError);
    }
    // The temporary file deletes itself when it goes out of scope.
    if (!temporary.overwriteTargetFileWithTemporary())
        throw FileException(FileException::writeError);
    return true;
}

bool SettingsFile::read(const juce::File& source, const std::function<void(juce::InputStream&)>& readBody)
{
    juce::FileInputStream stream(source);
    if (!stream.openedOk())
        return false;
    readBody(stream);
    return true;
}
