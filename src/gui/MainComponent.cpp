/*
 * Lays out and runs the main editor window: a splash picture until createDeviceEditor builds the
 * scene row, panel and display-type selector, then BROWSE and CONTROL tabs over a lower area
 * holding the file browser or control list beside a viewport for the edit page. resized stacks
 * scene row, panel and lower area top to bottom and stores the lower area's top in lowerAreaTop,
 * which paint and updateTabs read, so resized must run before they rely on it. Overlay layers and
 * pages are owned here and kept above the tab parts. Files dropped from the desktop or the browser
 * tree are classified by extension against the supported models and turned into broadcast
 * messages.
 */
#include "gui/MainComponent.h"

#include "base/ApplicationTypeface.h"
#include "base/ColorTable.h"
#include "base/ImageResourceManager.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "base/PreferencesData.h"
#include "editor/OverlayComponentHolder.h"
#include "editor/SceneSelectComponent.h"
#include "editor/TargetListComponent.h"
#include "editor/TargetSelectComponent.h"
#include "editor/WheelSupportedComboBox.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GuiController.h"
#include "framework/SupportedFileFilter.h"
#include "framework/SupportedFileFormats.h"
#include "framework/SupportedModels.h"
#include "gui/BrowserComponent.h"
#include "gui/InvisibleButton.h"
#include "gui/MasterGuiManager.h"
#include "gui/WindowContext.h"

#include <optional>

namespace
{

// The two tab images overlap: browse spans x 59 to 174 and control 139 to 254, so 35 pixels of
// each lie under the other and the front tab decides which caption gets cut.
constexpr int browseTabX = 59;
constexpr int controlTabX = 139;
constexpr int tabImageWidth = 115;
// How far a tab's curved side reaches in at the height of its caption, and
// the room kept between a caption and the tab lying over it.
constexpr int tabSideAtCaption = 8;
constexpr int captionGap = 3;

// A caption's text stays on the part of its tab that shows: a back tab's
// caption ends before the front tab covers it (the label narrows a text that
// is wider than that).
void fitCaption(juce::Label& label, int tabX, std::optional<int> frontTabX)
{
    // The usable span starts and ends one curved side in from the tab's own edges; the label's
    // bounds stay put and only its border narrows the text area to that span.
    int start = tabX + tabSideAtCaption;
    int end = tabX + tabImageWidth - tabSideAtCaption;
    // With CONTROL in front, the browse caption (label 89 to 204) gets end = min(166, 139 + 8 - 3)
    // = 144, a right border of 204 - 144 = 60; with BROWSE in front, the control caption (165 to
    // 280) gets start = max(147, 59 + 115 - 8 + 3) = 169, a left border of 4.
    if (frontTabX.has_value() && *frontTabX > tabX)
        end = juce::jmin(end, *frontTabX + tabSideAtCaption - captionGap);
    else if (frontTabX.has_value() && *frontTabX < tabX)
        start = juce::jmax(start, *frontTabX + tabImageWidth - tabSideAtCaption + captionGap);
    const auto bounds = label.getBounds();
    // Borders are clamped at zero, so a span reaching past the label leaves that side unpadded;
    // the browse caption's start 67 lies left of x 89 and gives a left border of 0.
    label.setBorderSize({1, juce::jmax(0, start - bounds.getX()), 1, juce::jmax(0, bounds.getRight() - end)});
}

// The caption text is the translation of key; the label starts hidden and only updateTabs adds and
// shows it.
std::unique_ptr<juce::Label> makeTabLabel(const juce::String& name, const juce::String& key)
{
    auto label = std::make_unique<juce::Label>(name, juce::translate(key));
    label->setFont(getApplicationFont(16.0f));
    label->setJustificationType(juce::Justification::centredLeft);
    label->setEditable(false, false, false);
    label->setVisible(false);
    return label;
}

// A component to be deleted now: it fades out through a proxy first when it
// is on screen.
void fadeAndDrop(juce::ComponentAnimator& animator, std::unique_ptr<juce::Component> component,
                 int milliseconds)
{
    if (component == nullptr)
        return;
    // The animator fades a proxy of the component, so the component itself can be hidden and
    // deleted at once; one not on screen is simply deleted.
    if (component->isShowing())
        animator.fadeOut(component.get(), milliseconds);
    component->setVisible(false);
    component.reset();
}
} // namespace

