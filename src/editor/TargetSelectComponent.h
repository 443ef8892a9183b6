#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class ParameterDisplayComponent;
class ParameterDisplayComponentHolder;

// The panel picture: the device image with one cell per control over it.
// Built on the current device environment; selects controls by click and
// lasso, answers Cut, Copy, Paste and Clear for them, and follows data and
// selection changes.
class TargetSelectComponent : public juce::Component,
                              public juce::LassoSource<ParameterDisplayComponent*>,
                              public juce::ApplicationCommandTarget,
                              public juce::MessageListener
{
public:
    // Where the cells' coordinates start within the panel at its own width;
    // a wider panel centres the picture and the cells move with it.
    static constexpr int cellOffsetX = 1;
    static constexpr int cellOffsetY = 20;

    TargetSelectComponent();
    ~TargetSelectComponent() override;

    void paint(juce::Graphics&) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent&) override;
    void mouseDrag(const juce::MouseEvent&) override;
    void mouseUp(const juce::MouseEvent&) override;
    void handleMessage(const juce::Message&) override;

    void findLassoItemsInArea(juce::Array<ParameterDisplayComponent*>& items,
                              const juce::Rectangle<int>& area) override;
    juce::SelectedItemSet<ParameterDisplayComponent*>& getLassoSelection() override;

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands(juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo(juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    bool perform(const InvocationInfo& info) override;

    // Selects every cell that is shown and announces it.
    void selectAll();

    ParameterDisplayComponentHolder* getHolder() const { return holder.get(); }
    const juce::Image& getPanelImage() const { return panelImage; }

    // The edit commands the panel, the scene row and the control list share:
    // their names, keys and enabled state, and the next target.
    static void fillEditCommandInfo(juce::CommandID commandID, juce::ApplicationCommandInfo& result);
    static void getEditCommands(juce::Array<juce::CommandID>& commands);
    // Cut, copy, paste or clear of the selected controls; false for any other command.
    static bool performEditCommand(juce::CommandID commandID);
    static juce::ApplicationCommandTarget* nextEditCommandTarget();

private:
    std::unique_ptr<ParameterDisplayComponentHolder> holder;
    juce::LassoComponent<ParameterDisplayComponent*> lasso;
    // The picture's top left within the panel, where the cells' coordinates start.
    juce::Point<int> pictureOrigin() const;

    juce::Image panelImage;
    juce::Point<int> cellOrigin{cellOffsetX, cellOffsetY};
    bool panelDragged = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TargetSelectComponent)
};
