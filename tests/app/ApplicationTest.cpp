/*
 * Tests the application's start-up and its command-line handling. The fixture points settings at a
 * scoped home, sets the language and MIDI environment variables, and installs scripted dialogs so
 * that alerts are recorded instead of shown. Its destructor releases every host reference and
 * removes the dialogs before it drains pending messages. Command-line cases call the splitting and
 * path functions directly. The open-request case counts open-document messages that reach a
 * listener. The start cases need an X display and skip without one. The failure case swaps in a
 * MIDI service that refuses clients, then puts back a freshly created service.
 */
#include "app/ActionManager.h"
#include "app/Application.h"
#include "app/Host.h"
#include "base/CZQBResource.h"
#include "base/MessageEngine.h"
#include "gui/MainComponent.h"
#include "gui/MainWindow.h"
#include "gui/MasterGuiManager.h"
#include "platform/Dialogs.h"
#include "platform/MidiService.h"

#include "support/MessagePump.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

using tessary_editor::platform::Dialogs;
using tessary_editor::platform::ScriptedDialogs;

namespace
{
// A MIDI service that refuses to make clients, as when the sequencer is gone.
struct RefusingMidiService : public tessary_editor::platform::MidiService
{
    std::string getDescription() const override { return "refusing"; }
    // Returns null for every client; the failure case below relies on this to make start-up raise
    // its two alerts and request a stop.
    std::unique_ptr<tessary_editor::platform::MidiClient>
    createClient(const std::string&, tessary_editor::platform::MidiSetupChangedCallback) override
    {
        return nullptr;
    }
    // Offers no sources or destinations, and every id lookup returns 0, so no endpoint is ever
    // offered.
    int getNumberOfSources() override { return 0; }
    int getNumberOfDestinations() override { return 0; }
    tessary_editor::platform::MidiEndpointId getSource(int) override { return 0; }
    tessary_editor::platform::MidiEndpointId getDestination(int) override { return 0; }
    tessary_editor::platform::MidiEndpointNames
    getEndpointNames(tessary_editor::platform::MidiEndpointId) override
    {
        return {};
    }
};

// Records message 3.
struct OpenRequests : public juce::MessageListener
{
    void handleMessage(const juce::Message& message) override
    {
        // Messages that from() cannot read as a Message4Param give null and are skipped, as are
        // Message4Param messages with any other id.
        if (auto* m = Message4Param::from(message);
            m != nullptr && m->id == Message4Param::openDocumentRequest)
            ++count;
    }
    // Each accepted path should raise this by exactly one after pumping; rejected paths leave it
    // unchanged.
    int count = 0;
};

class ApplicationTest : public ::testing::Test
{
protected:
    ApplicationTest()
    {
        // Start-up opens the main window; the app suite runs each case on an
        // X server of its own (tests/CMakeLists.txt).
        const char* display = std::getenv("DISPLAY");
        // Only recorded here, so cases that need no window still run; an unset or empty DISPLAY
        // counts as no display.
        hasDisplay = display != nullptr && *display != 0;
        // Both language variables are pinned so the alert texts that the failure case compares
        // come out in English.
        home.environment.set("TESSARY_PREFERRED_LANGUAGE", "en-US");
        home.environment.set("TESSARY_LOCALE_LANGUAGE", "en");
        home.environment.set("TESSARY_MIDI", "virtual");
        // Installed before any case runs, so every alert raised during start-up is recorded in
        // dialogs.requests.
        Dialogs::setInstance(&dialogs);
    }
    ~ApplicationTest() override
    {
        // The host is counted by use, so one release may not free it; looping until getInstance
        // gives null ensures the next case starts without a host.
        while (Host::getInstance() != nullptr)
            Host::release();
        // Removed only after the host is gone, so alerts raised while it shuts down still reach
        // the script.
        Dialogs::setInstance(nullptr);
        // Drains messages posted during teardown so they cannot arrive in the next case.
        tessary_test::pumpMessages(10);
    }

    // Declared before dialogs, so it is built first and destroyed last, and its environment
    // overrides last for the whole case.
    tessary_test::ScopedSettingsHome home;
    ScriptedDialogs dialogs;
    bool hasDisplay = false;
};

using ApplicationStart = ApplicationTest;
} // namespace

// Quotes join blanks into one token and are dropped even mid-token, so ab"c d"e gives "abc d" then
// "e". A leading blank gives an empty first token, and an unterminated quote runs to the end. The
// document path is the first token that does not start with a dash, even when that token is empty,
// so " /tmp/a.pelvoy_set" gives "" and "/one /two" gives "/one".
TEST(ApplicationCommandLine, SplittingAndTheDocumentPath)
{
    struct Case
    {
        const char* line;
        juce::StringArray tokens;
        const char* document;
    };
    const Case cases[] = {
        {"-psn_0_1 \"/tmp/my scenes/a.pelvoy_set\"",
         {"-psn_0_1", "/tmp/my scenes/a.pelvoy_set"},
         "/tmp/my scenes/a.pelvoy_set"},
        {" /tmp/a.pelvoy_set", {"", "/tmp/a.pelvoy_set"}, ""},
        {"ab\"c d\"e", {"abc d", "e"}, "abc d"},
        {"\"\" x", {"", "", "x"}, ""},
        {"-a -b", {"-a", "-b"}, ""},
        {"/one /two", {"/one", "/two"}, "/one"},
        {"", {}, ""},
        {"\"unterminated part", {"unterminated part"}, "unterminated part"},
    };
    for (const auto& c : cases)
    {
        // The raw line is streamed with each failure to name the failing case.
        EXPECT_EQ(Application::splitCommandLine(c.line), c.tokens) << c.line;
        EXPECT_EQ(Application::findDocumentPath(c.line), c.document) << c.line;
    }
}

