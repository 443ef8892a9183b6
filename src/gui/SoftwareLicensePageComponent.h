#pragma once

#include "editor/OverlayComponentLookAndFeel.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <memory>

// The maker's information page inside the editor, with a "Close" button
// (message 25). While it is open Copy and Paste belong to the web view.
class SoftwareLicensePageComponent : public juce::Component,
                                     public juce::Button::Listener,
                                     public juce::MessageListener
{
public:
    // The web view. Only encrypted pages of the listed domains and the blank
    // page load in it; other web addresses go to the system browser; script
    // and other addresses go nowhere.
    class SoftwareLicensePageWebBrowser : public juce::WebBrowserComponent,
                                          public juce::ApplicationCommandTarget
    {
    public:
        SoftwareLicensePageWebBrowser();
        ~SoftwareLicensePageWebBrowser() override;

        bool pageAboutToLoad(const juce::String& address) override;
        juce::ApplicationCommandTarget* getNextCommandTarget() override;
        void getAllCommands(juce::Array<juce::CommandID>& commands) override;
        void getCommandInfo(juce::CommandID command, juce::ApplicationCommandInfo& info) override;
        bool perform(const InvocationInfo& info) override;

        // Windows the page asks for are not opened.
        void newWindowAttemptingToLoad(const juce::String&) override {}
        void windowCloseRequest() override {}

        void setAllowedDomains(const juce::StringArray& domains) { allowedDomains = domains; }
        const juce::StringArray& getAllowedDomains() const { return allowedDomains; }

        // Addresses handed to the system browser, for tests and diagnostics.
        const juce::StringArray& getAddressesSentOut() const { return sentOut; }

    private:
        juce::StringArray allowedDomains;
        juce::StringArray sentOut;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SoftwareLicensePageWebBrowser)
    };

    SoftwareLicensePageComponent();
    ~SoftwareLicensePageComponent() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void handleMessage(const juce::Message&) override {}
    void buttonClicked(juce::Button* button) override;

    SoftwareLicensePageWebBrowser& getBrowser() { return *browser; }
    juce::TextButton& getCloseButton() { return *closeButton; }

    // Builds the page over the classic main component (message 13); false
    // when it is not shown.
    static bool showForHost();
    // Deletes the page and its layer (messages 24 and 25); false when none was open.
    static bool closeForHost();

    static constexpr int initialWidth = 620;
    static constexpr int initialHeight = 430;

private:
    std::unique_ptr<OverlayComponentLookAndFeel> lookAndFeel;
    std::unique_ptr<juce::TextButton> closeButton;
    std::unique_ptr<SoftwareLicensePageWebBrowser> browser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SoftwareLicensePageComponent)
};
