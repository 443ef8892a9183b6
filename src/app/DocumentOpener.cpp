/*
 * Handles open and drop messages from the message engine for the host. These cover the OS's
 * open-document request, opening a path, a scene or global-data file dropped in, and a file chosen
 * in the browser. The object registers as a listener on construction and unregisters on
 * destruction. Delayed retries hold a weak reference to the alive flag, so they post nothing once
 * this object is gone. The string payloads arrive as heap pointers, and each handler that receives
 * one takes ownership of it.
 */
#include "app/DocumentOpener.h"

#include "app/ActionManager.h"
#include "app/FileDiscardChecker.h"
#include "app/FileManager.h"
#include "app/Host.h"
#include "app/MenuBarManager.h"
#include "base/CZQBClipboard.h"
#include "base/CZQBResource.h"
#include "base/ImageResourceManager.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "base/PreferencesData.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneData.h"
#include "framework/SceneSet.h"
#include "framework/SetSceneDataAction.h"
#include "framework/SupportedFileFilter.h"
#include "framework/SupportedFileFormats.h"
#include "framework/SupportedModels.h"
#include "gui/LicensePageAccessController.h"
#include "gui/MasterGuiManager.h"
#include "midi/ConnectedDeviceIdList.h"
#include "midi/MasterConnectionManager.h"

#include <iostream>
#include <memory>

DocumentOpener::DocumentOpener(Host& owner) : host(owner)
{
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
    // The boot opens the document given at start-up through this handler.
    if (!Host::documentBootHandler)
        Host::documentBootHandler = [](Host& h) { return h.bootWithFile(); };
}

DocumentOpener::~DocumentOpener()
{
    *alive = false;
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
}

bool DocumentOpener::isHostReady(const Host& h)
{
    auto* connection = h.getMasterConnectionManager();
    // Ready only when every manager and singleton exists and the connection client reports ready;
    // any one missing gives false and delays the open.
    return h.getActionManager() != nullptr && h.getCommandManager() != nullptr &&
           h.getMenuBarManager() != nullptr && h.getFileManager() != nullptr && connection != nullptr &&
           connection->isClientReady() && CZQBResource::getInstance() != nullptr &&
           MessageEngine::getInstance() != nullptr && PreferencesData::getInstance() != nullptr &&
           ConnectedDeviceIdList::getInstance() != nullptr && SupportedModels::getInstance() != nullptr &&
           ImageResourceManager::getInstance() != nullptr && CZQBClipboard::getInstance() != nullptr &&
           LicensePageAccessController::getInstance() != nullptr && h.getMasterGuiManager() != nullptr;
}

juce::String DocumentOpener::extensionOf(const juce::String& path)
{
    // The extension is taken from the last path segment, dot included. "/x/v1.2/song" gives "song"
    // and so an empty result. "a.tar.gz" gives ".gz". A path without "/" is used whole.
    const auto name = path.fromLastOccurrenceOf("/", false, false);
    const int dot = name.lastIndexOfChar('.');
    return dot >= 0 ? name.substring(dot) : juce::String();
}

bool DocumentOpener::isNewerModuleExtension(const juce::String& extension)
{
    // The comparison is exact, so the case must match.
    return extension == ".orlk" || extension == ".rusvelmk2" || extension == ".qvro";
}

void DocumentOpener::handleMessage(const juce::Message& message)
{
    // Messages that are not Message4Param are ignored. The string payload is handed only to the
    // three handlers that own it.
    auto* m = Message4Param::from(message);
    if (m == nullptr)
        return;
    switch (m->id)
    {
    case Message4Param::openDocumentRequest:
        handleOpenRequest();
        break;
    case Message4Param::openFilePath:
        handleOpenFilePath(static_cast<juce::String*>(m->p));
        break;
    case Message4Param::sceneFileDroppedOnScene:
        handleSceneFileDropped(m->a, static_cast<juce::String*>(m->p));
        break;
    case Message4Param::globalFileDropped:
        handleGlobalFileDropped(static_cast<juce::String*>(m->p));
        break;
    default:
        break;
    }
}

void DocumentOpener::handleOpenRequest()
{
    const bool ready = isHostReady(host);
    // Logs the booting and ready states as 1 or 0.
    std::cerr << "Receive open document request from OS: " << (host.isBooting() ? "1" : "0") << " : "
              << (ready ? "1" : "0") << std::endl;

    auto* gui = host.getMasterGuiManager();
    // Without a GUI manager or connection manager, the request is dropped and not retried.
    if (gui == nullptr || host.getMasterConnectionManager() == nullptr)
        return;

    // While booting or not ready, the same request is posted again after retryDelayMs, repeating
    // until the host can open it.
    if (host.isBooting() || !ready)
    {
        // The path stays stored: a boot that ends meanwhile opens it, and the
        // later request then finds nothing to do. The wait does not block the
        // message thread, so the scan's end is handled in the meantime.
        std::weak_ptr<bool> stillAlive = alive;
        juce::Timer::callAfterDelay(retryDelayMs,
                                    [stillAlive]
                                    {
                                        // lock fails once the owner's shared flag is freed, and
                                        // the flag reads false during destruction, so a late timer
                                        // posts nothing.
                                        if (auto flag = stillAlive.lock(); flag != nullptr && *flag)
                                            postBroadcastMessage(Message4Param::openDocumentRequest);
                                    });
        std::cerr << "retry..." << std::endl;
        return;
    }

    // A busy GUI drops the request with no retry.
    if (gui->isBusy())
        return;

    // Overlays are closed only while the classic editor shows: global edit, then license, then
    // about. Each step re-checks the editor because a close may change what is shown.
    if (gui->isClassicEditorShown() && gui->isGlobalEditPageOpen())
        gui->closeGlobalEditOverlay();
    if (gui->isClassicEditorShown())
        gui->closeLicensePage();
    if (gui->isClassicEditorShown() && gui->isAboutPageOpen())
        gui->closeAboutPage();

    // The device selection is closed only when the document actually opened.
    if (host.openDocument() && gui->isDeviceSelectShown())
        gui->closeDeviceSelect();
}

