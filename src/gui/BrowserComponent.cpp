#include "gui/BrowserComponent.h"

#include "app/FileDiscardChecker.h"
#include "app/FileManager.h"
#include "app/Host.h"
#include "app/MasterGuiManager.h"
#include "base/ColorTable.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "base/PreferencesData.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneData.h"
#include "framework/SetSceneDataAction.h"
#include "framework/SupportedFileFilter.h"
#include "framework/SupportedFileFormats.h"
#include "framework/SupportedModels.h"

BrowserComponent::BrowserComponent()
{
    const auto documents = juce::File::getSpecialLocation(juce::File::userDocumentsDirectory);

    selector = std::make_unique<BrowserFilenameComponent>("RootDirectorySelector");
    selector->setCurrentFile(documents);
    selector->addListener(this);
    selector->setMaxNumberOfRecentFiles(maxRecentFolders);
    if (auto* preferences = PreferencesData::getInstance())
        selector->setRecentlyUsedFilenames(preferences->fileBrowserHistories);
    addAndMakeVisible(*selector);

    fileFilter = std::make_unique<SupportedFileFilter>("TessaryEditorSupportedFileFilter");
    setRootDirectory(documents);

    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
}

BrowserComponent::~BrowserComponent()
{
    stopTimer();
    scanThread.stopThread(-1);
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
    selector->removeListener(this);
    const juce::ScopedLock guard(treeLock);
    if (contentsList != nullptr)
        contentsList->removeChangeListener(this);
    fileTree.reset();
    selector.reset();
    contentsList.reset();
}

void BrowserComponent::setRootDirectory(const juce::File& folder)
{
    const juce::ScopedLock guard(treeLock);
    // The old list must not be scanned any more when it goes.
    scanThread.stopThread(500);
    if (fileTree != nullptr)
    {
        removeChildComponent(fileTree.get());
        fileTree.reset();
    }
    if (contentsList != nullptr)
        contentsList->removeChangeListener(this);
    contentsList.reset();

    contentsList = std::make_unique<juce::DirectoryContentsList>(fileFilter.get(), scanThread);
    contentsList->setDirectory(folder, true, true);
    contentsList->addChangeListener(this);
    scanThread.startThread(juce::Thread::Priority::low);

    fileTree = std::make_unique<juce::FileTreeComponent>(*contentsList);
    fileTree->setName("FileBrowser");
    fileTree->setItemHeight(18);
    fileTree->setDragAndDropDescription(dragDescription);
    fileTree->getViewport()->setScrollBarsShown(true, true, false, false);
    fileTree->getViewport()->setScrollBarThickness(12);
    fileTree->addListener(this);
    addAndMakeVisible(*fileTree);
    resized();
}

juce::File BrowserComponent::getSelectedFile() const
{
    const juce::ScopedLock guard(treeLock);
    if (fileTree == nullptr)
        return {};
    const auto file = fileTree->getSelectedFile(0);
    return file.isDirectory() ? juce::File() : file;
}

void BrowserComponent::paint(juce::Graphics& g)
{
    if (fileTree == nullptr)
        return;
    auto* palette = ColorTable::getInstance();
    g.setColour(palette != nullptr ? palette->getColour(0) : juce::Colour(0xff646464));
    g.fillRect(fileTree->getBounds().expanded(1));
}

void BrowserComponent::resized()
{
    const juce::ScopedLock guard(treeLock);
    if (selector != nullptr)
        selector->setBounds(0, 0, getWidth(), 24);
    if (fileTree != nullptr)
        fileTree->setBounds(0, 32, getWidth(), juce::jmax(0, getHeight() - 32));
}

void BrowserComponent::browserFilenameComponentChanged(BrowserFilenameComponent* changed)
{
    if (changed != selector.get())
        return;
    if (auto* preferences = PreferencesData::getInstance())
    {
        preferences->lastFileBrowserFolder = selector->getCurrentFile().getFullPathName();
        preferences->fileBrowserHistories = selector->getRecentlyUsedFilenames();
    }
    setRootDirectory(selector->getCurrentFile());
}

void BrowserComponent::handleMessage(const juce::Message& message)
{
    auto* m = Message4Param::from(message);
    if (m != nullptr &&
        (m->id == Message4Param::deviceEnvironmentChanged || m->id == Message4Param::fileSaved))
        refreshKeepingState();
}

void BrowserComponent::refreshKeepingState()
{
    if (fileTree == nullptr)
        return;
    {
        const juce::ScopedLock guard(treeLock);
        savedOpenness = fileTree->getOpennessState(true);
    }
    if (contentsList != nullptr)
        contentsList->refresh();
}

void BrowserComponent::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    // The list announces changes while it scans: restore once it is quiet.
    if (source == contentsList.get())
        startTimer(restoreDelayMs);
}

void BrowserComponent::timerCallback()
{
    const juce::ScopedLock guard(treeLock);
    if (savedOpenness != nullptr && fileTree != nullptr)
        fileTree->restoreOpennessState(*savedOpenness, true);
    stopTimer();
}

void BrowserComponent::fileDoubleClicked(const juce::File& file)
{
    auto* host = Host::getInstance();
    auto* environment = host != nullptr ? host->getDeviceEnvironment() : nullptr;
    auto* models = SupportedModels::getInstance();
    if (environment == nullptr || models == nullptr || file == juce::File() || !file.existsAsFile())
        return;

    auto* dataCenter = environment->getDataCenter();
    auto* files = host->getFileManager();
    auto* undo = host->getUndoManager();
    const auto formats = models->createFileFormats();
    if (dataCenter == nullptr || files == nullptr || undo == nullptr || formats == nullptr)
        return;

    const auto path = file.getFullPathName();
    const auto extension = SupportedFileFilter::extensionOf(path);
    if (formats->findModel(extension) == nullptr)
        return;
    const bool ofCurrentModel = formats->getModelIndex(extension) == getEnvironmentModelIndex(environment);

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
        if (files->readGlobalDataFile(environment, dataCenter->getGlobalData(), path))
            if (auto* gui = host->getMasterGuiManager())
                gui->showGlobalEditOverlay();
    }
}
