#pragma once

#include "base/CZQBSingleton.h"

#include <juce_graphics/juce_graphics.h>

#include <memory>

// The UI string table and the shared buffer into which embedded resources are
// copied before they are parsed or decoded. Message thread only.
class CZQBResource : public CZQBSingleton<CZQBResource>
{
public:
    // Loads the Japanese table when the first preferred language is exactly
    // "ja-JP", the English one otherwise.
    CZQBResource();
    ~CZQBResource();

    // The embedded resource <baseName>_<extension> parsed as XML; null when it
    // is missing, empty or not well-formed.
    std::unique_ptr<juce::XmlElement> loadXml(const juce::String& baseName, const juce::String& extension);

    // The "Text" attribute of the first child of table whose tag is key; empty
    // when the table is null or the key or attribute is missing.
    static juce::String getText(const juce::XmlElement* table, const juce::String& key);

    // getText on the loaded string table.
    juce::String getText(const juce::String& key) const { return getText(stringTable.get(), key); }

    const juce::XmlElement* getStringTable() const { return stringTable.get(); }

    // Copies the resource into the shared buffer (grown to fit, never shrunk)
    // and returns its start, or null; size receives the resource size (-1 when
    // missing). The bytes stay valid until the next call.
    const char* copyIntoBuffer(const juce::String& baseName, const juce::String& extension, int& size);

    int getBufferCapacity() const { return bufferCapacity; }

    static constexpr const char* stringTableName = "LocalizableStrings";
    static constexpr const char* englishExtension = "xml";
    static constexpr const char* japaneseExtension = "xml2";

private:
    std::unique_ptr<juce::XmlElement> stringTable;
    juce::HeapBlock<char> resourceBuffer;
    int bufferCapacity = 0;

    JUCE_LEAK_DETECTOR(CZQBResource)
};

// The localised text of key: empty when the key is missing or no table was
// loaded; the key itself only when the string table service does not exist.
juce::String getLocalisedText(const juce::String& key);

// A font whose typeface name is the localised text of key. styleFlags as juce::Font.
juce::Font getLocalisedFont(const juce::String& key, int styleFlags, float height);

// "Version 2.4.0".
juce::String getVersionText();

// "C-1" for 0, "C4" for 60, "G9" for 127. Safe from any thread.
juce::String getMidiNoteName(int note);

// The 31-hash of a resource name's UTF-8 bytes taken as signed 8-bit values.
juce::uint32 getNamedResourceHash(const juce::String& name);

// Looks up the embedded resource <baseName>_<extension> by its hash. Copies it
// to destination when one is given (the caller provides room for the size);
// returns the size, or -1 when no resource has that hash or the name is empty.
int getNamedResource(const juce::String& baseName, const juce::String& extension, void* destination = nullptr,
                     int* sizeOut = nullptr);
