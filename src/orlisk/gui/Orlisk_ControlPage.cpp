/*
 * Builds the control page: a picture of the device panel whose knobs, track keys and pads can be
 * clicked or lassoed, a row of 16 slot buttons, and an editor strip for the selected items. The
 * panel namespace holds item rectangles in picture pixels, which are scaled to the panel's width
 * for hit tests and highlights. The product component writes the selection into the host's control
 * editor and sends its change message. The bottom component listens to that editor and rebuilds
 * its rows from the layout tables, picked by assign type. Its boxes and sliders then write fields
 * back through setFieldOfSelection.
 */
#include "orlisk/gui/Orlisk_ControlPage.h"

#include "base/ApplicationTypeface.h"
#include "base/CZQBResource.h"
#include "base/ImageResourceManager.h"
#include "orlisk/core/ApplicationHost.h"

#include <algorithm>

namespace tessary_editor::orlisk
{
namespace panel
{
namespace
{
// Knob k (bank 0), the four track keys, and the first pad; pads step 195
// across and 145 down.
constexpr int knobX[4] = {2278, 2664, 2954, 3250};
// The track keys and pad rows are in picture pixels; bankX gives the four bank buttons, which
// share y 457.
constexpr int trackY[4] = {576, 723, 867, 1011};
constexpr int padRowY[4] = {575, 720, 865, 1010};
constexpr int bankX[4] = {1482, 1677, 1871, 2067};

std::array<juce::Rectangle<int>, itemCount> makeItemRectangles()
{
    std::array<juce::Rectangle<int>, itemCount> r{};
    // Only items 0 to 3 have a rectangle on the picture; items 4 to 15 get a zero-width rectangle
    // at x -1, which contains no point, so knobs of other banks are reached only through the bank
    // remapping in applySelection.
    for (int k = 0; k < 4; ++k)
        r[(std::size_t) k] = {knobX[k], 220, 148, 148};
    for (int i = 4; i < 16; ++i)
        r[(std::size_t) i] = {-1, 220, 0, 0};
    for (int t = 0; t < 4; ++t)
        r[(std::size_t) (16 + t)] = {94, trackY[t], 174, 130};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 16; ++column)
            r[(std::size_t) (20 + 16 * row + column)] = {310 + 195 * column, padRowY[row], 176, 130};
    return r;
}

// Built once, when the program starts.
const std::array<juce::Rectangle<int>, itemCount> itemRectangles = makeItemRectangles();
} // namespace

juce::Rectangle<int> itemRectangle(int item)
{
    // An out-of-range item gets an empty rectangle, so it is never hit or highlighted.
    return item >= 0 && item < itemCount ? itemRectangles[(std::size_t) item] : juce::Rectangle<int>();
}

juce::Rectangle<int> bankArea(int bank)
{
    return bank >= 0 && bank < 4 ? juce::Rectangle<int>(bankX[bank], 457, 171, 67) : juce::Rectangle<int>();
}

juce::Rectangle<int> scaled(juce::Rectangle<int> r, int panelWidth)
{
    // A single factor taken from the width scales both axes, which keeps the picture's shape;
    // every value is truncated toward zero.
    const double s = (double) panelWidth / (double) pictureWidth;
    return {(int) (r.getX() * s), (int) (r.getY() * s), (int) (r.getWidth() * s), (int) (r.getHeight() * s)};
}

bool contains(juce::Rectangle<int> r, juce::Point<int> p)
{
    // The right and bottom edges are excluded, so an empty rectangle contains no point.
    return r.getX() <= p.x && p.x < r.getRight() && r.getY() <= p.y && p.y < r.getBottom();
}

juce::Rectangle<int> fitInBand(int pageWidth, int bandTop, int bandHeight)
{
    // Fits the 911 x 321 shape into the middle 80 percent of the width and 75 percent of the band.
    // For width 1282 and band 400, sx = 1.126 > sy = 0.935, so width = 851 and x = 128.2 + 87.3,
    // truncated to 215, while height stays 300.
    const double w = pageWidth;
    const double e = bandHeight;
    const double sx = 0.8 * w / 911.0;
    const double sy = 0.75 * e / 321.0;
    double x = 0.1 * w;
    double width = 0.8 * w;
    double y = 0.125 * e + bandTop;
    double height = 0.75 * e;
    if (sx > sy)
    {
        const int narrower = (int) (911.0 * sy);
        x += (0.8 * w - narrower) / 2.0;
        width = narrower;
    }
    else if (sy > sx)
    {
        const int lower = (int) (321.0 * sx);
        y += (0.75 * e - lower) / 2.0;
        height = lower;
    }
    return {(int) x, (int) y, juce::jmax(0, (int) width), juce::jmax(0, (int) height)};
}
} // namespace panel

