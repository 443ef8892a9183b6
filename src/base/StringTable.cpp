#include "base/StringTable.h"

#include "base/CZQBResource.h"

#include <vector>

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

namespace
{
// The item of each index 0 .. n-1 of a list, n ending at the first gap.
std::vector<const juce::XmlElement*> leadingItems(const juce::XmlElement* list)
{
    std::vector<const juce::XmlElement*> byIndex;
    if (list == nullptr)
        return byIndex;
    const int children = list->getNumChildElements();
    byIndex.assign((size_t) children, nullptr);
    for (auto* child : list->getChildIterator())
    {
        const auto tag = child->getTagName();
        if (!tag.startsWithIgnoreCase("Item_"))
            continue;
        const auto digits = tag.substring(5);
        if (digits.isEmpty() || !digits.containsOnly("0123456789") || digits.length() > 9)
            continue;
        const int index = digits.getIntValue();
        // Named as getString names it, so both see the same items.
        if (juce::String(index) != digits)
            continue;
        // An index past the number of children cannot belong to a run without gaps.
        if (index < children && byIndex[(size_t) index] == nullptr)
            byIndex[(size_t) index] = child;
    }
    size_t count = 0;
    while (count < byIndex.size() && byIndex[count] != nullptr)
        ++count;
    byIndex.resize(count);
    return byIndex;
}
} // namespace

int StringTable::getItemCount(const juce::String& listName) const
{
    if (document == nullptr)
        return 0;
    return (int) leadingItems(findChildIgnoringCase(*document, listName)).size();
}

juce::StringArray StringTable::getItems(const juce::String& listName) const
{
    juce::StringArray texts;
    if (document == nullptr)
        return texts;
    for (auto* item : leadingItems(findChildIgnoringCase(*document, listName)))
        texts.add(item->getStringAttribute("Text"));
    return texts;
}
