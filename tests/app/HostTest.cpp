/*
 * Tests the Host singleton's lifecycle and the services it hands out. Host::acquire brings up
 * eight shared services one at a time and registers the host on the MessageEngine, and
 * Host::release deletes the managers and then releases the services in reverse. Two tests watch
 * this through Host::lifecycleObserver, which receives each step as a string, while
 * ServiceSnapshot turns the services' getInstance calls into presence flags. The other tests start
 * through Application::createHostAndManagers to get the full set of managers, then check
 * data-changed messages from undo, quit confirmation, device ids, error dialogs and language
 * tables. The fixture routes dialogs to a scripted double and leaves no host behind after each
 * test.
 */
#include "app/ActionManager.h"
#include "app/Application.h"
#include "app/FileManager.h"
#include "app/Host.h"
#include "app/MenuBarManager.h"
#include "base/CZQBClipboard.h"
#include "base/CZQBResource.h"
#include "base/DebugLogger.h"
#include "base/ImageResourceManager.h"
#include "base/MessageEngine.h"
#include "base/PreferencesData.h"
#include "editor/EditAreaPresenter.h"
#include "framework/GuiController.h"
#include "framework/ParameterInformation.h"
#include "framework/SupportedModels.h"
#include "gui/MasterGuiManager.h"
#include "midi/ConnectedDeviceIdList.h"
#include "midi/DeviceId.h"
#include "midi/MasterConnectionManager.h"
#include "platform/Dialogs.h"

#include "support/GuiControllerStandIn.h"
#include "support/MessagePump.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <map>

using tessary_editor::platform::Dialogs;
using tessary_editor::platform::ScriptedDialogs;

namespace
{
// Which services exist right now, as a bit per service in construction order.
struct ServiceSnapshot
{
    // Gives the names in the same order as take() reports its flags, so index s means the same
    // service in both; the acquire-order test compares against this list, so it must keep
    // construction order.
    static std::vector<std::string> names()
    {
        return {"CZQBResource",  "DebugLogger",     "ImageResourceManager", "CZQBClipboard",
                "MessageEngine", "PreferencesData", "SupportedModels",      "ConnectedDeviceIdList"};
    }
    // Gives one flag per service, true when that service's getInstance() is non-null; the order
    // must match names().
    static std::vector<bool> take()
    {
        return {
            CZQBResource::getInstance() != nullptr,         DebugLogger::getInstance() != nullptr,
            ImageResourceManager::getInstance() != nullptr, CZQBClipboard::getInstance() != nullptr,
            MessageEngine::getInstance() != nullptr,        PreferencesData::getInstance() != nullptr,
            SupportedModels::getInstance() != nullptr,      ConnectedDeviceIdList::getInstance() != nullptr};
    }
};

// Counts message 1 deliveries.
struct DataChangedDeliveries : public juce::MessageListener
{
    // Counts only messages that Message4Param::from recognises and whose id is dataChanged;
    // foreign message types and other ids are ignored.
    void handleMessage(const juce::Message& message) override
    {
        if (auto* m = Message4Param::from(message); m != nullptr && m->id == Message4Param::dataChanged)
            ++count;
    }
    int count = 0;
};

// An action whose perform and undo both succeed without touching any data, so the undo manager
// records a real transaction for the host to react to.
struct TestAction : public juce::UndoableAction
{
    bool perform() override { return true; }
    bool undo() override { return true; }
};

class HostTest : public ::testing::Test
{
protected:
    // Fixes both language variables to English so that localised strings in the expectations are
    // predictable, and routes dialogs to the scripted double so nothing waits on a real window.
    HostTest()
    {
        home.environment.set("TESSARY_PREFERRED_LANGUAGE", "en-US");
        home.environment.set("TESSARY_LOCALE_LANGUAGE", "en");
        Dialogs::setInstance(&dialogs);
    }
    // Clears the observer first because its lambda captures locals of the finished test by
    // reference; it then releases until getInstance returns null, so a test that left acquisitions
    // open still ends with no host, and pumps so that messages posted during release run before
    // the next test.
    ~HostTest() override
    {
        Host::lifecycleObserver = nullptr;
        while (Host::getInstance() != nullptr)
            Host::release();
        Dialogs::setInstance(nullptr);
        tessary_test::pumpMessages(10);
    }

