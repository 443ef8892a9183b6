/*
 * Runs DeviceEnvironment and GuiController against the MessageEngine bus inside the
 * HostedEnvironment fixture. ErrorLog swaps std::cerr's buffer while it lives so the environment's
 * diagnostic lines can be read, and BusListener registers with the engine to record broadcast
 * messages. Both undo their hooks in their destructors, so they must not outlive the scope they
 * watch. The tests cover how a rescan of ConnectedDeviceIdList updates the device id, which
 * broadcasts are ignored, listener registration over an environment's lifetime, the order in which
 * parts are deleted, how a selection yields the common edit type and posts a message, and how
 * SupportedFileFilter follows the current model.
 */
#include "HostedEnvironment.h"
#include "support/GuiControllerStandIn.h"
#include "support/MessagePump.h"

#include "base/MessageEngine.h"
#include "framework/ChunkFileAccessor.h"
#include "framework/GuiController.h"
#include "framework/SupportedFileFilter.h"
#include "midi/ConnectedDeviceIdList.h"
#include "midi/ConnectionManager.h"
#include "midi/SysExGenerator.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>
#include <sstream>
#include <vector>

using namespace framework_doubles;

namespace
{
// Fills only the fields the rescan cases compare. member defaults to 1.
DeviceId makeId(int model, bool online, const char* in, const char* out, int member = 1)
{
    DeviceId id;
    id.modelIndex = model;
    id.online = online;
    id.inputName = in;
    id.outputName = out;
    id.memberId = member;
    return id;
}

// Captures what the environment writes to the standard error stream.
class ErrorLog
{
public:
    // text is declared before previous, so it is already built when its buffer is installed. rdbuf
    // returns the old buffer, which is kept for the destructor.
    ErrorLog() : previous(std::cerr.rdbuf(text.rdbuf())) {}
    // The old buffer is restored before text is destroyed, so std::cerr never writes into a freed
    // buffer.
    ~ErrorLog() { std::cerr.rdbuf(previous); }
    std::string lines() const { return text.str(); }

private:
    std::ostringstream text;
    std::streambuf* previous;
};

// Records the messages the bus delivers to it.
class BusListener : public juce::MessageListener
{
public:
    BusListener() { MessageEngine::getInstance()->addListener(this); }
    ~BusListener() override
    {
        // The engine may already be gone when the listener is destroyed, so removal is skipped
        // when getInstance returns null.
        if (auto* engine = MessageEngine::getInstance())
            engine->removeListener(this);
    }
    void handleMessage(const juce::Message& message) override
    {
        // When from gives null, nothing is recorded. Otherwise only the id and the payload pointer
        // are kept.
        if (auto* m = Message4Param::from(message))
            received.push_back({m->id, m->p});
    }
    struct Entry
    {
        int id;
        void* payload;
    };
    std::vector<Entry> received;
};

class TestGuiController : public tessary_test::GuiControllerStandIn
{
public:
    explicit TestGuiController(StringTable* stringTable) : GuiControllerStandIn(stringTable, 6, 1) {}
};

} // namespace

using DeviceEnvironmentTest = HostedEnvironment;

