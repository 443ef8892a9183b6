#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// One scene button of the scene row: a press makes its scene current, a
// drag onto another scene button copies (Option held) or swaps the scenes,
// and a scene-data file of the current model dropped on it is loaded into
// its scene.
class SceneSelectButtonComponent : public juce::Component,
                                   public juce::DragAndDropContainer,
                                   public juce::DragAndDropTarget,
                                   public juce::FileDragAndDropTarget,
                                   public juce::MessageListener
{
public:
    static constexpr const char* dragDescription = "TessarySceneDataDrag";

    explicit SceneSelectButtonComponent(int sceneIndex);
    ~SceneSelectButtonComponent() override;

    void paint(juce::Graphics&) override;
    void mouseDown(const juce::MouseEvent&) override;
    void mouseDrag(const juce::MouseEvent&) override;
    void mouseUp(const juce::MouseEvent&) override {}
    void handleMessage(const juce::Message&) override {}

    bool isInterestedInDragSource(const SourceDetails&) override;
    void itemDragExit(const SourceDetails&) override {}
    void itemDropped(const SourceDetails&) override;

    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void fileDragEnter(const juce::StringArray&, int, int) override {}
    void fileDragExit(const juce::StringArray&) override {}
    void filesDropped(const juce::StringArray& files, int x, int y) override;

    int getSceneIndex() const { return sceneIndex; }
    // "Scene " and the number from 1, or the scene's name when it has one.
    juce::String getText() const;

    // Writes scene `from` over scene `to` (copy) or exchanges them (swap),
    // one undo step each; then `to` becomes the current scene.
    static void copyScene(int from, int to);
    static void swapScenes(int from, int to);

    // Whether path names an existing file (not a folder) with a registered
    // extension of the given kind; with modelIndex >= 0 the extension must
    // also belong to that model. kind: 0 scene data, 1 global data.
    static bool isLoadableFile(const juce::String& path, int kind, int modelIndex);

private:
    int sceneIndex;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SceneSelectButtonComponent)
};