    // Keeps the settings location and environment changes local to one test; the language test
    // changes its variables between cases.
    tessary_test::ScopedSettingsHome home;
    // Records each dialog request instead of showing it; tests inspect requests, install onRequest
    // hooks and script the button answered.
    ScriptedDialogs dialogs;
};
} // namespace

TEST_F(HostTest, ServicesAreAcquiredInOrderAndReleasedInReverse)
{
    std::vector<std::string> steps;
    std::vector<std::vector<bool>> alive;
    // Each step name is stored with a snapshot of the services alive at that moment, so steps[i]
    // and alive[i] describe the same point in time.
    Host::lifecycleObserver = [&](const juce::String& step)
    {
        steps.push_back(step.toStdString());
        alive.push_back(ServiceSnapshot::take());
    };

    // No service may exist before acquire, or the per-step counts below would be shifted.
    for (auto present : ServiceSnapshot::take())
        ASSERT_FALSE(present);

    auto* host = Host::acquire();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(Host::getInstance(), host);

    // Each acquire step brings exactly the next service to life.
    const auto names = ServiceSnapshot::names();
    std::vector<std::string> acquired;
    // At the i-th acquire step exactly the first n services must be alive, where n counts the
    // acquire steps so far; for example, at the third acquire step only CZQBResource, DebugLogger
    // and ImageResourceManager are alive, and the other five are not.
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].rfind("acquire ", 0) == 0)
        {
            // substr(8) strips the eight-character prefix "acquire ", which leaves the service
            // name.
            acquired.push_back(steps[i].substr(8));
            const auto n = acquired.size();
            for (size_t s = 0; s < names.size(); ++s)
                EXPECT_EQ(alive[i][s], s < n) << steps[i] << " / " << names[s];
        }
    // LicensePageAccessController is not part of the snapshot, so it is expected only when more
    // acquire steps occurred than names() lists; its step must then come last.
    auto expectedAcquired = names;
    if (acquired.size() > names.size())
        expectedAcquired.push_back("LicensePageAccessController");
    EXPECT_EQ(acquired, expectedAcquired);
    EXPECT_EQ(steps.back(), "register Host");
    auto* engine = MessageEngine::getInstance();
    EXPECT_EQ(engine->getListener(engine->getNumListeners() - 1), host) << "the host registers itself last";
    EXPECT_EQ(&juce::LookAndFeel::getDefaultLookAndFeel(), host->getDefaultLookAndFeel());
    // A use count of 1 shows that the host holds exactly one reference to each of these shared
    // services.
    EXPECT_EQ(PreferencesData::getUseCount(), 1);
    EXPECT_EQ(CZQBResource::getUseCount(), 1);

    // Clearing the records makes the release steps start at index 0, which the front and back
    // checks below rely on.
    steps.clear();
    alive.clear();
    Host::release();
    EXPECT_EQ(Host::getInstance(), nullptr);

    std::vector<std::string> released;
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].rfind("release ", 0) == 0)
            released.push_back(steps[i].substr(8));
    // Services must be released in the exact reverse of their acquisition, including the optional
    // extra one.
    std::vector<std::string> expectedReleased(expectedAcquired.rbegin(), expectedAcquired.rend());
    EXPECT_EQ(released, expectedReleased);

    const std::vector<std::string> managerOrder = {"delete UndoManager",
                                                   "delete DeviceEnvironment",
                                                   "delete MasterGuiManager",
                                                   "delete MasterConnectionManager",
                                                   "delete FileManager",
                                                   "delete MenuBarManager",
                                                   "delete ApplicationCommandManager",
                                                   "delete ActionManager",
                                                   "unregister Host"};
    // The managers are deleted right after the first step ("remove main menu") in this order, and
    // the host unregisters from the engine after the last of them; the cast keeps the iterator
    // offset signed.
    EXPECT_EQ(std::vector<std::string>(steps.begin() + 1, steps.begin() + 1 + (long) managerOrder.size()),
              managerOrder);
    EXPECT_EQ(steps.front(), "remove main menu");
    EXPECT_EQ(steps.back(), "delete ParameterLookAndFeel");

    for (auto present : ServiceSnapshot::take())
        EXPECT_FALSE(present);
    EXPECT_TRUE(PreferencesData::getPreferencesFile().existsAsFile()) << "written during the release";
}

