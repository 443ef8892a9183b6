/*
 * Scene buttons paint their scene's name, highlighted when it is current, and act on presses,
 * drags between buttons and dropped files. A press, or a finished copy or swap, sets the data
 * center's current scene and broadcasts dataChanged. A copy or swap first takes separate SceneData
 * copies and then applies them through the editor undo manager as SetSceneDataAction steps. Files
 * dropped from the operating system or from a FileDragSource drag are checked against the current
 * model's scene-data extensions. The path is then passed on by broadcasting
 * sceneFileDroppedOnScene with the button's scene index.
 */
#include "editor/SceneSelectButtonComponent.h"

#include "base/ColorTable.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "editor/FileDragSource.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/EditorContext.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SceneSet.h"
#include "framework/SetSceneDataAction.h"
#include "framework/SupportedFileFormats.h"
#include "framework/SupportedModels.h"

#include <memory>

namespace
{
DataCenter* currentDataCenter()
{
    auto* environment = getCurrentDeviceEnvironment();
    return environment != nullptr ? environment->getDataCenter() : nullptr;
}


void makeCurrent(int sceneIndex)
{
    if (auto* dataCenter = currentDataCenter())
    {
        dataCenter->setCurrentScene(sceneIndex);
        // The broadcast comes after the change, so receivers read the new current scene; without a
        // data center neither happens.
        postBroadcastMessage(Message4Param::dataChanged);
    }
}
} // namespace

SceneSelectButtonComponent::SceneSelectButtonComponent(int index) : sceneIndex(index)
{
    setName("Scene" + juce::String(index) + "Button");
}

SceneSelectButtonComponent::~SceneSelectButtonComponent() = default;

juce::String SceneSelectButtonComponent::getText() const
{
    // Indices start at 0 while the shown numbers start at 1; for example, index 2 reads "Scene 3"
    // unless the scene has a non-empty name.
    juce::String text = "Scene " + juce::String(sceneIndex + 1);
    auto* environment = getCurrentDeviceEnvironment();
    auto* dataCenter = currentDataCenter();
    if (environment != nullptr && dataCenter != nullptr && environment->getSceneDataAccessor() != nullptr)
        if (auto* scene = dataCenter->getSceneData(sceneIndex))
            if (auto name = environment->getSceneDataAccessor()->getSceneName(scene); name.isNotEmpty())
                text = name;
    return text;
}

void SceneSelectButtonComponent::paint(juce::Graphics& g)
{
    auto* dataCenter = currentDataCenter();
    const int current = dataCenter != nullptr ? dataCenter->getCurrentScene() : 0;
    auto* palette = ColorTable::getInstance();
    // The current scene uses palette entry 9 when a palette exists and a fixed colour otherwise;
    // every other scene is grey.
    g.setColour(sceneIndex == current
                    ? (palette != nullptr ? palette->getColour(9) : juce::Colour(0xffdce442))
                    : juce::Colour(0xff646464));
    g.drawText(getText(), 0, 0, getWidth(), getHeight(), juce::Justification::centred, true);
}

void SceneSelectButtonComponent::mouseDown(const juce::MouseEvent&)
{
    makeCurrent(sceneIndex);
}

void SceneSelectButtonComponent::mouseDrag(const juce::MouseEvent&)
{
    // A drag that is already running is not restarted as the mouse keeps moving.
    if (!isDragAndDropActive())
        startDragging(dragDescription, this, juce::ScaledImage(), true);
}

bool SceneSelectButtonComponent::isInterestedInDragSource(const SourceDetails& details)
{
    const auto description = details.description.toString();
    // Only scene-button drags and file drags are accepted.
    if (description == dragDescription)
    {
        setMouseCursor(juce::ModifierKeys::getCurrentModifiers().isCommandDown()
                           ? juce::MouseCursor::CopyingCursor
                           : juce::MouseCursor::DraggingHandCursor);
        return true;
    }
    if (description == FileDragSource::dragDescription)
    {
        const auto file = FileDragSource::fileOf(details);
        // An empty path, a missing file or a folder is refused before the model check.
        if (file.getFullPathName().isEmpty() || !file.existsAsFile())
            return false;
        return isInterestedInFileDrag(juce::StringArray(file.getFullPathName()));
    }
    return false;
}

void SceneSelectButtonComponent::itemDropped(const SourceDetails& details)
{
    const auto description = details.description.toString();
    if (description == dragDescription)
    {
        auto* source = dynamic_cast<SceneSelectButtonComponent*>(details.sourceComponent.get());
        // The source must be a scene button other than this one, so dropping a button on itself
        // does nothing.
        if (source == nullptr || source->sceneIndex == sceneIndex)
            return;
        // Alt held writes the source over this scene; otherwise the two scenes change places.
        if (juce::ModifierKeys::getCurrentModifiers().isAltDown())
            copyScene(source->sceneIndex, sceneIndex);
        else
            swapScenes(source->sceneIndex, sceneIndex);
    }
    else if (description == FileDragSource::dragDescription)
    {
        const auto file = FileDragSource::fileOf(details);
        // The interest test already held the file to this model's scene data;
        // it may have changed since, so it is checked once more.
        if (isInterestedInFileDrag(juce::StringArray(file.getFullPathName())))
            postBroadcastMessage(Message4Param::sceneFileDroppedOnScene, sceneIndex, 0,
                                 new juce::String(file.getFullPathName()));
    }
}