namespace
{
using control::Orlisk_ControlEditor;
using FieldKind = Orlisk_ControlEditor::FieldKind;

// Combo box ids are values plus 100, so value 0 has id 100 and id 0 still means that nothing is
// selected.
constexpr int itemIdOffset = 100;
// Bits of selectionKinds: 1 for knobs, 2 for pads, 3 for a mixed selection.
constexpr int knobKinds = 1;
constexpr int padKinds = 2;
// A translucent yellow fill, optionally outlined in opaque yellow.
constexpr juce::uint32 highlightFill = 0x4cdce442;
constexpr juce::uint32 highlightLine = 0xffdce442;

Orlisk_ControlEditor& controlEditor()
{
    return ApplicationHost::getInstance()->controlEditor;
}

void highlight(juce::Graphics& g, juce::Rectangle<int> r, bool outline)
{
    g.setColour(juce::Colour(highlightFill));
    g.fillRect(r);
    if (outline)
    {
        g.setColour(juce::Colour(highlightLine));
        g.drawRect(r, 1);
    }
}
} // namespace

// One line of the layout tables: what each row and knob shows of a type.
struct Orlisk_ControlBottomComponent::Layout
{
    // Which widget a row edits: the shared option box, the shared note box or the row's own step
    // slider.
    enum Control
    {
        none,
        option,
        note,
        slider,
    };
    struct Row
    {
        // A null label marks an unused row.
        const char* label = nullptr;
        Control control = none;
        // Group and field address the value through get…FieldOfSelection and setFieldOfSelection.
        int group = 0;
        int field = 0;
    };
    struct Knob
    {
        const char* label = nullptr;
        // The lowest value of the knob's range; its top is always 127.
        int minimum = 0;
        int group = 0;
        int field = 0;
    };
    std::array<Row, 4> rows;
    // The option box's items in order, so options[i] stands for value i.
    std::vector<const char*> options;
    std::array<Knob, 2> knobs;
};

namespace
{
using Layout = Orlisk_ControlBottomComponent::Layout;

// By pad assign type 1-4.
const std::array<Layout, 4> padLayouts{{
    {{{{"PLAY MODE", Layout::option, 1, 0}, {"NUMBER", Layout::slider, 1, 1}}},
     {"Toggle", "On/Off"},
     {{{"ON VALUE", 0, 1, 2}, {"OFF VALUE", 0, 1, 3}}}},
    {{{{"PLAY MODE", Layout::option, 2, 0}, {"NOTE", Layout::note, 2, 1}}},
     {"Toggle", "On/Off"},
     {{{"VELOCITY", 1, 2, 2}}}},
    {{{{"NUMBER", Layout::slider, 3, 0}, {"LSB", Layout::slider, 3, 1}, {"MSB", Layout::slider, 3, 2}}}, {}, {}},
    {{{{"OPTION", Layout::option, 4, 0},
       {"DATA VALUE", Layout::slider, 4, 1},
       {"BANK LSB", Layout::slider, 4, 2},
       {"BANK MSB", Layout::slider, 4, 3}}},
     {"NRPN", "RPN"},
     {}},
}};

// Knob types 2 to 4 share this layout and differ only in the group they address.
Layout loopLayout(int group)
{
    return {{{{"LOOP", Layout::option, group, 0}, {"MIN", Layout::slider, group, 1}, {"MAX", Layout::slider, group, 2}}},
            {"Off", "On"},
            {}};
}

// By knob assign type 1-6.
const std::array<Layout, 6> knobLayouts{{
    {{{{"OPTION", Layout::option, 1, 0}, {"NUMBER", Layout::slider, 1, 1}}},
     {"Absolute"},
     {{{"MIN", 0, 1, 2}, {"MAX", 0, 1, 3}}}},
    loopLayout(2),
    loopLayout(3),
    loopLayout(4),
    {{{{"MIN", Layout::slider, 5, 0}, {"MAX", Layout::slider, 5, 1}}}, {}, {}},
    {{{{"OPTION", Layout::option, 6, 0}, {"LSB", Layout::slider, 6, 1}, {"MSB", Layout::slider, 6, 2}}},
     {"NRPN", "RPN"},
     {}},
}};

// The selection's value of the field, taken from the knob query or the pad query.
int sharedField(bool knobs, int group, int field)
{
    auto& editor = controlEditor();
    return knobs ? editor.getKnobFieldOfSelection(group, field) : editor.getPadFieldOfSelection(group, field);
}

// Channel and TX: the knob query, the pad query, or both when they agree.
int commonField(int kinds, int field)
{
    auto& editor = controlEditor();
    if (kinds == knobKinds)
        return editor.getKnobFieldOfSelection(0, field);
    if (kinds == padKinds)
        return editor.getPadFieldOfSelection(0, field);
    // A mixed selection shows a value only if knobs and pads agree; -1 leaves the box empty.
    if (kinds == (knobKinds | padKinds))
    {
        const int knob = editor.getKnobFieldOfSelection(0, field);
        return knob == editor.getPadFieldOfSelection(0, field) ? knob : -1;
    }
    return -1;
}

void selectValue(juce::ComboBox& box, int value)
{
    // -1 shows nothing; 3 selects id 103.
    box.setSelectedId(value < 0 ? 0 : value + itemIdOffset, juce::dontSendNotification);
}

void showValue(juce::Slider& slider, int value)
{
    // Negative values show as 0, and values outside the range are clamped: 200 shows as 127.
    slider.setValue(juce::jlimit(slider.getMinimum(), slider.getMaximum(), (double) juce::jmax(0, value)),
                    juce::dontSendNotification);
}
} // namespace

