/*
 * Edits the user scale chosen in ApplicationHost. Twelve degree components show and change each
 * degree's enable flag and signed offset, and a bottom bar offers preset templates and six slots
 * that pick the scale. Each edit opens a new transaction and performs an undo action on the
 * container's scale record; a whole vertical drag shares one transaction. The page listens to the
 * host's selected scale and refreshes the title, the degree values and the slot labels, and a weak
 * guard stops those callbacks once destruction starts.
 */
#include "orlisk/gui/Orlisk_ScalePage.h"

#include "orlisk/core/ApplicationHost.h"
#include "orlisk/core/ApplicationServices.h"
#include "orlisk/core/DataContainer.h"
#include "orlisk/core/Scales.h"

#include <cstdio>
#include <cstdlib>

namespace tessary_editor::orlisk
{
namespace
{
constexpr juce::uint32 yellow = 0xffdce442;

// Clamped so that any stored selection indexes a real record: -1 reads as 0, and anything past the
// end reads as the last scale.
int selectedScale()
{
    return juce::jlimit(0, data::Container::scaleCount - 1, (int) ApplicationHost::getInstance()->selectedScale);
}

scale::ScaleRecord& scaleAt(int n)
{
    return data::Container::getInstance()->userScales[(std::size_t) n];
}

// The stored byte reads as signed 8-bit, so a stored 255 reads as -1.
int currentOffset(int degree)
{
    return (std::int8_t) scaleAt(selectedScale()).offset(degree);
}

// Opens no transaction; each caller decides whether the change starts a new undo step or joins a
// drag's step.
void performOffset(int degree, int from, int to)
{
    undoManager().perform(new scale::ScaleValueChangeAction(selectedScale(), degree, from, to));
}

// The name as text, one Latin-1 character a byte, printed as a trace line.
juce::String scaleName(int n)
{
    const auto name = scale::getScaleName(scaleAt(n));
    std::printf("%s\n", name.toRawUTF8());
    return name;
}
} // namespace

Orlisk_ScaleComponent::Orlisk_ScaleComponent(int d, const juce::String& n) : degree(d), name(n)
{
    valueLabel.setText("0", juce::dontSendNotification);
    valueLabel.setLookAndFeel(&lookAndFeel);
    // Editing starts on a single or double click, and losing focus discards the typed text instead
    // of committing it.
    valueLabel.setEditable(true, true, true);
    valueLabel.setJustificationType(juce::Justification::centred);
    valueLabel.onTextChange = [this] { valueTyped(); };
    addAndMakeVisible(valueLabel);
    showValue();
}

Orlisk_ScaleComponent::~Orlisk_ScaleComponent()
{
    // Detached so the label holds no pointer to the look-and-feel member while the component is
    // torn down.
    valueLabel.setLookAndFeel(nullptr);
}

void Orlisk_ScaleComponent::showValue()
{
    valueLabel.setText(juce::String(currentOffset(degree)), juce::dontSendNotification);
    repaint();
}

void Orlisk_ScaleComponent::resized()
{
    valueLabel.setBounds(getWidth() / 2 - 15, getHeight() - 17, 30, 17);
}

juce::Colour Orlisk_ScaleComponent::captionColour() const
{
    // White while pressed without a drag gives click feedback; otherwise yellow for an enabled
    // degree and grey for a disabled one.
    if (pressed && !dragging)
        return juce::Colours::white;
    return juce::Colour(scaleAt(selectedScale()).enable(degree) != 0 ? yellow : 0xff808080);
}

void Orlisk_ScaleComponent::paint(juce::Graphics& g)
{
    g.setColour(captionColour());
    g.setFont(juce::Font(60.0f));
    g.drawText(name, getLocalBounds(), juce::Justification::centredTop, true);
}

void Orlisk_ScaleComponent::mouseDown(const juce::MouseEvent& e)
{
    lastY = juce::roundToInt(e.getMouseDownPosition().y);
    pressed = true;
    repaint();
}

void Orlisk_ScaleComponent::mouseDrag(const juce::MouseEvent& e)
{
    if (!dragging)
    {
        // Until the pointer has moved a rounded pixel, the gesture stays a click that toggles the
        // degree; the first real movement opens one transaction for the whole drag.
        if (juce::roundToInt(e.position.y - e.mouseDownPosition.y) == 0)
            return;
        dragging = true;
        beginNewTransaction();
    }
    const int y = (int) e.position.y;
    // Upward movement raises the offset: with lastY 40 and y 37 the step is 3, so an offset of 5
    // becomes 8.
    const int step = lastY - y;
    lastY = y;
    const int current = currentOffset(degree);
    const int wanted = current + step;
    // Out of range, the movement is lost rather than clamped.
    if (wanted >= minimumOffset && wanted <= maximumOffset && wanted != current)
        performOffset(degree, current, wanted);
}

void Orlisk_ScaleComponent::mouseUp(const juce::MouseEvent&)
{
    // A release after a drag ends it; a release without one toggles the degree's enable flag as
    // its own undo step.
    pressed = false;
    if (dragging)
        dragging = false;
    else
    {
        const bool enabled = scaleAt(selectedScale()).enable(degree) != 0;
        beginNewTransaction();
        undoManager().perform(new scale::ScaleEnableChangeAction(selectedScale(), degree, enabled, !enabled));
    }
    repaint();
}

void Orlisk_ScaleComponent::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    const int current = currentOffset(degree);
    // Wheel up lowers the offset by one and wheel down raises it; at 49, wheel down clamps back to
    // 49, equals the current value and does nothing.
    const int wanted = juce::jlimit(minimumOffset, maximumOffset, wheel.deltaY > 0 ? current - 1 : current + 1);
    if (wanted == current)
        return;
    beginNewTransaction();
    performOffset(degree, current, wanted);
}

