/*
 * Builds and runs the whole Rusvel window. Construction opens the module's MIDI client and device
 * communicator, and registers them, the window services and this component with the
 * ApplicationHost singleton. It then creates the six tab buttons and pages, and opens the start-up
 * library or resets the data to defaults. selectTab shows one page at a time and restacks the
 * buttons, while the About area overlays everything. Messages from MessageEngine and file drops
 * open libraries and start device requests, and the refresh methods push document state into the
 * pages. The destructor reverses this, destroying the communicator before disposing of the client
 * and deleting the host singleton last.
 */
#include "rusvel/gui/Rusvel_MainComponent.h"

#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "midi/CZQBMidi.h"
#include "rusvel/core/ApplicationHost.h"
#include "rusvel/core/DeviceCommunicator.h"
#include "rusvel/core/DocumentCommands.h"
#include "rusvel/core/ModuleAccess.h"
#include "rusvel/core/ModuleState.h"
#include "rusvel/core/UndoableActions.h"
#include "rusvel/gui/RusvelDeviceCommunicationProgress.h"
#include "rusvel/gui/RusvelGuiSupport.h"

#include <cstdio>

namespace tessary_editor::rusvel
{
namespace
{
constexpr juce::uint32 headerColour = 0xff646464;
constexpr juce::uint32 darkPageColour = 0xff2d2d2d;
// The tab buttons sit at y 114 with height 30, so they end exactly at the bottom of this 144-pixel
// header.
constexpr int headerHeight = 144;

struct TabRow
{
    const char* name;
    const char* text;
    int x;
};

// Tabs sit 170 pixels apart but are 180 wide, so neighbours overlap by 10. The index order matches
// pages, and index 5, GLOBAL, is the one paint and selectTab treat specially.
constexpr TabRow tabRows[] = {
    {"program button", "PROGRAM", 0},
    {"oscillators button", "OSCILLATORS", 170},
    {"modulation effects button", "MODULATION EFFECTS", 340},
    {"delay effects button", "DELAY EFFECTS", 510},
    {"reberb effects button", "REVERB EFFECTS", 680},
    {"global button", "GLOBAL", 878},
};

bool isLibraryPath(const juce::String& path, bool ignoreCase)
{
    // An empty or relative path is rejected before the filesystem is touched. ignoreCase chooses
    // hasFileExtension, which ignores case, over an exact extension compare.
    if (path.isEmpty() || !juce::File::isAbsolutePath(path))
        return false;
    const juce::File file(path);
    if (!file.existsAsFile())
        return false;
    return ignoreCase ? file.hasFileExtension(data::file::libraryExtension)
                      : file.getFileExtension() == data::file::libraryExtension;
}

} // namespace

Rusvel_MainComponent::Rusvel_MainComponent(std::unique_ptr<WindowServices> windowServices)
    : services(std::move(windowServices))
{
    // The module's own client; an existing one stays in use, its ports closed.
    midi = std::make_unique<CZQBMidi>();
    midi->createClient("");
    midi->closeInput();
    midi->closeOutput();
    // The communicator is built on this midi object, so the destructor resets the communicator
    // before it closes and disposes of the client.
    communicator = std::make_unique<device_communicator::DeviceCommunicator>(*midi);

    auto* moduleHost = ApplicationHost::getInstance();
    moduleHost->setServices(services.get());
    moduleHost->setCommunicator(communicator.get());
    RusvelDeviceCommunicationProgress::install();
    registerCommandTarget();
    moduleHost->setMainComponent(this);

    for (size_t i = 0; i < tabButtons.size(); ++i)
    {
        tabButtons[i] = std::make_unique<Rusvel_TabButton>(tabRows[i].name);
        addAndMakeVisible(*tabButtons[i]);
        tabButtons[i]->setButtonText(juce::translate(tabRows[i].text));
        tabButtons[i]->addListener(this);
        tabButtons[i]->setBounds(tabRows[i].x, 114, 180, 30);
        // tabs keeps raw pointers to the owned buttons for selectTab and buttonClicked.
        tabs[i] = tabButtons[i].get();
    }
    devicePicture = loadRusvelDrawable("rusvelDevicePicture");
    deviceNameImage = loadRusvelDrawable("rusvelNameMark");

    programPage = std::make_unique<Rusvel_ProgramPage>();
    oscPage = std::make_unique<Rusvel_OscPage>();
    modFXPage = std::make_unique<Rusvel_ModFXPage>();
    delFXPage = std::make_unique<Rusvel_DelFXPage>();
    revFXPage = std::make_unique<Rusvel_RevFXPage>();
    globalPage = std::make_unique<Rusvel_GlobalPage>();
    // The program page asks through this callback whether every unit page reports allInSync.
    programPage->unitPagesInSync = [this] { return unitPagesInSync(); };
    pages = {programPage.get(), oscPage.get(),   modFXPage.get(),
             delFXPage.get(),   revFXPage.get(), globalPage.get()};
    // The pages are added hidden; selectTab(0) then shows only the PROGRAM page.
    for (auto* page : pages)
        addChildComponent(page);
    selectTab(0);

    aboutComponent = std::make_unique<Rusvel_AboutComponent>();
    aboutComponent->onClick = [this] { closeAboutArea(); };
    setSize(width, height);

    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
    if (auto* undo = services->getUndoManager())
        undo->clearUndoHistory();
    // A fresh window starts with no global data received from the device.
    moduleHost->globalsReceived = false;

    // The library the application was started with, else a new document.
    auto* proxy = data::file::FileProxy::getInstance();
    const auto startPath = services->takeDocumentPath();
    // The start path is opened only when it names an existing file with the exact library
    // extension. Even then, openLibrary must return 0; otherwise the path and file name are
    // cleared and the data reset to defaults.
    if (!isLibraryPath(startPath, false) || proxy->openLibrary(startPath, false) != 0)
    {
        proxy->path = {};
        proxy->fileName = {};
        data::resetToDefaults();
    }

    moduleHost->updateWindowTitle();
    refreshGlobalView();
    refreshProgramSyncStatus();
    for (int module : {modFXModule, delFXModule, revFXModule, oscModule})
        updateSyncState(module);
    moduleHost->commandStatusChanged();
}

Rusvel_MainComponent::~Rusvel_MainComponent()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
    midi->closeInput();
    midi->closeOutput();
    // Stops the wait, empties the callbacks and leaves the client.
    communicator.reset();
    // A failed dispose is only reported; midi is reset either way.
    if (!midi->disposeClient())
        std::fprintf(stderr, "Failed to call MIDIClientDispose().\n");
    midi.reset();

