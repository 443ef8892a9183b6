/*
 * Builds one scene button per scene of the current model, and adds a global button only when that
 * model has global data. Clicking the global button opens the global edit overlay through the
 * editor command context. A dataChanged message from the message engine repaints every scene
 * button. The command name, key and enabled state come from TargetSelectComponent's shared
 * helpers, but perform here acts on scene data rather than on the selected controls' parameters.
 */
#include "editor/SceneSelectComponent.h"

#include "base/CZQBResource.h"
#include "base/ColorTable.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "editor/EditorCommands.h"
#include "editor/TargetSelectComponent.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DeviceEnvironment.h"
#include "framework/EditorContext.h"
#include "framework/SupportedModels.h"

SceneSelectComponent::SceneSelectComponent() : shadow(juce::DropShadow(juce::Colour(0x80000000), 4, {1, 1}))
{
    setName("SceneSelectComponent");
    setWantsKeyboardFocus(true);
    setMouseClickGrabsKeyboardFocus(true);

    // The model stays null when there is no current model index or no SupportedModels instance;
    // that gives zero scene buttons and no global button.
    const ModelInformation* model = nullptr;
    if (auto index = getCurrentModelIndex(); index.has_value())
        if (auto* models = SupportedModels::getInstance())
            model = models->findModel(*index);

    const int scenes = model != nullptr ? model->getSceneCount() : 0;
    for (int i = 0; i < scenes; ++i)
    {
        sceneButtons.push_back(std::make_unique<SceneSelectButtonComponent>(i));
        addAndMakeVisible(*sceneButtons.back());
    }
    setOpaque(true);
    // The drop shadow follows this component once it has an owner.
    shadow.setOwner(this);

    if (model != nullptr && model->hasGlobalData())
    {
        globalButton = std::make_unique<GlobalButton>();
        globalButton->setButtonText(getLocalisedText("SceneSelect_GlobalButton"));
        globalButton->addListener(this);
        addAndMakeVisible(*globalButton);
    }

    // The registration is undone in the destructor so the engine never calls a destroyed listener.
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
}

SceneSelectComponent::~SceneSelectComponent()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
    sceneButtons.clear();
    globalButton.reset();
}

SceneSelectButtonComponent* SceneSelectComponent::getSceneButton(int index) const
{
    // A negative or too large index, or any index when there are no buttons, gives nullptr.
    return index >= 0 && index < (int) sceneButtons.size() ? sceneButtons[(size_t) index].get() : nullptr;
}

void SceneSelectComponent::paint(juce::Graphics& g)
{
    auto* palette = ColorTable::getInstance();
    // Without a colour table, a fixed colour is used so the background is still filled, as
    // setOpaque requires.
    g.fillAll(palette != nullptr ? palette->getColour(1) : juce::Colour(0xff2d2d2d));
}

void SceneSelectComponent::resized()
{
    for (size_t i = 0; i < sceneButtons.size(); ++i)
        sceneButtons[i]->setBounds((int) (i % 8) * 88 + 8, (int) (i / 8) * 30 + 6, 80, 24);
    if (globalButton != nullptr)
        globalButton->setBounds(getWidth() - 88, getHeight() / 2 - 12, 80, 24);
}

void SceneSelectComponent::buttonClicked(juce::Button* button)
{
    // Only the global button registers this listener, and any other button is ignored.
    if (button != globalButton.get())
        return;
    if (auto* context = EditorCommandContext::get())
        context->showGlobalEditOverlay();
}

void SceneSelectComponent::handleMessage(const juce::Message& message)
{
    // Messages of other ids are ignored.
    if (auto* m = Message4Param::from(message); m != nullptr && m->id == Message4Param::dataChanged)
        for (auto& button : sceneButtons)
            button->repaint();
}

juce::ApplicationCommandTarget* SceneSelectComponent::getNextCommandTarget()
{
    return TargetSelectComponent::nextEditCommandTarget();
}

void SceneSelectComponent::getAllCommands(juce::Array<juce::CommandID>& commands)
{
    TargetSelectComponent::getEditCommands(commands);
}

void SceneSelectComponent::getCommandInfo(juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    TargetSelectComponent::fillEditCommandInfo(commandID, result);
}

// With no editor context or device environment, false reports the command as not performed.
bool SceneSelectComponent::perform(const InvocationInfo& info)
{
    auto* environment = getCurrentDeviceEnvironment();
    if (EditorContext::get() == nullptr || environment == nullptr)
        return false;
    switch (info.commandID)
    {
    case EditCommands::cut:
        environment->cutSceneData();
        return true;
    case EditCommands::copy:
        environment->copySceneData();
        return true;
    case EditCommands::paste:
        environment->pasteSceneData();
        return true;
    case EditCommands::clear:
        environment->clearSceneData();
        return true;
    default:
        return false;
    }
}
