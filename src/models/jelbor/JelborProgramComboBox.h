#pragma once

#include "editor/WheelSupportedComboBox.h"

class StringTable;

// The Jelbor's preset programs as its string table lists them: "Category"
// names the categories, each category's programs are the list of its name
// without slashes, and "ProgramName" is every category's list in order.
// Both look-ups stay inside what the table holds: a missing list counts 0
// programs, a missing name is empty.
int jelborProgramCountInCategory(const StringTable* strings, int category);
juce::String jelborProgramNameInCategory(const StringTable* strings, int category, int n);

// The same on the current device environment's table.
int jelborProgramCountInCategory(int category);
juce::String jelborProgramNameInCategory(int category, int n);

// Chooses one of the Jelbor's programs: item id = program number, text
// "[001] name". A press opens a popup with one sub-menu per category.
class JelborProgramComboBox : public WheelSupportedComboBox
{
public:
    // Reads the current device environment's string table.
    explicit JelborProgramComboBox(const juce::String& name = {});
    // strings is not owned and must outlive the chooser; null gives no items.
    JelborProgramComboBox(const juce::String& name, const StringTable* strings);
    ~JelborProgramComboBox() override;

    void mouseDown(const juce::MouseEvent&) override;
    void showPopup() override;

    // The categorised menu as the popup shows it, built from the table anew.
    juce::PopupMenu createCategoryMenu() const;

    // "[%03d] name" of a program number.
    static juce::String itemText(int number, const juce::String& name);

private:
    const StringTable* strings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(JelborProgramComboBox)
};