    programPage.reset();
    oscPage.reset();
    modFXPage.reset();
    delFXPage.reset();
    revFXPage.reset();
    globalPage.reset();
    // Clears the manager's first target before the commandTarget member it points to is destroyed.
    if (auto* commands = services->getCommandManager())
        commands->setFirstCommandTarget(nullptr);
    for (auto& tab : tabButtons)
        tab.reset();
    devicePicture.reset();
    deviceNameImage.reset();
    aboutComponent.reset();
    // The host singleton goes last, after everything registered with it is gone.
    ApplicationHost::deleteInstance();
}

void Rusvel_MainComponent::registerCommandTarget()
{
    if (auto* commands = services->getCommandManager())
    {
        // Clears all commands before registering this target's commands, so repeated calls, such
        // as from closeAboutArea, leave no duplicates.
        commands->clearCommands();
        commands->registerAllCommandsForTarget(&commandTarget);
        commands->setFirstCommandTarget(&commandTarget);
    }
}

Rusvel_UnitPage* Rusvel_MainComponent::getUnitPage(int module) const
{
    switch (module)
    {
    case oscModule:
        return oscPage.get();
    case modFXModule:
        return modFXPage.get();
    case delFXModule:
        return delFXPage.get();
    case revFXModule:
        return revFXPage.get();
    default:
        return nullptr;
    }
}

bool Rusvel_MainComponent::unitPagesInSync() const
{
    for (int module : {modFXModule, delFXModule, revFXModule, oscModule})
        if (auto* page = getUnitPage(module); page != nullptr && !page->allInSync.load())
            return false;
    return true;
}

