#pragma once

#include "models/keyboard/KeyboardEditPage.h"

#include <memory>

// A page with the scene-name field: every change of the text is one
// "SetSceneName" step for the current scene, and the field then shows what
// the model stored (cut to its field, blanks trimmed, a refused name undone).
class KeyboardSceneNameEditPage : public KeyboardEditPage, public juce::TextEditor::Listener
{
public:
    explicit KeyboardSceneNameEditPage(const juce::Array<ParameterInformation*>& selection);
    ~KeyboardSceneNameEditPage() override;

    void refresh() override;
    void textEditorTextChanged(juce::TextEditor&) override;
    void textEditorReturnKeyPressed(juce::TextEditor&) override;
    void textEditorEscapeKeyPressed(juce::TextEditor&) override {}
    void textEditorFocusLost(juce::TextEditor&) override {}

protected:
    // The field "SceneName"; call once, in the page's creation order.
    juce::TextEditor& addSceneNameEditor(juce::Rectangle<int> bounds);

private:
    std::unique_ptr<juce::TextEditor> nameBox;
};
