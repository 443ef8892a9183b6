#pragma once

#include "orlisk/gui/OrliskLookAndFeels.h"
#include "orlisk/gui/OrliskWidgets.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace tessary_editor::orlisk
{
// The global page's long form: one box per global parameter, their headings
// and the section lines; a choice becomes an undoable value change.
class Orlisk_GlobalComponent : public juce::Component, public juce::ComboBox::Listener
{
public:
    static constexpr int boxCount = 173;
    static constexpr int labelCount = 90;
    // Item id of value v.
    static constexpr int idOffset = 200;

    Orlisk_GlobalComponent();
    ~Orlisk_GlobalComponent() override;

    void paint(juce::Graphics& g) override;
    void resized() override {}
    void comboBoxChanged(juce::ComboBox* box) override;

    // Selects every box's stored value without notification and repaints.
    void showValues();

    juce::ComboBox& getBox(int index) { return *boxes[(std::size_t) index]; }
    juce::Label& getLabel(int index) { return *labels[(std::size_t) index]; }

    // Width in whole pixels of the button's caption at the button's height.
    static int getButtonTextWidth(const Orlisk_SlotButton& button);

    // The (text, value) choices of a box's list; empty for an index without a row.
    static std::vector<std::pair<juce::String, int>> choicesOf(int index);

private:
    GlobalComponentViewPortLookAndFeel lookAndFeel;
    std::array<std::unique_ptr<juce::ComboBox>, boxCount> boxes;
    std::array<std::unique_ptr<juce::Label>, labelCount> labels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Orlisk_GlobalComponent)
};

// The fourth page: the section buttons over the scrolling global list.
class Orlisk_GlobalPage : public Orlisk_Page, public juce::ChangeListener, public juce::Button::Listener
{
public:
    static constexpr int sectionCount = 22;

    Orlisk_GlobalPage();
    ~Orlisk_GlobalPage() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void refresh() override;

    // The section lit at a view position.
    static int sectionAt(int viewY);
    static int sectionStart(int section);

    Orlisk_GlobalComponent& getContent() { return *content; }
    Orlisk_Viewport& getViewport() { return *viewport; }
    Orlisk_SlotButton& getSection(int index) { return *buttons[(std::size_t) index]; }

private:
    std::unique_ptr<Orlisk_GlobalComponent> content;
    GlobalComponentViewPortLookAndFeel lookAndFeel;
    std::array<std::unique_ptr<Orlisk_SlotButton>, sectionCount> buttons;
    std::unique_ptr<Orlisk_Viewport> viewport;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Orlisk_GlobalPage)
};
} // namespace tessary_editor::orlisk