void Orlisk_ScaleComponent::valueTyped()
{
    const auto text = valueLabel.getText();
    // Only digits and minus signs are parsed; a number outside -50..49 or any other character
    // falls through and restores the stored value.
    if (text.containsOnly("-0123456789"))
    {
        const int number = std::atoi(text.toRawUTF8());
        if (number >= minimumOffset && number <= maximumOffset)
        {
            const int current = currentOffset(degree);
            if (number != current)
            {
                beginNewTransaction();
                performOffset(degree, current, number);
            }
            // The stored value as the label shows it ("07" reads 7).
            showValue();
            return;
        }
    }
    // Rejected text is replaced by the stored offset.
    showValue();
}

void LabelLike::mouseDown(const juce::MouseEvent&)
{
    // Unassigned slots (-1) ignore clicks; a real slot changes the host's selection, and the
    // page's listener then refreshes.
    if (slot != -1)
        ApplicationHost::getInstance()->selectedScale.set(slot);
}

juce::Colour LabelLike::textColour() const
{
    // Selected wins over having data: a selected empty slot is still yellow.
    return juce::Colour(selected ? yellow : hasData ? 0xffffffff : 0xff646464);
}

void LabelLike::paint(juce::Graphics& g)
{
    g.setFont(juce::Font(30.0f, juce::Font::plain));
    g.setColour(textColour());
    // Allows one line for each 30 pixels of height but at least one, so a 37-pixel slot gets one
    // line.
    g.drawFittedText(text, getLocalBounds(), juce::Justification::topLeft, juce::jmax(1, getHeight() / 30));
}

Orlisk_ScaleBottomComponent::Orlisk_ScaleBottomComponent()
{
    templateButton.setBounds(34, 10, 200, 30);
    templateButton.setLookAndFeel(&lookAndFeel);
    // Menu item IDs are the preset index plus one, because 0 is the result of a dismissed menu.
    templateButton.onClick = []
    {
        juce::PopupMenu menu;
        const auto& presets = scale::scalePresets();
        for (std::size_t i = 0; i < presets.size(); ++i)
            menu.addItem((int) i + 1, presets[i].name);
        // The menu is shown asynchronously, and the static handler needs no pointer to this
        // component.
        menu.showMenuAsync(juce::PopupMenu::Options().withMousePosition(), [](int result) { templateChosen(result); });
    };
    addAndMakeVisible(templateButton);
    for (int k = 0; k < 6; ++k)
    {
        auto& slot = slots[(std::size_t) k];
        slot.slot = k;
        slot.text = juce::String(k + 1);
        // Slots sit 49 pixels apart: slot k is at y = 67 + 49k, so slot 5 is at 312.
        slot.setBounds(44, 67 + 49 * k, 428, 37);
        addAndMakeVisible(slot);
    }
}

Orlisk_ScaleBottomComponent::~Orlisk_ScaleBottomComponent()
{
    templateButton.setLookAndFeel(nullptr);
}

void Orlisk_ScaleBottomComponent::templateChosen(int result)
{
    // Rejects 0 from a dismissed menu and any ID past the preset list.
    if (result < 1 || result > (int) scale::scalePresets().size())
        return;
    beginNewTransaction();
    scale::applyScaleTemplate(result - 1);
}

