/*
 * Lists the DebugLogger's lines in a ListBox, with this class as the list's model. Each timer
 * tick, started by the owner, re-reads the row count, repaints the list and scrolls to the last
 * line. The clear button empties the logger and refreshes at once instead of waiting for the next
 * tick. A missing logger reads as zero rows.
 */
#include "app/DebugLogComponent.h"

#include "app/DebugTableStyle.h"
#include "base/DebugLogger.h"

DebugLogComponent::DebugLogComponent()
{
    clearButton.setButtonText("clear logs");
    clearButton.addListener(this);
    addAndMakeVisible(clearButton);
    list.setColour(juce::ListBox::outlineColourId, juce::Colour(debug_table_style::outlineColour));
    list.setColour(juce::ListBox::backgroundColourId, juce::Colour(debug_table_style::pageColour));
    list.setOutlineThickness(1);
    list.setModel(this);
    addAndMakeVisible(list);
}

DebugLogComponent::~DebugLogComponent()
{
    stopTimer();
    // The model is detached here so the list, destroyed after this body runs, does not call back
    // into this object.
    list.setModel(nullptr);
    clearButton.removeListener(this);
}

void DebugLogComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(debug_table_style::pageColour));
}

void DebugLogComponent::resized()
{
    clearButton.setBounds(8, 8, 80, 24);
    // The list starts 40 px down, below the button (8 + 24) plus a margin. jmax keeps its height
    // at zero or more when the page is shorter than 40 px.
    list.setBounds(0, 40, getWidth(), juce::jmax(0, getHeight() - 40));
}

void DebugLogComponent::refresh()
{
    list.updateContent();
    list.repaint();
    // Keep the newest line in view.
    list.scrollToEnsureRowIsOnscreen(getNumRows());
}

void DebugLogComponent::timerCallback()
{
    refresh();
}

int DebugLogComponent::getNumRows()
{
    auto* logger = DebugLogger::getInstance();
    return logger != nullptr ? logger->getLines().size() : 0;
}

void DebugLogComponent::paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool)
{
    // The stripe is painted before the range check, so rows past the last line are still striped.
    g.setColour(juce::Colour(row % 2 == 1 ? debug_table_style::oddRowColour : debug_table_style::pageColour));
    g.fillRect(0, 0, width, height);
    auto* logger = DebugLogger::getInstance();
    // The row is checked against the logger's current lines, so a row index the list asks for
    // beyond them draws no text.
    if (logger == nullptr || row < 0 || row >= logger->getLines().size())
        return;
    g.setColour(juce::Colour(0xff000000));
    g.setFont(juce::Font(13.0f, juce::Font::plain));
    // Text height is one pixel short of the row, so the text never covers the row's bottom pixel
    // line.
    g.drawText(logger->getLines()[row], 0, 0, width, height - 1, juce::Justification::centredLeft, true);
}

void DebugLogComponent::buttonClicked(juce::Button* button)
{
    if (button != &clearButton)
        return;
    if (auto* logger = DebugLogger::getInstance())
        logger->clear();
    refresh();
}
