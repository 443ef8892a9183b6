/*
 * Lays out the global settings as one tall form of combo boxes, each bound to the global parameter
 * with the same index, and wraps the form in a scrolling page with one button per section. A fixed
 * row table gives every box its option list, position and heading; the track and drum tables are
 * repeated with shifted indices and offsets. Values come in through showValues, which reads the
 * data container without notifications, and go out through comboBoxChanged to
 * global::changeGlobalValue, with each item id being the value plus idOffset. Section buttons
 * scroll the viewport to a section start, and viewport changes light the button of the section in
 * view.
 */
#include "orlisk/gui/Orlisk_GlobalPage.h"

#include "base/CZQBResource.h"
#include "orlisk/core/DataContainer.h"
#include "orlisk/core/GlobalParameters.h"

#include <cstdio>

namespace tessary_editor::orlisk
{
namespace
{
using Choices = std::vector<std::pair<juce::String, int>>;

// Gives the labels consecutive values counting up from first: texts({"A", "B"}, 1) yields A = 1
// and B = 2.
Choices texts(std::initializer_list<const char*> list, int first = 0)
{
    Choices c;
    for (const char* t : list)
        c.emplace_back(t, first++);
    return c;
}

// Labels are the prefix plus a running number: numbered("CH", 16, 1, 0) gives CH1 to CH16 with
// values 0 to 15, while a firstValue of 1 gives values 1 to 16.
Choices numbered(const char* prefix, int count, int firstNumber, int firstValue)
{
    Choices c;
    for (int i = 0; i < count; ++i)
        c.emplace_back(juce::String(prefix) + juce::String(firstNumber + i), firstValue + i);
    return c;
}

// Entry v shows (v - offset) / divisor volts: with 201, 100 and 100, v = 0 reads "-1.00V", v = 100
// reads "+0.00V" and v = 200 reads "+1.00V".
Choices voltages(int count, float offset, float divisor, const char* format)
{
    Choices c;
    for (int v = 0; v < count; ++v)
    {
        // The quotient in single precision, printed as a double.
        const float volts = ((float) v - offset) / divisor;
        char text[16];
        std::snprintf(text, sizeof text, format, (double) volts);
        c.emplace_back(text, v);
    }
    return c;
}

// Maps a row's list number to its choices; an unknown number yields no items, so its box stays
// empty.
Choices choiceList(int list)
{
    switch (list)
    {
    case 1: return texts({"OFF", "ON"});
    case 2: return texts({"AUTO", "INTERNAL", "USB", "MIDI"});
    case 3: return texts({"4PPQN", "12PPQN", "24PPQN", "48PPQN"}, 1);
    case 4: return texts({"2PPQN", "4PPQN", "12PPQN", "24PPQN", "48PPQN"});
    case 5: return texts({"ACTIVE HIGH", "ACTIVE LOW"});
    case 6: return texts({"TRANSPORT OFF", "TRANSPORT ON"});
    case 7:
    {
        // ANY takes value 0, so the channels that follow carry values 1 to 16.
        auto c = texts({"ANY"});
        const auto channels = numbered("CH", 16, 1, 1);
        c.insert(c.end(), channels.begin(), channels.end());
        return c;
    }
    case 8: return numbered("CH", 16, 1, 0);
    case 9: return texts({"USB OFF", "USB ON"});
    case 10: return texts({"MIDI OFF", "MIDI ON"});
    case 11: return texts({"MIDI1 OFF", "MIDI1 ON"});
    case 12: return texts({"MIDI2 OFF", "MIDI2 ON"});
    case 13: return texts({"GATES", "VALUES"});
    case 14: return texts({"KEYS", "ISO", "OCTAVE"});
    case 15: return texts({"TRANSPOSE", "OVERDUB", "OVERWRITE"});
    case 16: return numbered("", 10, 1, 0);
    case 17: return texts({"4x4-A", "4x4-B", "16+Velocity", "8x2"});
    case 18: return texts({"DISABLE", "ENABLE"});
    case 19: return texts({"500mA", "2A"});
    case 20: return texts({"V-TRIG", "S-TRIG"});
    case 21: return texts({"5V", "10V"});
    case 22: return texts({"Hz/V", "0.26V/oct", "0.32V/oct", "1V/oct", "1.2V/oct"});
    case 23: return voltages(201, 100.0f, 100.0f, "%+.2fV");
    case 24:
    {
        Choices c;
        for (int v = 0; v < 128; ++v)
            c.emplace_back(getMidiNoteName(v), v);
        return c;
    }
    case 25: return voltages(101, 0.0f, 10.0f, "%+.1fV");
    case 26: return texts({"None", "1/8 Step", "1/4 Step", "1/2 Step", "1/1 Step"}, 1);
    case 27: return texts({"---", "V-TRIG", "S-TRIG"});
    case 28:
    {
        auto c = texts({"---"});
        const auto channels = numbered("CH", 16, 1, 1);
        c.insert(c.end(), channels.begin(), channels.end());
        return c;
    }
    case 29:
    {
        auto c = texts({"ANY"});
        // Value v shows the name of MIDI note v - 1, which leaves 0 for ANY: value 1 reads as note
        // 0.
        for (int v = 1; v <= 128; ++v)
            c.emplace_back(getMidiNoteName(v - 1), v);
        return c;
    }
    case 30: return numbered("", 16, 1, 0);
    default: return {};
    }
}

// One box: its index, list, position and the heading lines at its left
// (a second line stands 16 pixels below the first).
struct Row
{
    // The box index, which is also the index of the global parameter the box reads and writes.
    int index;
    int boxX;
    // Absolute in the general, track D and control tables; an offset from the section's y0 in the
    // repeated tables.
    int y;
    // The choiceList case that fills the box.
    int list;
    const char* heading = nullptr;
    const char* secondLine = nullptr;
};

// GENERAL, in absolute positions.
const Row generalRows[] = {
    {0, 504, 19, 1, "PITCH ADD GATE"},
    {1, 193, 19, 2, "CLOCK SOURCE"},
    {2, 193, 154, 3, "SYNC IN MODE"},
    {3, 193, 179, 5},
    {4, 504, 154, 4, "SYNC OUT MODE"},
    {5, 504, 179, 5},
    {6, 504, 204, 6},
    {7, 193, 289, 7, "MIDI RX", "PROG. CHANGE"},
    {8, 193, 314, 9},
    {9, 193, 339, 10},
    {10, 504, 289, 8, "MIDI TX", "PROG. CHANGE"},
    {11, 504, 314, 9},
    {12, 504, 339, 11},
    {13, 504, 364, 12},
    {14, 193, 424, 13, "MOD DISPLAY"},
    {15, 504, 424, 14, "KEYBOARD LAYOUT"},
    {16, 504, 449, 15, "KEYBOARD BEHAVIOR"},
    {17, 815, 424, 16, "DISPLAY BRIGHTNESS"},
    {18, 193, 694, 17, "DRUMPAD"},
    {19, 1126, 424, 18, "AUTO-POWER OFF"},
    {20, 193, 559, 9, "MIDI RX TRANSPORT"},
    {21, 193, 584, 10},
    {22, 504, 559, 9, "MIDI TX TRANSPORT"},
    {23, 504, 584, 11},
    {24, 504, 609, 12},
    {25, 504, 694, 19, "USB BUS POWER"},
    {26, 815, 694, 1, "MIDI THRU"},
};

// TRACK A, with y relative to y0 = 829; TRACK B and C repeat it.
const Row trackRows[] = {
    {27, 193, 0, 20, "GATE"},
    {28, 193, 25, 21},
    {29, 504, 0, 22, "PITCH CV"},
    {30, 504, 25, 23},
    {31, 504, 50, 24},
    {33, 815, 0, 25, "MOD CV"},
    {34, 815, 25, 23},
    {36, 193, 135, 8, "MIDI RX"},
    {37, 193, 160, 9},
    {38, 193, 185, 10},
    {39, 504, 135, 8, "MIDI TX"},
    {40, 504, 160, 9},
    {41, 504, 185, 11},
    {42, 504, 210, 12},
    {43, 193, 270, 26, "RECORDINGS"},
};

// TRACK D, absolute.
const Row trackDRows[] = {
    {78, 193, 2044, 27, "GATE CV"},
    {79, 193, 2069, 21},
    {80, 193, 2179, 28, "MIDI RX"},
    {81, 193, 2204, 9},
    {82, 193, 2229, 10},
    {83, 504, 2179, 28, "MIDI TX"},
    {84, 504, 2204, 9},
    {85, 504, 2229, 11},
    {86, 504, 2254, 12},
    {87, 193, 2314, 26, "RECORDINGS"},
};

// D1, with y relative to y0 = 2449; D2 to D16 repeat it.
const Row drumRows[] = {
    {88, 193, 0, 20, "GATE CV"},
    {89, 193, 135, 8, "MIDI RX"},
    {90, 193, 160, 29},
    {91, 504, 135, 8, "MIDI TX"},
    {92, 504, 160, 24},
};

// CONTROL, absolute.
const Row controlRows[] = {
    {168, 193, 6769, 8, "MIDI TX"},
    {169, 193, 6794, 9},
    {170, 193, 6819, 11},
    {171, 193, 6844, 12},
    {172, 504, 6769, 30, "CONTROL MAPPING"},
};

// Every row of the form in section order, placed.
std::vector<Row> allRows()
{
    // Track A's rows repeat for B and C at 17 indices and 405 pixels apart, so TRACK B's GATE box
    // is index 44 at y 1234. The drum rows repeat 16 times at 5 indices and 270 pixels apart, so
    // D16's last box is index 167.
    std::vector<Row> rows(std::begin(generalRows), std::end(generalRows));
    const auto repeat = [&rows](const auto& table, int indexStep, int y0)
    {
        for (Row r : table)
        {
            r.index += indexStep;
            r.y += y0;
            rows.push_back(r);
        }
    };
    for (int track = 0; track < 3; ++track)
        repeat(trackRows, 17 * track, 829 + 405 * track);
    rows.insert(rows.end(), std::begin(trackDRows), std::end(trackDRows));
    for (int n = 0; n < 16; ++n)
        repeat(drumRows, 5 * n, 2449 + 270 * n);
    rows.insert(rows.end(), std::begin(controlRows), std::end(controlRows));
    return rows;
}

const std::vector<Row>& rowTable()
{
    // Built once on first use and then shared by choicesOf and the constructor.
    static const std::vector<Row> rows = allRows();
    return rows;
}

// Separator heights, each 19 pixels above the first boxes of a section. They lie 405 apart through
// TRACK D and 270 apart from D1 to CONTROL, and each equals that section's start row times 135.
constexpr int sectionLines[] = {810,  1215, 1620, 2025, 2430, 2700, 2970, 3240, 3510, 3780, 4050,
                                4320, 4590, 4860, 5130, 5400, 5670, 5940, 6210, 6480, 6750};

// A missing container or parameter reads as 0, so showValues selects the item of value 0 wherever
// the list has one.
int storedValue(int index)
{
    auto* container = data::Container::getInstance();
    const auto* triple =
        container != nullptr ? data::getGlobalParameter(container->globalParameters.data(), index) : nullptr;
    return triple != nullptr ? triple->value : 0;
}
} // namespace

std::vector<std::pair<juce::String, int>> Orlisk_GlobalComponent::choicesOf(int index)
{
    // Linear search of the row table; an index without a row gives an empty list.
    for (const auto& row : rowTable())
        if (row.index == index)
            return choiceList(row.list);
    return {};
}

Orlisk_GlobalComponent::Orlisk_GlobalComponent()
{
    for (auto& box : boxes)
    {
        box = std::make_unique<juce::ComboBox>();
        box->setLookAndFeel(&lookAndFeel);
        box->addListener(this);
    }
    for (auto& label : labels)
    {
        label = std::make_unique<juce::Label>();
        label->setSize(143, 19);
        label->setFont(latinFont(16.0f));
    }

    // Labels are handed out in table order, one per heading and one per second line, so the label
    // array must hold exactly that many, as the assertion below checks.
    std::size_t nextLabel = 0;
    const auto addHeading = [this, &nextLabel](const char* text, int x, int y)
    {
        auto& label = *labels[nextLabel++];
        label.setText(text, juce::dontSendNotification);
        label.setTopLeftPosition(x, y);
        addAndMakeVisible(label);
    };
    for (const auto& row : rowTable())
    {
        auto& box = *boxes[(std::size_t) row.index];
        // Item ids are the values shifted by idOffset, because JUCE reserves id 0 for no selection
        // and several lists start at value 0.
        for (const auto& [text, value] : choiceList(row.list))
            box.addItem(text, value + idOffset);
        box.setBounds(row.boxX, row.y, 141, 19);
        addAndMakeVisible(box);
        // A heading sits 143 pixels left of its box, which is the label width, so the label ends
        // where the box starts; a second line lies 16 pixels lower.
        if (row.heading != nullptr)
            addHeading(row.heading, row.boxX - 143, row.y);
        if (row.secondLine != nullptr)
            addHeading(row.secondLine, row.boxX - 143, row.y + 16);
    }
    jassert(nextLabel == labels.size());
    // Runs only after every box holds its items, since setSelectedId can only match ids that were
    // already added.
    showValues();
}

Orlisk_GlobalComponent::~Orlisk_GlobalComponent()
{
    for (auto& box : boxes)
        box.reset();
    for (auto& label : labels)
        label.reset();
}

void Orlisk_GlobalComponent::showValues()
{
    for (int i = 0; i < boxCount; ++i)
        boxes[(std::size_t) i]->setSelectedId(storedValue(i) + idOffset, juce::dontSendNotification);
    repaint();
}

void Orlisk_GlobalComponent::comboBoxChanged(juce::ComboBox* box)
{
    // Maps the sender back to its index by pointer comparison; a box that belongs to no row index
    // here is ignored.
    for (int i = 0; i < boxCount; ++i)
        if (boxes[(std::size_t) i].get() == box)
        {
            // Each change is an undo step of its own.
            global::changeGlobalValue(i, box->getSelectedId() - idOffset);
            return;
        }
}

void Orlisk_GlobalComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff646464));
    // At a width of 40 or less the separator would have no positive width.
    if (getWidth() <= 40)
        return;
    g.setColour(juce::Colour(0xff555555));
    for (int y : sectionLines)
        g.fillRect(20, y, getWidth() - 40, 1);
}

