/*
 * Builds the three pages shown under the window's tabs. The PROGRAM and GENERIC FX pages each hold
 * a list pane and four buttons that start device transfers or file import and export, and they
 * listen to the data-change broadcaster (the program page also to the selection status) to enable
 * their write and send buttons by the sync rules. The GLOBAL page shows a settings component of
 * labelled combo boxes in a scrolling viewport. Each combo item id is its choice value plus 200,
 * and a change becomes an undoable action on the host's undo manager. Buttons made by makeButton
 * use the page's look and feel, which releaseButtons detaches before deleting them.
 */
#include "quarro/gui/Quarro_Pages.h"

#include "quarro/core/ApplicationHost.h"
#include "quarro/core/DeviceCommunicator.h"
#include "quarro/core/FileProxy.h"
#include "quarro/core/QuarroContainer.h"
#include "quarro/core/QuarroUndoActions.h"
#include "quarro/core/QuarroViews.h"
#include "quarro/gui/QuarroSyncRules.h"

#include <cstdio>

using namespace tessary_editor::quarro;
namespace dc = tessary_editor::quarro::device_communicator;

namespace
{
// Creates the button, translates its caption, applies the look and feel, wires the listener,
// places it and adds it to page; the caller owns it through the returned pointer.
std::unique_ptr<juce::TextButton> makeButton(juce::Component& page, QuarroLookAndFeel& lookAndFeel,
                                             juce::Button::Listener& listener, const juce::String& name,
                                             const juce::String& text, juce::Rectangle<int> bounds)
{
    auto button = std::make_unique<juce::TextButton>(name);
    button->setButtonText(juce::translate(text));
    button->setLookAndFeel(&lookAndFeel);
    button->addListener(&listener);
    button->setBounds(bounds);
    page.addAndMakeVisible(*button);
    return button;
}

// Each pointer must hold a button: its look and feel is cleared, then it is deleted.
void releaseButtons(std::initializer_list<std::unique_ptr<juce::TextButton>*> buttons)
{
    for (auto* button : buttons)
    {
        (*button)->setLookAndFeel(nullptr);
        button->reset();
    }
}
} // namespace

Quarro_ProgramPage::Quarro_ProgramPage()
{
    programPane = std::make_unique<Quarro_ProgramPaneComponent>();
    programPane->setName("ProgramComponent");
    programPane->setBounds(80, 218, 870, 510);
    addAndMakeVisible(*programPane);
    receiveButton = makeButton(*this, lookAndFeel, *this, "Recieve Program", "RECEIVE", {80, 174, 90, 24});
    writeButton = makeButton(*this, lookAndFeel, *this, "Write Program", "WRITE", {176, 174, 90, 24});
    receiveAllButton = makeButton(*this, lookAndFeel, *this, "Recieve All Program", "RECEIVE ALL", {304, 174, 90, 24});
    writeAllButton = makeButton(*this, lookAndFeel, *this, "Write All Program", "WRITE ALL", {400, 174, 90, 24});
    ui::Quarro_SelectedProgramStatus::getInstance()->addListener(this);
    data::Quarro_DataChangeBroadcaster::getInstance()->addListener(this);
    setSize(1068, 760);
}

// Listeners are removed first so no broadcast reaches a page being torn down.
Quarro_ProgramPage::~Quarro_ProgramPage()
{
    ui::Quarro_SelectedProgramStatus::getInstance()->removeListener(this);
    data::Quarro_DataChangeBroadcaster::getInstance()->removeListener(this);
    programPane.reset();
    releaseButtons({&receiveButton, &writeButton, &receiveAllButton, &writeAllButton});
}

void Quarro_ProgramPage::dataChanged()
{
    const auto& selection = ui::Quarro_SelectedProgramStatus::getInstance()->getSelection();
    const bool hasCurrent = ApplicationHost::getInstance()->hasCurrentProgram();
    // WRITE needs a selection, a current program in the host and an out-of-sync first selected
    // row; WRITE ALL follows anyProgramNeedsWrite.
    writeButton->setEnabled(!selection.empty() && hasCurrent && !sync::isProgramInSync(int(selection[0])));
    writeAllButton->setEnabled(sync::anyProgramNeedsWrite());
}