Orlisk_ControlBottomComponent::Orlisk_ControlBottomComponent()
{
    // Removed in the destructor, but only while the host still exists.
    controlEditor().addChangeListener(this);

    const auto setUpBox = [this](juce::ComboBox& box, juce::Rectangle<int> bounds)
    {
        box.setName("new combo box");
        box.setEditableText(false);
        box.setJustificationType(juce::Justification::centredLeft);
        box.setTextWhenNothingSelected({});
        box.setTextWhenNoChoicesAvailable(juce::translate("(no choices)"));
        box.addListener(this);
        box.setBounds(bounds);
        addAndMakeVisible(box);
    };
    const auto setUpLabel = [this](juce::Label& label, const char* text, juce::Rectangle<int> bounds,
                                   juce::Justification justification)
    {
        label.setName("label");
        label.setText(juce::translate(text), juce::dontSendNotification);
        label.setFont(juce::Font(13.0f, juce::Font::plain));
        label.setJustificationType(justification);
        label.setEditable(false, false, false);
        label.setColour(juce::TextEditor::textColourId, juce::Colours::black);
        label.setColour(juce::TextEditor::backgroundColourId, juce::Colour(0x00000000));
        label.setBounds(bounds);
        addAndMakeVisible(label);
    };
    const auto setUpStepSlider = [this](juce::Slider& slider, juce::Rectangle<int> bounds)
    {
        slider.setName("new slider");
        slider.setRange(0.0, 127.0, 1.0);
        slider.setSliderStyle(juce::Slider::IncDecButtons);
        slider.setTextBoxStyle(juce::Slider::TextBoxLeft, false, 28, 13);
        slider.addListener(this);
        slider.setBounds(bounds);
        addAndMakeVisible(slider);
    };
    const auto setUpKnob = [this](juce::Slider& knob, juce::Rectangle<int> bounds)
    {
        knob.setName("new slider");
        knob.setRange(0.0, 127.0, 1.0);
        knob.setSliderStyle(juce::Slider::RotaryHorizontalVerticalDrag);
        knob.setTextBoxStyle(juce::Slider::TextBoxBelow, false, 30, 18);
        knob.addListener(this);
        knob.setBounds(bounds);
        addAndMakeVisible(knob);
    };
    const auto right = juce::Justification::centredRight;

    setUpBox(optionBox, {760, 31, 150, 19});
    setUpLabel(midiChannelLabel, "MIDI CHANNEL", {212, 31, 150, 16}, right);
    setUpLabel(midiTxLabel, "MIDI TX", {212, 57, 150, 16}, right);
    setUpLabel(assignTypeLabel, "ASSIGN TYPE", {212, 83, 150, 16}, right);
    setUpBox(midiChannelBox, {411, 31, 150, 19});
    // GLOBAL is value 0 and channel n is value n.
    midiChannelBox.addItem("GLOBAL", 100);
    for (int channel = 1; channel <= 16; ++channel)
        midiChannelBox.addItem(juce::String(channel), 100 + channel);
    setUpBox(midiTxBox, {411, 57, 150, 19});
    midiTxBox.addItem("USB + MIDI", 100);
    midiTxBox.addItem("USB", 101);
    midiTxBox.addItem("MIDI", 102);
    setUpBox(assignTypeBox, {411, 83, 150, 19});
    setUpStepSlider(paramSlider1, {761, 31, 64, 19});
    setUpStepSlider(paramSlider2, {761, 57, 64, 19});
    setUpStepSlider(paramSlider3, {761, 83, 64, 19});
    setUpLabel(paramLabel1, "NOT INITIALIZED", {592, 31, 150, 13}, right);
    setUpLabel(paramLabel2, "NOT INITIALIZED", {592, 57, 150, 13}, right);
    setUpLabel(paramLabel3, "NOT INITIALIZED", {592, 83, 150, 16}, right);
    setUpLabel(paramLabel4, "NOT INITIALIZED", {592, 109, 150, 16}, right);
    setUpStepSlider(paramSlider4, {761, 109, 64, 19});
    setUpKnob(knob1, {992, 57, 40, 67});
    setUpKnob(knob2, {1128, 57, 40, 67});
    setUpLabel(knobLabel1, "NOT INITIALIZED", {936, 31, 150, 16}, juce::Justification::centred);
    setUpLabel(knobLabel2, "NOT INITIALIZED", {1072, 31, 150, 16}, juce::Justification::centred);
    for (int n = 0; n < 4; ++n)
    {
        auto& button = bankButtons[(std::size_t) n];
        button = std::make_unique<Orlisk_SlotButton>("BANK " + juce::String(n + 1));
        button->setName("new component");
        button->setBounds(27 + 50 * n, 31, 60, 15);
        addAndMakeVisible(*button);
        // The click only sets the host's knobBank and tells the control view listeners; the
        // selected look comes from refresh.
        button->onClick = [n]
        {
            auto* host = ApplicationHost::getInstance();
            host->knobBank.set(n);
            host->tellControlViewListeners();
        };
    }
    setUpBox(noteBox, {760, 57, 150, 19});

    const float pi = juce::MathConstants<float>::pi;
    // The knob turns from 1.01π to 2.97π and stops at both ends.
    for (auto* knob : {&knob1, &knob2})
        knob->setRotaryParameters(1.01f * pi, 2.97f * pi, true);
    // The look-and-feel is cleared from the same components in the destructor.
    for (auto* c : std::initializer_list<juce::Component*>{&knob1, &knob2, &optionBox, &midiChannelBox, &midiTxBox,
                                                           &assignTypeBox})
        c->setLookAndFeel(&lookAndFeel);
    for (auto& button : bankButtons)
        button->textColour = 0xff646464;

    for (auto* label : {&midiChannelLabel, &midiTxLabel, &assignTypeLabel, &paramLabel1, &paramLabel2, &paramLabel3,
                        &paramLabel4, &knobLabel1, &knobLabel2})
        label->setFont(latinFont(16.0f));
    for (auto* box : {&optionBox, &midiChannelBox, &midiTxBox, &assignTypeBox, &noteBox})
        box->setScrollWheelEnabled(true);
    // Notes 0 to 127 have ids 100 to 227.
    for (int note = 0; note < 128; ++note)
        noteBox.addItem(getMidiNoteName(note), note + itemIdOffset);

    setSize(1280, 197);
}

