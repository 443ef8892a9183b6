/*
 * Builds the global settings page: fifteen rows, each a caption label and a combo box, filled from
 * a static table of captions and choice texts and shown inside a scrolling viewport beside RECEIVE
 * and SEND buttons. A combo box item ID is the setting value plus a fixed offset. refreshValues
 * maps the document's values onto the boxes without notifications. A user choice maps back into
 * one undoable value change and marks the globals as out of sync with the device. The buttons pass
 * receive and write requests to the host's device communicator.
 */
#include "rusvel/gui/Rusvel_GlobalPage.h"

#include "rusvel/core/ApplicationHost.h"
#include "rusvel/core/DeviceCommunicator.h"
#include "rusvel/core/ModuleAccess.h"
#include "rusvel/core/UndoableActions.h"

#include <cstdio>

namespace tessary_editor::rusvel
{
namespace
{
// Added to every setting value to form its combo box item ID, because JUCE reserves ID 0 for
// "nothing selected"; value 3 becomes ID 203.
constexpr int itemIdOffset = 200;

struct RowDefinition
{
    const char* caption;
    std::vector<const char*> texts; // values 0, 1, ... after "<digit>: "
};

const std::vector<RowDefinition>& rowDefinitions()
{
    // A row's position in this table is the row index used by the document and the combo boxes.
    // Rows 2 and 11 have empty text lists because itemsOf builds their sixteen items itself. The
    // table is built once, on the first call.
    static const std::vector<RowDefinition> rows = {
        {"INPUT ROUTE",
         {"OSC ONLY", "PRE FILTER", "PRE AMP", "PRE MODULATION", "PRE DELAY", "PRE REVERB", "PRE MASTER",
          "POST MASTER"}},
        {"INPUT ROUTE CUT", {"DISABLE", "ENABLE"}},
        {"INPUT GAIN", {}},
        {"MONAURAL", {"OFF", "ON"}},
        {"SYNC OUT POLARITY", {"ACTIVE HIGH", "ACTIVE LOW"}},
        {"SYNC IN POLARITY", {"ACTIVE HIGH", "ACTIVE LOW"}},
        {"TEMPO RANGE", {"NARROW", "WIDE"}},
        {"CLOCK SOURCE", {"INTERNAL", "AUTO"}},
        {"SHORT MESSAGE", {"OFF", "ON"}},
        {"NRPN MESSAGES", {"OFF", "ON"}},
        {"MIDI ROUTE", {"USB+MIDI", "USB"}},
        {"MIDI CHANNEL", {}},
        {"SYNC UNIT", {"2STEP", "EVERY STEP"}},
        {"LEGATO MODE", {"OFF", "ON"}},
        {"AUTO POWER OFF", {"OFF", "ON"}},
    };
    return rows;
}

// Indexed by the INPUT GAIN value 0 to 15; entry v is the dB figure shown for value v.
const int inputGains[] = {-85, -36, -24, -18, -12, -9, -6, -3, -2, -1, 0, 1, 2, 3, 6, 9};

juce::String valuePrefix(int value)
{
    // The value is written in upper-case hex, so value 10 gives "A: " and value 3 gives "3: ".
    return juce::String::toHexString(value).toUpperCase() + ": ";
}
} // namespace

juce::String Rusvel_GlobalComponent::captionOf(int row)
{
    // An out-of-range row gives an empty caption rather than reading past the table.
    return row >= 0 && row < rowCount ? juce::String(rowDefinitions()[size_t(row)].caption) : juce::String();
}

std::vector<Rusvel_GlobalComponent::Item> Rusvel_GlobalComponent::itemsOf(int row)
{
    std::vector<Item> items;
    // Row 2 shows value 5 as "5: -9dB", and row 11 shows value 0 as "0: CH 1". Other rows number
    // their texts in table order, because items.size() is read before each push. An out-of-range
    // row gives an empty list.
    if (row == 2)
        for (int v = 0; v < 16; ++v)
            items.push_back({valuePrefix(v) + juce::String(inputGains[v]) + "dB", v});
    else if (row == 11)
        for (int v = 0; v < 16; ++v)
            items.push_back({valuePrefix(v) + "CH " + juce::String(v + 1), v});
    else if (row >= 0 && row < rowCount)
        for (const auto* text : rowDefinitions()[size_t(row)].texts)
            items.push_back({valuePrefix(int(items.size())) + text, int(items.size())});
    return items;
}

Rusvel_GlobalComponent::Rusvel_GlobalComponent()
{
    // Every box and label uses the member look-and-feel. The destructor body detaches it and
    // resets them, because rowLookAndFeel is declared last and would be destroyed before them.
    for (auto& box : comboBoxes)
    {
        box = std::make_unique<juce::ComboBox>();
        box->setBounds(1, 2, 150, 19);
        box->setLookAndFeel(&rowLookAndFeel);
        box->addListener(this);
    }
    for (auto& label : rowLabels)
    {
        label = std::make_unique<juce::Label>();
        label->setBounds(0, 0, 150, 19);
        label->setLookAndFeel(&rowLookAndFeel);
    }
    for (int r = 0; r < rowCount; ++r)
    {
        auto& box = *comboBoxes[size_t(r)];
        for (const auto& item : itemsOf(r))
            box.addItem(item.text, item.value + itemIdOffset);
        box.setBounds(150, 30 * r, 150, 19);
        // Selects value 0 first so each box shows an item even with no document; refreshValues
        // then overwrites it.
        box.setSelectedId(itemIdOffset, juce::dontSendNotification);
        addAndMakeVisible(box);
        auto& label = *rowLabels[size_t(r)];
        label.setText(captionOf(r), juce::dontSendNotification);
        label.setBounds(0, 30 * r, 150, 19);
        addAndMakeVisible(label);
    }
    refreshValues();
}

Rusvel_GlobalComponent::~Rusvel_GlobalComponent()
{
    for (auto& box : comboBoxes)
        box->setLookAndFeel(nullptr);
    for (auto& label : rowLabels)
        label->setLookAndFeel(nullptr);
    for (auto& box : comboBoxes)
        box.reset();
    for (auto& label : rowLabels)
        label.reset();
}

void Rusvel_GlobalComponent::refreshValues()
{
    auto* doc = currentDocument();
    // With no current document no box changes, but the component still repaints.
    for (int r = 0; r < rowCount && doc != nullptr; ++r)
    {
        const int value = doc->globalValue(r);
        std::printf("value[%d] : %d \n", r, value);
        comboBoxes[size_t(r)]->setSelectedId(value + itemIdOffset, juce::dontSendNotification);
    }
    repaint();
}

void Rusvel_GlobalComponent::comboBoxChanged(juce::ComboBox* changed)
{
    // Finds the row by comparing pointers. A box not owned here leaves row at -1 and the change is
    // ignored.
    int row = -1;
    for (int r = 0; r < rowCount && row < 0; ++r)
        if (comboBoxes[size_t(r)].get() == changed)
            row = r;
    auto* doc = currentDocument();
    auto* h = host();
    auto* undo = hostUndoManager();
    // Returning here, before globalsSynced is touched, means a dropped edit leaves the sync flag
    // unchanged.
    if (row < 0 || doc == nullptr || undo == nullptr)
        return;
    // The settings no longer match the device.
    if (h != nullptr)
        h->globalsSynced = false;
    const int newValue = changed->getSelectedId() - itemIdOffset;
    // The old value is read before the action runs so that undoing the action can restore it.
    const int oldValue = doc->globalValue(row);
    // Each choice is an undo step of its own, never joined to the edit before it.
    undo->beginNewTransaction();
    undo->perform(new global::GlobalValueChangeAction(row, oldValue, newValue));
}

Rusvel_GlobalPage::Rusvel_GlobalPage()
{
    globalComponent = std::make_unique<Rusvel_GlobalComponent>();
    // Each box can be stepped with the mouse wheel while the page is shown.
    for (int r = 0; r < Rusvel_GlobalComponent::rowCount; ++r)
        globalComponent->getComboBox(r).setScrollWheelEnabled(true);
    viewport = std::make_unique<Rusvel_Viewport>();
    viewport->setName("new component");
    addAndMakeVisible(*viewport);

    for (auto* button : {&receiveButton, &sendButton})
    {
        addAndMakeVisible(*button);
        button->setButtonText(juce::translate(button == &receiveButton ? "RECEIVE" : "SEND"));
        button->addListener(this);
    }
    receiveButton.setBounds(80, 180, 80, 24);
    sendButton.setBounds(176, 180, 80, 24);

    viewport->setScrollBarsShown(true, false, false, false);
    // Passing false keeps the viewport from deleting the settings component, which this page owns
    // through a unique_ptr.
    viewport->setViewedComponent(globalComponent.get(), false);
    viewport->setLookAndFeel(&viewportLookAndFeel);
    viewport->addChangeListener(this);
    setSize(1058, 790);
    for (auto* button : {&receiveButton, &sendButton})
        button->setLookAndFeel(&lookAndFeel);
    // SEND starts disabled. The main component enables it only when the host reports that global
    // data can be written.
    sendButton.setEnabled(false);
    viewport->setViewPosition(0, 0);
}

Rusvel_GlobalPage::~Rusvel_GlobalPage()
{
    // The settings are detached from the viewport before they are destroyed, and each
    // look-and-feel is detached before the member it points to goes.
    viewport->setViewedComponent(nullptr, false);
    globalComponent.reset();
    viewport->setLookAndFeel(nullptr);
    viewport.reset();
    for (auto* button : {&receiveButton, &sendButton})
        button->setLookAndFeel(nullptr);
}

void Rusvel_GlobalPage::resized()
{
    // Does nothing while either child is absent.
    if (viewport == nullptr || globalComponent == nullptr)
        return;
    viewport->setBounds(80, 222, 300, getHeight());
    globalComponent->setBounds(0, 0, getWidth(), getHeight());
}

void Rusvel_GlobalPage::buttonClicked(juce::Button* button)
{
    auto* h = host();
    auto* communicator = h != nullptr ? h->getCommunicator() : nullptr;
    // Without a host or a communicator, both button clicks do nothing.
    if (communicator == nullptr)
        return;
    if (button == &receiveButton)
        communicator->receiveGlobalData();
    else if (button == &sendButton)
        communicator->writeGlobalData();
}
} // namespace tessary_editor::rusvel