TEST_F(HostTest, StartUpBuildsEveryManagerAndRegistersListenersInOrder)
{
    ASSERT_TRUE(Application::createHostAndManagers());
    auto* host = Host::getInstance();
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->getActionManager(), nullptr);
    EXPECT_NE(host->getCommandManager(), nullptr);
    EXPECT_NE(host->getMenuBarManager(), nullptr);
    EXPECT_NE(host->getMasterGuiManager(), nullptr);
    EXPECT_NE(host->getFileManager(), nullptr);
    EXPECT_NE(host->getMasterConnectionManager(), nullptr);
    // A fresh start shows no editor, has no chosen model (index -1) and is not busy.
    EXPECT_FALSE(host->getActionManager()->isEditorShown());
    EXPECT_EQ(host->getMasterGuiManager()->getModelIndex(), -1);
    EXPECT_FALSE(host->getMasterGuiManager()->isBusy());

    // The first command target is the action manager, and its commands are registered.
    EXPECT_EQ(host->getCommandManager()->getFirstCommandTarget(0), host->getActionManager());
    EXPECT_NE(host->getCommandManager()->getCommandForID(ActionManager::fileOpen), nullptr);
    EXPECT_EQ(host->getMenuBarManager()->getMenuBarNames().size(), 4);

    EXPECT_NE(host->getUndoManager(), nullptr);

    // The host, then the GUI manager, then the connection manager.
    auto* engine = MessageEngine::getInstance();
    // Listeners are counted from the end, so listeners registered earlier by the services do not
    // shift the indices checked.
    const int count = engine->getNumListeners();
    ASSERT_GE(count, 3);
    EXPECT_EQ(engine->getListener(count - 3), host);
    EXPECT_EQ(engine->getListener(count - 2), host->getMasterGuiManager());
    // The cast selects the MessageListener base of the connection manager, so the pointer
    // comparison uses the same address that was registered.
    EXPECT_EQ(engine->getListener(count - 1),
              static_cast<juce::MessageListener*>(host->getMasterConnectionManager()));
    // Starting up must not raise any dialog.
    EXPECT_TRUE(dialogs.requests.empty());
    Host::release();
    EXPECT_EQ(Host::getInstance(), nullptr);
}

TEST_F(HostTest, EveryUndoChangeBecomesOneDataChangedMessage)
{
    ASSERT_TRUE(Application::createHostAndManagers());
    auto* host = Host::getInstance();
    auto* undo = host->getUndoManager();
    // The counter is an extra listener on the engine; it lives on the stack, so it is removed
    // before the test returns.
    DataChangedDeliveries counter;
    MessageEngine::getInstance()->addListener(&counter);

    undo->beginNewTransaction("first");
    undo->perform(new TestAction());
    // Messages arrive through the message queue, so the queue is pumped before each count; at
    // least one delivery is required per change.
    tessary_test::pumpMessages(50);
    const int afterPerform = counter.count;
    EXPECT_GE(afterPerform, 1);

    // Undo and clearing the history each must add at least one more delivery on top of the
    // previous count.
    undo->undo();
    tessary_test::pumpMessages(50);
    EXPECT_GT(counter.count, afterPerform);
    const int afterUndo = counter.count;

    undo->clearUndoHistory();
    tessary_test::pumpMessages(50);
    EXPECT_GT(counter.count, afterUndo);

    // Another broadcaster's change is not the host's business.
    const int before = counter.count;
    juce::ChangeBroadcaster other;
    other.addChangeListener(host);
    // The synchronous send calls the host's change callback at once, so any message it posted
    // would be delivered by the following pump and show up in the count.
    other.sendSynchronousChangeMessage();
    tessary_test::pumpMessages(50);
    EXPECT_EQ(counter.count, before);
    other.removeChangeListener(host);

    MessageEngine::getInstance()->removeListener(&counter);
}

