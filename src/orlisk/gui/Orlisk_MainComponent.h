#pragma once

#include "orlisk/core/Commands.h"
#include "orlisk/core/MainView.h"
#include "orlisk/gui/OrliskWidgets.h"
#include "orlisk/gui/Orlisk_ControlPage.h"
#include "orlisk/gui/Orlisk_GlobalPage.h"
#include "orlisk/gui/Orlisk_ProjectPage.h"
#include "orlisk/gui/Orlisk_ScalePage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

namespace tessary_editor::orlisk
{
// The message the module posts to its main component.
class OrliskJuceMessage : public juce::Message
{
public:
    enum Kind
    {
        transferResult = 0,
        transferFinished = 1,
        refreshTitle = 2,
    };

    OrliskJuceMessage(int k, int c) : kind(k), code(c) {}

    int kind;
    int code;
};

// The Orlisk editor's window content: the four page tabs and pages, the
// About panel and the module's command target. It prepares the module's MIDI
// client, owns the module host's life, loads the start-up document, takes a
// dropped document, and turns every finished transfer into user feedback,
// page refreshes and the next step of a receive-all or write-all chain.
class Orlisk_MainComponent : public juce::Component,
                             public juce::MessageListener,
                             public juce::ChangeListener,
                             public juce::ChangeBroadcaster,
                             public juce::FileDragAndDropTarget,
                             public juce::Button::Listener,
                             public MainView
{
public:
    static constexpr int width = 1282;
    static constexpr int height = 702;

    Orlisk_MainComponent();
    ~Orlisk_MainComponent() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void handleMessage(const juce::Message& message) override;
    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void fileDragEnter(const juce::StringArray&, int, int) override {}
    void fileDragExit(const juce::StringArray&) override {}
    void filesDropped(const juce::StringArray& files, int x, int y) override;
    void buttonClicked(juce::Button* button) override;

    // The completion callback of the transfer engine: posts the result and
    // the end of the transfer to this component. Any thread.
    void onCommunicationFinished(int code);

    // MainView.
    int getCurrentPage() const override { return currentPage; }
    void showPage(int index) override;
    bool isAboutShown() const override { return aboutShown; }
    void showAbout() override;
    void refreshProjectPage() override;
    void refreshScalePage() override;
    void refreshControlPage() override;
    void refreshGlobalRows() override;
    void markGlobalsModified() override;
    void postTitleRefresh() override;
    void commandStatusChanged() override;
    juce::Component* getComponent() override { return this; }

    Orlisk_TabButton* getTab(int index) const { return tabButtons[(std::size_t) index]; }
    Orlisk_Page* getPage(int index) const { return pages[(std::size_t) index]; }
    Orlisk_ProjectPage& getProjectPage() { return *projectPage; }
    Orlisk_ScalePage& getScalePage() { return *scalePage; }
    Orlisk_ControlPage& getControlPage() { return *controlPage; }
    Orlisk_GlobalPage& getGlobalPage() { return *globalPage; }
    Orlisk_AboutComponent* getAboutComponent() const { return aboutComponent.get(); }
    ApplicationCommandTarget& getCommandTarget() { return commandTarget; }

private:
    void registerCommands();
    void closeAbout();
    void refreshPage(int index);
    void loadStartupDocument();

    int currentPage = -1;
    std::array<Orlisk_TabButton*, 4> tabButtons{};
    std::unique_ptr<Orlisk_ProjectPage> projectPage;
    std::unique_ptr<Orlisk_ScalePage> scalePage;
    std::unique_ptr<Orlisk_ControlPage> controlPage;
    std::unique_ptr<Orlisk_GlobalPage> globalPage;
    std::array<Orlisk_Page*, 4> pages{};
    ApplicationCommandTarget commandTarget;
    std::unique_ptr<Orlisk_AboutComponent> aboutComponent;
    bool aboutShown = false;
    std::unique_ptr<Orlisk_TabButton> projectTab;
    std::unique_ptr<Orlisk_TabButton> scaleTab;
    std::unique_ptr<Orlisk_TabButton> controlTab;
    std::unique_ptr<Orlisk_TabButton> globalTab;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Orlisk_MainComponent)
};
} // namespace tessary_editor::orlisk