Orlisk_ControlBottomComponent::~Orlisk_ControlBottomComponent()
{
    // At shutdown the host may already be gone.
    if (auto* host = ApplicationHost::getExisting())
        host->controlEditor.removeChangeListener(this);
    for (auto* c : std::initializer_list<juce::Component*>{&knob1, &knob2, &optionBox, &midiChannelBox, &midiTxBox,
                                                           &assignTypeBox})
        c->setLookAndFeel(nullptr);
}

// Only a selection of just knobs or just pads has a layout; knobs is set even when null is
// returned.
const Orlisk_ControlBottomComponent::Layout* Orlisk_ControlBottomComponent::currentLayout(bool& knobs) const
{
    const int kinds = controlEditor().selectionKinds();
    knobs = kinds == knobKinds;
    if (kinds != knobKinds && kinds != padKinds)
        return nullptr;
    // The assign type is field 2 of group 0: knob type 3 picks knobLayouts[2], which is
    // loopLayout(3).
    const int type = sharedField(knobs, 0, 2);
    if (knobs)
        return type >= 1 && type <= 6 ? &knobLayouts[(std::size_t) (type - 1)] : nullptr;
    return type >= 1 && type <= 4 ? &padLayouts[(std::size_t) (type - 1)] : nullptr;
}

