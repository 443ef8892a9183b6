#pragma once

#include "quarro/gui/QuarroLookAndFeel.h"
#include "quarro/gui/QuarroSelectionStatus.h"
#include "quarro/gui/Quarro_ProgramListComponent.h"
#include "quarro/gui/Quarro_UserGenericFXList.h"

#include <array>

// The three pages of the Quarro window below its tabs: each a content pane
// and a row of transfer buttons. Pages paint nothing; the main component's
// colours show through.
class Quarro_ProgramPage : public juce::Component,
                           public juce::FileDragAndDropTarget,
                           public tessary_editor::quarro::data::DataChangeObserver,
                           public tessary_editor::quarro::ui::Quarro_SelectedProgramStatusObserver,
                           public juce::Button::Listener
{
public:
    Quarro_ProgramPage();
    ~Quarro_ProgramPage() override;

    void paint(juce::Graphics&) override {}
    void resized() override {}
    bool isInterestedInFileDrag(const juce::StringArray&) override { return false; }
    void filesDropped(const juce::StringArray&, int, int) override {}
    void dataChanged() override;
    void selectedProgramsChanged() override;
    void buttonClicked(juce::Button*) override;

    QuarroLookAndFeel lookAndFeel;
    std::unique_ptr<Quarro_ProgramPaneComponent> programPane;
    std::unique_ptr<juce::TextButton> receiveButton;
    std::unique_ptr<juce::TextButton> writeButton;
    std::unique_ptr<juce::TextButton> receiveAllButton;
    std::unique_ptr<juce::TextButton> writeAllButton;
};

class Quarro_GenericFXPage : public juce::Component,
                             public juce::FileDragAndDropTarget,
                             public tessary_editor::quarro::data::DataChangeObserver,
                             public juce::Button::Listener
{
public:
    Quarro_GenericFXPage();
    ~Quarro_GenericFXPage() override;

    void paint(juce::Graphics&) override {}
    void resized() override {}
    bool isInterestedInFileDrag(const juce::StringArray&) override { return false; }
    void filesDropped(const juce::StringArray&, int, int) override {}
    void dataChanged() override;
    void buttonClicked(juce::Button*) override;

    // Tells the data observers and rebuilds the list of loaded units the FX
    // editor offers.
    static void refreshSlotList();

    QuarroLookAndFeel lookAndFeel;
    bool allSlotsInSync = false;
    std::unique_ptr<Quarro_UserGenericFXPaneComponent> userPane;
    std::unique_ptr<juce::TextButton> receiveButton;
    std::unique_ptr<juce::TextButton> sendButton;
    std::unique_ptr<juce::TextButton> importButton;
    std::unique_ptr<juce::TextButton> exportButton;
};

// The scroll bars of the GLOBAL page: 5 pixels, a grey thumb.
class Quarro_GlobalComponentViewPortLookAndFeel : public QuarroLookAndFeel
{
public:
    void drawScrollbar(juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height, bool isScrollbarVertical,
                       int thumbStartPosition, int thumbSize, bool isMouseOver, bool isMouseDown) override;
    int getDefaultScrollbarWidth() override { return 5; }
};

// The twelve global settings, each a label and a choice; a choice is one
// undoable change of the stored setting.
class Quarro_GlobalComponent : public juce::Component, public juce::ComboBox::Listener
{
public:
    Quarro_GlobalComponent();
    ~Quarro_GlobalComponent() override;

    void paint(juce::Graphics&) override {}
    void resized() override {}
    void comboBoxChanged(juce::ComboBox* box) override;
    void updateFromData();

    std::array<std::unique_ptr<juce::ComboBox>, 12> comboBoxes;
    std::array<std::unique_ptr<juce::Label>, 12> labels;
    Quarro_GlobalComponentViewPortLookAndFeel lookAndFeel;

private:
    void addSettingRow(const std::vector<std::pair<juce::String, int>>& choices, int comboIndex, int labelIndex,
                       int choiceCount, int row, const juce::String& labelText);
};

// The GLOBAL page's viewport: tells its listeners of every scroll and leaves
// the wheel to the global settings' combo boxes.
class Quarro_Viewport : public juce::Viewport, public juce::ChangeBroadcaster
{
public:
    Quarro_Viewport() : juce::Viewport(juce::String()) {}
    void mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void visibleAreaChanged(const juce::Rectangle<int>& newVisibleArea) override;
};

class Quarro_GlobalPage : public juce::Component, public juce::ChangeListener, public juce::Button::Listener
{
public:
    Quarro_GlobalPage();
    ~Quarro_GlobalPage() override;

    void paint(juce::Graphics&) override {}
    void resized() override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override {}
    void buttonClicked(juce::Button*) override;
    void updateFromData();

    QuarroLookAndFeel lookAndFeel;
    std::unique_ptr<Quarro_GlobalComponent> globalComponent;
    Quarro_GlobalComponentViewPortLookAndFeel viewportLookAndFeel;
    std::unique_ptr<Quarro_Viewport> viewport;
    std::unique_ptr<juce::TextButton> receiveButton;
    std::unique_ptr<juce::TextButton> sendButton;
};
