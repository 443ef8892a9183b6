#pragma once

#include "orlisk/gui/OrliskLookAndFeels.h"
#include "orlisk/gui/OrliskWidgets.h"

#include <array>
#include <functional>
#include <memory>

namespace tessary_editor::orlisk
{
// Where the controls lie on the 3498 x 1225 device picture: 148 item
// rectangles (0-83 the control-mapping items, empty ones never hit) and the
// four knob-bank areas.
namespace panel
{
constexpr int pictureWidth = 3498;
constexpr int pictureHeight = 1225;
constexpr int itemCount = 148;

juce::Rectangle<int> itemRectangle(int item);
juce::Rectangle<int> bankArea(int bank);
// A picture rectangle on a panel of the given width: each value scaled and
// truncated on its own.
juce::Rectangle<int> scaled(juce::Rectangle<int> r, int panelWidth);
// Whether the point lies in the rectangle (right and bottom exclusive).
bool contains(juce::Rectangle<int> r, juce::Point<int> p);
// The panel's place in a band of a page: 80 % of the width and 75 % of the
// band's height at most, keeping 911 : 321 and centred on the narrower side.
juce::Rectangle<int> fitInBand(int pageWidth, int bandTop, int bandHeight);
} // namespace panel

// The strip below the device panel: channel, TX and assign type of the
// selected items, the parameters of their shared assign type and the knob
// banks. Reads and writes only through the host's control editor.
class Orlisk_ControlBottomComponent : public juce::Component,
                                      public juce::ChangeListener,
                                      public juce::ComboBox::Listener,
                                      public juce::Slider::Listener
{
public:
    Orlisk_ControlBottomComponent();
    ~Orlisk_ControlBottomComponent() override;

    void paint(juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback(juce::ChangeBroadcaster*) override { refresh(); }
    void comboBoxChanged(juce::ComboBox* box) override;
    void sliderValueChanged(juce::Slider* slider) override;

    // Brings every child up to date with the selection and the data, without
    // notifications.
    void refresh();
    // The title over the rows.
    juce::String getTitle() const;

    OrliskLookAndFeel lookAndFeel;
    juce::ComboBox optionBox;
    juce::Label midiChannelLabel;
    juce::Label midiTxLabel;
    juce::Label assignTypeLabel;
    juce::ComboBox midiChannelBox;
    juce::ComboBox midiTxBox;
    juce::ComboBox assignTypeBox;
    juce::Slider paramSlider1;
    juce::Slider paramSlider2;
    juce::Slider paramSlider3;
    juce::Label paramLabel1;
    juce::Label paramLabel2;
    juce::Label paramLabel3;
    juce::Label paramLabel4;
    juce::Slider paramSlider4;
    juce::Slider knob1;
    juce::Slider knob2;
    juce::Label knobLabel1;
    juce::Label knobLabel2;
    std::array<std::unique_ptr<Orlisk_SlotButton>, 4> bankButtons;
    juce::ComboBox noteBox;

    // What the rows and knobs show of one assign type.
    struct Layout;

private:
    // The layout of the selection's shared assign type, or null.
    const Layout* currentLayout(bool& knobs) const;
    void applyLayout(const Layout* layout, bool knobs);

    std::array<juce::Label*, 4> paramLabels() { return {&paramLabel1, &paramLabel2, &paramLabel3, &paramLabel4}; }
    std::array<juce::Slider*, 4> paramSliders() { return {&paramSlider1, &paramSlider2, &paramSlider3, &paramSlider4}; }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Orlisk_ControlBottomComponent)
};

// The device picture of the control page: picks control-mapping items by
// click or lasso and shows the selection, the bank and the copied item.
class Orlisk_ProductComponent_Control : public juce::Component,
                                        public juce::LassoSource<int>,
                                        public juce::ChangeListener
{
public:
    Orlisk_ProductComponent_Control();
    ~Orlisk_ProductComponent_Control() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    void resized() override {}
    void findLassoItemsInArea(juce::Array<int>& results, const juce::Rectangle<int>& area) override;
    juce::SelectedItemSet<int>& getLassoSelection() override { return lassoSelection; }
    void changeListenerCallback(juce::ChangeBroadcaster*) override { repaint(); }

    // The items under a point, and those a lasso area touches, in ascending order.
    std::vector<int> hitItems(juce::Point<int> p) const;
    std::vector<int> lassoItems(juce::Rectangle<int> area) const;

private:
    void applySelection(const std::vector<int>& hits);

    juce::Image panelImage;
    juce::LassoComponent<int> lasso;
    juce::SelectedItemSet<int> lassoSelection;
    bool lassoActive = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Orlisk_ProductComponent_Control)
};

// The third page: sixteen slot buttons, the device panel and the item editor.
class Orlisk_ControlPage : public Orlisk_Page
{
public:
    Orlisk_ControlPage();
    ~Orlisk_ControlPage() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    // Repaints the panel and refreshes the item editor.
    void refresh() override;

    // Lights slot button n, repaints the panel and refreshes the item editor.
    void selectSlot(int slot);

    Orlisk_SlotButton& getSlotButton(int i) { return *slotButtons[(std::size_t) i]; }
    Orlisk_ProductComponent_Control& getPanel() { return *panel; }
    Orlisk_ControlBottomComponent& getEditor() { return *editor; }

private:
    std::array<std::function<void()>, 16> slotCallbacks;
    std::unique_ptr<Orlisk_ProductComponent_Control> panel;
    std::array<std::unique_ptr<Orlisk_SlotButton>, 16> slotButtons;
    std::unique_ptr<Orlisk_ControlBottomComponent> editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Orlisk_ControlPage)
};
} // namespace tessary_editor::orlisk