TEST_F(ApplicationTest, OpenRequestsNeedAKnownExtension)
{
    // Only the host and its managers are made, with no window, so this case needs no display.
    ASSERT_TRUE(Application::createHostAndManagers());
    auto* host = Host::getInstance();
    OpenRequests requests;
    // Listens on the message engine so that open-document messages posted by requestOpenDocument
    // are counted.
    MessageEngine::getInstance()->addListener(&requests);

    // What a second start's command line does (Application::anotherInstanceStarted).
    auto secondStart = [](const juce::String& commandLine)
    {
        // An empty document path means no request at all, as on a real second start.
        if (auto path = Application::findDocumentPath(commandLine); path.isNotEmpty())
            requestOpenDocument(path);
    };
    secondStart("-x \"/tmp/some file.unknown_ext\"");
    secondStart("/tmp/scene.PELVOY_SET"); // extensions are case-sensitive
    secondStart("/tmp/noextension");
    secondStart(" /tmp/a.pelvoy_set"); // leading blank: empty first token, nothing opens
    // Pumping lets any queued message arrive, so a count of 0 shows that no open was requested for
    // any of these lines.
    tessary_test::pumpMessages(50);
    EXPECT_EQ(requests.count, 0);
    // The host's path stays empty because none of the rejected lines set it.
    EXPECT_EQ(host->getDocumentPath(), "");

    // The host takes the path at once; message 3 then opens it.
    secondStart("-x \"/tmp/my scenes/a.pelvoy_set\"");
    EXPECT_EQ(host->getDocumentPath(), "/tmp/my scenes/a.pelvoy_set");
    // pumpUntil returns false on timeout; the assertion stops the case instead of letting the
    // later count build on a missing request.
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return requests.count == 1; }));

    // A second accepted extension; a direct request replaces the path that the host held.
    requestOpenDocument("/tmp/b.kavrin_glob");
    EXPECT_EQ(host->getDocumentPath(), "/tmp/b.kavrin_glob");
    ASSERT_TRUE(tessary_test::pumpUntil([&] { return requests.count == 2; }));

    // Removed before requests goes out of scope, so the engine keeps no listener that points at
    // freed memory.
    MessageEngine::getInstance()->removeListener(&requests);
}

TEST_F(ApplicationStart, SuccessfulStartHandsOverToTheHost)
{
    if (!hasDisplay)
        GTEST_SKIP() << "needs X";
    bool stopped = false;
    // Success means startUp returns true and never calls the stop callback.
    EXPECT_TRUE(Application::startUp("", [&] { stopped = true; }));
    EXPECT_FALSE(stopped);
    // A clean start raises no alert at all.
    EXPECT_TRUE(dialogs.requests.empty());
    auto* host = Host::getInstance();
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->isStartFinished());
    // startUp leaves exactly one reference, so the single release below frees the host.
    EXPECT_EQ(Host::getUseCount(), 1);

    // The boot ends on the device-select page; no quit while it is up.
    auto* gui = host->getMasterGuiManager();
    ASSERT_NE(gui->getMainWindow(), nullptr);
    // Waits up to 15000 ms, since the window can exist before its classic content and the
    // device-select page.
    ASSERT_TRUE(tessary_test::pumpUntil(
        [&]
        {
            auto* main = gui->getMainWindow()->getClassicContent();
            return main != nullptr && main->getDeviceSelectPage() != nullptr;
        },
        15000));
    // Even with the editor marked as shown, confirmQuit must refuse while the device-select page
    // is up.
    host->getActionManager()->setEditorShown(true);
    EXPECT_FALSE(host->confirmQuit());

    Host::release();
    EXPECT_EQ(Host::getInstance(), nullptr);
    // Releasing the host also takes down the message engine.
    EXPECT_EQ(MessageEngine::getInstance(), nullptr);
}

TEST_F(ApplicationStart, MidiServiceFailureShowsBothAlertsInOrderAndEnds)
{
    if (!hasDisplay)
        GTEST_SKIP() << "needs X";
    // Replaces the process-wide service; the end of the case restores a new one so later cases get
    // a working service.
    tessary_editor::platform::MidiService::setInstance(std::make_shared<RefusingMidiService>());

    bool stopped = false;
    bool startedBeforeStop = false;
    // The callback records whether the host had already finished starting when the stop was
    // requested.
    const bool ready = Application::startUp("",
                                            [&]
                                            {
                                                stopped = true;
                                                startedBeforeStop = Host::getInstance() != nullptr &&
                                                                    Host::getInstance()->isStartFinished();
                                            });
    EXPECT_FALSE(ready);

    // Exactly two alerts, in order: the MIDI error, then the boot failure with only an OK button
    // and no icon.
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].title, "Error");
    EXPECT_EQ(dialogs.requests[0].message, "Failed to launch CoreMIDI server.");
    EXPECT_EQ(dialogs.requests[1].title, "Error");
    EXPECT_EQ(dialogs.requests[1].message, "Failed to boot this application..");
    EXPECT_EQ(dialogs.requests[1].buttons, juce::StringArray{"OK"});
    EXPECT_EQ(dialogs.requests[1].icon, Dialogs::Icon::none);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(startedBeforeStop) << "the stop is requested before the host starts";
    // The stop request comes first, yet the host still completes its start afterwards.
    EXPECT_TRUE(Host::getInstance()->isStartFinished()) << "the host still starts once";

    // Released before the MIDI service is replaced, so the host is gone when the service changes.
    Host::release();
    tessary_editor::platform::MidiService::setInstance(tessary_editor::platform::MidiService::create());
}