void Orlisk_ControlBottomComponent::refresh()
{
    auto& editor = controlEditor();
    const int kinds = editor.selectionKinds();
    const auto rowLabels = {&midiChannelLabel, &midiTxLabel, &assignTypeLabel};
    const auto rowBoxes = {&midiChannelBox, &midiTxBox, &assignTypeBox};

    // Hides every parameter row and both knobs, and the bank buttons too when asked.
    const auto hideParameters = [this](bool alsoBanks)
    {
        for (auto* label : paramLabels())
            label->setVisible(false);
        for (auto* slider : paramSliders())
            slider->setVisible(false);
        for (auto* c : std::initializer_list<juce::Component*>{&knobLabel1, &knobLabel2, &knob1, &knob2})
            c->setVisible(false);
        if (alsoBanks)
            for (auto& button : bankButtons)
                button->setVisible(false);
    };

    // With nothing selected, every box is disabled and emptied.
    if (kinds == 0)
    {
        for (auto* label : rowLabels)
            label->setEnabled(false);
        for (auto* box : rowBoxes)
            box->setEnabled(false);
        optionBox.setEnabled(false);
        noteBox.setEnabled(false);
        for (auto* box : {&midiChannelBox, &midiTxBox, &assignTypeBox, &optionBox, &noteBox})
            box->setSelectedId(0, juce::dontSendNotification);
        hideParameters(true);
    }
    else if (kinds == knobKinds || kinds == padKinds)
    {
        for (auto* label : rowLabels)
        {
            label->setEnabled(true);
            label->setVisible(true);
        }
        for (auto* box : rowBoxes)
        {
            box->setEnabled(true);
            box->setVisible(true);
        }
        optionBox.setEnabled(true);
        noteBox.setEnabled(true);
        // These visibilities are provisional; applyLayout, called below for single-kind
        // selections, sets each row from the layout.
        if (kinds == knobKinds)
        {
            for (auto* c : std::initializer_list<juce::Component*>{&paramLabel1, &paramLabel2, &paramSlider1,
                                                                   &paramSlider2})
                c->setVisible(true);
            for (auto& button : bankButtons)
                button->setVisible(true);
        }
        else
        {
            for (auto* label : {&paramLabel1, &paramLabel2, &paramLabel3})
                label->setVisible(true);
            for (auto* slider : paramSliders())
                slider->setVisible(false);
            for (auto& button : bankButtons)
                button->setVisible(false);
        }
    }
    else
    {
        // A mixed selection can edit only channel and TX; the assign type, option and note are
        // hidden and emptied.
        for (auto* c : std::initializer_list<juce::Component*>{&midiChannelLabel, &midiTxLabel, &midiChannelBox,
                                                               &midiTxBox})
            c->setEnabled(true);
        assignTypeLabel.setEnabled(false);
        assignTypeLabel.setVisible(false);
        for (auto* box : {&assignTypeBox, &optionBox, &noteBox})
        {
            box->setVisible(false);
            box->setSelectedId(0, juce::dontSendNotification);
            box->setEnabled(false);
        }
        hideParameters(true);
    }

    // Both rows are empty when nothing is selected or when knobs and pads disagree.
    selectValue(midiChannelBox, commonField(kinds, 0));
    selectValue(midiTxBox, commonField(kinds, 1));

    // The type list is rebuilt on every refresh, because knobs and pads offer different types.
    assignTypeBox.clear(juce::dontSendNotification);
    if (kinds == knobKinds)
    {
        // Ids are the stored type plus 100 and don't follow the list order: Bank Select(MSB) is
        // 104 but listed before LSB, which is 103.
        const std::pair<const char*, int> types[] = {{"No Assign", 100},        {"Control Change", 101},
                                                     {"Program Change", 102},   {"Bank Select(MSB)", 104},
                                                     {"Bank Select(LSB)", 103}, {"After Touch", 105},
                                                     {"NRPN", 106}};
        for (const auto& [text, id] : types)
            assignTypeBox.addItem(text, id);
    }
    else if (kinds == padKinds)
    {
        // Pad ids follow the list order, 100 to 104.
        const char* types[] = {"No Assign", "Control Change", "Note", "Program Change", "NRPN"};
        for (int i = 0; i < 5; ++i)
            assignTypeBox.addItem(types[i], 100 + i);
    }
    if (kinds == knobKinds || kinds == padKinds)
        selectValue(assignTypeBox, sharedField(kinds == knobKinds, 0, 2));
    else
        assignTypeBox.setSelectedId(0, juce::dontSendNotification);

    if (kinds == knobKinds)
    {
        // The selected bank button follows the host's knobBank.
        const int bank = ApplicationHost::getInstance()->knobBank;
        for (int n = 0; n < 4; ++n)
        {
            bankButtons[(std::size_t) n]->setVisible(true);
            bankButtons[(std::size_t) n]->setSelected(n == bank);
        }
        // Hidden here; applyLayout sets it again from the layout.
        noteBox.setVisible(false);
    }
    if (kinds == knobKinds || kinds == padKinds)
    {
        bool knobs = false;
        const Layout* layout = currentLayout(knobs);
        applyLayout(layout, knobs);
    }
    repaint();
}

