#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class ParameterDisplayComponentHolder;
class ParameterDisplayOperator;
class ParameterInformation;

// One 31 x 29 cell of the panel picture: shows one or two lines about its
// control for the current display type. A click selects its control, the
// wheel steps the control's main value, and a drag onto another cell copies
// (Option held) or swaps the two controls' settings.
class ParameterDisplayComponent : public juce::Component,
                                  public juce::DragAndDropContainer,
                                  public juce::DragAndDropTarget,
                                  public juce::Timer
{
public:
    static constexpr int cellWidth = 31;
    static constexpr int cellHeight = 29;
    static constexpr int timerIntervalMs = 30;
    // Wheel steps of one cell closer together than this form one undo step.
    static constexpr int wheelJoinMs = 500;

    // x and y on the panel picture; takes ownership of the operator.
    ParameterDisplayComponent(int x, int y, ParameterDisplayComponentHolder* holder,
                              ParameterDisplayOperator* displayOperator, int index);
    ~ParameterDisplayComponent() override;

    void paint(juce::Graphics&) override;
    void mouseDrag(const juce::MouseEvent&) override;
    void mouseUp(const juce::MouseEvent&) override;
    void mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void focusGained(FocusChangeType) override { repaint(); }
    void focusLost(FocusChangeType) override { repaint(); }
    void timerCallback() override;

    bool isInterestedInDragSource(const SourceDetails&) override;
    void itemDropped(const SourceDetails&) override;

    int getIndex() const { return index; }
    ParameterDisplayComponentHolder* getHolder() const { return holder; }
    // Whether a wheel step now would still join the last one.
    bool isWheelJoinWindowOpen() const { return wheelJoinWindowMs > 0; }

    // The lines the cell shows now.
    juce::StringArray getDisplayStrings() const;
    // The lines as a cell of that size draws them: one centred in the whole
    // cell, two in its halves; further lines are not drawn.
    static juce::GlyphArrangement layOutLines(const juce::StringArray& lines, juce::Rectangle<int> bounds);

    // One wheel step: up (delta > 0) or down; nothing at the limits.
    void stepValue(float deltaY);
    // Writes this cell's control's settings onto target's control, or swaps
    // the two, as one undo step each.
    void copyControllerTo(ParameterDisplayComponent& target);
    void swapControllerWith(ParameterDisplayComponent& target);

    // Copies the holder's selection into the GUI controller's selected set
    // and announces the change with the holder as sender.
    static void publishSelection(ParameterDisplayComponentHolder* holder);
    // The control at the cell's index in the current GUI controller, or null.
    static ParameterInformation* getInformationOf(const ParameterDisplayComponent* cell);

    static constexpr const char* dragDescription = "TessaryControllerDrag";
    static constexpr const char* listDragDescription = "TessaryControllerListDrag";

private:
    static constexpr float minimumFontHeight = 9.0f;
    static void layOutLine(juce::GlyphArrangement& glyphs, juce::Font font, const juce::String& text,
                           juce::Rectangle<int> area);

    ParameterDisplayComponentHolder* holder;
    std::unique_ptr<ParameterDisplayOperator> displayOperator;
    int index;
    int wheelJoinWindowMs = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ParameterDisplayComponent)
};
