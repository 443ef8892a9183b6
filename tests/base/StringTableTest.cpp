// Counting and reading whole lists of a model's string table.

#include "base/StringTable.h"

#include <gtest/gtest.h>

namespace
{
// Parses the text with juce::parseXML and hands the root to StringTable, which takes ownership.
StringTable tableOf(const char* xml)
{
    return StringTable(juce::parseXML(juce::String(xml)));
}

TEST(StringTable, ListsCountTheirItemsFromTheFirstUpToAGap)
{
    // Lists and their items are matched case-insensitively, as plain and item_0 show. Items are
    // counted from Item_0 upward until the first missing index. Shuffled counts three whatever the
    // file order, while Gap stops at one because Item_1 is missing.
    auto table = tableOf(R"(<Strings>
      <Plain><Item_0 Text="a"/><Item_1 Text="b"/><Item_2 Text=""/></Plain>
      <Shuffled><Item_2 Text="c"/><item_0 Text="a"/><Item_1 Text="b"/></Shuffled>
      <Gap><Item_0 Text="a"/><Item_2 Text="c"/></Gap>
      <NoFirst><Item_1 Text="b"/></NoFirst>
      <Odd><Item_0 Text="a"/><Item_01 Text="x"/><Item_-1 Text="y"/><Item_ Text="z"/><Other Text="w"/>
           <Item_0 Text="again"/><Item_99999999999 Text="huge"/></Odd>
      <Empty/>
    </Strings>)");
    const struct
    {
        const char* list;
        int count;
        juce::StringArray items;
    } cases[] = {
        {"Plain", 3, {"a", "b", ""}},
        {"plain", 3, {"a", "b", ""}},
        {"Shuffled", 3, {"a", "b", "c"}},
        {"Gap", 1, {"a"}},
        {"NoFirst", 0, {}},
        // Only names getString would find count; the first of a repeated item wins.
        {"Odd", 1, {"a"}},
        {"Empty", 0, {}},
        {"Missing", 0, {}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(table.getItemCount(c.list), c.count) << c.list;
        EXPECT_EQ(table.getItems(c.list), c.items) << c.list;
        for (int i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(table.getString(c.list, i), c.items[i]) << c.list << " " << i;
    }

    // With no document loaded, every list counts zero and reads as empty.
    const StringTable unloaded(std::unique_ptr<juce::XmlElement>{});
    EXPECT_EQ(unloaded.getItemCount("Plain"), 0);
    EXPECT_TRUE(unloaded.getItems("Plain").isEmpty());
}
} // namespace