MainComponent::MainComponent()
{
    // Registers for engine messages and becomes the current edit-area presenter; the destructor
    // undoes both.
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
    EditAreaPresenter::setCurrent(this);

    // Read before either list exists; nothing is shown or hidden here.
    auto* preferences = PreferencesData::getInstance();
    // -1 when no preferences exist, which names the control list in selectTab.
    currentTab = preferences != nullptr ? preferences->lastBrowserContent : -1;
    lowerWidth = lowerAreaWidth;
    lowerHeight = lowerAreaHeight;

    // Both lists exist from the start but are not children yet; selectTab adds whichever one is
    // shown.
    browser = std::make_unique<BrowserComponent>();
    controlList = std::make_unique<TargetListComponent>();

    browseButton = std::make_unique<InvisibleButton>("BrouseButton");
    controlButton = std::make_unique<InvisibleButton>("ControlButton");
    // Tab parts are made here but added as children only by updateTabs, which does nothing while
    // the splash is up.
    browseTabImage = std::make_unique<juce::DrawableImage>();
    controlTabImage = std::make_unique<juce::DrawableImage>();
    browseLabel = makeTabLabel("browse", "BROWSE");
    controlLabel = makeTabLabel("control", "CONTROL");
}

MainComponent::~MainComponent()
{
    // Clears the presenter only if it still points here, so a newer presenter that took over is
    // left in place.
    if (EditAreaPresenter::getCurrent() == this)
        EditAreaPresenter::setCurrent(nullptr);

    selector.reset();
    overlayHolder.reset();
    webPage.reset();
    aboutPage.reset();
    globalPage.reset();
    deviceSelectPage.reset();
    sceneRow.reset();
    browser.reset();
    controlList.reset();
    panel.reset();
    editArea.reset();
    editPage.reset();

    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);

    browseTabImage.reset();
    controlTabImage.reset();
    browseLabel.reset();
    controlLabel.reset();
    browseButton.reset();
    controlButton.reset();
    aboutHolder.reset();
}

void MainComponent::paint(juce::Graphics& g)
{
    if (splash)
    {
        // The splash picture is centred, e.g. a 400-wide picture in a 754-wide window starts at x
        // 377 - 200 = 177; when the picture is missing nothing is drawn.
        const auto image = getResourceImage("SplashScreen");
        if (image.isValid())
        {
            g.setOpacity(1.0f);
            g.drawImageAt(image, getWidth() / 2 - image.getWidth() / 2,
                          getHeight() / 2 - image.getHeight() / 2);
        }
        return;
    }

    // a is the lower area's top from the last resized; the darker band starts 36 below it, under
    // the tab strip.
    const int a = lowerAreaTop;
    g.fillAll(ColorTable::colourAt(0));
    g.setColour(ColorTable::colourAt(10));
    g.fillRect(0, a + 36, getWidth(), juce::jmax(0, getHeight() - (a + 36)));
    // Two 1-pixel lines, at leftMargin and leftMargin + 190, separate the list column (leftMargin
    // + 4, 174 wide) from the edit area (leftMargin + 193); they run from 56 below the lower top
    // to 30 above the bottom and are skipped when there is no room.
    if (getHeight() - 30 > a + 56)
    {
        g.setColour(ColorTable::colourAt(12));
        g.fillRect(leftMargin, a + 56, 1, getHeight() - 30 - (a + 56));
        g.fillRect(leftMargin + 190, a + 56, 1, getHeight() - 30 - (a + 56));
    }
}

void MainComponent::resized()
{
    // The scene row takes sceneRowHeight at the top (0 without a row), the panel follows at
    // panelX, and the lower area starts at the panel's bottom.
    int t = 0;
    if (sceneRow != nullptr)
    {
        sceneRow->setBounds(0, 0, getWidth(), sceneRowHeight);
        t = sceneRow->getHeight();
    }
    int a = t;
    if (panel != nullptr)
    {
        panel->setTopLeftPosition(panelX, t);
        a = t + panel->getHeight();
    }
    if (selector != nullptr)
        selector->setBounds(getWidth() - leftMargin - 191, a + 9, 180, 22);
    lowerAreaTop = a;
    // Only the list that selectTab left as a visible child is placed; both share the same
    // rectangle.
    if (browser != nullptr && browser->isVisible() && browser->getParentComponent() == this)
        browser->setBounds(leftMargin + 4, a + 58, 174, 271);
    if (controlList != nullptr && controlList->isVisible() && controlList->getParentComponent() == this)
        controlList->setBounds(leftMargin + 4, a + 58, 174, 271);
    if (editArea != nullptr)
        editArea->setBounds(leftMargin + 193, a + 60, 495, 265);
    // The invisible buttons lie over the tab captions to take the clicks; updateTabs then places
    // images and labels for the new lowerAreaTop.
    browseButton->setBounds(68, a + 6, 84, 32);
    controlButton->setBounds(155, a + 6, 84, 32);
    updateTabs();
}

