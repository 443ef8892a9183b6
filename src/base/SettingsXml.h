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

// The non-empty values of the children named itemTag.
inline void readItems(const juce::XmlElement& list, const char* itemTag, juce::StringArray& into)
{
    for (auto* item : list.getChildIterator())
        if (item->getTagName() == itemTag)
            if (auto value = item->getStringAttribute(valueAttribute); value.isNotEmpty())
                into.add(value);
}
} // namespace settings_xml
