#pragma once

#include "editor/EditAreaPresenter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class BrowserComponent;
class InvisibleButton;
class OverlayComponentHolder;
class SceneSelectComponent;
class TargetListComponent;
class TargetSelectComponent;
class WheelSupportedComboBox;

// The classic editor of the controller models: scene row, panel picture, the
// BROWSE and CONTROL tabs with the display-type selector, and below them the
// file browser or control list beside the edit area. Shows a splash picture
// until the first device editor is built. Holds the overlay layers on which
// the GUI manager shows its pages; owns every page and layer it holds.
class MainComponent : public juce::Component,
                      public juce::ApplicationCommandTarget,
                      public juce::ComboBox::Listener,
                      public juce::Button::Listener,
                      public juce::FileDragAndDropTarget,
                      public juce::DragAndDropTarget,
                      public juce::DragAndDropContainer,
                      public juce::MessageListener,
                      public juce::ComponentAnimator,
                      public EditAreaPresenter
{
public:
    static constexpr int initialWidth = 754;
    static constexpr int initialHeight = 576;
    static constexpr int lowerAreaWidth = 706;
    static constexpr int lowerAreaHeight = 347;
    static constexpr int defaultPanelWidth = 672;
    static constexpr int defaultPanelHeight = 245;
    static constexpr int overlayFadeMs = 300;
    static constexpr int editAreaFadeMs = 150;

    MainComponent();
    ~MainComponent() override;

    void paint(juce::Graphics&) override;
    void resized() override;

    void handleMessage(const juce::Message&) override;
    void comboBoxChanged(juce::ComboBox*) override;
    void buttonClicked(juce::Button*) override;

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands(juce::Array<juce::CommandID>&) override;
    void getCommandInfo(juce::CommandID, juce::ApplicationCommandInfo&) override;
    bool perform(const InvocationInfo&) override;

    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void fileDragEnter(const juce::StringArray&, int, int) override {}
    void fileDragExit(const juce::StringArray&) override {}
    void filesDropped(const juce::StringArray& files, int x, int y) override;
    bool isInterestedInDragSource(const SourceDetails&) override;
    void itemDropped(const SourceDetails&) override;

    // Builds the editor of a controller model (3 to 17) from the current
    // environment's GUI controller; the main component takes its new size.
    void createDeviceEditor(int modelIndex);
    // Deletes the edit page, edit area, scene row, panel and selector.
    void deleteDeviceEditor();
    // 0 BROWSE, 1 CONTROL.
    void selectTab(int tab);
    void updateTabs();
    // Closes the global-data overlay (fading the layer out).
    void closeOverlay();

    // EditAreaPresenter: shows the page of the selected controls.
    void showEditPageFor(GuiController& controller, int commonEditType,
                         const juce::Array<ParameterInformation*>& selected) override;

    // Overlay layer (device select, global page or web page) and the pages it
    // may show. Setting a layer adds it as the top child and shows it; the
    // main component owns layers and pages and deletes them.
    OverlayComponentHolder* getOverlayHolder() const { return overlayHolder.get(); }
    void setOverlayHolder(std::unique_ptr<OverlayComponentHolder> layer);
    void deleteOverlayHolder();
    OverlayComponentHolder* getAboutHolder() const { return aboutHolder.get(); }
    void setAboutHolder(std::unique_ptr<OverlayComponentHolder> layer);
    void deleteAboutHolder();

    juce::Component* getDeviceSelectPage() const { return deviceSelectPage.get(); }
    void setDeviceSelectPage(std::unique_ptr<juce::Component> page);
    void deleteDeviceSelectPage();
    juce::Component* getGlobalPage() const { return globalPage.get(); }
    void setGlobalPage(std::unique_ptr<juce::Component> page);
    void deleteGlobalPage();
    juce::Component* getAboutPage() const { return aboutPage.get(); }
    void setAboutPage(std::unique_ptr<juce::Component> page);
    void deleteAboutPage();
    juce::Component* getWebPage() const { return webPage.get(); }
    void setWebPage(std::unique_ptr<juce::Component> page);
    void deleteWebPage();

    // The "ParameterEditArea" viewport and the page it shows.
    juce::Viewport* getEditArea() const { return editArea.get(); }
    juce::Component* getEditPage() const { return editPage.get(); }
    int getShownEditType() const { return shownEditType; }

    SceneSelectComponent* getSceneRow() const { return sceneRow.get(); }
    TargetSelectComponent* getPanel() const { return panel.get(); }
    TargetListComponent* getControlList() const { return controlList.get(); }
    BrowserComponent* getBrowser() const { return browser.get(); }
    WheelSupportedComboBox* getSelector() const { return selector.get(); }

    int getSceneRowHeight() const { return sceneRowHeight; }
    int getContentWidth() const { return contentWidth; }
    int getLeftMargin() const { return leftMargin; }
    int getPanelX() const { return panelX; }
    int getCurrentTab() const { return currentTab; }
    bool isSplashShown() const { return splash; }
    bool isEditorBuilt() const { return editorBuilt; }

    // Set by the GUI manager once the device-select page has been shown.
    bool deviceSelectShownOnce = false;

    // Kinds of a dropped file.
    enum class DropKind
    {
        none,
        sceneSet,
        sceneData,
        globalData
    };
    static DropKind classifyFile(const juce::String& path);

private:
    void postDropMessage(DropKind kind, const juce::String& path);

    std::unique_ptr<SceneSelectComponent> sceneRow;
    int sceneRowHeight = 0;
    std::unique_ptr<juce::Component> globalPage;
    std::unique_ptr<BrowserComponent> browser;
    std::unique_ptr<TargetListComponent> controlList;
    std::unique_ptr<TargetSelectComponent> panel;
    std::unique_ptr<juce::Component> editPage;
    std::unique_ptr<OverlayComponentHolder> overlayHolder;
    std::unique_ptr<OverlayComponentHolder> aboutHolder;
    std::unique_ptr<juce::Component> deviceSelectPage;
    std::unique_ptr<juce::Component> aboutPage;
    std::unique_ptr<juce::Component> webPage;
    std::unique_ptr<juce::Viewport> editArea;
    std::unique_ptr<WheelSupportedComboBox> selector;
    int leftMargin = 0;
    int panelX = 0;
    int contentWidth = 0;
    int shownEditType = 0;
    int lowerHeight = lowerAreaHeight;
    int lowerWidth = lowerAreaWidth;
    int currentTab = -1;
    bool splash = true;
    int lowerAreaTop = 0;
    bool editorBuilt = false;
    std::unique_ptr<InvisibleButton> browseButton;
    std::unique_ptr<InvisibleButton> controlButton;
    std::unique_ptr<juce::Label> browseLabel;
    std::unique_ptr<juce::Label> controlLabel;
    std::unique_ptr<juce::DrawableImage> browseTabImage;
    std::unique_ptr<juce::DrawableImage> controlTabImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainComponent)
};
