#pragma once

#include "editor/ParameterEditComponent.h"

// The page of the scene itself: its name, stored with every keystroke as one
// undo step.
class BostinCommonEditComponent final : public ParameterEditComponent, public juce::TextEditor::Listener
{
public:
    explicit BostinCommonEditComponent(const juce::Array<ParameterInformation*>& selection);
    ~BostinCommonEditComponent() override;

    void refresh() override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    void textEditorTextChanged(juce::TextEditor&) override;
    void textEditorReturnKeyPressed(juce::TextEditor&) override;

    juce::TextEditor& getNameEditor() { return sceneName; }

private:
    void storeName();

    juce::TextEditor sceneName{"SceneName"};
};
