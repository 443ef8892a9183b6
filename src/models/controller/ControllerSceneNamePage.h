#pragma once

#include "models/controller/ControllerEditPage.h"

#include <memory>

// A page that holds the scene name besides its other widgets. Every change
// of the text is stored at once as one "SetSceneName" undo step; the refresh
// that follows puts back what the model's accessor kept of it (cut to its
// field, blanks trimmed, a refused name undone).
class ControllerSceneNamePage : public ControllerEditPage, public juce::TextEditor::Listener
{
public:
    // The field "SceneName" is the page's first widget.
    ControllerSceneNamePage(const juce::Array<ParameterInformation*>& selection, juce::Rectangle<int> nameBounds);
    ~ControllerSceneNamePage() override;

    void refresh() override;
    void textEditorTextChanged(juce::TextEditor&) override;
    void textEditorReturnKeyPressed(juce::TextEditor&) override;
    void textEditorEscapeKeyPressed(juce::TextEditor&) override {}
    void textEditorFocusLost(juce::TextEditor&) override {}

    juce::TextEditor& getNameEditor() { return *nameBox; }

protected:
    // The page adds the field itself, with addSceneNameEditor.
    explicit ControllerSceneNamePage(const juce::Array<ParameterInformation*>& selection);
    // The field "SceneName"; call once, in the page's creation order.
    juce::TextEditor& addSceneNameEditor(juce::Rectangle<int> bounds);

private:
    std::unique_ptr<juce::TextEditor> nameBox;
};
