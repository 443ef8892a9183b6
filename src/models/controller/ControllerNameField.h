#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A single-line name field (a scene's, the device's), made and wired the one
// way every page shows such a name. Every change of its text is stored at
// once as one undo step; Return stores it again, Escape and losing the focus
// store nothing. showKept() then puts back what the model's accessor kept of
// it (cut to its field, blanks trimmed, a refused name undone).
class ControllerNameField final : private juce::TextEditor::Listener
{
public:
    // The actions of one change of the text, performed as one undo step of
    // undoName; none while there is no name to store.
    using Store = std::function<std::vector<std::unique_ptr<juce::UndoableAction>>(const juce::String& text)>;
    // The name as the model's accessor holds it; none while there is none to show.
    using Kept = std::function<std::optional<juce::String>()>;

    // The owner adds editor() to its page.
    ControllerNameField(const juce::String& name, juce::Rectangle<int> bounds, const juce::String& undoName,
                        Store store, Kept kept);
    ~ControllerNameField() override;

    juce::TextEditor& editor() { return box; }
    // Shows the kept name unless the field shows it already, without storing it again.
    void showKept();

private:
    void textEditorTextChanged(juce::TextEditor&) override;
    void textEditorReturnKeyPressed(juce::TextEditor&) override;
    void storeText();

    juce::TextEditor box;
    const juce::String undoName;
    const Store store;
    const Kept kept;
};