void Orlisk_ScaleBottomComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff2d2d2d));
}

Orlisk_ScalePage::Orlisk_ScalePage()
{
    title = std::make_unique<Orlisk_TitleWithRenameComponent>();
    addAndMakeVisible(*title);
    // Calls juce::Component's setName directly to name the component, unlike the title's setName
    // used later for the shown scale name.
    title->juce::Component::setName("new component");
    title->setBounds(0, 10, 1240, 24);

    static constexpr const char* names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    static constexpr int xs[12] = {8, 80, 160, 248, 336, 424, 504, 600, 688, 776, 864, 952};
    for (int i = 0; i < 12; ++i)
    {
        auto& row = rows[(std::size_t) i];
        row = std::make_unique<Orlisk_ScaleComponent>(i, names[i]);
        addAndMakeVisible(*row);
        row->setName("new component");
        row->setBounds(xs[i], 243, 75, 84);
    }

    bottom = std::make_unique<Orlisk_ScaleBottomComponent>();
    addAndMakeVisible(*bottom);
    bottom->setName("new component");
    bottom->setBounds(0, 292, 1104, 406);

    title->titleLabel.setText("USER SCALE:", juce::dontSendNotification);
    title->repaint();
    title->setName({});
    title->onRename = [this] { rename(); };

    // The host outlives the page in the window; the guard covers other owners.
    std::weak_ptr<bool> guard = alive;
    // The listener captures the raw page pointer, and the weak copy of alive decides whether the
    // callback may still use it.
    ApplicationHost::getInstance()->selectedScale.addListener(
        [this, guard](int n)
        {
            // The destructor resets alive first, so a callback arriving after that point leaves
            // the page alone.
            if (!guard.expired())
                onScaleSelected(n);
        });

    // Runs after the title, rows and bottom bar exist, since refresh touches all three.
    refresh();
    setSize(600, 400);
}

Orlisk_ScalePage::~Orlisk_ScalePage()
{
    // Expiring the guard before the children are destroyed keeps a selection callback from
    // reaching rows that are being freed.
    alive.reset();
    title.reset();
    for (auto& row : rows)
        row.reset();
    bottom.reset();
}

void Orlisk_ScalePage::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff646464));
}

void Orlisk_ScalePage::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    title->setBounds(0, 10, w, 87);
    // Column pitch: a width of 1240 gives f = 91, so row i starts at 72 + 91i plus half the row
    // width.
    const int f = (w - 144) / 12;
    const int rh = rows[0]->getHeight();
    // Centres the rows between the title and the bottom bar using the bar's current height; with h
    // = 800, bar 407 and row 84, y = 87 + 153 - 42 = 198.
    const int y = 87 + (h - 87 - bottom->getHeight()) / 2 - rh / 2;
    for (int i = 0; i < 12; ++i)
    {
        auto& row = *rows[(std::size_t) i];
        row.setBounds(72 + i * f + row.getWidth() / 2, y, row.getWidth(), row.getHeight());
    }
    refresh();
    bottom->setBounds(0, h - 407, w, 407);
}

void Orlisk_ScalePage::refresh()
{
    const int s = selectedScale();
    title->setName(scaleName(s));
    for (auto& row : rows)
        row->showValue();
    // Indexes the six-slot array with scaleCount, so scaleCount must not exceed six.
    for (int i = 0; i < data::Container::scaleCount; ++i)
    {
        auto& slot = bottom->slots[(std::size_t) i];
        slot.selected = i == s;
        slot.repaint();
        const auto& record = scaleAt(i);
        bool hasData = false;
        // A slot counts as holding data only when some degree is enabled; offsets on disabled
        // degrees do not count.
        for (int d = 0; d < scale::ScaleRecord::degrees; ++d)
            hasData = hasData || record.enable(d) != 0;
        slot.hasData = hasData;
        // scaleName prints a trace line on each call, so a refresh prints one line for the title
        // plus one line for each slot.
        slot.text = juce::String(i + 1) + " " + scaleName(i);
        slot.repaint();
    }
    bottom->repaint();
}

void Orlisk_ScalePage::rename()
{
    const auto text = title->nameLabel.getText();
    beginNewTransaction();
    // Unlike the project page, the page refreshes every time, so the title shows the stored name
    // whether or not the rename took.
    scale::renameScale(selectedScale(), text);
    refresh();
}
} // namespace tessary_editor::orlisk
