#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tessary_editor::rusvel::ui
{
// The owner of a draggable table: decides whether to take a drag and what a drop does.
class Rusvel_DraggableTableListBoxListener
{
public:
    virtual ~Rusvel_DraggableTableListBoxListener() = default;
    virtual bool isInterestedInListDrag(const juce::var& description, juce::Component* source,
                                        juce::Point<int> position) = 0;
    virtual void listItemDropped(const juce::var& description, juce::Component* source,
                                 juce::Point<int> position) = 0;
};

// The table of every Rusvel list: while rows are dragged over it, it keeps the
// row boundary where they would be inserted and the row under the pointer,
// and scrolls near its top and bottom edges. Its owner paints the indicator.
class rusvel_DraggableTableListBox : public juce::TableListBox,
                                     public juce::DragAndDropTarget,
                                     public juce::Timer
{
public:
    rusvel_DraggableTableListBox(const juce::String& name, juce::TableListBoxModel* model,
                                 Rusvel_DraggableTableListBoxListener* listener);
    ~rusvel_DraggableTableListBox() override;

    bool isInterestedInDragSource(const SourceDetails&) override;
    void itemDragEnter(const SourceDetails&) override;
    void itemDragMove(const SourceDetails&) override;
    void itemDragExit(const SourceDetails&) override;
    void itemDropped(const SourceDetails&) override;
    void timerCallback() override;

    // The pointer tracking of a drag, from a position relative to the table.
    void trackPointer(juce::Point<int> position);

    Rusvel_DraggableTableListBoxListener* listener;
    bool dragOver = false;
    int insertIndex = -1;
    int hoverRow = -1;
    double autoScrollStep = 0.0;

private:
    void resetDrag();
};
} // namespace tessary_editor::rusvel::ui
