/*
 * Builds and runs the device-choice page. The constructor lays out a heading, the ListBox with
 * this class as its model, the only-connected toggle, Cancel, OK and a banner button. It then
 * registers with the MessageEngine and fills the rows. updateDeviceList puts the current device
 * first, then the scanned devices, then not-connected rows for models that have none, and a rescan
 * message rebuilds the rows. A selection only records chosenDevice. OK, Return and double-click go
 * through chooseDevice, which sends the choice at once, while Cancel and Escape post the close
 * message.
 */
#include "gui/DeviceSelectComponent.h"

#include "base/ApplicationTypeface.h"
#include "base/CZQBResource.h"
#include "base/ImageResourceManager.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "base/PreferencesData.h"
#include "editor/OverlayComponentLookAndFeel.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SupportedModels.h"
#include "gui/BundleSoftwarePage.h"
#include "gui/WindowContext.h"
#include "midi/ConnectedDeviceIdList.h"

#include <mutex>
#include <optional>

namespace
{
// Model indices 0 to 17 each get a not-connected row when no other row has them.
constexpr int numModels = 18;

// With ports set by hand, the list shows no port details and the toggle is hidden.
bool manualPortsSet()
{
    auto* preferences = PreferencesData::getInstance();
    return preferences != nullptr && preferences->midiPortManualSetting;
}

// Empty when no device environment exists, which also leaves Cancel disabled in updateDeviceList.
std::optional<DeviceId> currentDevice()
{
    if (auto* environment = getCurrentDeviceEnvironment())
        return environment->getDeviceId();
    return std::nullopt;
}

// The banner picture carries no text: its two lines come from the string
// tables, so that they follow the language.
class BundleSoftwareBanner : public juce::ImageButton
{
public:
    explicit BundleSoftwareBanner(const juce::String& name) : juce::ImageButton(name) {}

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override
    {
        juce::ImageButton::paintButton(g, highlighted, down);
        // The text gets the width between textX and the right inset, never negative. Example: a
        // 347 px banner leaves 347 - 36 - 94 = 217 px.
        const int textWidth = juce::jmax(0, getWidth() - textRightInset - textX);
        g.setColour(juce::Colours::white);
        g.setFont(getApplicationFont(15.0f));
        g.drawFittedText(getLocalisedText("DeviceSelect_BundleSoftwareTitle"), textX, 8, textWidth, 20,
                         juce::Justification::centredLeft, 1);
        // Only the second line changes with the mouse over it; the title stays white.
        g.setColour(juce::Colour(highlighted ? 0xffdce442 : 0xffa8a8a8));
        g.setFont(getApplicationFont(12.0f));
        g.drawFittedText(getLocalisedText("DeviceSelect_BundleSoftwareText"), textX, 27, textWidth, 18,
                         juce::Justification::centredLeft, 1);
    }

    // Right of the picture's device sketch, left of its arrow.
    static constexpr int textX = 94;
    static constexpr int textRightInset = 36;
};

// A row for a model with nothing connected: only modelIndex is set, the rest keeps the DeviceId
// defaults.
DeviceId notConnectedRow(int modelIndex)
{
    DeviceId row;
    row.modelIndex = modelIndex;
    return row;
}

} // namespace

