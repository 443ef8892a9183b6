#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class SceneData;

// "SceneParameters": the bytes of one scene of the current scene set,
// chosen in a combo box; refreshed every 500 ms.
class DebugSceneComponent : public juce::Component,
                            public juce::TableListBoxModel,
                            public juce::Timer,
                            public juce::ComboBox::Listener
{
public:
    DebugSceneComponent();
    ~DebugSceneComponent() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;
    int getNumRows() override;
    void paintRowBackground(juce::Graphics& g, int row, int width, int height, bool selected) override;
    void paintCell(juce::Graphics& g, int row, int column, int width, int height, bool selected) override;
    void comboBoxChanged(juce::ComboBox* box) override;

    // Scenes in the current environment's scene set (0 when anything is missing).
    static int countScenes();

    juce::ComboBox& getSceneCombo() { return sceneCombo; }
    juce::TableListBox& getTable() { return table; }

private:
    // The scene chosen in the combo; null when there is none.
    const SceneData* getChosenScene() const;

    juce::ComboBox sceneCombo;
    juce::TableListBox table;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DebugSceneComponent)
};