void MainComponent::selectTab(int tab)
{
    // Tab 0 shows the browser; any other value means the control list here.
    auto* shown = tab == 0 ? static_cast<juce::Component*>(browser.get()) : controlList.get();
    // The stored tab of an earlier run may already name the tab while its
    // list was never shown: the list is shown all the same.
    if (tab == currentTab && (shown == nullptr || shown->getParentComponent() == this))
        return;
    // A value other than 0 or 1 is stored but swaps nothing, and updateTabs then adds neither tab
    // image.
    currentTab = tab;

    // The hidden list is removed, not just hidden, so the parent check in resized skips it.
    auto swap = [this](juce::Component* hide, juce::Component* show)
    {
        if (hide != nullptr && hide->getParentComponent() == this)
        {
            hide->setVisible(false);
            removeChildComponent(hide);
        }
        if (show != nullptr && show->getParentComponent() != this)
            addAndMakeVisible(show);
        if (show != nullptr)
            show->setVisible(true);
    };
    if (tab == 1)
        swap(browser.get(), controlList.get());
    else if (tab == 0)
        swap(controlList.get(), browser.get());

    // Redraws the tabs for the new front tab, then resized places the list just shown.
    updateTabs();
    resized();
}

void MainComponent::updateTabs()
{
    if (splash)
        return;

    const auto tabOn = getResourceImage("tab_on");
    const auto tabOff = getResourceImage("tab_off");
    // All six parts are taken out and re-added because add order sets the stacking: the back tab
    // image first, the front one over it, captions over images and the invisible buttons on top.
    for (juce::Component* c : std::initializer_list<juce::Component*>{
             browseTabImage.get(), controlTabImage.get(), browseLabel.get(), controlLabel.get(),
             browseButton.get(), controlButton.get()})
        removeChildComponent(c);

    if (currentTab == 0)
    {
        browseTabImage->setImage(tabOn);
        controlTabImage->setImage(tabOff);
        browseLabel->setEnabled(true);
        controlLabel->setEnabled(false);
        addAndMakeVisible(*controlTabImage);
        addAndMakeVisible(*browseTabImage);
    }
    else if (currentTab == 1)
    {
        browseTabImage->setImage(tabOff);
        controlTabImage->setImage(tabOn);
        browseLabel->setEnabled(false);
        controlLabel->setEnabled(true);
        addAndMakeVisible(*browseTabImage);
        addAndMakeVisible(*controlTabImage);
    }

    addAndMakeVisible(*browseLabel);
    addAndMakeVisible(*controlLabel);
    addAndMakeVisible(*browseButton);
    addAndMakeVisible(*controlButton);

    const int a = lowerAreaTop;
    browseTabImage->setBounds(browseTabX, a + 4, tabImageWidth, 32);
    controlTabImage->setBounds(controlTabX, a + 4, tabImageWidth, 32);
    browseLabel->setBounds(89, a + 17, 115, 15);
    controlLabel->setBounds(165, a + 17, 115, 15);
    // A caption is cut only by the other tab, when that tab is in front; the front tab's own
    // caption keeps its full span.
    const std::optional<int> browseFront = currentTab == 0 ? std::optional<int>(browseTabX) : std::nullopt;
    const std::optional<int> controlFront = currentTab == 1 ? std::optional<int>(controlTabX) : std::nullopt;
    fitCaption(*browseLabel, browseTabX, controlFront);
    fitCaption(*controlLabel, controlTabX, browseFront);

    // Pages shown over the editor stay on top of the tab parts.
    if (overlayHolder != nullptr)
        overlayHolder->toFront(false);
    // The about layer goes last so it stays above the overlay layer.
    if (aboutHolder != nullptr)
        aboutHolder->toFront(false);
}

void MainComponent::buttonClicked(juce::Button* button)
{
    if (button == browseButton.get())
        selectTab(0);
    else if (button == controlButton.get())
        selectTab(1);
}

// Engine messages arrive here and are ignored.
void MainComponent::handleMessage(const juce::Message&) {}

