#pragma once

#include "models/keyboard/KeyboardEditPage.h"

// A page that holds the scene name besides its other widgets. Every change
// of the text is stored at once as one "SetSceneName" undo step; the refresh
// that follows puts back what the model's accessor kept of it.
class KeyboardSceneNamePage : public KeyboardEditPage, public juce::TextEditor::Listener
{
public:
    KeyboardSceneNamePage(const juce::Array<ParameterInformation*>& selection,
                          juce::Rectangle<int> nameBounds);
    ~KeyboardSceneNamePage() override;

    void refresh() override;
    void textEditorTextChanged(juce::TextEditor&) override;
    void textEditorReturnKeyPressed(juce::TextEditor&) override;
    void textEditorEscapeKeyPressed(juce::TextEditor&) override {}
    void textEditorFocusLost(juce::TextEditor&) override {}

    juce::TextEditor& getNameEditor() { return sceneName; }

private:
    juce::TextEditor sceneName{"SceneName"};
};
