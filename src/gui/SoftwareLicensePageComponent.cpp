/*
 * Shows a web page over the classic editor with a Close button, and gives the page's web view the
 * Copy and Paste commands while it is open. showForHost makes the page, points the browser at the
 * access URL with its allowed domains, clears the Copy and Paste key presses and makes the browser
 * the first command target, then hands the page to the main component under a dimming overlay
 * holder. The destructor resets the key mappings to their defaults and returns the first command
 * target to the context's target; closeForHost deletes the overlay and page. Every navigation
 * inside the web view is judged by WebPageNavigationRule.
 */
#include "gui/SoftwareLicensePageComponent.h"

#include "base/CZQBResource.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "editor/EditorCommands.h"
#include "editor/OverlayComponentHolder.h"
#include "gui/LicensePageAccessController.h"
#include "gui/MainComponent.h"
#include "gui/MainWindow.h"
#include "gui/MasterGuiManager.h"
#include "gui/WebPageNavigationRule.h"
#include "gui/WindowContext.h"
#include "platform/SystemBrowser.h"

namespace
{
constexpr juce::CommandID copyCommand = EditCommands::copy;
constexpr juce::CommandID pasteCommand = EditCommands::paste;
} // namespace

//==============================================================================
SoftwareLicensePageComponent::SoftwareLicensePageWebBrowser::SoftwareLicensePageWebBrowser() = default;
SoftwareLicensePageComponent::SoftwareLicensePageWebBrowser::~SoftwareLicensePageWebBrowser() = default;

bool SoftwareLicensePageComponent::SoftwareLicensePageWebBrowser::pageAboutToLoad(const juce::String& address)
{
    // With an empty domain list only the blank page loads here; any https address with a host goes
    // to the system browser.
    switch (WebPageNavigationRule::decide(address, allowedDomains))
    {
    case WebPageNavigationRule::Decision::loadInPage:
        return true;
    case WebPageNavigationRule::Decision::openInSystemBrowser:
        // Whether or not the browser starts, the address is not loaded here.
        sentOut.add(address);
        tessary_editor::platform::SystemBrowser::open(address);
        return false;
    case WebPageNavigationRule::Decision::refuse:
        return false;
    }
    // Reached only for a value outside the listed cases, which is refused.
    return false;
}

juce::ApplicationCommandTarget*
SoftwareLicensePageComponent::SoftwareLicensePageWebBrowser::getNextCommandTarget()
{
    // Commands the browser does not handle pass to the context's command target, or to the
    // application when there is no context.
    if (auto* context = WindowContext::get())
        return context->getApplicationCommandTarget();
    return juce::JUCEApplication::getInstance();
}

void SoftwareLicensePageComponent::SoftwareLicensePageWebBrowser::getAllCommands(
    juce::Array<juce::CommandID>& commands)
{
    commands.add(copyCommand);
    commands.add(pasteCommand);
}

void SoftwareLicensePageComponent::SoftwareLicensePageWebBrowser::getCommandInfo(
    juce::CommandID command, juce::ApplicationCommandInfo& info)
{
    if (command != copyCommand && command != pasteCommand)
        return;
    // Only Copy and Paste get info, with Command-C and Command-V as default keys (the command
    // modifier is Ctrl outside the Mac).
    info.setInfo(getLocalisedText(command == copyCommand ? "Menu_Edit_Copy" : "Menu_Edit_Paste"), {},
                 getLocalisedText("Menu_Category_Edit"), 0);
    info.addDefaultKeypress(command == copyCommand ? 'c' : 'v', juce::ModifierKeys::commandModifier);
    auto* context = WindowContext::get();
    auto* gui = context != nullptr ? context->getMasterGuiManager() : nullptr;
    // Inactive while the GUI manager reports busy; active when there is no manager.
    info.setActive(gui == nullptr || !gui->isBusy());
}

bool SoftwareLicensePageComponent::SoftwareLicensePageWebBrowser::perform(const InvocationInfo& info)
{
    // The web view's own key handling copies and pastes.
    return info.commandID == copyCommand || info.commandID == pasteCommand;
}

//==============================================================================
SoftwareLicensePageComponent::SoftwareLicensePageComponent()
{
    // The look and feel is made before the button that uses it; the destructor detaches it from
    // the button before resetting it.
    lookAndFeel = std::make_unique<OverlayComponentLookAndFeel>();
    closeButton = std::make_unique<juce::TextButton>("close button");
    closeButton->setButtonText("Close");
    closeButton->setLookAndFeel(lookAndFeel.get());
    closeButton->addListener(this);
    addAndMakeVisible(*closeButton);
    browser = std::make_unique<SoftwareLicensePageWebBrowser>();
    addAndMakeVisible(*browser);
    setSize(initialWidth, initialHeight);
    // The registration is removed in the destructor; handleMessage ignores what arrives.
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
}

