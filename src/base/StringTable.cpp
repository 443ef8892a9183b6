#include "base/StringTable.h"

#include "base/CZQBResource.h"

StringTable::StringTable(const juce::String& resourceName)
{
    if (auto* resources = CZQBResource::getInstance())
        document = resources->loadXml(resourceName, "xml");
}

StringTable::StringTable(std::unique_ptr<juce::XmlElement> parsed) : document(std::move(parsed)) {}

StringTable::~StringTable() = default;

namespace
{
const juce::XmlElement* findChildIgnoringCase(const juce::XmlElement& parent, const juce::String& name)
{
    for (auto* child : parent.getChildIterator())
        if (child->getTagName().equalsIgnoreCase(name))
            return child;
    return nullptr;
}
} // namespace

juce::String StringTable::getString(const juce::String& listName, int index) const
{
    if (document == nullptr)
        return {};
    auto* list = findChildIgnoringCase(*document, listName);
    if (list == nullptr)
        return {};
    // Written unsigned, so a negative index names an item that never exists.
    auto* item = findChildIgnoringCase(*list, "Item_" + juce::String((juce::uint32) index));
    if (item == nullptr)
        return {};
    return item->getStringAttribute("Text");
}