TEST_F(DeviceEnvironmentTest, RescansUpdateTheDevice)
{
    auto* list = ConnectedDeviceIdList::getInstance();
    ASSERT_NE(list, nullptr);
    auto makeEnvironment = [&](const DeviceId& id)
    {
        // Each case installs a new environment that holds only the case's before id, with every
        // part null.
        host->replaceDeviceEnvironment(std::make_unique<DeviceEnvironment>(
            id, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
        return host->getDeviceEnvironment();
    };

    struct Case
    {
        const char* what;
        DeviceId before;
        std::vector<DeviceId> listed;
        DeviceId after;
        const char* log; // empty: nothing after the first line
    };
    // here and hereOffline share ports and member 1. elsewhere differs in both ports and member,
    // so each case shows which listed id was adopted.
    const DeviceId here = makeId(3, true, "Pad In", "Pad Out", 1);
    const DeviceId hereOffline = makeId(3, false, "Pad In", "Pad Out", 1);
    const DeviceId elsewhere = makeId(3, true, "Other In", "Other Out", 2);
    // Still listed: the same id is in the list, so nothing changes. Gone: only a model 8 device is
    // on the old ports, so the id goes offline. Back on its ports: a model 3 device on the old
    // ports is taken over one on other ports, along with its member 7. On other ports: the only
    // model 3 device is elsewhere, so it is adopted. No device of the model: the id stays offline
    // and only the first log line appears.
    const std::vector<Case> cases = {
        {"still listed", here, {here}, here, "Not changed.."},
        {"gone", here, {makeId(8, true, "Pad In", "Pad Out")}, hereOffline, "Connected -> Disconnected"},
        {"back on its ports",
         hereOffline,
         {elsewhere, makeId(3, true, "Pad In", "Pad Out", 7)},
         makeId(3, true, "Pad In", "Pad Out", 7),
         "Connected (that have connected before)"},
        {"on other ports", hereOffline, {makeId(8, true, "X", "Y"), elsewhere}, elsewhere, "Connected (new)"},
        {"no device of the model", hereOffline, {makeId(8, true, "Pad In", "Pad Out")}, hereOffline, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The list is a singleton. It is refilled for each case and cleared after the loop, so
        // later tests see it empty.
        list->clear();
        for (const auto& id : c.listed)
            list->add(id);
        auto* environment = makeEnvironment(c.before);

        // Created after the environment, so only lines written while the rescan is handled are
        // captured.
        ErrorLog log;
        postBroadcastMessage(Message4Param::deviceListRescanned);
        // Posted messages are delivered asynchronously, so they are pumped before the id is read.
        tessary_test::pumpMessages(50);

        const auto id = environment->getDeviceId();
        EXPECT_EQ(id.online, c.after.online);
        EXPECT_EQ(id.inputName, c.after.inputName);
        EXPECT_EQ(id.outputName, c.after.outputName);
        EXPECT_EQ(id.memberId, c.after.memberId);
        // Every rescan first logs the handler's name. *c.log != 0 tells an empty case string from
        // a real one, and an empty one adds no second line.
        const std::string expected = std::string("DeviceEnvironment::onMidiDeviceChanged\n") +
                                     (*c.log != 0 ? std::string(c.log) + "\n" : "");
        EXPECT_EQ(log.lines(), expected);
    }
    list->clear();
}

TEST_F(DeviceEnvironmentTest, OnlyMessageNineIsHandled)
{
    ErrorLog log;
    // None of these ids is the rescan message, so the environment writes nothing.
    for (int id : {1, 2, 10, 15})
        postBroadcastMessage(id);
    tessary_test::pumpMessages(50);
    EXPECT_EQ(log.lines(), "");
}

TEST_F(DeviceEnvironmentTest, RegistersWithTheBusWhileItLives)
{
    auto* engine = MessageEngine::getInstance();
    // The host's own environment is removed first, so before counts only the other listeners.
    host->replaceDeviceEnvironment(nullptr);
    const int before = engine->getNumListeners();
    {
        // A module with an editor of its own: every part is null.
        DeviceEnvironment empty(makeId(1, false, "", ""), nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr);
        // Building an environment adds exactly one bus listener, and leaving the scope removes it
        // again.
        EXPECT_EQ(engine->getNumListeners(), before + 1);
        EXPECT_EQ(empty.getDeviceId().modelIndex, 1);
        EXPECT_EQ(empty.getDataCenter(), nullptr);
        // With no GUI controller, both the display type and the common edit type read 0.
        EXPECT_EQ(empty.getDisplayType(), 0);
        EXPECT_EQ(empty.getCommonEditType(), 0);
    }
    EXPECT_EQ(engine->getNumListeners(), before);
}

TEST_F(DeviceEnvironmentTest, PartsAreDeletedInOrderWithTheStringTableBeforeItsUsers)
{
    // Made static so the local structs' destructors, which cannot capture, can append to it. It is
    // cleared on entry so a repeated run starts empty.
    static std::vector<std::string> order;
    order.clear();
    struct Generator : SysExGenerator
    {
        ~Generator() override { order.push_back("generator"); }
        juce::MemoryBlock createSceneDataDump(Data*, int) override { return {}; }
        juce::MemoryBlock createGlobalDataDump(Data*, int) override { return {}; }
    };
    struct Strings : StringTable
    {
        Strings() : StringTable(std::unique_ptr<juce::XmlElement>()) {}
        ~Strings() override { order.push_back("strings"); }
    };
    struct Connections : ConnectionManager
    {
        ~Connections() override { order.push_back("connections"); }
        ConnectionCommandBase* createReceiveSceneDataCommand(CZQBMidi*, TransferDocument*, int) override
        {
            return nullptr;
        }
        ConnectionCommandBase* createWriteSceneDataCommand(CZQBMidi*, Data*, int) override
        {
            return nullptr;
        }
        ConnectionCommandBase* createReceiveSceneSetCommand(CZQBMidi*, TransferDocument*) override
        {
            return nullptr;
        }
        ConnectionCommandBase* createWriteSceneSetCommand(CZQBMidi*, DataSet*) override { return nullptr; }
        ConnectionCommandBase* createReceiveGlobalDataCommand(CZQBMidi*, TransferDocument*) override
        {
            return nullptr;
        }
        ConnectionCommandBase* createWriteGlobalDataCommand(CZQBMidi*, Data*) override
        {
            return nullptr;
        }
    };
    struct Gui : TestGuiController
    {
        using TestGuiController::TestGuiController;
        ~Gui() override { order.push_back("gui"); }
    };
    struct Files : ChunkFileAccessor
    {
        Files() : ChunkFileAccessor("a", "b", "c", true) {}
        ~Files() override { order.push_back("files"); }
    };
    struct Globals : TestGlobalAccessor
    {
        using TestGlobalAccessor::TestGlobalAccessor;
        ~Globals() override { order.push_back("globals"); }
    };
    struct Scenes : TestSceneAccessor
    {
        using TestSceneAccessor::TestSceneAccessor;
        ~Scenes() override { order.push_back("scenes"); }
    };
    struct Center : TestDataCenter
    {
        Center() : TestDataCenter(1, false) {}
        ~Center() override { order.push_back("data"); }
    };

    // One string table is shared by both accessors and the GUI controller, and is also the
    // environment's own. It appears once in order, so it is deleted once.
    auto* strings = new Strings();
    // Builds and deletes the environment in one expression, so order records only destructor
    // calls.
    delete new DeviceEnvironment(makeId(3, false, "", ""), new Center(), new Scenes(strings),
                                 new Globals(strings), new Files(), new Gui(strings), new Connections(),
                                 strings, new Generator());
    // The order is the reverse of the constructor's arguments. The string table goes second, after
    // the generator, before the connections, GUI, files and accessors that were given it.
    EXPECT_EQ(order, (std::vector<std::string>{"generator", "strings", "connections", "gui", "files",
                                               "globals", "scenes", "data"}));
}

// Sets up controllers 0 to 2 with edit type 4 in group 1 (elements 0 to 2), controller 3 with edit
// type 5 in group 2, and a null entry last.
class GuiControllerTest : public HostedEnvironment
{
protected:
    void SetUp() override
    {
        HostedEnvironment::SetUp();
        controller = std::make_unique<TestGuiController>(environment()->getStringTable());
        for (int i = 0; i < 3; ++i)
            controller->addParameterInformation(new ParameterInformation(4, 1, i));
        controller->addParameterInformation(new ParameterInformation(5, 2, 0));
        // The null entry is not counted: getNumControllers reports 4 and getController(4) is null.
        controller->addParameterInformation(nullptr);
    }

    // Replaces the whole selection with the given indexes and then notifies the controller. sender
    // becomes the payload of the message that is posted.
    void select(std::initializer_list<int> indexes, juce::Component* sender = nullptr)
    {
        controller->getSelection().clear();
        for (int index : indexes)
            controller->getSelection().insert(index);
        controller->selectionChanged(sender);
    }

    std::unique_ptr<TestGuiController> controller;
};

TEST_F(GuiControllerTest, CommonEditTypeOfTheSelection)
{
    EXPECT_EQ(controller->getNumControllers(), 4);
    EXPECT_EQ(controller->getController(4), nullptr);

    select({0, 1, 2});
    // A selection sharing one edit type gives that type. Mixing 4 and 5 gives 0, and so does an
    // empty selection.
    EXPECT_EQ(environment()->getCommonEditType(), 4);
    select({2, 1, 0, 3});
    EXPECT_EQ(environment()->getCommonEditType(), 0);
    select({3});
    EXPECT_EQ(environment()->getCommonEditType(), 5);
    select({});
    EXPECT_EQ(environment()->getCommonEditType(), 0);
    select({1, 17}); // an index past the list counts for nothing
    EXPECT_EQ(environment()->getCommonEditType(), 4);
    // Only index 1 reaches the selected controllers, so index 17 is dropped rather than read.
    ASSERT_EQ(controller->getSelectedControllers().size(), 1);
    EXPECT_EQ(controller->getSelectedControllers()[0]->element, 1);
}

TEST_F(GuiControllerTest, EverySelectionChangePostsMessageFifteen)
{
    BusListener listener;
    juce::Component sender;
    select({0}, &sender);
    select({0}, &sender); // nothing changed: posted all the same
    tessary_test::pumpMessages(50);
    int count = 0;
    for (const auto& entry : listener.received)
        if (entry.id == Message4Param::controlSelectionChanged)
        {
            ++count;
            // Each message carries the sender component as its payload.
            EXPECT_EQ(entry.payload, &sender);
        }
    EXPECT_EQ(count, 2);
}

TEST_F(GuiControllerTest, TheEditorIsAskedForThePageOfEverySelection)
{
    std::vector<std::pair<int, int>> calls;
    // The hook is called once per selectionChanged with the controller, the common edit type and
    // the selected controllers.
    host->editPageShown = [&](GuiController& shownFor, int commonEditType,
                              const juce::Array<ParameterInformation*>& selected)
    {
        EXPECT_EQ(&shownFor, controller.get());
        calls.push_back({commonEditType, selected.size()});
    };
    select({0, 1});
    select({3});
    ASSERT_EQ(calls.size(), 2u);
    // Controllers 0 and 1 are both type 4, giving (4, 2). Controller 3 is type 5, giving (5, 1).
    EXPECT_EQ(calls[0], std::make_pair(4, 2));
    EXPECT_EQ(calls[1], std::make_pair(5, 1));
    EXPECT_EQ(environment()->getCommonEditType(), 5);
}

TEST_F(GuiControllerTest, WithoutAnEnvironmentNothingHappens)
{
    BusListener listener;
    // With no environment installed, selectionChanged posts no selection message.
    host->replaceDeviceEnvironment(nullptr);
    select({0});
    tessary_test::pumpMessages(50);
    for (const auto& entry : listener.received)
        EXPECT_NE(entry.id, Message4Param::controlSelectionChanged);
}

TEST_F(DeviceEnvironmentTest, BrowserFilterFollowsTheCurrentModel)
{
    SupportedFileFilter filter("TessaryEditorSupportedFileFilter");
    EXPECT_TRUE(filter.isFileSuitable(juce::File("/tmp/a.pelvoy_glob"))); // the test model is index 3
    EXPECT_TRUE(filter.isFileSuitable(juce::File("/tmp/a.ambrel_data")));
    // A bostin file is refused while the test model is current.
    EXPECT_FALSE(filter.isFileSuitable(juce::File("/tmp/a.bostin_glob")));
    host->replaceDeviceEnvironment(nullptr);
    // With no environment no file is accepted, but directories still are.
    EXPECT_FALSE(filter.isFileSuitable(juce::File("/tmp/a.ambrel_data")));
    EXPECT_TRUE(filter.isDirectorySuitable(juce::File("/tmp")));
}
