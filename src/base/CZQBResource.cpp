/*
 * Loads the UI string table from embedded XML when constructed and answers text lookups from it.
 * Embedded resources are found under <baseName>_<extension> by getNamedResource and copied into
 * one buffer that grows as needed. loadXml parses from that buffer, so each copy replaces the
 * bytes of the one before.
 */
#include "base/CZQBResource.h"

#include "base/PlatformLanguage.h"

#include <BinaryData.h>

#include <array>
#include <cstring>

CZQBResource::CZQBResource()
{
    const auto languages = tessary_editor::platform::PlatformLanguage::getPreferredLanguages();
    const bool japanese = !languages.isEmpty() && languages[0] == "ja-JP";
    // When the resource is missing or malformed the table stays null, and every lookup then gives
    // empty text.
    stringTable = loadXml(stringTableName, japanese ? japaneseExtension : englishExtension);
}

CZQBResource::~CZQBResource() = default;

const char* CZQBResource::copyIntoBuffer(const juce::String& baseName, const juce::String& extension,
                                         int& size)
{
    // The first call asks only for the size and the second fills the buffer; a 100-byte buffer
    // takes a 40-byte resource without reallocating and stays at 100.
    size = getNamedResource(baseName, extension);
    if (size <= 0)
        return nullptr;

    if (bufferCapacity < size)
    {
        resourceBuffer.free();
        resourceBuffer.malloc((size_t) size);
        bufferCapacity = size;
    }
    getNamedResource(baseName, extension, resourceBuffer.get());
    return resourceBuffer.get();
}

std::unique_ptr<juce::XmlElement> CZQBResource::loadXml(const juce::String& baseName,
                                                        const juce::String& extension)
{
    int size = 0;
    const char* bytes = copyIntoBuffer(baseName, extension, size);
    if (bytes == nullptr)
        return nullptr;

    // The size bounds the read because the buffer holds no terminator of its own; a leading zero
    // byte is read as empty text, which does not parse.
    const auto text = bytes[0] == 0 ? juce::String() : juce::String::fromUTF8(bytes, size);
    return juce::XmlDocument::parse(text);
}

juce::String CZQBResource::getText(const juce::XmlElement* table, const juce::String& key)
{
    if (table == nullptr)
        return {};
    // With duplicate tags the first child in document order wins.
    for (auto* child : table->getChildIterator())
        if (child->getTagName() == key)
            return child->getStringAttribute("Text");
    return {};
}

juce::String getLocalisedText(const juce::String& key)
{
    if (auto* resource = CZQBResource::getInstance())
        return CZQBResource::getText(resource->getStringTable(), key);
    return key;
}

juce::Font getLocalisedFont(const juce::String& key, int styleFlags, float height)
{
    return juce::Font(getLocalisedText(key), height, styleFlags);
}

juce::String getVersionText()
{
    return "Version 2.4.0";
}

juce::String getMidiNoteName(int note)
{
    // Built on first use; a function-local static is thread-safe to initialise.
    static const std::array<const char*, 12> names{"C",  "C#", "D",  "D#", "E",  "F",
                                                   "F#", "G",  "G#", "A",  "A#", "B"};
    if (note < 0 || note > 127)
        return {};
    // For 60, 60 % 12 = 0 gives C and 60 / 12 - 1 = 4, so C4; for 0 the octave is -1.
    return juce::String(names[(size_t) (note % 12)]) + juce::String(note / 12 - 1);
}

juce::uint32 getNamedResourceHash(const juce::String& name)
{
    juce::uint32 hash = 0;
    for (const char* c = name.toRawUTF8(); *c != 0; ++c)
        hash = hash * 31u + (juce::uint32)(juce::int32)(signed char) *c;
    return hash;
}

int getNamedResource(const juce::String& baseName, const juce::String& extension, void* destination,
                     int* sizeOut)
{
    int size = -1;
    // With both parts empty no lookup is made and -1 is returned.
    if (baseName.isNotEmpty() || extension.isNotEmpty())
    {
        // The generated lookup compares only the same 31-hash of the name.
        const auto name = baseName + "_" + extension;
        int found = 0;
        if (const char* data = BinaryData::getNamedResource(name.toRawUTF8(), found); data != nullptr)
        {
            size = found;
            if (destination != nullptr)
                std::memcpy(destination, data, (size_t) found);
        }
    }
    if (sizeOut != nullptr)
        *sizeOut = size;
    return size;
}