DeviceSelectComponent::DeviceSelectComponent()
{
    // One look-and-feel serves the toggle and the buttons; the destructor frees it last, after
    // every component that uses it.
    lookAndFeel = std::make_unique<OverlayComponentLookAndFeel>();

    headingLabel =
        std::make_unique<juce::Label>("new label", getLocalisedText("DeviceSelect_SelectTargetDevice"));
    headingLabel->setFont(getApplicationFont(14.0f));
    headingLabel->setJustificationType(juce::Justification::centredLeft);
    headingLabel->setColour(juce::Label::textColourId, juce::Colours::white);
    headingLabel->setEditable(false, false, false);
    headingLabel->setBounds(24, 21, 264, 24);
    addAndMakeVisible(*headingLabel);

    deviceList = std::make_unique<juce::ListBox>("DeviceList", this);
    deviceList->setRowHeight(rowHeight);
    deviceList->setMultipleSelectionEnabled(false);
    deviceList->setBounds(24, 60, 370, 300);
    addAndMakeVisible(*deviceList);

    onlyConnectedToggle =
        std::make_unique<juce::ToggleButton>(getLocalisedText("DeviceSelect_ShowOnlyConnected"));
    onlyConnectedToggle->setName("OnlyConnected");
    onlyConnectedToggle->setColour(juce::ToggleButton::textColourId, juce::Colours::white);
    // Starts on; updateDeviceList turns it off and disables it when nothing counts as connected.
    onlyConnectedToggle->setToggleState(true, juce::dontSendNotification);
    onlyConnectedToggle->setLookAndFeel(lookAndFeel.get());
    onlyConnectedToggle->addListener(this);
    onlyConnectedToggle->setBounds(24, 368, 224, 24);
    addAndMakeVisible(*onlyConnectedToggle);

    cancelButton = std::make_unique<juce::TextButton>("CancelButton");
    cancelButton->setButtonText(getLocalisedText("Common_Cancel"));
    cancelButton->setLookAndFeel(lookAndFeel.get());
    cancelButton->addListener(this);
    cancelButton->setBounds(256, 368, 64, 24);
    addAndMakeVisible(*cancelButton);

    okButton = std::make_unique<juce::TextButton>("OkButton");
    okButton->setButtonText(getLocalisedText("Common_OK"));
    okButton->setLookAndFeel(lookAndFeel.get());
    okButton->addListener(this);
    okButton->setBounds(328, 368, 64, 24);
    addAndMakeVisible(*okButton);

    bundleSoftwareButton = std::make_unique<BundleSoftwareBanner>("GetBundleSoftware");
    const auto banner = getResourceImage("BundleSoftwareBanner");
    const auto bannerOver = getResourceImage("BundleSoftwareBannerOver");
    bundleSoftwareButton->setImages(false, true, true, banner, 1.0f, juce::Colours::transparentBlack,
                                    bannerOver, 1.0f, juce::Colours::transparentBlack, banner, 1.0f,
                                    juce::Colours::transparentBlack);
    bundleSoftwareButton->addListener(this);
    addAndMakeVisible(*bundleSoftwareButton);

    // Registered so that a finished rescan refreshes the list; the destructor removes it again.
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);

    setSize(pageWidth, pageHeight);
    // Runs after every child exists, because updateDeviceList uses the toggle, Cancel and the
    // list.
    updateDeviceList();
    // selectRow reaches selectedRowsChanged, which takes the first row as chosenDevice when one
    // exists.
    deviceList->selectRow(0, true);
}

DeviceSelectComponent::~DeviceSelectComponent()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);
    // Children are freed before the look-and-feel they point to.
    bundleSoftwareButton.reset();
    okButton.reset();
    cancelButton.reset();
    headingLabel.reset();
    onlyConnectedToggle.reset();
    deviceList.reset();
    lookAndFeel.reset();
}

void DeviceSelectComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
}

void DeviceSelectComponent::resized()
{
    // Centres the 347 px banner: half the width minus 173.
    bundleSoftwareButton->setBounds(getWidth() / 2 - 173, 411, 347, 53);
}

void DeviceSelectComponent::handleMessage(const juce::Message& message)
{
    // Acts only on the rescan message; any other message, or one of another type, is ignored.
    auto* m = Message4Param::from(message);
    if (m == nullptr || m->id != Message4Param::deviceListRescanned)
        return;
    updateDeviceList();
    deviceList->repaint();
    deviceList->selectRow(0, true);
    if (!rows.empty())
        chosenDevice = rows.front();
}

int DeviceSelectComponent::getNumRows()
{
    return (int) rows.size();
}

bool DeviceSelectComponent::isSameDevice(const DeviceId& a, const DeviceId& b)
{
    // The online flag is compared too, so one device seen offline and online counts as two
    // different devices.
    return a.modelIndex == b.modelIndex && a.inputName == b.inputName && a.outputName == b.outputName &&
           a.online == b.online;
}

juce::String DeviceSelectComponent::formatVersion(const DeviceId& device)
{
    // Models 0 and 1 show major.minor.x, models 2 to 14 show major with a two-digit minor, and all
    // others show only the minor. Example: version 1.5 gives "1.5.x", "1.05" or "5".
    if (device.modelIndex == 0 || device.modelIndex == 1)
        return juce::String::formatted("%d.%d", device.majorVersion, device.minorVersion) + ".x";
    if (device.modelIndex >= 2 && device.modelIndex <= 14)
        return juce::String::formatted("%d.%02d", device.majorVersion, device.minorVersion);
    return juce::String(device.minorVersion);
}

