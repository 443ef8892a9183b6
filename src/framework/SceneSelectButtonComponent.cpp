/*
 * Draws one scene-select button and makes its scene current when it is pressed. The label and the
 * highlight are read from the current environment's data center each time they are needed, so the
 * button holds only its scene index.
 */
#include "framework/SceneSelectButtonComponent.h"

#include "app/Host.h"
#include "app/MessageEngine.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SceneSet.h"
#include "gui/ColorTable.h"

namespace
{
DataCenter* currentDataCenter()
{
    // Without a host there is no current document to read.
    if (Host::getInstance() == nullptr)
        return nullptr;
    auto* environment = getCurrentDeviceEnvironment();
    return environment != nullptr ? environment->getDataCenter() : nullptr;
}
} // namespace

SceneSelectButtonComponent::SceneSelectButtonComponent(int index) : sceneIndex(index)
{
    setName("Scene" + juce::String(index) + "Button");
}

SceneSelectButtonComponent::~SceneSelectButtonComponent() = default;

juce::String SceneSelectButtonComponent::getText() const
{
    // The index is zero-based, so button 0 reads "Scene 1" unless the accessor gives the scene a
    // non-empty name.
    juce::String text = "Scene " + juce::String(sceneIndex + 1);
    auto* environment = getCurrentDeviceEnvironment();
    auto* dataCenter = currentDataCenter();
    if (environment != nullptr && dataCenter != nullptr && dataCenter->getSceneSet() != nullptr &&
        environment->getSceneDataAccessor() != nullptr)
        if (auto* scene = dynamic_cast<SceneData*>(dataCenter->getSceneSet()->getItem(sceneIndex)))
            if (auto name = environment->getSceneDataAccessor()->getSceneName(scene); name.isNotEmpty())
                text = name;
    return text;
}

void SceneSelectButtonComponent::paint(juce::Graphics& g)
{
    auto* dataCenter = currentDataCenter();
    const int current = dataCenter != nullptr ? dataCenter->getCurrentScene() : 0;
    auto* palette = ColorTable::getInstance();
    // Colour 9 of the palette marks the current scene; without a data center, scene 0 counts as
    // current.
    g.setColour(sceneIndex == current && palette != nullptr ? palette->getColour(9)
                                                            : juce::Colour(0xff646464));
    g.drawText(getText(), getLocalBounds(), juce::Justification::centred, true);
}

void SceneSelectButtonComponent::mouseDown(const juce::MouseEvent&)
{
    if (auto* dataCenter = currentDataCenter())
    {
        // The scene changes first, then a dataChanged broadcast announces it.
        dataCenter->setCurrentScene(sceneIndex);
        postBroadcastMessage(Message4Param::dataChanged);
    }
}