void MainComponent::comboBoxChanged(juce::ComboBox* box)
{
    // Only the selector's changes count, and only while a window context exists.
    if (box != selector.get() || WindowContext::get() == nullptr)
        return;
    auto* environment = getCurrentDeviceEnvironment();
    if (environment == nullptr)
        return;
    // The selected index is applied as the display type and dataChanged is broadcast, as
    // createDeviceEditor does for the initial type.
    environment->setDisplayType(selector->getSelectedItemIndex());
    postBroadcastMessage(Message4Param::dataChanged);
}

juce::ApplicationCommandTarget* MainComponent::getNextCommandTarget()
{
    if (auto* context = WindowContext::get())
        return context->getApplicationCommandTarget();
    return juce::JUCEApplication::getInstance();
}

// No commands are listed or described, yet perform reports every invocation as handled.
void MainComponent::getAllCommands(juce::Array<juce::CommandID>&) {}

void MainComponent::getCommandInfo(juce::CommandID, juce::ApplicationCommandInfo&) {}

bool MainComponent::perform(const InvocationInfo&)
{
    return true;
}

void MainComponent::deleteDeviceEditor()
{
    // shownEditType and sceneRowHeight are reset together with their components, so layout and
    // showEditPageFor see an empty editor; lists and tab parts stay.
    editPage.reset();
    editArea.reset();
    shownEditType = 0;
    sceneRow.reset();
    sceneRowHeight = 0;
    panel.reset();
    selector.reset();
}

void MainComponent::createDeviceEditor(int modelIndex)
{
    // Every build starts from an empty editor, and commands and menus are set up again before any
    // part is made.
    deleteDeviceEditor();
    auto* context = WindowContext::get();
    if (context != nullptr)
        context->setUpCommandsAndMenus();
    // From here on paint draws the editor background and updateTabs adds the tab parts.
    splash = false;

    const ModelInformation* model = nullptr;
    if (auto* models = SupportedModels::getInstance())
        model = models->findModel(modelIndex);
    // A model that is not found is built as one scene, with no scene row.
    const int scenes = model != nullptr ? model->getSceneCount() : 1;

    if (scenes > 1)
    {
        sceneRow = std::make_unique<SceneSelectComponent>();
        addAndMakeVisible(*sceneRow);
        sceneRowHeight = SceneSelectComponent::heightFor(scenes);
    }
    else
    {
        sceneRowHeight = 0;
    }

    panel = std::make_unique<TargetSelectComponent>();
    // The panel becomes the first command target only when it is one; otherwise the command
    // manager is left untouched.
    if (context != nullptr && context->getCommandManager() != nullptr)
        if (auto* target = dynamic_cast<juce::ApplicationCommandTarget*>(panel.get()))
            context->getCommandManager()->setFirstCommandTarget(target);
    addAndMakeVisible(*panel);

    // Room for the scene buttons of one line above a narrow panel.
    const int sceneButtonsWidth = scenes < 8 ? scenes * 88 : 704;
    if (panel->getWidth() - 88 < sceneButtonsWidth)
        panel->setSize(sceneButtonsWidth + 88, panel->getHeight());

    // For a 792-wide panel: contentWidth = max(706, 792) + 40 = 832, leftMargin = (832 - 706) / 2
    // = 63, panelX = (832 - 792) / 2 + 2 = 22; a 672-wide panel gives 746, 20 and 39.
    contentWidth = juce::jmax(lowerAreaWidth, panel->getWidth()) + 40;
    leftMargin = (contentWidth - lowerAreaWidth) / 2;
    panelX = (contentWidth - panel->getWidth()) / 2 + 2;

    auto* environment = getCurrentDeviceEnvironment();
    if (environment != nullptr)
    {
        selector = std::make_unique<WheelSupportedComboBox>("EditTypeSelector");
        selector->setEditableText(false);
        selector->addListener(this);
        addAndMakeVisible(*selector);
        if (auto* controller = environment->getGuiController())
        {
            // Display types with empty names are skipped; item ids are type + 1 because a combo
            // box cannot use id 0.
            for (int type = 0; type < controller->getNumDisplayTypes(); ++type)
                if (const auto name = controller->getDisplayTypeName(type); name.isNotEmpty())
                    selector->addItem(name, type + 1);
            // The initial type is applied and broadcast directly, and the selector is then set
            // without notification so comboBoxChanged does not send it again.
            const int initial = controller->getInitialDisplayType();
            environment->setDisplayType(initial);
            postBroadcastMessage(Message4Param::dataChanged);
            selector->setSelectedItemIndex(initial, juce::dontSendNotification);
        }
    }

    // CONTROL is the front tab after each build.
    selectTab(1);
    // JUCE listener lists ignore a listener already added, so repeated builds do not register the
    // buttons twice.
    browseButton->addListener(this);
    controlButton->addListener(this);
    editorBuilt = true;

    // Height is panel + 347 lower area + scene row + 25; resized is called again because setSize
    // calls it only when the size changes.
    setSize(contentWidth, panel->getHeight() + lowerAreaHeight + sceneRowHeight + 25);
    resized();
    repaint();
}