int Orlisk_GlobalComponent::getButtonTextWidth(const Orlisk_SlotButton& button)
{
    // The caption's width in the Latin font at a size equal to the button's height; the page uses
    // it to size its buttons.
    return latinFont((float) button.getHeight()).getStringWidth(button.getCaption());
}

namespace
{
constexpr const char* sectionNames[Orlisk_GlobalPage::sectionCount] = {
    "GENERAL", "TRACK A", "TRACK B", "TRACK C", "TRACK D", "D1",  "D2",  "D3",  "D4",  "D5",      "D6",
    "D7",      "D8",      "D9",      "D10",     "D11",     "D12", "D13", "D14", "D15", "D16", "CONTROL"};
// Start rows in units of rowHeight: TRACK B at row 9 starts at 9 * 135 = 1215 and CONTROL at 50 *
// 135 = 6750, the same heights as the separators.
constexpr int sectionStartRows[Orlisk_GlobalPage::sectionCount] = {0,  6,  9,  12, 15, 18, 20, 22, 24, 26, 28,
                                                                   30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50};
constexpr int rowHeight = 135;
} // namespace

int Orlisk_GlobalPage::sectionStart(int section)
{
    return sectionStartRows[section] * rowHeight;
}

int Orlisk_GlobalPage::sectionAt(int viewY)
{
    // Picks the last section whose start is at or above viewY: viewY 1300 lies between TRACK B's
    // 1215 and TRACK C's 1620, so TRACK B is lit; anything above 810 lights GENERAL.
    int lit = 0;
    for (int i = 1; i < sectionCount; ++i)
        if (viewY >= sectionStart(i))
            lit = i;
    return lit;
}

