// Opening settings files that reach the host from outside the file menu: the
// document named at launch, by a later start or dropped on the window.

#include "app/DocumentOpener.h"
#include "app/FileDiscardChecker.h"
#include "app/FileManager.h"
#include "app/Host.h"
#include "base/CZQBResource.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/FileException.h"
#include "framework/GlobalData.h"
#include "framework/SceneData.h"
#include "framework/SceneSet.h"
#include "framework/SupportedFileFormats.h"
#include "framework/SupportedModels.h"
#include "gui/MasterGuiManager.h"
#include "midi/DeviceId.h"

#include <iostream>
#include <memory>

namespace
{
// The same hook-or-factory choice as in HostBoot.cpp, returned as an owning pointer;
// openIntoNewEnvironment reads the file into it and then discards it.
std::unique_ptr<DeviceEnvironment> makeScratchEnvironment(const DeviceId& id)
{
    return std::unique_ptr<DeviceEnvironment>(Host::environmentMaker ? Host::environmentMaker(id)
                                                                     : createDeviceEnvironment(id));
}

// Every answer except cancelled counts as going on.
bool passes(int discardAnswer)
{
    return discardAnswer != FileDiscardChecker::cancelled;
}

void refuseModel(int modelIndex)
{
    showAlertThroughGuiManager(getLocalisedText("Common_ErrorDialogTitle"),
                               DeviceEnvironmentFactory::getRefusalMessage(modelIndex));
}

// The same rule as canMakeEnvironment in HostBoot.cpp.
bool canBuild(int modelIndex)
{
    return Host::environmentMaker || DeviceEnvironmentFactory::isModelAvailable(modelIndex);
}
} // namespace

bool Host::openDocument()
{
    auto* models = SupportedModels::getInstance();
    // An empty path: the boot has opened the document meanwhile.
    if (models == nullptr || documentPath.isEmpty())
    {
        // Cleared even when only the models object is missing, so the request is dropped rather
        // than retried.
        documentPath.clear();
        return false;
    }

    const auto path = documentPath;
    const auto extension = DocumentOpener::extensionOf(path);
    const auto formats = models->createFileFormats();
    // -1 for an unknown extension or when no format table could be made.
    const int fileModel = formats != nullptr ? formats->getModelIndex(extension) : -1;
    const DeviceId id = makeDeviceIdForModel(fileModel);
    const int currentModel = getEnvironmentModelIndex(deviceEnvironment.get());
    const bool deviceSelectShown = guiManager != nullptr && guiManager->isDeviceSelectShown();
    const bool newerModuleFile = DocumentOpener::isNewerModuleExtension(extension);

    // A newer module's window is shown (or nothing was chosen yet).
    if (deviceEnvironment != nullptr && currentModel <= 2)
    {
        if (!newerModuleFile)
        {
            // A controller file waits until the device-select page is up.
            if (!deviceSelectShown)
                return false;
        }
        else if (!deviceSelectShown)
        {
            // The path is handed to the newer module's window through newerModuleDocumentPath and
            // a message; true tells the caller the request is finished.
            newerModuleDocumentPath = path;
            postBroadcastMessage(Message4Param::openNewerModuleFile);
            documentPath.clear();
            return true;
        }
        else
        {
            // The module's new main component takes the path while it is made.
            if (setDeviceEnvironment(id))
                showEditorForCurrentModel(true);
            documentPath.clear();
            return false;
        }
    }

    if (fileModel < 0)
    {
        documentPath.clear();
        showErrorDialog(FileException::invalidHeader);
        return false;
    }

    bool result = false;
    // formats cannot be null here, because fileModel is at least 0 only when it came from formats.
    if (formats->isSceneSetFile(extension))
    {
        result = fileManager != nullptr && fileManager->openFile(path, true);
    }
    else if (formats->isSceneDataFile(extension) || formats->isGlobalDataFile(extension))
    {
        const bool isGlobal = formats->isGlobalDataFile(extension);
        if (fileManager == nullptr)
        {
            result = false;
        }
        else if (deviceEnvironment != nullptr && fileModel == currentModel)
        {
            auto* dataCenter = deviceEnvironment->getDataCenter();
            if (dataCenter == nullptr)
            {
                result = false;
            }
            else if (!isGlobal)
            {
                // Replaces the current scene directly; no undo step.
                auto* sceneSet = dataCenter->getSceneSet();
                const int index = dataCenter->getCurrentScene();
                // A current scene index outside the set gives no scene, so result stays false and
                // the set is left unchanged.
                auto* scene = sceneSet != nullptr && index >= 0 && index < sceneSet->getNumScenes()
                                  ? sceneSet->getScene(index)
                                  : nullptr;
                result =
                    scene != nullptr && fileManager->readSceneDataFile(deviceEnvironment.get(), scene, path);
                if (result)
                    dataCenter->setSceneModified(true);
            }
            else
            {
                // The discard question covers only global data, because only that part is
                // replaced; the read is skipped when it is cancelled.
                result =
                    passes(
                        FileDiscardChecker(deviceEnvironment.get()).check(FileDiscardChecker::globalData)) &&
                    dataCenter->getGlobalData() != nullptr &&
                    fileManager->readGlobalDataFile(deviceEnvironment.get(), dataCenter->getGlobalData(),
                                                    path);
                if (result && guiManager != nullptr)
                    guiManager->showGlobalEditOverlay();
            }
        }
        else if (deviceEnvironment == nullptr ||
                 passes(FileDiscardChecker(deviceEnvironment.get()).check(FileDiscardChecker::both)))
        {
            result = openIntoNewEnvironment(id, path, isGlobal);
        }
    }
    else
    {
        // A newer module's file while a controller model (or none) is current:
        // the module's window takes the path while it is made.
        if (!canBuild(fileModel))
            refuseModel(fileModel);
        else if (setDeviceEnvironment(id))
            showEditorForCurrentModel(true);
        // False even when the switch succeeded, so the caller does not close a device-select page.
        result = false;
    }

    documentPath.clear();
    return result;
}