void Orlisk_ControlBottomComponent::applyLayout(const Layout* layout, bool knobs)
{
    // Each used row shows its label and one control: the shared option or note box, or the slider
    // of the same row.
    const auto labels = paramLabels();
    const auto sliders = paramSliders();
    std::array<juce::Component*, 4> rowControl{};
    for (std::size_t r = 0; r < 4; ++r)
    {
        const Layout::Row* row = layout != nullptr ? &layout->rows[r] : nullptr;
        const bool used = row != nullptr && row->label != nullptr;
        labels[r]->setVisible(used);
        if (used)
        {
            labels[r]->setText(row->label, juce::dontSendNotification);
            rowControl[r] = row->control == Layout::option ? static_cast<juce::Component*>(&optionBox)
                            : row->control == Layout::note ? static_cast<juce::Component*>(&noteBox)
                                                           : static_cast<juce::Component*>(sliders[r]);
        }
    }
    // A row's own slider shows only when that row uses it.
    for (std::size_t r = 0; r < 4; ++r)
        sliders[r]->setVisible(rowControl[r] == sliders[r]);
    const auto inUse = [&rowControl](juce::Component* c)
    { return std::find(rowControl.begin(), rowControl.end(), c) != rowControl.end(); };
    // Each layout in the tables has at most one option row and one note row, so one shared box of
    // each is enough.
    optionBox.setVisible(inUse(&optionBox));
    noteBox.setVisible(inUse(&noteBox));

    // Rebuilt for every layout; id 100 + i stands for options[i].
    optionBox.clear(juce::dontSendNotification);
    if (layout != nullptr)
        for (std::size_t i = 0; i < layout->options.size(); ++i)
            optionBox.addItem(layout->options[i], itemIdOffset + (int) i);

    const std::array<juce::Slider*, 2> knobs2{&knob1, &knob2};
    const std::array<juce::Label*, 2> knobLabels{&knobLabel1, &knobLabel2};
    for (std::size_t k = 0; k < 2; ++k)
    {
        const Layout::Knob* knob = layout != nullptr ? &layout->knobs[k] : nullptr;
        const bool used = knob != nullptr && knob->label != nullptr;
        knobs2[k]->setVisible(used);
        knobLabels[k]->setVisible(used);
        if (!used)
            continue;
        knobLabels[k]->setText(knob->label, juce::dontSendNotification);
        // The range is set before the value, so showValue clamps to the new minimum: VELOCITY with
        // a stored 0 shows 1.
        knobs2[k]->setRange(knob->minimum, 127.0, 1.0);
        showValue(*knobs2[k], sharedField(knobs, knob->group, knob->field));
    }

    // Without a layout the rows are left hidden, with no values.
    if (layout == nullptr)
        return;
    for (std::size_t r = 0; r < 4; ++r)
    {
        const auto& row = layout->rows[r];
        if (row.label == nullptr)
            continue;
        const int value = sharedField(knobs, row.group, row.field);
        if (row.control == Layout::option)
            selectValue(optionBox, value);
        else if (row.control == Layout::note)
            selectValue(noteBox, value);
        else
            showValue(*sliders[r], value);
    }
}

void Orlisk_ControlBottomComponent::comboBoxChanged(juce::ComboBox* box)
{
    auto& editor = controlEditor();
    // The id minus 100 is the stored value, so "USB" (id 101) writes 1.
    const int value = box->getSelectedId() - itemIdOffset;
    if (box == &midiChannelBox || box == &midiTxBox || box == &assignTypeBox)
    {
        // Channel, TX and assign type are fields 0, 1 and 2 of group 0 and are written as common
        // fields.
        const int field = box == &midiChannelBox ? 0 : box == &midiTxBox ? 1 : 2;
        editor.setFieldOfSelection(FieldKind::common, 0, field, value);
        return;
    }
    bool knobs = false;
    const Layout* layout = currentLayout(knobs);
    if (layout == nullptr)
        return;
    // The option or note box writes to the first used row of the current layout that uses it.
    const auto wanted = box == &optionBox ? Layout::option : box == &noteBox ? Layout::note : Layout::none;
    for (const auto& row : layout->rows)
        if (row.label != nullptr && row.control == wanted)
        {
            editor.setFieldOfSelection(knobs ? FieldKind::knob : FieldKind::pad, row.group, row.field, value);
            return;
        }
}

