#pragma once

#include "editor/GlobalButton.h"
#include "editor/SceneSelectButtonComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

// The row of scene buttons above the panel picture, with the "Global" button
// for models with global data. Scene cut, copy, paste and clear act here.
class SceneSelectComponent : public juce::Component,
                             public juce::ApplicationCommandTarget,
                             public juce::Button::Listener,
                             public juce::MessageListener
{
public:
    // 36 for up to 8 scenes, 66 for 9 to 16.
    static int heightFor(int sceneCount) { return 36 + 30 * (sceneCount / 9); }

    SceneSelectComponent();
    ~SceneSelectComponent() override;

    void paint(juce::Graphics&) override;
    void resized() override;
    void buttonClicked(juce::Button*) override;
    void handleMessage(const juce::Message&) override;

    // Cut, Copy, Paste and Clear of the current scene.
    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands(juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo(juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    bool perform(const InvocationInfo& info) override;

    int getNumSceneButtons() const { return (int) sceneButtons.size(); }
    SceneSelectButtonComponent* getSceneButton(int index) const;
    GlobalButton* getGlobalButton() const { return globalButton.get(); }

private:
    std::vector<std::unique_ptr<SceneSelectButtonComponent>> sceneButtons;
    std::unique_ptr<GlobalButton> globalButton;
    juce::DropShadower shadow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SceneSelectComponent)
};