bool SceneSelectButtonComponent::isLoadableFile(const juce::String& path, int kind, int modelIndex)
{
    auto* models = SupportedModels::getInstance();
    // Empty and relative paths are refused before the file system is touched.
    if (models == nullptr || path.isEmpty() || !juce::File::isAbsolutePath(path))
        return false;
    const juce::File file(path);
    if (!file.existsAsFile())
        return false;
    const auto formats = models->createFileFormats();
    const auto extension = file.getFileExtension();
    // The extension must belong to some supported model before its kind is tested.
    if (formats == nullptr || formats->findModel(extension) == nullptr)
        return false;
    // Kind 0 asks for scene data, and any other value asks for global data.
    const bool rightKind =
        kind == 0 ? formats->isSceneDataFile(extension) : formats->isGlobalDataFile(extension);
    // A negative modelIndex accepts a matching extension of any model.
    return rightKind && (modelIndex < 0 || formats->getModelIndex(extension) == modelIndex);
}

bool SceneSelectButtonComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    // No file is accepted without an editor context and a current model.
    const auto model = getCurrentModelIndex();
    if (EditorContext::get() == nullptr || !model.has_value())
        return false;
    // One loadable path among several is enough.
    for (const auto& path : files)
        if (isLoadableFile(path, 0, *model))
            return true;
    return false;
}

void SceneSelectButtonComponent::filesDropped(const juce::StringArray& files, int, int)
{
    const auto model = getCurrentModelIndex();
    if (EditorContext::get() == nullptr || !model.has_value())
        return;
    // Only a scene-data file of the current model is taken, not the first
    // scene-data file of any model: the reader would refuse the others anyway.
    for (const auto& path : files)
        if (isLoadableFile(path, 0, *model))
        {
            // Only the first loadable path is posted, with a new String holding it; later paths
            // are ignored.
            postBroadcastMessage(Message4Param::sceneFileDroppedOnScene, sceneIndex, 0,
                                 new juce::String(path));
            return;
        }
}

void SceneSelectButtonComponent::copyScene(int from, int to)
{
    auto* dataCenter = currentDataCenter();
    auto* undo = getEditorUndoManager();
    if (dataCenter == nullptr || undo == nullptr || from == to)
        return;
    auto* source = dataCenter->getSceneData(from);
    if (source == nullptr || dataCenter->getSceneData(to) == nullptr)
        return;
    // The action gets a separate copy rather than the live source scene, and nothing is recorded
    // if creating or copying it fails.
    std::unique_ptr<SceneData> copy(dataCenter->createSceneData());
    if (copy == nullptr || !copy->copyFrom(*source))
        return;
    // The copy forms a single undo step.
    undo->beginNewTransaction("DragCopySceneData");
    undo->perform(new SetSceneDataAction(getCurrentDeviceEnvironment(), to, copy.get()), "DragCopySceneData");
    makeCurrent(to);
}

void SceneSelectButtonComponent::swapScenes(int from, int to)
{
    auto* dataCenter = currentDataCenter();
    auto* undo = getEditorUndoManager();
    if (dataCenter == nullptr || undo == nullptr || from == to)
        return;
    auto* source = dataCenter->getSceneData(from);
    auto* target = dataCenter->getSceneData(to);
    if (source == nullptr || target == nullptr)
        return;
    // Both scenes are copied before either is written: writing `to` first would otherwise lose its
    // data before it could move to `from`.
    std::unique_ptr<SceneData> oldSource(dataCenter->createSceneData());
    std::unique_ptr<SceneData> oldTarget(dataCenter->createSceneData());
    if (oldSource == nullptr || oldTarget == nullptr || !oldSource->copyFrom(*source) ||
        !oldTarget->copyFrom(*target))
        return;
    undo->beginNewTransaction("DragSwapSceneData");
    // The old source goes into `to` and the old target into `from`, both in one transaction, so a
    // single undo restores both scenes.
    undo->perform(new SetSceneDataAction(getCurrentDeviceEnvironment(), to, oldSource.get()), "DragSwapSceneData1");
    undo->perform(new SetSceneDataAction(getCurrentDeviceEnvironment(), from, oldTarget.get()), "DragSwapSceneData2");
    // After the swap, the destination scene becomes current.
    makeCurrent(to);
}