void Orlisk_ControlBottomComponent::sliderValueChanged(juce::Slider* slider)
{
    bool knobs = false;
    const Layout* layout = currentLayout(knobs);
    if (layout == nullptr)
        return;
    const int value = (int) slider->getValue();
    const auto kind = knobs ? FieldKind::knob : FieldKind::pad;
    const auto sliders = paramSliders();
    // A step slider is matched to its row by position, and a knob to its layout knob.
    for (std::size_t r = 0; r < 4; ++r)
        if (slider == sliders[r] && layout->rows[r].label != nullptr && layout->rows[r].control == Layout::slider)
        {
            controlEditor().setFieldOfSelection(kind, layout->rows[r].group, layout->rows[r].field, value);
            return;
        }
    for (std::size_t k = 0; k < 2; ++k)
        if (slider == (k == 0 ? &knob1 : &knob2) && layout->knobs[k].label != nullptr)
        {
            controlEditor().setFieldOfSelection(kind, layout->knobs[k].group, layout->knobs[k].field, value);
            return;
        }
}

juce::String Orlisk_ControlBottomComponent::getTitle() const
{
    const auto& selection = controlEditor().selection;
    if (selection.empty())
        return {};
    if (selection.size() > 1)
        return juce::translate("multiple_items_selected");
    const int item = selection.front();
    // Knob items carry the bank in their number, so item 9 in bank 2 reads "BANK: 3 PARAM - 10".
    if (item < 16)
        return "BANK: " + juce::String((int) ApplicationHost::getInstance()->knobBank + 1) + " PARAM - " +
               juce::String(item + 1);
    if (item < 20)
        return "TRACK - " + juce::String::charToString((juce::juce_wchar) ('A' + item - 16));
    // Pads count from 1: item 20 is "PAD - 1".
    return "PAD - " + juce::String(item - 19);
}

void Orlisk_ControlBottomComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff2d2d2d));
    g.setColour(juce::Colour(0xffdce442));
    // The application typeface: the title may be a translated text.
    g.setFont(getApplicationTypeface().withHeight(16.0f));
    // The title is clipped to 200 x 15, ending in an ellipsis if it is too long.
    g.drawText(getTitle(), juce::Rectangle<int>(34, 8, 200, 15), juce::Justification::centredLeft, true);
}

Orlisk_ProductComponent_Control::Orlisk_ProductComponent_Control()
{
    panelImage = getResourceImage("orliskControlPanel");
    // The lasso stays hidden until a drag begins it.
    addChildComponent(lasso);
    controlEditor().addChangeListener(this);
}

Orlisk_ProductComponent_Control::~Orlisk_ProductComponent_Control()
{
    if (auto* host = ApplicationHost::getExisting())
        host->controlEditor.removeChangeListener(this);
}

std::vector<int> Orlisk_ProductComponent_Control::hitItems(juce::Point<int> p) const
{
    std::vector<int> hits;
    // Tests every item in panel coordinates; overlapping rectangles can return several items.
    for (int item = 0; item < panel::itemCount; ++item)
        if (panel::contains(panel::scaled(panel::itemRectangle(item), getWidth()), p))
            hits.push_back(item);
    return hits;
}

std::vector<int> Orlisk_ProductComponent_Control::lassoItems(juce::Rectangle<int> area) const
{
    std::vector<int> hits;
    for (int item = 0; item < panel::itemCount; ++item)
    {
        const auto r = panel::scaled(panel::itemRectangle(item), getWidth());
        // Empty rectangles never overlap, but a lasso whose start is inside an item still selects
        // that item, even before it has any size.
        const bool overlaps = !r.isEmpty() && !area.isEmpty() && r.intersects(area);
        if (overlaps || panel::contains(r, area.getTopLeft()))
            hits.push_back(item);
    }
    return hits;
}

void Orlisk_ProductComponent_Control::applySelection(const std::vector<int>& hits)
{
    auto& editor = controlEditor();
    // An unchanged selection sends no change message, so listeners don't refresh for nothing.
    if (hits == editor.selection)
        return;
    const int bank = ApplicationHost::getInstance()->knobBank;
    editor.selection = hits;
    // Panel knobs 0 to 3 become knobs of the current bank: knob 2 in bank 3 becomes item 14.
    for (auto& item : editor.selection)
        if (item <= 15)
            item = bank * 4 + item % 4;
    editor.sendChangeMessage();
}

void Orlisk_ProductComponent_Control::mouseDown(const juce::MouseEvent& e)
{
    const auto p = e.position.roundToInt();
    const auto& selection = controlEditor().selection;
    // Bank areas respond only while every selected item is a knob; such a click changes the bank
    // and keeps the selection, with no lasso.
    const bool onlyKnobs = !selection.empty() && std::all_of(selection.begin(), selection.end(),
                                                             [](int item) { return item < 16; });
    if (onlyKnobs)
        for (int bank = 0; bank < 4; ++bank)
            if (panel::contains(panel::scaled(panel::bankArea(bank), getWidth()), p))
            {
                ApplicationHost::getInstance()->knobBank.set(bank);
                return;
            }
    const auto hits = hitItems(p);
    // The click selects the items under the pointer, and each later drag replaces that selection
    // through findLassoItemsInArea.
    lasso.beginLasso(e, this);
    lassoActive = true;
    applySelection(hits);
}

