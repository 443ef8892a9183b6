#pragma once

#include "rusvel/gui/RusvelLookAndFeel.h"
#include "rusvel/gui/Rusvel_Viewport.h"

#include <array>
#include <memory>
#include <vector>

namespace tessary_editor::rusvel
{
// The fifteen global settings, a caption and a combo box each; a choice is
// one undoable change of the document's global values.
class Rusvel_GlobalComponent : public juce::Component, public juce::ComboBox::Listener
{
public:
    static constexpr int rowCount = 15;

    Rusvel_GlobalComponent();
    ~Rusvel_GlobalComponent() override;

    void paint(juce::Graphics&) override {}
    void resized() override {}
    void comboBoxChanged(juce::ComboBox*) override;

    // Sets every combo box from the document without notifications.
    void refreshValues();

    juce::ComboBox& getComboBox(int row) { return *comboBoxes[size_t(row)]; }
    juce::Label& getRowLabel(int row) { return *rowLabels[size_t(row)]; }

    struct Item
    {
        juce::String text;
        int value;
    };
    // The caption and the items of a row, as the device names them.
    static juce::String captionOf(int row);
    static std::vector<Item> itemsOf(int row);

private:
    std::array<std::unique_ptr<juce::ComboBox>, rowCount> comboBoxes;
    std::array<std::unique_ptr<juce::Label>, rowCount> rowLabels;
    Rusvel_GlobalComponentViewPortLookAndFeel rowLookAndFeel;
};

// The GLOBAL tab: RECEIVE, SEND and the scrolling area of the settings.
class Rusvel_GlobalPage : public juce::Component, public juce::ChangeListener, public juce::Button::Listener
{
public:
    Rusvel_GlobalPage();
    ~Rusvel_GlobalPage() override;

    void paint(juce::Graphics&) override {}
    void resized() override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override {}
    void buttonClicked(juce::Button*) override;

    RusvelLookAndFeel lookAndFeel;
    std::unique_ptr<Rusvel_GlobalComponent> globalComponent;
    Rusvel_GlobalComponentViewPortLookAndFeel viewportLookAndFeel;
    std::unique_ptr<Rusvel_Viewport> viewport;
    juce::TextButton receiveButton{"Receive Global"};
    juce::TextButton sendButton{"Send Global"};
};
} // namespace tessary_editor::rusvel