// The edit area of a selection change: asked only while the classic editor
// is shown.
TEST_F(HostTest, TheEditAreaIsAskedOnlyWhileTheClassicEditorIsShown)
{
    // Makes itself the current presenter for its lifetime and logs each call as a pair of edit
    // type and selection size.
    struct RecordingPresenter : public EditAreaPresenter
    {
        RecordingPresenter() { setCurrent(this); }
        ~RecordingPresenter() override { setCurrent(nullptr); }
        void showEditPageFor(GuiController&, int commonEditType,
                             const juce::Array<ParameterInformation*>& selected) override
        {
            calls.push_back({commonEditType, selected.size()});
        }
        std::vector<std::pair<int, int>> calls;
    };
    struct NoPanel : public tessary_test::GuiControllerStandIn
    {
        NoPanel() : GuiControllerStandIn(nullptr) {}
    };

    auto* host = Host::acquire();
    RecordingPresenter presenter;
    NoPanel controller;
    ParameterInformation first(4, 1, 0), second(4, 1, 1);
    const juce::Array<ParameterInformation*> selected{&first, &second};
    host->showEditPage(controller, 4, selected); // no GUI manager yet
    EXPECT_TRUE(presenter.calls.empty());

    // A fresh MasterGuiManager reports the classic editor as shown, so this call reaches the
    // presenter with type 4 and the two selected entries.
    host->setMasterGuiManager(std::make_unique<MasterGuiManager>());
    host->showEditPage(controller, 4, selected);
    ASSERT_EQ(presenter.calls.size(), 1u);
    EXPECT_EQ(presenter.calls[0], std::make_pair(4, 2));

    host->getMasterGuiManager()->setClassicEditorShown(false);
    // With the classic editor hidden, the call is dropped and the count stays at 1.
    host->showEditPage(controller, 5, {});
    EXPECT_EQ(presenter.calls.size(), 1u);
}