void Rusvel_MainComponent::selectTab(int index)
{
    // An out-of-range index leaves the current selection unchanged.
    if (index < 0 || index >= int(tabs.size()))
        return;
    selectedTab = index;
    for (int i = 0; i < int(tabs.size()); ++i)
    {
        auto* tab = tabs[size_t(i)];
        // Every tab is removed and the unselected ones are re-added in order. darkPage is set on
        // every tab unless GLOBAL, index 5, is the chosen tab.
        removeChildComponent(tab);
        tab->selected = i == selectedTab;
        tab->darkPage = index != 5;
        tab->repaint();
        if (i != selectedTab)
            addAndMakeVisible(tab);
        pages[size_t(i)]->setVisible(i == selectedTab);
    }
    // Drawn over the 10-pixel overlaps of its neighbours.
    addAndMakeVisible(tabs[size_t(selectedTab)]);
    // Re-adding the tabs puts them above the About area, so it is brought back to the front.
    if (aboutShown)
        aboutComponent->toFront(false);
    repaint();
}

void Rusvel_MainComponent::paint(juce::Graphics& g)
{
    g.setColour(juce::Colour(headerColour));
    g.fillRect(0, 0, getWidth(), headerHeight);
    // The GLOBAL page body uses the header colour; every other page uses the dark colour.
    g.setColour(juce::Colour(selectedTab == 5 ? headerColour : darkPageColour));
    g.fillRect(0, headerHeight, getWidth(), getHeight());
    g.setColour(juce::Colours::black);
    if (devicePicture != nullptr)
        devicePicture->drawWithin(g, {26.0f, 16.0f, 130.0f, 82.0f}, juce::RectanglePlacement::stretchToFit,
                                  1.0f);
    if (deviceNameImage != nullptr)
        deviceNameImage->drawWithin(g, {175.0f, 37.0f, 426.0f, 41.0f}, juce::RectanglePlacement::stretchToFit,
                                    1.0f);
    // On the GLOBAL tab, a translucent black layer covers the header and its images; on other tabs
    // the fill is fully transparent.
    g.setColour(selectedTab == 5 ? juce::Colour(0x8c000000) : juce::Colours::transparentBlack);
    g.fillRect(0, 0, getWidth(), headerHeight);
}

void Rusvel_MainComponent::resized()
{
    // The About area always covers the whole window, even while it is hidden.
    if (aboutComponent != nullptr)
        aboutComponent->setBounds(getLocalBounds());
}

void Rusvel_MainComponent::changeListenerCallback(juce::ChangeBroadcaster*)
{
    if (auto* h = host())
        h->commandStatusChanged();
    std::printf("Change listener callback \n");
}

void Rusvel_MainComponent::buttonClicked(juce::Button* button)
{
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i] == button)
            selectTab(int(i));
}

void Rusvel_MainComponent::showAboutArea()
{
    // A repeated show is ignored, so the About component is added only once.
    if (aboutShown)
        return;
    aboutShown = true;
    addAndMakeVisible(*aboutComponent);
    aboutComponent->toFront(false);
    if (auto* h = host())
        h->commandStatusChanged();
}

void Rusvel_MainComponent::closeAboutArea()
{
    // This runs even when the area is not shown. It also re-registers the command target and then
    // tells the host that the command status changed.
    removeChildComponent(aboutComponent.get());
    aboutShown = false;
    toFront(true);
    moveKeyboardFocusToSibling(true);
    registerCommandTarget();
    if (auto* h = host())
        h->commandStatusChanged();
}

void Rusvel_MainComponent::openLibraryReplacing(const juce::String& path)
{
    // The unsaved work is asked about before anything replaces it.
    if (data::file::confirmDiscardChanges(false, false) == 1)
        return;
    data::file::FileProxy::getInstance()->openLibrary(path, true);
}

