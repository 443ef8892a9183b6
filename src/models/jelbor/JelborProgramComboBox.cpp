/*
 * Reads the Jelbor's program names from a string table and offers them in a combo box: the flat
 * item list holds every program, while the popup groups them by category. The free functions find
 * a category's list by its name with slashes removed and return nothing for a missing table or
 * list. The overloads without a table use the current device environment's table. The box fills
 * its items once at construction and rebuilds the category menu each time it opens; a pick from
 * the asynchronous menu is applied only if the box still exists and holds that id.
 */
#include "models/jelbor/JelborProgramComboBox.h"

#include "base/StringTable.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DeviceEnvironment.h"

namespace
{
// Returns null when no device environment is current, and every caller below treats null as an
// empty table.
const StringTable* currentStrings()
{
    auto* environment = getCurrentDeviceEnvironment();
    return environment != nullptr ? environment->getStringTable() : nullptr;
}

// For example, a category named "Bass/Lead" keeps its programs under the list "BassLead".
juce::String categoryList(const StringTable& strings, int category)
{
    return strings.getString("Category", category).removeCharacters("/");
}
} // namespace

int jelborProgramCountInCategory(const StringTable* strings, int category)
{
    // A null table, a negative category or an empty list name all count 0 programs.
    if (strings == nullptr || category < 0)
        return 0;
    const auto list = categoryList(*strings, category);
    return list.isEmpty() ? 0 : strings->getItemCount(list);
}

juce::String jelborProgramNameInCategory(const StringTable* strings, int category, int n)
{
    // The count check already covers a null table, so strings is non-null past this point.
    if (n < 0 || n >= jelborProgramCountInCategory(strings, category))
        return {};
    return strings->getString(categoryList(*strings, category), n);
}

int jelborProgramCountInCategory(int category)
{
    return jelborProgramCountInCategory(currentStrings(), category);
}

juce::String jelborProgramNameInCategory(int category, int n)
{
    return jelborProgramNameInCategory(currentStrings(), category, n);
}

JelborProgramComboBox::JelborProgramComboBox(const juce::String& name)
    : JelborProgramComboBox(name, currentStrings())
{
}

JelborProgramComboBox::JelborProgramComboBox(const juce::String& name, const StringTable* table)
    : WheelSupportedComboBox(name), strings(table)
{
    // Without a table the box stays empty.
    if (strings == nullptr)
        return;
    // Program i (from 0) gets id i + 1, which keeps id 0 free to mean no selection; the first name
    // becomes id 1, "[001] name".
    const auto names = strings->getItems("ProgramName");
    for (int i = 0; i < names.size(); ++i)
        addItem(itemText(i + 1, names[i]), i + 1);
}

JelborProgramComboBox::~JelborProgramComboBox() = default;

juce::String JelborProgramComboBox::itemText(int number, const juce::String& name)
{
    // Pads to three digits: 7 gives "[007]" and 512 gives "[512]".
    return juce::String::formatted("[%03d]", number) + " " + name;
}

void JelborProgramComboBox::mouseDown(const juce::MouseEvent&)
{
    // Any button opens the categories at once; the list of 512 is never shown.
    if (isEnabled())
        showPopup();
}

juce::PopupMenu JelborProgramComboBox::createCategoryMenu() const
{
    juce::PopupMenu menu;
    if (strings == nullptr)
        return menu;
    // As many categories as the table names; numbers run on across them.
    const int categories = strings->getItemCount("Category");
    // Ids continue across categories: if the first category has 40 programs, the second starts at
    // 41. So a menu id matches the flat item's id when "ProgramName" lists the categories'
    // programs in the same order.
    int first = 1;
    for (int c = 0; c < categories; ++c)
    {
        juce::PopupMenu programs;
        const auto list = categoryList(*strings, c);
        const auto names = list.isEmpty() ? juce::StringArray() : strings->getItems(list);
        for (int j = 0; j < names.size(); ++j)
            programs.addItem(first + j, itemText(first + j, names[j]), true, false);
        // The sub-menu title keeps the category name with its slashes, and an empty category still
        // gets a sub-menu.
        menu.addSubMenu(strings->getString("Category", c), programs);
        first += names.size();
    }
    return menu;
}

void JelborProgramComboBox::showPopup()
{
    // Read before the menu opens, so the current program is scrolled into view.
    const int selectedId = getSelectedId();
    auto menu = createCategoryMenu();
    menu.setLookAndFeel(&getLookAndFeel());
    // Item height follows the box's height, clamped to between 12 and 24 pixels.
    const auto options = juce::PopupMenu::Options()
                             .withTargetComponent(this)
                             .withItemThatMustBeVisible(selectedId)
                             .withMinimumWidth(getWidth())
                             .withStandardItemHeight(juce::jlimit(12, 24, getHeight()));
    // showMenuAsync returns at once, so the box may be deleted before the callback runs.
    juce::Component::SafePointer<JelborProgramComboBox> safe(this);
    menu.showMenuAsync(options,
                       [safe](int result)
                       {
                           // Gone while the menu was open: the pick is dropped.
                           if (safe == nullptr)
                               return;
                           // A popup opened from the keyboard counts as open until here.
                           safe->hidePopup();
                           // A result of 0 means the menu was dismissed, and an id that the flat
                           // list lacks is ignored. The notification is asynchronous, so
                           // comboBoxChanged runs later.
                           if (result != 0 && safe->indexOfItemId(result) >= 0)
                               safe->setSelectedId(result, juce::sendNotificationAsync);
                       });
}