TEST_F(HostTest, QuitIsRefusedUntilAnEditorWasShownAndWhileBusy)
{
    ASSERT_TRUE(Application::createHostAndManagers());
    auto* host = Host::getInstance();

    EXPECT_FALSE(host->confirmQuit()) << "no editor shown yet";
    host->getActionManager()->setEditorShown(true);
    host->getMasterGuiManager()->setBusy(true);
    EXPECT_FALSE(host->confirmQuit()) << "a dialog or transfer runs";
    host->getMasterGuiManager()->setBusy(false);
    EXPECT_TRUE(host->confirmQuit()) << "no environment: nothing to lose";
    // All three outcomes of confirmQuit are decided without raising a dialog.
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(HostTest, DeviceIdForAModelComesFromTheConnectedList)
{
    ASSERT_TRUE(Application::createHostAndManagers());
    auto* host = Host::getInstance();
    auto* devices = ConnectedDeviceIdList::getInstance();

    // A connected entry for model 4; makeDeviceIdForModel copies its online flag, port name and
    // member id.
    DeviceId found;
    found.modelIndex = 4;
    found.online = true;
    found.inputName = "Kavrin IN";
    found.memberId = 7;
    devices->add(found);

    auto id = host->makeDeviceIdForModel(4);
    EXPECT_TRUE(id.online);
    EXPECT_EQ(id.inputName, "Kavrin IN");
    EXPECT_EQ(id.memberId, 7);

    // No entry for model 5: the result carries only the model index, offline and with an empty
    // input name.
    id = host->makeDeviceIdForModel(5);
    EXPECT_EQ(id.modelIndex, 5);
    EXPECT_FALSE(id.online);
    EXPECT_EQ(id.inputName, "");

    // With manual port setting, the connected list is not consulted, even for model 4, which has
    // an entry.
    PreferencesData::getInstance()->midiPortManualSetting = true;
    id = host->makeDeviceIdForModel(4);
    EXPECT_EQ(id.modelIndex, 4);
    EXPECT_FALSE(id.online) << "manual ports: only the model index";
    EXPECT_EQ(id.inputName, "");

    // A null environment yields model index -1.
    EXPECT_EQ(getEnvironmentModelIndex(nullptr), -1);
}

TEST_F(HostTest, ErrorDialogOnlyWhenNoOtherDialogRuns)
{
    showErrorDialog("Exception_File_FailedToOpen");
    EXPECT_TRUE(dialogs.requests.empty()) << "no host: nothing shown";

    ASSERT_TRUE(Application::createHostAndManagers());
    auto* gui = Host::getInstance()->getMasterGuiManager();
    bool busyWhileOpen = false;
    // The hook runs while the request is being made, so it records whether the GUI manager was
    // marked busy during the dialog.
    dialogs.onRequest = [&](const ScriptedDialogs::Request&) { busyWhileOpen = gui->isBusy(); };

    showErrorDialog("Exception_File_FailedToOpen");
    ASSERT_EQ(dialogs.requests.size(), 1u);
    // The key resolves to English text because the fixture set the language variables to English.
    EXPECT_EQ(dialogs.requests[0].title, "Error");
    EXPECT_EQ(dialogs.requests[0].message, "Failed to access the file.");
    EXPECT_EQ(dialogs.requests[0].icon, Dialogs::Icon::none);
    EXPECT_EQ(dialogs.requests[0].buttons, juce::StringArray{"OK"});
    EXPECT_TRUE(busyWhileOpen);
    // The busy mark is cleared again once the dialog returns.
    EXPECT_FALSE(gui->isBusy());

    // While the GUI manager is busy, showErrorDialog makes no request.
    gui->setBusy(true);
    showErrorDialog("Exception_File_FailedToOpen");
    EXPECT_EQ(dialogs.requests.size(), 1u) << "dropped while another dialog runs";
    gui->setBusy(false);
}

TEST_F(HostTest, StringTableAndTranslationsFollowTheirOwnLanguageSettings)
{
    // preferred drives the string table read by getLocalisedText and locale drives the TRANS
    // translations; the cases mix the two to show that each follows only its own variable.
    struct Case
    {
        const char* preferred;
        const char* locale;
        const char* title;   // string table
        const char* warning; // translations
    };
    for (const auto& c : {Case{"ja-JP", "en", "転送", "Warning"}, Case{"ja", "ja", "Communication", "警告"},
                          Case{"en-US", "en", "Communication", "Warning"}})
    {
        home.environment.set("TESSARY_PREFERRED_LANGUAGE", c.preferred);
        home.environment.set("TESSARY_LOCALE_LANGUAGE", c.locale);
        // The host is acquired after the variables are set and released at the end of each case,
        // so each case gets its own tables.
        Host::acquire();
        EXPECT_EQ(getLocalisedText("Connection_Dialog_Title"), juce::String::fromUTF8(c.title))
            << c.preferred;
        EXPECT_EQ(TRANS("warning"), juce::String::fromUTF8(c.warning)) << c.locale;
        // A multi-line translation must keep its line break after loading.
        EXPECT_EQ(TRANS("warning_on_device_write").containsChar('\n'), true);
        Host::release();
    }
    EXPECT_EQ(TRANS("warning"), "warning") << "the translations go with the host";
}

TEST_F(HostTest, ManagersAreDeletedInOrderBeforeTheServices)
{
    ASSERT_TRUE(Application::createHostAndManagers());

    // At each step of the destruction: which managers are still there, and is
    // the message bus still there for them to unregister from.
    std::vector<std::string> seen;
    // Records each delete step with one letter per manager still present and whether MessageEngine
    // still exists; steps reported after the host is gone, or that do not start with "delete ",
    // are skipped.
    Host::lifecycleObserver = [&](const juce::String& step)
    {
        auto* host = Host::getInstance();
        if (host == nullptr || !step.startsWith("delete "))
            return;
        std::string alive;
        alive += host->getUndoManager() != nullptr ? "U" : "-";
        alive += host->getMasterGuiManager() != nullptr ? "G" : "-";
        alive += host->getMasterConnectionManager() != nullptr ? "C" : "-";
        alive += host->getFileManager() != nullptr ? "F" : "-";
        alive += host->getMenuBarManager() != nullptr ? "M" : "-";
        alive += host->getCommandManager() != nullptr ? "K" : "-";
        alive += host->getActionManager() != nullptr ? "A" : "-";
        alive += MessageEngine::getInstance() != nullptr ? " bus" : " no bus";
        seen.push_back(step.toStdString() + ": " + alive);
    };
    Host::release();

    // A manager's getter already reads null at its own delete step: at delete MasterGuiManager the
    // record is --CFMKA, so U and G are gone and five remain. The bus stays until every manager is
    // gone, so managers can still unregister, and only the pending component and
    // ParameterLookAndFeel follow after the engine.
    const std::vector<std::string> expected = {
        "delete UndoManager: -GCFMKA bus",
        "delete DeviceEnvironment: -GCFMKA bus",
        "delete MasterGuiManager: --CFMKA bus",
        "delete MasterConnectionManager: ---FMKA bus",
        "delete FileManager: ----MKA bus",
        "delete MenuBarManager: -----KA bus",
        "delete ApplicationCommandManager: ------A bus",
        "delete ActionManager: ------- bus",
        "delete pending component: ------- no bus",
        "delete ParameterLookAndFeel: ------- no bus",
    };
    EXPECT_EQ(seen, expected);
}