// Unlike dataChanged, WRITE is enabled when any selected row is out of sync; an empty selection
// leaves it disabled.
void Quarro_ProgramPage::selectedProgramsChanged()
{
    bool anyOut = false;
    for (auto row : ui::Quarro_SelectedProgramStatus::getInstance()->getSelection())
        if (!sync::isProgramInSync(int(row)))
        {
            anyOut = true;
            break;
        }
    writeButton->setEnabled(anyOut);
    writeAllButton->setEnabled(sync::anyProgramNeedsWrite());
}

// Each button maps to one communicator call; buttons of other pages never reach here.
void Quarro_ProgramPage::buttonClicked(juce::Button* button)
{
    if (button == receiveButton.get())
        dc::receiveSelectedPrograms();
    else if (button == writeButton.get())
        dc::transmitSelectedPrograms();
    else if (button == receiveAllButton.get())
        dc::receiveAllPrograms();
    else if (button == writeAllButton.get())
        dc::transmitPrograms();
}

Quarro_GenericFXPage::Quarro_GenericFXPage()
{
    userPane = std::make_unique<Quarro_UserGenericFXPaneComponent>();
    userPane->setName("User GenericFX PaneComponent");
    userPane->setBounds(80, 218, 700, 510);
    addAndMakeVisible(*userPane);
    receiveButton = makeButton(*this, lookAndFeel, *this, "Receive GenericFx", "RECEIVE", {80, 174, 90, 24});
    sendButton = makeButton(*this, lookAndFeel, *this, "Send GenericFx", "SEND", {176, 174, 90, 24});
    importButton = makeButton(*this, lookAndFeel, *this, "Import GenericFx", "IMPORT", {304, 174, 90, 24});
    exportButton = makeButton(*this, lookAndFeel, *this, "Export GenericFx", "EXPORT", {400, 174, 90, 24});
    data::Quarro_DataChangeBroadcaster::getInstance()->addListener(this);
    setSize(1068, 760);
}

Quarro_GenericFXPage::~Quarro_GenericFXPage()
{
    data::Quarro_DataChangeBroadcaster::getInstance()->removeListener(this);
    userPane.reset();
    releaseButtons({&receiveButton, &sendButton, &importButton, &exportButton});
}

void Quarro_GenericFXPage::dataChanged()
{
    // The result is kept in allSlotsInSync before the repaint; SEND stays enabled while any slot
    // is out of sync.
    allSlotsInSync = sync::allUserSlotsInSync();
    sendButton->setEnabled(!allSlotsInSync);
    repaint();
}

void Quarro_GenericFXPage::buttonClicked(juce::Button* button)
{
    if (button == receiveButton.get())
    {
        // An answer of 1 receives the full user unit data, 2 only the slot status, and any other
        // answer receives nothing.
        const int answer = dc::confirmReceiveUnitData();
        if (answer == 1)
            dc::receiveUserUnitData();
        else if (answer == 2)
            dc::receiveGenericFXSlotStatus();
    }
    else if (button == sendButton.get())
        dc::transmitUserGenericFX();
    else if (button == importButton.get())
        data::file::FileProxy::getInstance()->importUserUnit();
    else if (button == exportButton.get())
        data::file::FileProxy::getInstance()->exportUserUnit();
}

// Static, so the window's constructor can call it without a page instance.
void Quarro_GenericFXPage::refreshSlotList()
{
    tessary_editor::quarro::refreshSlotList();
}

void Quarro_GlobalComponentViewPortLookAndFeel::drawScrollbar(juce::Graphics& g, juce::ScrollBar&, int x, int y,
                                                              int width, int height, bool isScrollbarVertical,
                                                              int thumbStartPosition, int thumbSize, bool, bool)
{
    g.setColour(juce::Colour(0xFF646464));
    g.fillRect(x, y, width, height);
    // The thumb is inset 1 pixel on each side, with jmax keeping sizes at zero or more; vertical
    // with width 5, start 40 and size 30 gives x + 1, 41, 3, 28.
    juce::Rectangle<int> thumb = isScrollbarVertical
                                     ? juce::Rectangle<int>(x + 1, thumbStartPosition + 1, juce::jmax(0, width - 2),
                                                            juce::jmax(0, thumbSize - 2))
                                     : juce::Rectangle<int>(thumbStartPosition + 1, y + 1,
                                                            juce::jmax(0, thumbSize - 2), juce::jmax(0, height - 2));
    g.setColour(juce::Colour(0xFF8F8F8F));
    g.fillRoundedRectangle(thumb.toFloat(), 2.5f);
}

