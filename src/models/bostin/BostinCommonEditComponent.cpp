#include "models/bostin/BostinCommonEditComponent.h"

#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SetSceneNameAction.h"

BostinCommonEditComponent::BostinCommonEditComponent(const juce::Array<ParameterInformation*>& selection)
    : ParameterEditComponent(selection)
{
    sceneName.setMultiLine(false);
    sceneName.setReadOnly(false);
    sceneName.addListener(this);
    addAndMakeVisible(sceneName);
    setSize(400, 200);
    refresh();
}

BostinCommonEditComponent::~BostinCommonEditComponent()
{
    sceneName.removeListener(this);
}

void BostinCommonEditComponent::resized()
{
    sceneName.setBounds(128, 24, 150, 24);
}

void BostinCommonEditComponent::paint(juce::Graphics& g)
{
    g.setColour(juce::Colours::white);
    g.setFont(juce::Font(15.0f, juce::Font::plain));
    g.drawText("Scene Name", juce::Rectangle<int>(16, 24, 96, 24), juce::Justification::centredRight, true);
}

void BostinCommonEditComponent::refresh()
{
    auto* environment = getCurrentDeviceEnvironment();
    if (environment == nullptr || environment->getSceneDataAccessor() == nullptr)
        return;
    const auto* scene = DataCenter::getCurrentSceneData(environment->getDataCenter());
    if (scene == nullptr)
        return;
    const auto name = environment->getSceneDataAccessor()->getSceneName(scene);
    if (name != sceneName.getText())
        sceneName.setText(name, juce::dontSendNotification);
}

void BostinCommonEditComponent::textEditorTextChanged(juce::TextEditor&)
{
    storeName();
}

void BostinCommonEditComponent::textEditorReturnKeyPressed(juce::TextEditor&)
{
    storeName();
}

void BostinCommonEditComponent::storeName()
{
    auto* environment = getCurrentDeviceEnvironment();
    auto* undo = getEditorUndoManager();
    if (environment == nullptr || undo == nullptr || environment->getDataCenter() == nullptr ||
        environment->getDataCenter()->getCurrentSceneData() == nullptr)
        return;
    const int sceneIndex = environment->getDataCenter()->getCurrentScene();
    undo->beginNewTransaction("SetSceneName");
    for (int i = 0; i < getSelectedControls().size(); ++i)
        undo->perform(new SetSceneNameAction(environment, sceneIndex, sceneName.getText()), "SetSceneName");
}