void DocumentOpener::handleOpenFilePath(juce::String* path)
{
    // Owning the string frees it on every return path below.
    std::unique_ptr<juce::String> owned(path);
    auto* files = host.getFileManager();
    if (files == nullptr || owned == nullptr || owned->isEmpty())
        return;
    const juce::File file(*owned);
    // Relative paths and paths that are not existing files are ignored.
    if (!juce::File::isAbsolutePath(*owned) || !file.existsAsFile())
        return;
    files->openFile(*owned, true);
}

void DocumentOpener::handleSceneFileDropped(int sceneIndex, juce::String* path)
{
    std::unique_ptr<juce::String> owned(path);
    auto* environment = host.getDeviceEnvironment();
    auto* undo = host.getUndoManager();
    auto* files = host.getFileManager();
    auto* dataCenter = environment != nullptr ? environment->getDataCenter() : nullptr;
    if (owned == nullptr || undo == nullptr || files == nullptr || dataCenter == nullptr)
        return;
    auto* sceneSet = dataCenter->getSceneSet();
    // The target scene must lie in 0 … numScenes − 1.
    if (sceneSet == nullptr || sceneIndex < 0 || sceneIndex >= sceneSet->getNumScenes())
        return;

    // The file is read into a fresh scene, so a failed read changes nothing.
    std::unique_ptr<SceneData> read(dataCenter->createSceneData());
    if (read == nullptr || !files->readSceneDataFile(environment, read.get(), *owned))
        return;

    // Its own transaction makes the drop one undo step. The dropped-on scene then becomes current,
    // and dataChanged is broadcast.
    undo->beginNewTransaction("SceneDataFileDropped");
    undo->perform(new SetSceneDataAction(environment, sceneIndex, read.get()), "SceneDataFileDropped");
    dataCenter->setCurrentScene(sceneIndex);
    postBroadcastMessage(Message4Param::dataChanged);
}

void DocumentOpener::handleGlobalFileDropped(juce::String* path)
{
    std::unique_ptr<juce::String> owned(path);
    auto* environment = host.getDeviceEnvironment();
    auto* files = host.getFileManager();
    if (owned == nullptr || environment == nullptr || files == nullptr)
        return;
    // Unsaved global edits are asked about before being overwritten; cancelling stops the drop.
    const int answer = FileDiscardChecker(environment).check(FileDiscardChecker::globalData);
    if (answer == FileDiscardChecker::cancelled)
        return;
    auto* dataCenter = environment->getDataCenter();
    if (dataCenter == nullptr || dataCenter->getGlobalData() == nullptr)
        return;
    // The global edit overlay is shown only after a successful read.
    if (files->readGlobalDataFile(environment, dataCenter->getGlobalData(), *owned))
        if (auto* gui = host.getMasterGuiManager())
            gui->showGlobalEditOverlay();
}

void DocumentOpener::openBrowserFile(const juce::File& file)
{
    auto* environment = host.getDeviceEnvironment();
    auto* models = SupportedModels::getInstance();
    // The default File or a missing file is ignored.
    if (environment == nullptr || models == nullptr || file == juce::File() || !file.existsAsFile())
        return;

    auto* dataCenter = environment->getDataCenter();
    auto* files = host.getFileManager();
    auto* undo = host.getUndoManager();
    const auto formats = models->createFileFormats();
    if (dataCenter == nullptr || files == nullptr || undo == nullptr || formats == nullptr)
        return;

    const auto path = file.getFullPathName();
    // This uses SupportedFileFilter's extension rule, not this class's extensionOf.
    const auto extension = SupportedFileFilter::extensionOf(path);
    // Extensions that no model claims are ignored.
    if (formats->findModel(extension) == nullptr)
        return;
    const bool ofCurrentModel = formats->getModelIndex(extension) == getEnvironmentModelIndex(environment);

    // Scene-set files open whatever their model. Scene-data and global files are used only when
    // they belong to the current environment's model, and other cases do nothing.
    if (formats->isSceneSetFile(extension))
    {
        files->openFile(path, true);
    }
    else if (formats->isSceneDataFile(extension) && ofCurrentModel)
    {
        std::unique_ptr<SceneData> read(dataCenter->createSceneData());
        if (read != nullptr && files->readSceneDataFile(environment, read.get(), path))
        {
            undo->beginNewTransaction("SceneDataFileOpenByBrowser");
            // The read scene replaces the current scene. Unlike a drop, it changes no scene
            // selection and broadcasts nothing.
            undo->perform(new SetSceneDataAction(environment, dataCenter->getCurrentScene(), read.get()),
                          "SceneDataFileOpenByBrowser");
        }
    }
    else if (formats->isGlobalDataFile(extension) && ofCurrentModel && dataCenter->getGlobalData() != nullptr)
    {
        // Global edits have no undo: unsaved ones are asked about first.
        if (FileDiscardChecker(environment).check(FileDiscardChecker::globalData) ==
            FileDiscardChecker::cancelled)
            return;
        // The overlay opens only when the global file was read successfully.
        if (files->readGlobalDataFile(environment, dataCenter->getGlobalData(), path))
            if (auto* gui = host.getMasterGuiManager())
                gui->showGlobalEditOverlay();
    }
}