SoftwareLicensePageComponent::~SoftwareLicensePageComponent()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
    // The button drops the look and feel and is destroyed before lookAndFeel is reset, so it never
    // points at a deleted look and feel.
    closeButton->setLookAndFeel(nullptr);
    closeButton.reset();
    browser.reset();
    lookAndFeel.reset();

    // Copy and Paste go back to the editor.
    if (auto* context = WindowContext::get())
        if (auto* commands = context->getCommandManager())
        {
            // Restoring the default mappings brings back the Copy and Paste keys that showForHost
            // cleared, together with any other changed mapping.
            commands->getKeyMappings()->resetToDefaultMappings();
            commands->setFirstCommandTarget(context->getApplicationCommandTarget());
        }
}

void SoftwareLicensePageComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff000000));
}

void SoftwareLicensePageComponent::resized()
{
    // The browser takes all but the bottom 53 pixels; jmax keeps its height at 0 or more. At 620 x
    // 430 the browser is 620 x 377 and the button sits at (535, 391).
    browser->setBounds(0, 0, getWidth(), juce::jmax(0, getHeight() - 53));
    closeButton->setBounds(getWidth() - 85, getHeight() - 39, 70, 24);
}

void SoftwareLicensePageComponent::buttonClicked(juce::Button* button)
{
    if (button == closeButton.get())
        postBroadcastMessage(Message4Param::webPageClosedByButton);
}

bool SoftwareLicensePageComponent::showForHost()
{
    auto* context = WindowContext::get();
    auto* gui = context != nullptr ? context->getMasterGuiManager() : nullptr;
    auto* window = gui != nullptr ? gui->getMainWindow() : nullptr;
    if (window == nullptr)
        return false;
    // When the classic editor is not shown, only the editor type is switched and no page is made.
    if (!gui->isClassicEditorShown())
    {
        window->setEditorType(gui->getModelIndex());
        return false;
    }
    auto* main = window->getClassicContent();
    if (main == nullptr)
        return false;
    // A device select page is removed together with its overlay holder to make room.
    if (main->getDeviceSelectPage() != nullptr)
    {
        main->deleteOverlayHolder();
        main->deleteDeviceSelectPage();
    }
    // Only one overlay at a time: with an overlay holder or web page already present, nothing is
    // changed.
    if (main->getOverlayHolder() != nullptr || main->getWebPage() != nullptr)
        return false;

    auto page = std::make_unique<SoftwareLicensePageComponent>();
    auto& browser = page->getBrowser();
    // Without the access controller the browser gets no domains and no address, yet the page is
    // still shown.
    if (auto* settings = LicensePageAccessController::getInstance())
    {
        browser.setAllowedDomains(settings->getShowInEditorDomains());
        browser.goToURL(settings->getAccessUrl());
    }

    if (auto* commands = context->getCommandManager())
    {
        // With their key presses cleared, Command-C and Command-V reach the web view's own key
        // handling; perform only reports the commands as handled.
        commands->getKeyMappings()->clearAllKeyPresses(copyCommand);
        commands->getKeyMappings()->clearAllKeyPresses(pasteCommand);
        commands->setFirstCommandTarget(&browser);
    }

    // The raw pointer is taken before ownership moves into the main component.
    auto* pagePointer = page.get();
    main->setWebPage(std::move(page));
    pagePointer->setBounds(0, 0, main->getWidth(), main->getHeight());
    main->setOverlayHolder(std::make_unique<OverlayComponentHolder>(
        main, pagePointer, juce::Colour(OverlayComponentHolder::dimColour)));
    return true;
}

bool SoftwareLicensePageComponent::closeForHost()
{
    auto* context = WindowContext::get();
    auto* gui = context != nullptr ? context->getMasterGuiManager() : nullptr;
    auto* window = gui != nullptr ? gui->getMainWindow() : nullptr;
    auto* main = window != nullptr ? window->getClassicContent() : nullptr;
    // Returns false and changes nothing unless the classic editor shows a web page.
    if (gui == nullptr || !gui->isClassicEditorShown() || main == nullptr || main->getWebPage() == nullptr)
        return false;
    main->deleteOverlayHolder();
    main->deleteWebPage();
    return true;
}