namespace
{
using Choices = std::vector<std::pair<juce::String, int>>;

// Labels each text with its zero-based position, which is also its value: OFF and ON give ("0:
// OFF", 0) and ("1: ON", 1).
Choices numbered(std::initializer_list<const char*> texts)
{
    Choices choices;
    int value = 0;
    for (const auto* text : texts)
    {
        choices.emplace_back(juce::String(value) + ": " + text, value);
        ++value;
    }
    return choices;
}

struct SettingRow
{
    const char* label;
    Choices choices;
};

// Row order is the setting index: row r fills combo box r and label r, and updateFromData puts
// globalValue(i) into box i, so reordering rows changes which setting each box edits. MIDI CH
// values 0 to 15 are shown as CH1 to CH16.
std::vector<SettingRow> settingRows()
{
    Choices channels;
    for (int c = 0; c < 16; ++c)
        channels.emplace_back(juce::String(c) + ": CH" + juce::String(c + 1), c);
    return {
        {"INPUT GAIN", numbered({"-85dB", "-36dB", "-24dB", "-18dB", "-12dB", "-9dB", "-6dB", "-3dB", "-2dB", "-1dB",
                                 "0dB", "1dB", "2dB", "3dB", "6dB", "9dB"})},
        {"MONAURAL", numbered({"STEREO", "MONAURAL"})},
        {"SYNC OUT POLARITY", numbered({"ACTIVE HIGH", "ACTIVE LOW"})},
        {"SYNC IN POLARITY", numbered({"ACTIVE HIGH", "ACTIVE LOW"})},
        {"TEMPO RANGE", numbered({"NARROW", "WIDE"})},
        {"CLOCK SOURCE", numbered({"INTERNAL", "AUTO"})},
        {"SHORT MESSAGE", numbered({"OFF", "ON"})},
        {"NRPN MESSAGES", numbered({"OFF", "ON"})},
        {"MIDI ROUTE", numbered({"USB+MIDI", "USB"})},
        {"MIDI CH", channels},
        {"SYNC UNIT", numbered({"2STEP", "EVERY STEP"})},
        {"AUTO POWER OFF", numbered({"OFF", "ON"})},
    };
}

const juce::Font& settingFont()
{
    // Built on first call and shared by every label.
    static const juce::Font font = getRobotoFont(16.0f);
    return font;
}
} // namespace

Quarro_GlobalComponent::Quarro_GlobalComponent()
{
    for (auto& box : comboBoxes)
    {
        box = std::make_unique<juce::ComboBox>();
        box->setLookAndFeel(&lookAndFeel);
        box->addListener(this);
    }
    for (auto& label : labels)
    {
        label = std::make_unique<juce::Label>();
        label->setFont(settingFont());
    }
    // addSettingRow indexes comboBoxes and labels by row, so both are created first;
    // updateFromData then shows the stored values.
    const auto rows = settingRows();
    for (int r = 0; r < int(rows.size()); ++r)
        addSettingRow(rows[size_t(r)].choices, r, r, int(rows[size_t(r)].choices.size()), r, rows[size_t(r)].label);
    updateFromData();
}

Quarro_GlobalComponent::~Quarro_GlobalComponent()
{
    for (auto& box : comboBoxes)
    {
        box->setLookAndFeel(nullptr);
        box.reset();
    }
    for (auto& label : labels)
        label.reset();
}

void Quarro_GlobalComponent::addSettingRow(const Choices& choices, int comboIndex, int labelIndex, int choiceCount,
                                           int row, const juce::String& labelText)
{
    auto& box = *comboBoxes[size_t(comboIndex)];
    for (int i = 0; i < choiceCount; ++i)
        box.addItem(choices[size_t(i)].first, choices[size_t(i)].second + 200);
    // Rows are 35 pixels apart from y 19, so row 3 sits at y 124.
    box.setBounds(150, 35 * row + 19, 164, 19);
    box.setSelectedId(200, juce::dontSendNotification);
    addAndMakeVisible(box);
    auto& label = *labels[size_t(labelIndex)];
    label.setText(labelText, juce::dontSendNotification);
    label.setBounds(0, 35 * row + 19, 150, 19);
    addAndMakeVisible(label);
}

