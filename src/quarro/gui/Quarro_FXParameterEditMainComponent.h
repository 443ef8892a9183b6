#pragma once

#include "quarro/core/Quarro_DataChangeBroadcaster.h"
#include "quarro/gui/QuarroButtons.h"
#include "quarro/gui/QuarroLookAndFeel.h"
#include "quarro/gui/Quarro_FXParameterEditComponent.h"
#include "quarro/gui/Quarro_TabButton.h"
#include "quarro/gui/Quarro_TitleWithRenameComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>

// A page of the FX editor: a transparent layer holding one FX slot editor. A
// click beside the editor or Escape closes the FX editor.
class Quarro_FXParameterEditPage : public juce::Component, public juce::ChangeListener
{
public:
    Quarro_FXParameterEditPage();
    ~Quarro_FXParameterEditPage() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void paint(juce::Graphics&) override {}
    bool keyPressed(const juce::KeyPress& key) override;
    void resized() override {}
    void changeListenerCallback(juce::ChangeBroadcaster*) override {}

    std::unique_ptr<Quarro_FXParameterEditComponent> editor;

private:
    void closeEditor();
};

// The four pages act alike; each is used for its own slot.
class Quarro_FX1ParameterEditPage : public Quarro_FXParameterEditPage
{
};
class Quarro_FX2ParameterEditPage : public Quarro_FXParameterEditPage
{
};
class Quarro_FX3ParameterEditPage : public Quarro_FXParameterEditPage
{
};
class Quarro_FX4ParameterEditPage : public Quarro_FXParameterEditPage
{
};

// The FX editor laid over the Quarro window: the current program's name with
// rename, the routing as buttons and pictures, CLOSE, and the tabs of the
// four FX slot pages. The shown page is the FX slot every slot editor edits.
// Built once with the main component; opening and closing only add and
// remove it. It refreshes on every data change, shown or not.
class Quarro_FXParameterEditMainComponent : public juce::Component,
                                            public juce::MessageListener,
                                            public juce::ChangeListener,
                                            public juce::ChangeBroadcaster,
                                            public tessary_editor::quarro::data::DataChangeObserver,
                                            public juce::Button::Listener
{
public:
    static constexpr int width = 1068;
    static constexpr int height = 760;
    static constexpr int routingCount = 6;

    Quarro_FXParameterEditMainComponent();
    ~Quarro_FXParameterEditMainComponent() override;

    void paint(juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void handleMessage(const juce::Message& message) override;
    void dataChanged() override;
    void buttonClicked(juce::Button* button) override;

    void showPage(int page);
    void refresh();
    void refreshTitle();
    void refreshRouting();
    // A CURVE change of the slot editor on the shown page.
    void dispatchParameterCurve(int parameter, int curve, int programIndex);

    Quarro_FXParameterEditComponent* getSlotEditor(int slot) const;
    Quarro_FXParameterEditPage* getPage(int slot) const { return pages.at((size_t) slot); }

    // The module's FX editor (the main component builds one), and the slot
    // its shown page edits: -1 when there is none.
    static Quarro_FXParameterEditMainComponent* getModuleInstance();
    static int getShownSlot();

    // The routing pictures' resource names and sizes.
    static juce::String routingImageName(int routing, bool selected);

    std::function<void()> onClose;
    int currentPage = -1;
    std::array<Quarro_TabButton*, 4> tabButtons{};
    std::unique_ptr<Quarro_FX1ParameterEditPage> fx1Page;
    std::unique_ptr<Quarro_FX2ParameterEditPage> fx2Page;
    std::unique_ptr<Quarro_FX3ParameterEditPage> fx3Page;
    std::unique_ptr<Quarro_FX4ParameterEditPage> fx4Page;
    std::array<Quarro_FXParameterEditPage*, 4> pages{};
    QuarroLookAndFeel lookAndFeel;
    std::unique_ptr<Quarro_TabButton> fx1Tab;
    std::unique_ptr<Quarro_TabButton> fx2Tab;
    std::unique_ptr<Quarro_TabButton> fx3Tab;
    std::unique_ptr<Quarro_TabButton> fx4Tab;
    std::unique_ptr<Quarro_TitleWithRenameComponent> title;
    std::unique_ptr<juce::TextButton> closeButton;
    std::unique_ptr<juce::Label> routingLabel;
    std::array<std::unique_ptr<Quarro_SlotButton>, routingCount> routeButtons;
    std::array<std::unique_ptr<juce::ImageButton>, routingCount> routingPictures;

private:
    void setRouting(int routing);
    void rename();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Quarro_FXParameterEditMainComponent)
};
