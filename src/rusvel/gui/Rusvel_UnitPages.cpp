/*
 * Builds one unit tab for a module code: a slot pane sized to the module's slot count and four
 * buttons named after the module, all of which report clicks to the page. RECEIVE and SEND go to
 * the host's device communicator, and IMPORT and EXPORT go to the unit import and export routines.
 * updateSyncState stores the module's sync flag in an atomic. The 200 ms timer copies that flag to
 * the SEND button only when it differs from what is shown, then repaints.
 */
#include "rusvel/gui/Rusvel_UnitPages.h"

#include "rusvel/core/DeviceCommunicator.h"
#include "rusvel/core/DocumentCommands.h"
#include "rusvel/core/ModuleAccess.h"
#include "rusvel/core/UnitImportExport.h"

namespace tessary_editor::rusvel
{
namespace
{
struct PageNames
{
    const char* buttonSuffix;
    const char* paneName;
};

// Any code other than oscillator, modulation or delay falls to the reverb names.
PageNames namesOf(int module)
{
    switch (module)
    {
    case oscModule:
        return {"Osc.Fx", "User Osc PaneComponent"};
    case modFXModule:
        return {"Mod.Fx", "User ModFX. PaneComponent"};
    case delFXModule:
        return {"Del.Fx", "User DelFX. PaneComponent"};
    default:
        return {"Rev.Fx", "User RevFX. PaneComponent"};
    }
}
} // namespace

Rusvel_UnitPage::Rusvel_UnitPage(int moduleCode) : module(moduleCode)
{
    // With a module of 16 slots the pane is 30 + 480 = 510 pixels high; an unknown module gets
    // only the 30-pixel header.
    const auto names = namesOf(module);
    const auto* info = findModule(module);
    unitPane = std::make_unique<Rusvel_UserPaneComponent>(module);
    unitPane->setName(names.paneName);
    addAndMakeVisible(*unitPane);
    // The header and every row show without scrolling.
    unitPane->setBounds(80, 214, 700, 30 + 30 * (info != nullptr ? info->slotCount : 0));

    struct ButtonRow
    {
        juce::TextButton& button;
        const char* name;
        const char* text;
        int x;
    };
    const ButtonRow rows[] = {{receiveButton, "Receive ", "RECEIVE", 80},
                              {sendButton, "Send ", "SEND", 176},
                              {importButton, "Import ", "IMPORT", 304},
                              {exportButton, "Export ", "EXPORT", 400}};
    for (const auto& row : rows)
    {
        // Each name joins the row prefix and the module suffix: "Receive " + "Osc.Fx" gives
        // "Receive Osc.Fx".
        row.button.setName(juce::String(row.name) + names.buttonSuffix);
        addAndMakeVisible(row.button);
        row.button.setButtonText(juce::translate(row.text));
        row.button.addListener(this);
        row.button.setBounds(row.x, 180, 80, 24);
    }
    setSize(1058, 790);
    for (auto* button : {&receiveButton, &sendButton, &importButton, &exportButton})
        button->setLookAndFeel(&lookAndFeel);
    startTimer(200);
}

Rusvel_UnitPage::~Rusvel_UnitPage()
{
    // The buttons let go of the page's look-and-feel before the page is torn down.
    for (auto* button : {&receiveButton, &sendButton, &importButton, &exportButton})
        button->setLookAndFeel(nullptr);
    unitPane.reset();
    stopTimer();
}

void Rusvel_UnitPage::updateSyncState()
{
    data::notifyDataChanged();
    allInSync = isModuleInSync(module);
}

void Rusvel_UnitPage::timerCallback()
{
    const bool inSync = allInSync.load();
    // sendEnabledShown starts false while allInSync starts true, so the first tick disables SEND;
    // later ticks do nothing until the flag changes.
    if (inSync == sendEnabledShown)
        return;
    sendButton.setEnabled(!inSync);
    sendEnabledShown = inSync;
    repaint();
}

void Rusvel_UnitPage::buttonClicked(juce::Button* button)
{
    // Without a host or a communicator, RECEIVE and SEND do nothing.
    auto* h = host();
    auto* communicator = h != nullptr ? h->getCommunicator() : nullptr;
    if (button == &receiveButton)
    {
        if (communicator != nullptr)
            communicator->receiveUnits(module);
    }
    else if (button == &sendButton)
    {
        if (communicator != nullptr)
            communicator->sendUnits(module);
    }
    else if (button == &importButton)
    {
        // Only the side effect of getInstance is used; its result is dropped.
        data::file::FileProxy::getInstance();
        unit::importUserUnit(module);
    }
    else if (button == &exportButton)
    {
        data::file::FileProxy::getInstance();
        unit::exportUserUnits();
    }
}
} // namespace tessary_editor::rusvel