void MainComponent::showEditPageFor(GuiController& controller, int commonEditType,
                                    const juce::Array<ParameterInformation*>& selected)
{
    // The old viewport and page leave the members first, so the members never point at parts about
    // to be deleted.
    auto oldArea = std::move(editArea);
    auto oldPage = std::move(editPage);
    // The viewport does not own the page, so it lets go of it before either is deleted.
    if (oldArea != nullptr)
        oldArea->setViewedComponent(nullptr, false);
    // Only going from a shown page to type 0 fades the old viewport out, over editAreaFadeMs;
    // other changes replace it at once.
    if (commonEditType == 0 && shownEditType != 0)
        fadeAndDrop(*this, std::move(oldArea), editAreaFadeMs);
    oldArea.reset();
    oldPage.reset();
    shownEditType = 0;

    std::unique_ptr<juce::Component> page(controller.createEditComponent(commonEditType, selected));
    // When there is no page for this type, no edit area remains and shownEditType stays 0.
    if (page == nullptr)
        return;
    editArea = std::make_unique<juce::Viewport>("ParameterEditArea");
    addAndMakeVisible(*editArea);
    // The viewport shows the page without owning it; editPage holds it, and resized places the new
    // viewport.
    editArea->setViewedComponent(page.get(), false);
    editPage = std::move(page);
    shownEditType = commonEditType;
    resized();
}

void MainComponent::setOverlayHolder(std::unique_ptr<OverlayComponentHolder> layer)
{
    // The old layer leaves the children before the assignment deletes it.
    if (overlayHolder != nullptr)
        removeChildComponent(overlayHolder.get());
    overlayHolder = std::move(layer);
    if (overlayHolder != nullptr)
    {
        addAndMakeVisible(*overlayHolder);
        overlayHolder->toFront(false);
        // The about layer stays above a newly set overlay layer.
        if (aboutHolder != nullptr)
            aboutHolder->toFront(false);
    }
}

void MainComponent::deleteOverlayHolder()
{
    overlayHolder.reset();
}

void MainComponent::setAboutHolder(std::unique_ptr<OverlayComponentHolder> layer)
{
    if (aboutHolder != nullptr)
        removeChildComponent(aboutHolder.get());
    aboutHolder = std::move(layer);
    if (aboutHolder != nullptr)
    {
        addAndMakeVisible(*aboutHolder);
        aboutHolder->toFront(false);
    }
}

void MainComponent::deleteAboutHolder()
{
    aboutHolder.reset();
}

void MainComponent::setDeviceSelectPage(std::unique_ptr<juce::Component> page)
{
    deviceSelectPage = std::move(page);
}

void MainComponent::deleteDeviceSelectPage()
{
    deviceSelectPage.reset();
}

void MainComponent::setGlobalPage(std::unique_ptr<juce::Component> page)
{
    globalPage = std::move(page);
}

void MainComponent::deleteGlobalPage()
{
    globalPage.reset();
}

void MainComponent::setAboutPage(std::unique_ptr<juce::Component> page)
{
    aboutPage = std::move(page);
}

void MainComponent::deleteAboutPage()
{
    aboutPage.reset();
}

void MainComponent::setWebPage(std::unique_ptr<juce::Component> page)
{
    webPage = std::move(page);
}

void MainComponent::deleteWebPage()
{
    webPage.reset();
}

void MainComponent::closeOverlay()
{
    if (globalPage == nullptr || WindowContext::get() == nullptr)
        return;
    if (overlayHolder != nullptr)
    {
        // The page is owned here, not by the layer: take it out before the
        // layer goes.
        overlayHolder->removeChildComponent(globalPage.get());
        // The layer fades over overlayFadeMs and is deleted; afterwards overlayHolder is null,
        // which file drops require.
        fadeAndDrop(*this, std::move(overlayHolder), overlayFadeMs);
    }
    globalPage.reset();
}

