#pragma once

#include <juce_core/juce_core.h>

// The settings files keep each value in a "Value" attribute of an element
// named after the setting.
namespace settings_xml
{
inline constexpr const char* valueAttribute = "Value";

// Tags are compared exactly; the library's own lookups ignore case.
inline const juce::XmlElement* firstChild(const juce::XmlElement& parent, const juce::String& tag)
{
    for (auto* child : parent.getChildIterator())
        if (child->getTagName() == tag)
            return child;
    return nullptr;
}

inline void addValue(juce::XmlElement& root, const char* tag, const juce::String& value)
{
    root.createNewChildElement(tag)->setAttribute(valueAttribute, value);
}

// Settings files are shallow: nesting deeper than this is a damaged file. The
// toolkit's parser recurses once for each level, so a file nested thousands
// deep would exhaust the stack at start-up.
inline constexpr int maxNesting = 64;

// Whether the toolkit's parser reads `text` safely: elements nested at most
// `limit` deep (it recurses once for each level) and no processing
// instruction inside an element (followed by text, it loops there forever).
// Follows start and end tags, comments, CDATA sections, processing
// instructions and declarations as the parser tells elements apart.
bool isSafeToParse(const juce::String& text, int limit);

// The document of a settings file, read from its bytes as the toolkit reads
// a file (byte-order marks and all); null when the file cannot be read, is
// not XML, is not well-formed UTF-8 (unless it is UTF-16 with its byte-order
// mark) or nests deeper than maxNesting.
std::unique_ptr<juce::XmlElement> parseFile(const juce::File& file);
std::unique_ptr<juce::XmlElement> parseBytes(const void* data, size_t size);

// The non-empty values of the children named itemTag.
inline void readItems(const juce::XmlElement& list, const char* itemTag, juce::StringArray& into)
{
    for (auto* item : list.getChildIterator())
        if (item->getTagName() == itemTag)
            if (auto value = item->getStringAttribute(valueAttribute); value.isNotEmpty())
                into.add(value);
}
} // namespace settings_xml
