/*
 * Builds the editor window: four overlapping tabs that each select one page, an About panel laid
 * over everything, and a command target registered as the first target. The constructor routes
 * transfer-engine completions and watchdog timeouts to onCommunicationFinished. That method posts
 * messages, and handleMessage later turns them into transfer handling on the message thread. Host
 * value listeners refresh pages directly, while title updates are posted rather than done at once.
 * The destructor undoes that wiring before the pages and tabs are destroyed, and it deletes the
 * host object last.
 */
#include "orlisk/gui/Orlisk_MainComponent.h"

#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "orlisk/core/ApplicationHost.h"
#include "orlisk/core/ApplicationServices.h"
#include "orlisk/core/DataContainer.h"
#include "orlisk/core/Documents.h"
#include "orlisk/core/Files.h"
#include "orlisk/core/MidiLayer.h"
#include "orlisk/core/TransferEngine.h"

#include <cstdio>

namespace tessary_editor::orlisk
{
namespace dc = device_communicator;
namespace mc = midi_communication;

namespace
{
// Tabs are 150 wide, and the first three sit at x 0, 137 and 274. resized pins the global tab to
// the right edge, at 1282 - 150 = 1132 for the default width.
constexpr int tabWidth = 150;
constexpr int tabHeight = 30;
constexpr const char* documentExtension = ".orlk";

bool isDocument(const juce::File& file)
{
    // The extension test is case-sensitive.
    return file.getFileExtension() == documentExtension;
}

// Empty and relative paths fail before any File is built from them, and a directory fails
// existsAsFile.
bool isExistingFile(const juce::String& path)
{
    return path.isNotEmpty() && juce::File::isAbsolutePath(path) && juce::File(path).existsAsFile();
}
} // namespace

Orlisk_MainComponent::Orlisk_MainComponent()
{
    mc::attachModuleClient();

    // Both callbacks capture this, so the destructor clears them before a late completion or
    // timeout could post to a destroyed component.
    dc::engine().completionCallback = [this](int code) { onCommunicationFinished(code); };
    dc::watchdog::setTimeoutCallback([this](int code) { onCommunicationFinished(code); });

    registerCommands();

    auto* host = ApplicationHost::getInstance();
    host->mainComponent = this;
    auto& editor = host->controlEditor;
    // The knob-bank handler is added only once per editor: the self-pointer marks it registered,
    // so building the main component again does not add a duplicate listener.
    if (editor.bankHandlerRegistered == nullptr)
    {
        editor.bankHandlerRegistered = &editor;
        host->knobBank.addListener([&editor](int bank) { editor.onKnobBankChanged(bank); });
    }
    // Editor change broadcasts only trigger a command status refresh, through
    // changeListenerCallback.
    editor.addChangeListener(this);

    projectTab = std::make_unique<Orlisk_TabButton>("projectTab");
    scaleTab = std::make_unique<Orlisk_TabButton>("scaleTab");
    controlTab = std::make_unique<Orlisk_TabButton>("controlTab");
    globalTab = std::make_unique<Orlisk_TabButton>("globalTab");
    const std::array<std::pair<Orlisk_TabButton*, const char*>, 4> tabs{
        {{projectTab.get(), "PROJECT"}, {scaleTab.get(), "SCALE"}, {controlTab.get(), "CONTROL"}, {globalTab.get(), "GLOBAL"}}};
    // Only the first three tabs get bounds here, because the global tab's x depends on the width
    // and resized places it.
    for (std::size_t i = 0; i < tabs.size(); ++i)
    {
        auto* tab = tabs[i].first;
        tab->setButtonText(juce::translate(tabs[i].second));
        addAndMakeVisible(tab);
        tab->addListener(this);
        // Neighbouring tabs overlap by 13 pixels.
        if (i < 3)
            tab->setBounds(137 * (int) i, 0, tabWidth, tabHeight);
    }

    projectPage = std::make_unique<Orlisk_ProjectPage>();
    scalePage = std::make_unique<Orlisk_ScalePage>();
    controlPage = std::make_unique<Orlisk_ControlPage>();
    globalPage = std::make_unique<Orlisk_GlobalPage>();
    // The MainView page constants index both pages and tabButtons, so both arrays must keep the
    // project, scale, control, global order.
    pages = {projectPage.get(), scalePage.get(), controlPage.get(), globalPage.get()};
    // Pages are added hidden, and showPage makes exactly one of them visible.
    for (auto* page : pages)
        addChildComponent(page);
    tabButtons = {projectTab.get(), scaleTab.get(), controlTab.get(), globalTab.get()};
    // currentPage starts at -1, so this call first selects a page and stacks the tabs.
    showPage(MainView::projectPage);

    host->controlSlot.addListener(
        [this](int slot)
        {
            controlPage->selectSlot(slot);
            std::printf("ControlSlot selected: %d\n", slot);
        });
    host->knobBank.addListener(
        [this](int bank)
        {
            refreshControlPage();
            std::printf("Knob Bank selected: %d\n", bank);
        });
    host->controlViewListeners.push_back(
        [this]
        {
            refreshControlPage();
            postTitleRefresh();
        });
    host->selectedProject.addListener(
        [this](int project)
        {
            refreshProjectPage();
            commandStatusChanged();
            std::printf("project selected: %d\n", project);
        });

    aboutComponent = std::make_unique<Orlisk_AboutComponent>();
    aboutComponent->onClick = [this] { closeAbout(); };

    // setSize triggers resized, which touches the global tab, every page and the About panel, so
    // it must follow their creation.
    setSize(width, height);

    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);