Orlisk_GlobalPage::Orlisk_GlobalPage()
{
    content = std::make_unique<Orlisk_GlobalComponent>();
    for (int i = 0; i < Orlisk_GlobalComponent::boxCount; ++i)
        content->getBox(i).setScrollWheelEnabled(true);

    for (int i = 0; i < sectionCount; ++i)
    {
        auto& button = buttons[(std::size_t) i];
        button = std::make_unique<Orlisk_SlotButton>(sectionNames[i]);
        addAndMakeVisible(*button);
        button->setName("new component");
        // These bounds hold only until resized lays all the buttons out in one centred row.
        if (i == 0)
            button->setBounds(55, 24, 56, 24);
        else if (i <= 15)
            button->setBounds(119 + 64 * (i - 1), 24, 56, 24);
        else if (i <= 20)
            button->setBounds(672 + 64 * (i - 16), 64, 56, 24);
        else
            button->setBounds(984, 64, 56, 24);
    }

    viewport = std::make_unique<Orlisk_Viewport>();
    addAndMakeVisible(*viewport);
    viewport->setBounds(8, 88, 1096, 752);
    viewport->setScrollBarsShown(true, false, false, false);
    // The viewport does not own the form; the page's unique_ptr does.
    viewport->setViewedComponent(content.get(), false);
    viewport->setLookAndFeel(&lookAndFeel);
    viewport->addChangeListener(this);

    for (auto& button : buttons)
        button->addListener(this);

    setSize(600, 400);
    // Starts the view at the top of GENERAL.
    buttonClicked(buttons[0].get());
}

