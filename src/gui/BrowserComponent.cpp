#include "gui/BrowserComponent.h"

#include "app/Message4Param.h"
#include "app/MessageEngine.h"
#include "app/PreferencesData.h"
#include "framework/SupportedFileFilter.h"
#include "gui/ColorTable.h"

BrowserComponent::BrowserComponent()
{
    const auto documents = juce::File::getSpecialLocation(juce::File::userDocumentsDirectory);

    selector = std::make_unique<juce::FilenameComponent>("RootDirectorySelector", documents, true, true,
                                                         false, juce::String(), juce::String(),
                                                         "(no recently seleced files)");
    selector->setBrowseButtonText("...");
    selector->setMaxNumberOfRecentFiles(8);
    if (auto* preferences = PreferencesData::getInstance())
        selector->setRecentlyUsedFilenames(preferences->fileBrowserHistories);
    selector->addListener(this);
    addAndMakeVisible(*selector);

    fileFilter = std::make_unique<SupportedFileFilter>("TessaryEditorSupportedFileFilter");
    setRootDirectory(documents);

    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
}

BrowserComponent::~BrowserComponent()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
    scanThread.stopThread(500);
    const juce::ScopedLock guard(treeLock);
    fileTree.reset();
    contentsList.reset();
    selector->removeListener(this);
}

void BrowserComponent::setRootDirectory(const juce::File& folder)
{
    const juce::ScopedLock guard(treeLock);
    scanThread.stopThread(500);
    if (fileTree != nullptr)
    {
        removeChildComponent(fileTree.get());
        fileTree.reset();
    }
    contentsList = std::make_unique<juce::DirectoryContentsList>(fileFilter.get(), scanThread);
    contentsList->setDirectory(folder, true, true);
    scanThread.startThread(juce::Thread::Priority::low);

    fileTree = std::make_unique<juce::FileTreeComponent>(*contentsList);
    fileTree->setName("FileBrowser");
    fileTree->setItemHeight(18);
    fileTree->setDragAndDropDescription(dragDescription);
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
    selector->setBounds(0, 0, getWidth(), 24);
    if (fileTree != nullptr)
        fileTree->setBounds(0, 32, getWidth(), juce::jmax(0, getHeight() - 32));
}

void BrowserComponent::filenameComponentChanged(juce::FilenameComponent* changed)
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
    if (m == nullptr ||
        (m->id != Message4Param::deviceEnvironmentChanged && m->id != Message4Param::fileSaved))
        return;
    const juce::ScopedLock guard(treeLock);
    if (contentsList != nullptr)
        contentsList->refresh();
}