void DeviceSelectComponent::updateDeviceList()
{
    const auto current = currentDevice();
    auto* devices = ConnectedDeviceIdList::getInstance();
    // Rows are rebuilt only when both a window context and a device list exist; otherwise the old
    // rows stay.
    const bool haveList = WindowContext::get() != nullptr && devices != nullptr;

    // Adds a not-connected row for each model index not yet in rows, checking the whole list once
    // per model.
    auto appendMissingModels = [this]
    {
        for (int model = 0; model < numModels; ++model)
        {
            bool present = false;
            for (const auto& row : rows)
                present = present || row.modelIndex == model;
            if (!present)
                rows.push_back(notConnectedRow(model));
        }
    };

    // Manual port mode ignores the scan. It shows the current device first and a row for every
    // other model, and it hides, disables and clears the toggle.
    if (manualPortsSet())
    {
        onlyConnectedToggle->setVisible(false);
        if (haveList)
        {
            rows.clear();
            if (current.has_value())
            {
                rows.push_back(*current);
                // Cancel, which keeps the current device, is enabled only for model index 3 or
                // above.
                cancelButton->setEnabled(current->modelIndex >= 3);
            }
            else
            {
                cancelButton->setEnabled(false);
            }
            appendMissingModels();
            onlyConnectedToggle->setEnabled(false);
            onlyConnectedToggle->setToggleState(false, juce::dontSendNotification);
            deviceList->updateContent();
        }
        // Repaints even without a device list, so the hidden toggle leaves the screen.
        repaint();
        return;
    }

    onlyConnectedToggle->setVisible(true);
    if (!haveList)
        return;

    rows.clear();
    // The current device adds 1 only when the scan has it online. Every other scanned device with
    // a model index from 0 to 17 adds 1.
    int connected = 0;
    // The scan thread writes the list: copy it under its lock.
    std::vector<DeviceId> scanned;
    {
        std::scoped_lock guard(devices->getLock());
        const int count = devices->getCount();
        for (int i = 0; i < count; ++i)
            scanned.push_back(devices->getDeviceId(i));
    }

    if (current.has_value())
    {
        rows.push_back(*current);
        cancelButton->setEnabled(current->modelIndex >= 3);
        // Searches the scan for the current device to learn whether it is online.
        for (const auto& device : scanned)
            if (isSameDevice(device, *current))
            {
                connected = device.online ? 1 : 0;
                break;
            }
    }
    else
    {
        cancelButton->setEnabled(false);
    }

    for (const auto& device : scanned)
    {
        // The current device is already first, so its match in the scan is skipped to avoid a
        // second row.
        if (current.has_value() && isSameDevice(device, *current))
            continue;
        rows.push_back(device);
        if (device.modelIndex >= 0 && device.modelIndex < numModels)
            ++connected;
    }

    // Example: with the toggle on and two devices counted, only the current and scanned rows
    // appear; with none counted, every missing model is listed as well.
    if (!onlyConnectedToggle->getToggleState() || connected == 0)
        appendMissingModels();

    // With nothing counted, the toggle is disabled and forced off, which matches the full list now
    // shown.
    onlyConnectedToggle->setEnabled(connected != 0);
    if (connected == 0)
        onlyConnectedToggle->setToggleState(false, juce::dontSendNotification);

    deviceList->updateContent();
    repaint();
}