    // The document is marked clean before loading, and the title is refreshed only once the
    // start-up or factory data is in.
    data::file::markDocumentClean();
    loadStartupDocument();
    host->updateWindowTitle();
}

Orlisk_MainComponent::~Orlisk_MainComponent()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
    // Clearing the callbacks and abandoning any transfer before the pages go keeps completion
    // posts and transfer steps from reaching a half-destroyed component.
    dc::engine().completionCallback = {};
    dc::watchdog::setTimeoutCallback({});
    dc::abandonTransfer();
    mc::detachModuleClient();

    projectPage.reset();
    scalePage.reset();
    controlPage.reset();
    globalPage.reset();
    // The command manager must not keep pointing at commandTarget, a member that dies with this
    // component.
    if (auto* commands = ApplicationServices::get().getCommandManager())
        commands->setFirstCommandTarget(nullptr);
    projectTab.reset();
    scaleTab.reset();
    controlTab.reset();
    globalTab.reset();
    aboutComponent.reset();

    auto* host = ApplicationHost::getInstance();
    host->controlEditor.removeChangeListener(this);
    host->mainComponent = nullptr;
    // The host's mainComponent is cleared and then the host object itself is deleted, so this
    // component ends the host's life.
    delete host;
}

void Orlisk_MainComponent::registerCommands()
{
    if (auto* commands = ApplicationServices::get().getCommandManager())
    {
        // clearCommands drops earlier registrations, so each call, including the one in
        // closeAbout, starts from only this target's commands.
        commands->clearCommands();
        commands->registerAllCommandsForTarget(&commandTarget);
        commands->setFirstCommandTarget(&commandTarget);
    }
}

void Orlisk_MainComponent::loadStartupDocument()
{
    const auto path = ApplicationServices::get().takeLaunchPath();
    // Any failure falls through to the factory defaults: no path, a non-document file, or an open
    // that does not return ok.
    if (isExistingFile(path) && isDocument(juce::File(path)) &&
        data::file::FileProxy::getInstance()->open(juce::File(path), false) == data::file::ok)
        return;
    data::file::loadFactoryDefaults();
}

void Orlisk_MainComponent::showPage(int index)
{
    currentPage = index;
    for (int i = 0; i < 4; ++i)
    {
        auto* tab = tabButtons[(std::size_t) i];
        // Removing and re-adding a tab moves it to the top of the child order. With page 1
        // current, for example, tabs 0, 2 and 3 go back on in that order and tab 1 is added last.
        removeChildComponent(tab);
        tab->selected = i == currentPage;
        tab->repaint();
        if (i != currentPage)
            addAndMakeVisible(tab);
        pages[(std::size_t) i]->setVisible(i == currentPage);
    }
    // The selected tab lies above the neighbours it overlaps.
    if (currentPage >= 0 && currentPage < 4)
        addAndMakeVisible(tabButtons[(std::size_t) currentPage]);
    // The re-added tabs now lie above the About panel, so an open panel is raised again.
    if (aboutShown)
        aboutComponent->toFront(false);
    repaint();
}

void Orlisk_MainComponent::showAbout()
{
    if (aboutShown)
        return;
    aboutShown = true;
    addAndMakeVisible(aboutComponent.get());
    aboutComponent->setBounds(getLocalBounds());
    aboutComponent->toFront(false);
}

void Orlisk_MainComponent::closeAbout()
{
    removeChildComponent(aboutComponent.get());
    aboutShown = false;
    // toFront(true) asks for keyboard focus back, and the commands are registered again with this
    // component's target first.
    toFront(true);
    registerCommands();
}

void Orlisk_MainComponent::refreshPage(int index)
{
    // index must be 0 to 3, and the null check covers a page slot that was never filled.
    if (auto* page = pages[(std::size_t) index])
    {
        page->refresh();
        page->repaint();
    }
}

