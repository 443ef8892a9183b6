/*
 * Builds chooser item lists as decimal number strings; channelItems puts "Global" after the
 * sixteen channels, at index 16.
 */
#include "models/controller/ControllerItems.h"

juce::StringArray numberItems(int first, int last)
{
    juce::StringArray items;
    // An empty list results when first is greater than last.
    for (int n = first; n <= last; ++n)
        items.add(juce::String(n));
    return items;
}

juce::StringArray channelItems(bool withGlobal)
{
    auto items = numberItems(1, 16);
    if (withGlobal)
        items.add("Global");
    return items;
}
