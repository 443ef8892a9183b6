/*
 * Declares the Rusvel window component. It owns the window services, a MIDI client, a device
 * communicator, six tab buttons with their six pages, and the About area. It implements MainView
 * so other code can switch tabs, refresh pages and read the library and unit selections. It takes
 * change broadcasts, posted messages, button clicks and file drops, and it broadcasts changes of
 * its own. Arrays of six non-owning pointers sit next to the owning members, so tab and page
 * indices run from 0 to 5.
 */
#pragma once

#include "rusvel/core/HostServices.h"
#include "rusvel/gui/RusvelWindowServices.h"
#include "rusvel/gui/Rusvel_AboutComponent.h"
#include "rusvel/gui/Rusvel_GlobalPage.h"
#include "rusvel/gui/Rusvel_MenuBarModel.h"
#include "rusvel/gui/Rusvel_ProgramPage.h"
#include "rusvel/gui/Rusvel_TabButton.h"
#include "rusvel/gui/Rusvel_UnitPages.h"

#include <array>
#include <memory>

class CZQBMidi;

namespace tessary_editor::rusvel
{
namespace device_communicator
{
class DeviceCommunicator;
}

// The Rusvel window: header, six tabs and their pages, the About area. It
// runs the module's own MIDI client and communicator, makes the Rusvel
// commands the first target, opens the library the application was started
// with, and opens libraries requested or dropped on it after the unsaved-work
// question.
class Rusvel_MainComponent : public juce::Component,
                             public juce::MessageListener,
                             public juce::ChangeListener,
                             public juce::ChangeBroadcaster,
                             public juce::FileDragAndDropTarget,
                             public juce::Button::Listener,
                             public MainView
{
public:
    static constexpr int width = 1058;
    static constexpr int height = 790;

    // Takes ownership of the window services for the whole life of the component.
    explicit Rusvel_MainComponent(std::unique_ptr<WindowServices> services);
    ~Rusvel_MainComponent() override;

    void paint(juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override;
    void handleMessage(const juce::Message&) override;
    void fileDragEnter(const juce::StringArray&, int, int) override {}
    void fileDragExit(const juce::StringArray&) override {}
    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;
    void buttonClicked(juce::Button*) override;

    // MainView.
    int getSelectedTab() override { return selectedTab; }
    void selectTab(int index) override;
    bool isAboutShown() override { return aboutShown; }
    void showAboutArea() override;
    void updateSyncState(int module) override;
    void refreshGlobalView() override;
    void refreshPages() override;
    void selectLibraryRow(int row, bool notify) override;
    void selectUnitRow(int module, int row) override;
    std::vector<int> getLibrarySelection() override;
    std::vector<int> getUnitSelection(int module) override;

    void closeAboutArea();
    // Every unit page reports its slots in sync.
    bool unitPagesInSync() const;

    Rusvel_ProgramPage& getProgramPage() { return *programPage; }
    Rusvel_UnitPage* getUnitPage(int module) const;
    Rusvel_GlobalPage& getGlobalPage() { return *globalPage; }
    // There is no bounds check: index must be 0 to 5 and that entry must already be set, or this
    // dereferences a bad pointer.
    Rusvel_TabButton& getTab(int index) { return *tabs[size_t(index)]; }
    Rusvel_AboutComponent& getAboutComponent() { return *aboutComponent; }
    device_communicator::DeviceCommunicator& getCommunicator() { return *communicator; }

private:
    // Opens a library in place of the document, after the unsaved-work question.
    void openLibraryReplacing(const juce::String& path);
    void registerCommandTarget();

    // Declared first among the owners, so it is destroyed last, after the MIDI client, the
    // communicator and the pages.
    std::unique_ptr<WindowServices> services;
    std::unique_ptr<CZQBMidi> midi;
    std::unique_ptr<device_communicator::DeviceCommunicator> communicator;

    // Stays -1 until selectTab picks a tab; getSelectedTab returns it as stored.
    int selectedTab = -1;
    // Non-owning pointers read by getTab; each is nullptr until set.
    std::array<Rusvel_TabButton*, 6> tabs{};
    std::unique_ptr<Rusvel_ProgramPage> programPage;
    std::unique_ptr<Rusvel_OscPage> oscPage;
    std::unique_ptr<Rusvel_ModFXPage> modFXPage;
    std::unique_ptr<Rusvel_DelFXPage> delFXPage;
    std::unique_ptr<Rusvel_RevFXPage> revFXPage;
    std::unique_ptr<Rusvel_GlobalPage> globalPage;
    // Non-owning pointers, one per tab index; each is nullptr until set.
    std::array<juce::Component*, 6> pages{};
    // The Rusvel command target; its chain passes any command it does not handle on to the
    // application instance.
    ApplicationCommandTarget commandTarget;
    std::unique_ptr<Rusvel_AboutComponent> aboutComponent;
    // Read by isAboutShown.
    bool aboutShown = false;
    std::array<std::unique_ptr<Rusvel_TabButton>, 6> tabButtons;
    std::unique_ptr<juce::Drawable> devicePicture;
    std::unique_ptr<juce::Drawable> deviceNameImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Rusvel_MainComponent)
};
} // namespace tessary_editor::rusvel