void Rusvel_MainComponent::handleMessage(const juce::Message& message)
{
    // Messages that are not Message4Param are ignored.
    const auto* m = Message4Param::from(message);
    if (m == nullptr)
        return;
    auto* h = host();
    if (m->id == Message4Param::openDocumentRequest || m->id == Message4Param::openNewerModuleFile)
    {
        communicator->reopenMidiPorts();
        // The module document path is taken on every open request, but it is opened only when it
        // is absolute with the exact library extension. The identity request is sent whether or
        // not a library was opened.
        const auto path = services->takeModuleDocumentPath();
        if (juce::File::isAbsolutePath(path) &&
            juce::File(path).getFileExtension() == data::file::libraryExtension)
            openLibraryReplacing(path);
        if (h != nullptr)
            h->updateWindowTitle();
        communicator->requestDeviceIdentity();
    }
    else if (m->id == Message4Param::automaticReceive)
    {
        communicator->reopenMidiPorts();
        // One identity request only: the receive-all chain sends its own, and
        // a second reply would arrive in the middle of the chain.
        if (services->getPreferences().enableAutoReceive && communicator->receiveAllData() != -1)
            return;
        // Reached when auto-receive is off or receiveAllData returns -1.
        communicator->requestDeviceIdentity();
    }
}

bool Rusvel_MainComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    // A drag is accepted only on the PROGRAM tab, for a single file, with no module dialog open,
    // and only when the file exists with the library extension in any case.
    if (selectedTab != 0 || files.size() > 1 || isModuleDialogOpen())
        return false;
    return isLibraryPath(files.isEmpty() ? juce::String() : files[0], true);
}

void Rusvel_MainComponent::filesDropped(const juce::StringArray& files, int, int)
{
    if (isModuleDialogOpen() || selectedTab != 0 || files.size() > 1 || files.isEmpty())
        return;
    const auto path = files[0];
    // filesDropped checks that the file exists but not its extension.
    if (path.isEmpty() || !juce::File::isAbsolutePath(path) || !juce::File(path).existsAsFile())
        return;
    openLibraryReplacing(path);
    if (auto* h = host())
        h->updateWindowTitle();
}

void Rusvel_MainComponent::updateSyncState(int module)
{
    if (auto* page = getUnitPage(module))
        page->updateSyncState();
}

void Rusvel_MainComponent::refreshGlobalView()
{
    // Refreshes the global settings whatever tab is selected, and also posts a window title
    // refresh.
    globalPage->globalComponent->refreshValues();
    auto* h = host();
    globalPage->sendButton.setEnabled(h != nullptr && h->canWriteGlobalData());
    postWindowTitleRefresh();
}

void Rusvel_MainComponent::refreshPages()
{
    // Only the selected page is refreshed. The PROGRAM tab, index 0, takes no action here.
    switch (selectedTab)
    {
    case 1:
        oscPage->updateSyncState();
        if (auto* h = host())
            h->commandStatusChanged();
        break;
    case 2:
        modFXPage->updateSyncState();
        break;
    case 3:
        delFXPage->updateSyncState();
        break;
    case 4:
        revFXPage->updateSyncState();
        break;
    case 5:
    {
        globalPage->globalComponent->refreshValues();
        auto* h = host();
        globalPage->sendButton.setEnabled(h != nullptr && h->canWriteGlobalData());
        break;
    }
    default:
        break;
    }
}

void Rusvel_MainComponent::selectLibraryRow(int row, bool notify)
{
    // The notify flag is passed through here, while selectUnitRow always notifies.
    programPage->programPane->list->selectRows({row}, notify);
}

void Rusvel_MainComponent::selectUnitRow(int module, int row)
{
    if (auto* page = getUnitPage(module))
        page->unitPane->listComponent->selectRows({row}, true);
}

std::vector<int> Rusvel_MainComponent::getLibrarySelection()
{
    return programPage->programPane->list->selectedRows();
}

std::vector<int> Rusvel_MainComponent::getUnitSelection(int module)
{
    auto* page = getUnitPage(module);
    // A module with no page gives an empty selection.
    return page != nullptr ? page->unitPane->listComponent->selectedRows() : std::vector<int>();
}
} // namespace tessary_editor::rusvel
