/*
 * Shows a file tree rooted at a folder picked in a recent-folders selector, filtered by the
 * supported-file filter and scanned on a background thread. Picking a folder stores it and the
 * history in preferences, then rebuilds the contents list and tree from scratch; treeLock guards
 * that swap against the other methods that touch the tree. Device-environment and file-saved
 * messages refresh the list after saving which folders are open. A timer, started by the list's
 * change notifications, restores that openness once scanning settles. A double-clicked file is
 * handed to the window context.
 */
#include "gui/BrowserComponent.h"

#include "base/ColorTable.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "base/PreferencesData.h"
#include "framework/SupportedFileFilter.h"
#include "gui/WindowContext.h"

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
    // Stops the timer and waits without limit for the scan thread before the list it scans is
    // destroyed.
    stopTimer();
    scanThread.stopThread(-1);
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
    selector->removeListener(this);
    const juce::ScopedLock guard(treeLock);
    if (contentsList != nullptr)
        contentsList->removeChangeListener(this);
    // The tree refers to the contents list, so the tree is destroyed first.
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

    // The new list uses the shared scan thread, which was stopped above and is restarted once the
    // list has its directory.
    contentsList = std::make_unique<juce::DirectoryContentsList>(fileFilter.get(), scanThread);
    // Lists both subfolders and files.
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
    // Folders do not count as selections, so with nothing selected or a folder selected the result
    // is an empty File.
    return file.isDirectory() ? juce::File() : file;
}

void BrowserComponent::paint(juce::Graphics& g)
{
    if (fileTree == nullptr)
        return;
    auto* palette = ColorTable::getInstance();
    // Draws a one-pixel frame around the tree in palette colour 0, or in grey when there is no
    // palette.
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
        // Records the open folders, including the scroll position, so they can be reopened after
        // the refresh.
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
    // Restores only when a state was saved; the state is kept, so later rescans reopen the same
    // folders.
    if (savedOpenness != nullptr && fileTree != nullptr)
        fileTree->restoreOpennessState(*savedOpenness, true);
    // One-shot: the timer stops after its first run.
    stopTimer();
}

void BrowserComponent::fileDoubleClicked(const juce::File& file)
{
    // What a file opens into is the application's document handling.
    if (auto* context = WindowContext::get())
        context->openBrowserFile(file);
}
