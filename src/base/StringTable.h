#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// A model's texts: controller names, parameter names and value names, as
// named lists of "Item_<n>" elements with a "Text" attribute.
class StringTable
{
public:
    // Loads the embedded resource <resourceName>_xml through the resource
    // service; without the service or the resource the table is empty.
    explicit StringTable(const juce::String& resourceName);
    // A table over an already parsed document (may be null).
    explicit StringTable(std::unique_ptr<juce::XmlElement> document);
    virtual ~StringTable();

    // Item index of the list; empty when the list, the item or its text is
    // missing. List and item names ignore case.
    juce::String getString(const juce::String& listName, int index) const;
    // How many items the list holds from "Item_0" on without a gap; 0 when
    // the list is missing.
    int getItemCount(const juce::String& listName) const;
    // The texts of those items, in order (one pass over the list).
    juce::StringArray getItems(const juce::String& listName) const;

    bool isLoaded() const { return document != nullptr; }

private:
    std::unique_ptr<juce::XmlElement> document;

    JUCE_DECLARE_NON_COPYABLE(StringTable)
};