void Orlisk_MainComponent::refreshProjectPage()
{
    refreshPage(MainView::projectPage);
}

void Orlisk_MainComponent::refreshScalePage()
{
    refreshPage(MainView::scalePage);
}

void Orlisk_MainComponent::refreshControlPage()
{
    refreshPage(MainView::controlPage);
}

void Orlisk_MainComponent::refreshGlobalRows()
{
    refreshPage(MainView::globalPage);
    postTitleRefresh();
}

void Orlisk_MainComponent::markGlobalsModified()
{
    // The flag is set before the title refresh is posted, so the deferred update sees the modified
    // state.
    ApplicationHost::getInstance()->globalsModified = true;
    postTitleRefresh();
    refreshPage(MainView::globalPage);
}

void Orlisk_MainComponent::postTitleRefresh()
{
    // The title is updated later by handleMessage on the message thread, not at this call.
    postMessage(new OrliskJuceMessage(OrliskJuceMessage::refreshTitle, 0));
}

void Orlisk_MainComponent::commandStatusChanged()
{
    if (auto* commands = ApplicationServices::get().getCommandManager())
        commands->commandStatusChanged();
}

void Orlisk_MainComponent::onCommunicationFinished(int code)
{
    // The result is posted before the end of the transfer, and JUCE handles posted messages in
    // order, so the transfer code sees them in that order. Posting also lets the engine call this
    // from any thread.
    postMessage(new OrliskJuceMessage(OrliskJuceMessage::transferResult, code));
    postMessage(new OrliskJuceMessage(OrliskJuceMessage::transferFinished, code));
}

void Orlisk_MainComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff646464));
    g.setColour(juce::Colour(0xff2d2d2d));
    g.fillRect(0, 0, getWidth(), tabHeight);
}

void Orlisk_MainComponent::resized()
{
    // Only the global tab depends on the width; every page starts below the tab strip, and the
    // About panel covers the whole component.
    globalTab->setBounds(getWidth() - tabWidth, 0, tabWidth, tabHeight);
    for (auto* page : pages)
        page->setBounds(0, tabHeight, getWidth(), getHeight());
    aboutComponent->setBounds(getLocalBounds());
}

void Orlisk_MainComponent::changeListenerCallback(juce::ChangeBroadcaster*)
{
    commandStatusChanged();
}

void Orlisk_MainComponent::handleMessage(const juce::Message& message)
{
    // The component's own messages are handled first, other messages are read as bus messages, and
    // anything else is dropped.
    if (const auto* m = dynamic_cast<const OrliskJuceMessage*>(&message))
    {
        switch (m->kind)
        {
        case OrliskJuceMessage::transferResult:
            dc::handleTransferResult(m->code);
            break;
        case OrliskJuceMessage::transferFinished:
            dc::handleTransferFinished(m->code);
            break;
        case OrliskJuceMessage::refreshTitle:
            ApplicationHost::getInstance()->updateWindowTitle();
            break;
        default:
            break;
        }
        return;
    }
    const auto* bus = Message4Param::from(message);
    if (bus == nullptr)
        return;
    if (bus->id == Message4Param::openNewerModuleFile)
    {
        // The pending path is taken whether or not it is usable, and the title is refreshed even
        // when the file was rejected.
        const juce::String path = ApplicationServices::get().takePendingDocumentPath();
        if (isExistingFile(path) && isDocument(juce::File(path)))
            data::file::openDocumentFile(juce::File(path));
        ApplicationHost::getInstance()->updateWindowTitle();
    }
    else if (bus->id == Message4Param::automaticReceive)
    {
        // Automatic receive is ignored unless the preference is on; when it is, the engine is set
        // to chain and the chain starts with all projects.
        if (ApplicationServices::get().getPreferences().enableAutoReceive)
        {
            dc::engine().allChain = true;
            dc::receiveAllProjects();
        }
    }
}

bool Orlisk_MainComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    // Only a single existing document file is accepted. JUCE calls filesDropped only after this
    // returns true, so the drop handler does not test the extension again.
    return files.size() == 1 && isExistingFile(files[0]) && isDocument(juce::File(files[0]));
}

void Orlisk_MainComponent::filesDropped(const juce::StringArray& files, int, int)
{
    if (files.size() != 1 || !isExistingFile(files[0]))
        return;
    data::file::openDocumentFile(juce::File(files[0]));
    ApplicationHost::getInstance()->updateWindowTitle();
}

void Orlisk_MainComponent::buttonClicked(juce::Button* button)
{
    // Buttons that are not tabs match no entry and are ignored.
    for (int i = 0; i < 4; ++i)
        if (button == tabButtons[(std::size_t) i])
            showPage(i);
}
} // namespace tessary_editor::orlisk
