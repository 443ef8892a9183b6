#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// One scene button of the scene row: a click makes its scene current.
class SceneSelectButtonComponent : public juce::Component
{
public:
    explicit SceneSelectButtonComponent(int sceneIndex);
    ~SceneSelectButtonComponent() override;

    void paint(juce::Graphics&) override;
    void mouseDown(const juce::MouseEvent&) override;

    int getSceneIndex() const { return sceneIndex; }
    // "Scene " and the number from 1, or the scene's name when it has one.
    juce::String getText() const;

private:
    int sceneIndex;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SceneSelectButtonComponent)
};