MainComponent::DropKind MainComponent::classifyFile(const juce::String& path)
{
    // A path counts only when it names an existing file whose extension a supported format knows.
    if (path.isEmpty())
        return DropKind::none;
    const juce::File file(path);
    if (!file.existsAsFile())
        return DropKind::none;
    auto* models = SupportedModels::getInstance();
    if (models == nullptr)
        return DropKind::none;
    const auto formats = models->createFileFormats();
    const auto extension = SupportedFileFilter::extensionOf(path);
    if (formats == nullptr || formats->findModel(extension) == nullptr)
        return DropKind::none;

    // Scene-set files are taken for any current model; scene and global data files only when their
    // extension's model is the current one, so a scene file of another model gives none.
    if (formats->isSceneSetFile(extension))
        return DropKind::sceneSet;
    const auto current = getCurrentModelIndex();
    // Without a current model no file matches it, so only scene sets get through.
    const bool ofCurrentModel = current.has_value() && formats->getModelIndex(extension) == *current;
    if (ofCurrentModel && formats->isSceneDataFile(extension))
        return DropKind::sceneData;
    if (ofCurrentModel && formats->isGlobalDataFile(extension))
        return DropKind::globalData;
    return DropKind::none;
}

void MainComponent::postDropMessage(DropKind kind, const juce::String& path)
{
    switch (kind)
    {
    case DropKind::sceneSet:
        // Scene sets go out as open-file requests, the path riding as a newly allocated string in
        // the message.
        postBroadcastMessage(Message4Param::openFilePath, 0, 0, new juce::String(path));
        break;
    case DropKind::sceneData:
    {
        // Scene data is aimed at the data center's current scene, or scene 0 when there is no
        // environment or data center.
        int scene = 0;
        if (auto* environment = getCurrentDeviceEnvironment())
            if (auto* dataCenter = environment->getDataCenter())
                scene = dataCenter->getCurrentScene();
        postBroadcastMessage(Message4Param::sceneFileDroppedOnScene, scene, 0, new juce::String(path));
        break;
    }
    case DropKind::globalData:
        postBroadcastMessage(Message4Param::globalFileDropped, 0, 0, new juce::String(path));
        break;
    case DropKind::none:
        break;
    }
}

bool MainComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    auto* context = WindowContext::get();
    // Drags are refused while an overlay layer is shown or the GUI manager is busy; one
    // classifiable file is enough to accept the drag.
    if (context == nullptr || getCurrentDeviceEnvironment() == nullptr ||
        context->getMasterGuiManager() == nullptr || overlayHolder != nullptr ||
        context->getMasterGuiManager()->isBusy() || SupportedModels::getInstance() == nullptr)
        return false;
    for (const auto& path : files)
        if (classifyFile(path) != DropKind::none)
            return true;
    return false;
}

void MainComponent::filesDropped(const juce::StringArray& files, int, int)
{
    auto* context = WindowContext::get();
    // Besides the drag checks, the window context must allow opening files now.
    if (overlayHolder != nullptr || context == nullptr || SupportedModels::getInstance() == nullptr ||
        getCurrentDeviceEnvironment() == nullptr || !context->canOpenFiles())
        return;
    for (const auto& path : files)
    {
        const auto kind = classifyFile(path);
        if (kind == DropKind::none)
            continue;
        // Dropping a global file, a scene file and a scene set in that order posts the global and
        // scene messages and never looks at the set.
        postDropMessage(kind, path);
        // A global-data file lets the look go on; the others end it.
        if (kind != DropKind::globalData)
            return;
    }
}

bool MainComponent::isInterestedInDragSource(const SourceDetails&)
{
    if (WindowContext::get() == nullptr || getCurrentDeviceEnvironment() == nullptr ||
        SupportedModels::getInstance() == nullptr || browser == nullptr)
        return false;
    // The drag's own details are not read; the browser's selected file decides.
    return classifyFile(browser->getSelectedFile().getFullPathName()) != DropKind::none;
}

void MainComponent::itemDropped(const SourceDetails& details)
{
    if (WindowContext::get() == nullptr || getCurrentDeviceEnvironment() == nullptr ||
        SupportedModels::getInstance() == nullptr)
        return;
    // Only a file tree as source gives a path; its first selected file is classified, and a none
    // result posts nothing.
    auto* tree = dynamic_cast<juce::FileTreeComponent*>(details.sourceComponent.get());
    if (tree == nullptr)
        return;
    const auto path = tree->getSelectedFile(0).getFullPathName();
    postDropMessage(classifyFile(path), path);
}