void Quarro_GlobalComponent::updateFromData()
{
    auto* container = data::Container::getInstance();
    for (int i = 0; i < globalSettingCount; ++i)
    {
        const int value = container->globalValue(i);
        std::printf("value[%d] : %d \n", i, value);
        // Set without notification, so loading values neither calls comboBoxChanged nor adds undo
        // steps; value 5 selects id 205.
        comboBoxes[size_t(i)]->setSelectedId(value + 200, juce::dontSendNotification);
    }
    repaint();
}

void Quarro_GlobalComponent::comboBoxChanged(juce::ComboBox* box)
{
    int index = -1;
    for (int i = 0; i < globalSettingCount; ++i)
        if (comboBoxes[size_t(i)].get() == box)
            index = i;
    // A box that is not one of the settings is ignored.
    if (index < 0)
        return;
    ApplicationHost::getInstance()->globalsInSync = false;
    // Item id 203 gives value 3; the old value is read before the action runs so it can be undone.
    const int newValue = box->getSelectedId() - 200;
    const int oldValue = data::Container::getInstance()->globalValue(index);
    // A change of a setting is a step of its own in the undo history.
    auto& undo = getHostUndoManager();
    undo.beginNewTransaction({});
    undo.perform(new global::GlobalValueChangeAction(index, oldValue, newValue));
}

void Quarro_Viewport::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (auto* settings = dynamic_cast<Quarro_GlobalComponent*>(getViewedComponent()))
    {
        // Only y is offset by the view position, since horizontal scrolling is off; a wheel over
        // any combo box is left to that box, which GlobalPage enables for wheel input, instead of
        // scrolling the view.
        const juce::Point<int> inSettings(e.x, e.y + getViewPositionY());
        for (const auto& box : settings->comboBoxes)
            if (box->getBounds().contains(inSettings))
                return;
    }
    juce::Viewport::mouseWheelMove(e, wheel);
}

void Quarro_Viewport::visibleAreaChanged(const juce::Rectangle<int>&)
{
    // Broadcasts every scroll movement to the change listeners, GlobalPage among them.
    sendChangeMessage();
}

Quarro_GlobalPage::Quarro_GlobalPage()
{
    globalComponent = std::make_unique<Quarro_GlobalComponent>();
    for (auto& box : globalComponent->comboBoxes)
        box->setScrollWheelEnabled(true);
    viewport = std::make_unique<Quarro_Viewport>();
    viewport->setName("new component");
    // The viewport does not own the settings component; the page does.
    viewport->setViewedComponent(globalComponent.get(), false);
    viewport->setLookAndFeel(&viewportLookAndFeel);
    viewport->setScrollBarsShown(true, false);
    viewport->setScrollBarThickness(5);
    viewport->addChangeListener(this);
    addAndMakeVisible(*viewport);
    receiveButton = makeButton(*this, lookAndFeel, *this, "Receive Global", "RECEIVE", {80, 180, 90, 24});
    sendButton = makeButton(*this, lookAndFeel, *this, "Send Global", "SEND", {176, 180, 90, 24});
    setSize(1068, 760);
}

Quarro_GlobalPage::~Quarro_GlobalPage()
{
    viewport->removeChangeListener(this);
    // The viewed component is detached before it is deleted, since the viewport does not own it.
    viewport->setViewedComponent(nullptr, false);
    globalComponent.reset();
    viewport->setLookAndFeel(nullptr);
    viewport.reset();
    releaseButtons({&receiveButton, &sendButton});
}

void Quarro_GlobalPage::resized()
{
    viewport->setBounds(80, 222, 700, getHeight());
    globalComponent->setBounds(0, 0, getWidth(), getHeight());
}

void Quarro_GlobalPage::buttonClicked(juce::Button* button)
{
    if (button == receiveButton.get())
        dc::receiveGlobalData();
    else if (button == sendButton.get())
        dc::transmitGlobalData();
}

void Quarro_GlobalPage::updateFromData()
{
    globalComponent->updateFromData();
    // The combo boxes refresh first, then SEND follows canWriteGlobalData.
    sendButton->setEnabled(sync::canWriteGlobalData());
}