Orlisk_GlobalPage::~Orlisk_GlobalPage()
{
    // The listener is removed first so no callback runs during teardown, and the form is detached
    // before it is destroyed so the viewport never points at a deleted component.
    viewport->removeChangeListener(this);
    viewport->setViewedComponent(nullptr, false);
    content.reset();
    for (auto& button : buttons)
        button.reset();
    viewport.reset();
}

void Orlisk_GlobalPage::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff646464));
}

void Orlisk_GlobalPage::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    std::array<int, sectionCount> widths{};
    // Starts from 219 for the ten pixels of padding on each of the 22 buttons. With 700 pixels of
    // caption text on a 1200-pixel page, the row begins at x = 600 - 919 / 2 = 141.
    int sum = 219;
    for (std::size_t i = 0; i < widths.size(); ++i)
    {
        widths[i] = Orlisk_GlobalComponent::getButtonTextWidth(*buttons[i]);
        sum += widths[i];
    }
    int x = w / 2 - sum / 2;
    for (std::size_t i = 0; i < widths.size(); ++i)
    {
        buttons[i]->setBounds(x, 20, widths[i] + 10, 24);
        x += widths[i] + 10;
    }
    // The form is 6750 pixels taller than the view, so the view can scroll down to 6750, which is
    // where CONTROL starts.
    content->setSize(w, h + 6750);
    viewport->setBounds(0, 55, w, h);
}

void Orlisk_GlobalPage::buttonClicked(juce::Button* button)
{
    for (int i = 0; i < sectionCount; ++i)
        if (button == buttons[(std::size_t) i].get())
        {
            std::printf("slot %d selected\n", i);
            // Scrolls so that the section's start is at the top of the view.
            viewport->setViewPosition(0, sectionStart(i));
            return;
        }
}

void Orlisk_GlobalPage::changeListenerCallback(juce::ChangeBroadcaster*)
{
    // Runs when the viewport broadcasts a change and lights exactly one button, the one for the
    // section at the top of the view.
    const int lit = sectionAt(viewport->getViewPositionY());
    for (int i = 0; i < sectionCount; ++i)
        buttons[(std::size_t) i]->setSelected(i == lit);
}

void Orlisk_GlobalPage::refresh()
{
    // Re-reads every box from the stored data.
    content->showValues();
}
} // namespace tessary_editor::orlisk