void DeviceSelectComponent::paintListBoxItem(int rowNumber, juce::Graphics& g, int width, int height,
                                             bool rowIsSelected)
{
    if (rows.empty())
        return;
    // A row number out of range falls back to the first row.
    const auto& row =
        (rowNumber >= 0 && rowNumber < (int) rows.size()) ? rows[(size_t) rowNumber] : rows.front();

    g.fillAll(rowIsSelected ? juce::Colour(0xffd3d3d3) : juce::Colour(0xffffffff));
    g.setColour(juce::Colours::black);

    const ModelInformation* model = nullptr;
    if (auto* models = SupportedModels::getInstance())
        model = models->findModel(row.modelIndex);
    if (model != nullptr)
    {
        const auto icon = model->getListIcon();
        if (icon.isValid())
            g.drawImageAt(icon, 15, height / 2 - icon.getHeight() / 2);
    }

    const auto font = getApplicationFont(14.0f);
    g.setFont(font);
    g.setColour(juce::Colours::black);
    if (model != nullptr)
        g.drawText(model->getDisplayName(), 165, 3, width - 165, 33, juce::Justification::centredLeft, true);

    // Port and version lines appear only in automatic mode; manual mode shows icon and model name
    // alone.
    if (!manualPortsSet())
    {
        if (row.online)
        {
            const auto inHeader = getLocalisedText("DeviceSelect_ListMidiInHeader");
            const auto outHeader = getLocalisedText("DeviceSelect_ListMidiOutHeader");
            // Both headers use the width of the MIDI-out header, so the two port names line up.
            // Example: a 40 px header puts the names at x = 205 in 140 px fields.
            const int m = font.getStringWidth(outHeader);
            g.drawText(inHeader, 165, 36, m, 14, juce::Justification::centredLeft, true);
            g.drawText(row.inputName, 165 + m, 36, 180 - m, 14, juce::Justification::centredLeft, true);
            g.drawText(outHeader, 165, 50, m, 14, juce::Justification::centredLeft, true);
            g.drawText(row.outputName, 165 + m, 50, 180 - m, 14, juce::Justification::centredLeft, true);
            g.drawText(getLocalisedText("DeviceSelect_ListVersionHeader") + formatVersion(row), 165, 64, 180,
                       14, juce::Justification::centredLeft, true);
        }
        else
        {
            g.drawText(getLocalisedText("DeviceSelect_ListNotConnected"), 165, 0, 180, height,
                       juce::Justification::centredLeft, true);
        }
    }

    g.drawLine(0.0f, (float) height - 1.0f, (float) width, (float) height - 1.0f, 1.0f);
}

void DeviceSelectComponent::selectedRowsChanged(int lastRowSelected)
{
    // An index out of range, such as -1 when the selection clears, keeps the previous choice.
    if (lastRowSelected >= 0 && lastRowSelected < (int) rows.size())
        chosenDevice = rows[(size_t) lastRowSelected];
}

void DeviceSelectComponent::listBoxItemDoubleClicked(int row, const juce::MouseEvent&)
{
    if (row < 0 || row >= (int) rows.size())
        return;
    chosenDevice = rows[(size_t) row];
    chooseDevice();
}

void DeviceSelectComponent::buttonClicked(juce::Button* button)
{
    if (button == onlyConnectedToggle.get())
    {
        updateDeviceList();
        deviceList->selectRow(0, true);
    }
    else if (button == cancelButton.get())
    {
        // Posted, not sent at once as in chooseDevice.
        postBroadcastMessage(Message4Param::deviceSelectClosedOnCurrent);
    }
    else if (button == okButton.get())
    {
        chooseDevice();
    }
    else if (button == bundleSoftwareButton.get())
    {
        openBundleSoftwarePage();
    }
}

void DeviceSelectComponent::returnKeyPressed(int)
{
    // Return acts as OK only while OK is enabled.
    if (okButton->isEnabled())
        buttonClicked(okButton.get());
}

bool DeviceSelectComponent::keyPressed(const juce::KeyPress& key)
{
    // Other keys return false so the ListBox and the parents can handle them. Escape is consumed
    // even while Cancel is disabled.
    if (key != juce::KeyPress(juce::KeyPress::escapeKey))
        return false;
    if (cancelButton->isEnabled())
        buttonClicked(cancelButton.get());
    return true;
}

void DeviceSelectComponent::focusList()
{
    if (deviceList->isShowing())
        deviceList->grabKeyboardFocus();
}

void DeviceSelectComponent::chooseDevice()
{
    // Does nothing without a window context or a message engine, or with no row selected.
    if (WindowContext::get() == nullptr || MessageEngine::getInstance() == nullptr)
        return;
    if (deviceList->getNumSelectedRows() == 0)
        return;

    // Choosing the current device again, when its model index is 3 or above, only closes the page.
    // Any other choice goes out in a message that carries a new DeviceId copy.
    const auto current = currentDevice();
    // Delivered at once: the host closes this page while handling it, so
    // nothing of this object may be touched afterwards.
    if (current.has_value() && isSameDevice(chosenDevice, *current) && chosenDevice.modelIndex >= 3)
        MessageEngine::sendToAllNow(new Message4Param(Message4Param::deviceSelectClosedOnCurrent));
    else
        MessageEngine::sendToAllNow(
            new Message4Param(Message4Param::deviceChosen, 0, 0, new DeviceId(chosenDevice)));
}