bool Host::openIntoNewEnvironment(const DeviceId& id, const juce::String& path, bool isGlobal)
{
    if (!canBuild(id.modelIndex))
    {
        refuseModel(id.modelIndex);
        return false;
    }

    // The file is read into an environment of its model first, so that a
    // file that cannot be read leaves the current document as it was.
    auto scratch = makeScratchEnvironment(id);
    auto* scratchData = scratch != nullptr ? scratch->getDataCenter() : nullptr;
    if (scratchData == nullptr)
        return false;

    // Held in a unique_ptr, so the scene read into is freed on every return.
    std::unique_ptr<SceneData> scene;
    if (isGlobal)
    {
        // fileManager is not checked here; openDocument reaches this function only with a non-null
        // one.
        if (scratchData->getGlobalData() == nullptr ||
            !fileManager->readGlobalDataFile(scratch.get(), scratchData->getGlobalData(), path))
            return false;
    }
    else
    {
        scene.reset(scratchData->createSceneData());
        if (scene == nullptr || !fileManager->readSceneDataFile(scratch.get(), scene.get(), path))
            return false;
    }

    // The current environment is replaced only after a good read; if the new one cannot be built,
    // false is returned and the old one is kept.
    if (!setDeviceEnvironment(id))
        return false;
    auto* dataCenter = deviceEnvironment != nullptr ? deviceEnvironment->getDataCenter() : nullptr;
    if (dataCenter == nullptr)
        return false;

    bool copied = false;
    if (isGlobal)
    {
        if (auto* global = dataCenter->getGlobalData())
            copied = global->copyFrom(*scratchData->getGlobalData());
        // Set to unmodified after the copy, so the loaded global data starts out unchanged.
        dataCenter->setGlobalModified(false);
    }
    else if (auto* sceneSet = dataCenter->getSceneSet(); sceneSet != nullptr && sceneSet->getNumScenes() > 0)
    {
        // A scene file always fills the first scene of the new, empty set.
        copied = sceneSet->getScene(0)->copyFrom(*scene);
    }

    // Shown even when the copy failed, because the environment has already been replaced.
    showEditorForCurrentModel(false);
    if (copied && isGlobal && guiManager != nullptr)
        guiManager->showGlobalEditOverlay();
    return copied;
}

bool Host::bootWithFile()
{
    // Only the part of the path after the last slash is logged.
    std::cerr << "Boot (with file:" << documentPath.fromLastOccurrenceOf("/", false, false) << ")"
              << std::endl;

    auto* models = SupportedModels::getInstance();
    if (models == nullptr)
        return false;

    const auto path = documentPath;
    const auto extension = DocumentOpener::extensionOf(path);
    const auto formats = models->createFileFormats();
    const int fileModel = formats != nullptr ? formats->getModelIndex(extension) : -1;
    if (fileModel < 0)
    {
        // Nothing opens it later: say so once and go on to the device choice.
        documentPath.clear();
        showErrorDialog(FileException::invalidHeader);
        return false;
    }

    const DeviceId id = makeDeviceIdForModel(fileModel);
    // A model that cannot be built is refused and the path is dropped; the caller's false then
    // leads the boot on to device select.
    if (!canBuild(fileModel) || !setDeviceEnvironment(id))
    {
        documentPath.clear();
        refuseModel(fileModel);
        return false;
    }

    bool globalRead = false;
    // Reads go straight into the new environment, with no scratch copy and no discard question.
    auto* dataCenter = deviceEnvironment != nullptr ? deviceEnvironment->getDataCenter() : nullptr;
    if (formats->isSceneSetFile(extension))
    {
        if (fileManager != nullptr)
            fileManager->openFile(path, true);
    }
    else if (formats->isSceneDataFile(extension))
    {
        auto* sceneSet = dataCenter != nullptr ? dataCenter->getSceneSet() : nullptr;
        // A scene file goes into scene 0; the results of scene-set and scene reads are ignored.
        if (fileManager != nullptr && sceneSet != nullptr && sceneSet->getNumScenes() > 0)
            fileManager->readSceneDataFile(deviceEnvironment.get(), sceneSet->getScene(0), path);
    }
    else if (formats->isGlobalDataFile(extension))
    {
        globalRead =
            fileManager != nullptr && dataCenter != nullptr && dataCenter->getGlobalData() != nullptr &&
            fileManager->readGlobalDataFile(deviceEnvironment.get(), dataCenter->getGlobalData(), path);
    }

    // Shown with factory content before documentPath is cleared, so a newer module's window still
    // has the path while it is made.
    showEditorForCurrentModel(true);
    documentPath.clear();
    if (globalRead && guiManager != nullptr)
        guiManager->showGlobalEditOverlay();
    // True for every file whose model's environment was built, even when reading the file failed.
    return true;
}