void Orlisk_ProductComponent_Control::mouseDrag(const juce::MouseEvent& e)
{
    if (lassoActive)
        lasso.dragLasso(e);
}

void Orlisk_ProductComponent_Control::mouseUp(const juce::MouseEvent&)
{
    if (lassoActive)
        lasso.endLasso();
    lassoActive = false;
}

// The output array stays empty; the items go straight to the editor's selection.
void Orlisk_ProductComponent_Control::findLassoItemsInArea(juce::Array<int>&, const juce::Rectangle<int>& area)
{
    applySelection(lassoItems(area));
}

void Orlisk_ProductComponent_Control::paint(juce::Graphics& g)
{
    g.drawImage(panelImage, getLocalBounds().toFloat());
    const int w = getWidth();
    const auto& editor = controlEditor();
    for (int item : editor.selection)
        highlight(g, panel::scaled(panel::itemRectangle(item > 15 ? item : item % 4), w), true);
    const bool onlyKnobs = !editor.selection.empty() && std::all_of(editor.selection.begin(), editor.selection.end(),
                                                                    [](int item) { return item < 16; });
    auto* host = ApplicationHost::getInstance();
    if (onlyKnobs)
        highlight(g, panel::scaled(panel::bankArea(host->knobBank), w), true);
    // The copied item is filled without an outline, and only when it came from the displayed slot.
    if (editor.copiedIndex >= 0 && editor.copiedSlot == host->controlSlot)
        highlight(g, panel::scaled(panel::itemRectangle(editor.copiedIndex), w), false);
}

Orlisk_ControlPage::Orlisk_ControlPage()
{
    panel = std::make_unique<Orlisk_ProductComponent_Control>();
    addAndMakeVisible(*panel);
    panel->setName("product");
    // These starting bounds are replaced by resized.
    panel->setBounds(8, 113, 911, 321);
    for (int n = 1; n <= 16; ++n)
    {
        auto& button = slotButtons[(std::size_t) (n - 1)];
        button = std::make_unique<Orlisk_SlotButton>("SLOT " + juce::String(n));
        addAndMakeVisible(*button);
        button->setName("new component");
        button->setBounds(24 + 64 * (n - 1), 20, 56, 24);
    }
    editor = std::make_unique<Orlisk_ControlBottomComponent>();
    addAndMakeVisible(*editor);
    editor->setName("bottom_component_");
    editor->setBounds(0, 500, 1282, 197);
    for (int i = 0; i < 16; ++i)
    {
        // A slot click only sets the host's controlSlot; the buttons' look changes through
        // selectSlot.
        slotCallbacks[(std::size_t) i] = [i] { ApplicationHost::getInstance()->controlSlot.set(i); };
        slotButtons[(std::size_t) i]->onClick = slotCallbacks[(std::size_t) i];
    }
    setSize(1282, 769);
    selectSlot(ApplicationHost::getInstance()->controlSlot);
}

Orlisk_ControlPage::~Orlisk_ControlPage()
{
    // Releases the panel, then the slot buttons, then the editor.
    panel.reset();
    for (auto& button : slotButtons)
        button.reset();
    editor.reset();
}

void Orlisk_ControlPage::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff646464));
}

void Orlisk_ControlPage::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    // Sixteen equal columns: width 1282 gives 80 pixels each, leaving 2 at the right.
    const int c = w / 16;
    const int y0 = slotButtons[0]->getY();
    const int h0 = slotButtons[0]->getHeight();
    for (int i = 0; i < 16; ++i)
        slotButtons[(std::size_t) i]->setBounds(i * c, y0, c, h0);
    // The editor stays 197 pixels tall at the bottom and one pixel wider than the page.
    editor->setBounds(0, h - 197, w + 1, 197);

    // The slot row's top is not added to the band's.
    panel->setBounds(panel::fitInBand(w, h0, h - h0 - 197));
}

void Orlisk_ControlPage::refresh()
{
    panel->repaint();
    editor->refresh();
}

void Orlisk_ControlPage::selectSlot(int slot)
{
    for (int i = 0; i < 16; ++i)
        slotButtons[(std::size_t) i]->setSelected(i == slot);
    // Marks the chosen slot, then redraws the panel and rebuilds the editor rows.
    refresh();
}
} // namespace tessary_editor::orlisk
