#pragma once

#include "gui/NativeDocumentWindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>

class MainComponent;

// The application's one window. Shows the classic editor of the controller
// models or the main component of a newer module (model index 0 Rusvel,
// 1 Quarro, 2 Orlisk) with that module's menu bar; keeps its title in step
// with the document and decides what closing means for each content.
class MainWindow : public juce::MessageListener, public NativeDocumentWindow
{
public:
    static constexpr juce::uint32 backgroundColour = 0xffd3d3d3;
    static constexpr const char* defaultTitle = "VEXLO TESSARY Editor";

    // What the close rule needs of a newer module. Each module registers its
    // checks at start-up; a module without them closes without a question.
    struct ModuleCloseChecks
    {
        // Rusvel, Quarro: asks about unsaved module data; 1 when cancelled.
        std::function<int()> confirmDiscardChanges;
        // Orlisk: either of the module's two data-modified flags is set.
        std::function<bool()> isModified;
        // Orlisk: saves the current document; false when it was not saved.
        std::function<bool()> save;
    };
    static void setModuleCloseChecks(int modelIndex, ModuleCloseChecks checks);

    // The opening sequence: a classic main component as content, the classic
    // menu bar, centred, the platform title bar, registered with the message
    // bus and visible.
    MainWindow();
    ~MainWindow() override;

    // Message 1 keeps the title in step with the document.
    void handleMessage(const juce::Message&) override;
    void closeButtonPressed() override;
    // The window takes the focus itself when it gains it from the platform;
    // while the device-select page is up, its list gets it instead.
    void focusGained(FocusChangeType cause) override;

    // The close rule: true when the application may quit now.
    bool mayClose();

    // Replaces the content by a new classic editor of 754 x 576.
    void createClassicMainComponent();
    // Makes the classic menu bar the window's menu bar.
    void installClassicMenuBar();
    // Shows a newer module (0 to 2) with its own menu bar; another index
    // installs the classic menu bar and leaves the window empty.
    void setEditorType(int modelIndex);
    // The content part of setEditorType.
    void setFactoryContent(int modelIndex);

    MainComponent* getClassicContent() const { return classicContent.get(); }
    juce::Component* getModuleContent() const { return moduleContent.get(); }
    juce::MenuBarModel* getModuleMenuModel() const { return moduleMenuModel.get(); }
    int getModuleIndex() const { return moduleIndex; }
    bool isModuleShown() const { return moduleShown; }
    const juce::String& getBaseTitle() const { return baseTitle; }

    // Minimum window size of a module, 0 x 0 for other indexes.
    static juce::Point<int> getModuleMinimumSize(int modelIndex);

protected:
    // Ends the application's event loop; tests replace it.
    virtual void quitApplication();

private:
    void deleteContents();
    void centreKeepingContentSize();

    std::unique_ptr<MainComponent> classicContent;
    juce::String baseTitle;
    std::unique_ptr<juce::Component> moduleContent;
    std::unique_ptr<juce::MenuBarModel> moduleMenuModel;
    int moduleIndex = -1;
    bool moduleShown = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainWindow)
};
