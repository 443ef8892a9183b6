#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class ParameterDisplayComponentHolder;
class ParameterDisplayOperator;
class ParameterInformation;

// One 31 x 29 cell of the panel picture: shows one or two lines about its
// control for the current display type; a click selects its control.
class ParameterDisplayComponent : public juce::Component, public juce::Timer
{
public:
    static constexpr int cellWidth = 31;
    static constexpr int cellHeight = 29;

    // x and y on the panel picture; takes ownership of the operator.
    ParameterDisplayComponent(int x, int y, ParameterDisplayComponentHolder* holder,
                              ParameterDisplayOperator* displayOperator, int index);
    ~ParameterDisplayComponent() override;

    void paint(juce::Graphics&) override;
    void mouseUp(const juce::MouseEvent&) override;
    void timerCallback() override;

    int getIndex() const { return index; }
    ParameterDisplayComponentHolder* getHolder() const { return holder; }

    // The lines the cell shows now.
    juce::StringArray getDisplayStrings() const;

    // Copies the holder's selection into the GUI controller's selected set
    // and announces the change.
    static void publishSelection(ParameterDisplayComponentHolder* holder, juce::Component* sender);
    // The control at the cell's index in the current GUI controller, or null.
    static ParameterInformation* getInformationOf(const ParameterDisplayComponent* cell);

private:
    ParameterDisplayComponentHolder* holder;
    std::unique_ptr<ParameterDisplayOperator> displayOperator;
    int index;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ParameterDisplayComponent)
};
