#include "rusvel_gui/RusvelWindowFixture.h"

#include "base/MessageEngine.h"
#include "rusvel/core/DeviceCommunicator.h"
#include "support/SimulatedRusvel.h"
#include "support/VirtualMidi.h"

namespace tessary_test::rusvel
{
void RusvelWindowTest::SetUp()
{
    RusvelTest::SetUp();
    MessageEngine::acquire();
    device = std::make_unique<SimulatedRusvel>(virtualMidiService(), "Rusvel window");
    host.inPort = "Rusvel window - MIDI OUT";
    host.outPort = "Rusvel window - MIDI IN";
    host.preferences.warningBeforeWriting = false;
    rv::device_communicator::WaitThread::setTickLimit(3000);
}

void RusvelWindowTest::TearDown()
{
    closeWindow();
    device.reset();
    rv::device_communicator::WaitThread::setTickLimit(rv::device_communicator::WaitThread::defaultTickLimit);
    MessageEngine::release();
    RusvelTest::TearDown();
}

void RusvelWindowTest::openWindow()
{
    mainComponent = new rv::Rusvel_MainComponent(std::make_unique<TestWindowServices>(host, commands));
    window = std::make_unique<juce::DocumentWindow>("Rusvel", juce::Colours::black, 0);
    window->setUsingNativeTitleBar(false);
    window->setTitleBarHeight(0);
    window->setContentOwned(mainComponent, true);
    window->setTopLeftPosition(0, 0);
    window->addKeyListener(commands.getKeyMappings());
    window->setVisible(true);
    window->toFront(true);
    pumpUntil([&] { return mainComponent->isShowing(); });
    pumpMessages(50);
}

void RusvelWindowTest::closeWindow()
{
    if (window == nullptr)
        return;
    pumpUntil([&] { return !mainComponent->getCommunicator().isBusy(); });
    window.reset();
    mainComponent = nullptr;
    pumpMessages(20);
}

rv::Rusvel_TableListComponent& RusvelWindowTest::libraryList()
{
    return *main().getProgramPage().programPane->list;
}

rv::Rusvel_TableListComponent& RusvelWindowTest::currentList()
{
    return *main().getProgramPage().currentProgramPane->list;
}

rv::Rusvel_TableListComponent& RusvelWindowTest::unitList(int module)
{
    return *main().getUnitPage(module)->unitPane->listComponent;
}

juce::Point<int> RusvelWindowTest::rowOnScreen(rv::Rusvel_TableListComponent& list, int row, int column)
{
    auto& table = list.getTable();
    table.scrollToEnsureRowIsOnscreen(juce::jmax(0, row));
    pumpMessages(10);
    const auto cell = table.getCellPosition(column, juce::jmax(0, row), true);
    auto local = cell.getCentre();
    if (row < 0)
        local.y = table.getHeaderHeight() / 2;
    return table.localPointToGlobal(local);
}

bool RusvelWindowTest::waitForTransfers(int timeoutMs)
{
    auto& c = main().getCommunicator();
    return pumpUntil([&] { return !c.isBusy() && !c.state.receiveAllRunning && !c.state.sendAllRunning; },
                     timeoutMs);
}

void RusvelWindowTest::connectToDevice()
{
    main().getCommunicator().reopenMidiPorts();
}

bool RusvelWindowTest::pointAt(juce::Component& target, juce::Point<int> screenPoint)
{
    constexpr int deadline = 30000;
    auto mouse = juce::Desktop::getInstance().getMainMouseSource();
    // A pixel to and fro, so every try is a motion the toolkit hears of.
    int wiggle = 0;
    const bool over = pumpUntil(
        [&]
        {
            pointer.moveTo(screenPoint + juce::Point<int>(++wiggle % 2, 0));
            auto* under = mouse.getComponentUnderMouse();
            return under != nullptr && (under == &target || target.isParentOf(under));
        },
        deadline);
    pointer.moveTo(screenPoint);
    return over && pumpUntil([&] { return mouse.getScreenPosition().roundToInt() == screenPoint; }, deadline);
}

void RusvelWindowTest::dragWithPointer(juce::DragAndDropContainer& source, juce::Point<int> from,
                                       juce::Point<int> to, bool copy)
{
    // Generous deadlines: on a busy machine the X server and the toolkit lag.
    constexpr int deadline = 30000;
    auto mouse = juce::Desktop::getInstance().getMainMouseSource();
    const auto moveAndWait = [&](juce::Point<int> p)
    {
        pointer.moveTo(p);
        return pumpUntil([&] { return mouse.getScreenPosition().roundToInt() == p; }, deadline);
    };
    const auto buttonDown = [] { return juce::ModifierKeys::currentModifiers.isLeftButtonDown(); };
    // A failed step must not leave the button or the Option key down for the next drag.
    struct Release
    {
        FakePointer& p;
        bool active = true;
        ~Release()
        {
            if (active)
            {
                p.holdOption(false);
                p.release();
            }
        }
    } releaseOnFailure{pointer};

    // The button starts up whatever an earlier test did with it; then press
    // only once the toolkit sees the pointer over the source.
    pointer.release();
    ASSERT_TRUE(pumpUntil([&] { return !buttonDown(); }, deadline));
    auto* sourceComponent = dynamic_cast<juce::Component*>(&source);
    ASSERT_NE(sourceComponent, nullptr);
    ASSERT_TRUE(pointAt(*sourceComponent, from));
    // A press the X server loses under heavy load is pressed again, a few
    // times, before the drag gives up.
    pointer.press();
    bool pressed = pumpUntil(buttonDown, deadline / 4);
    for (int again = 0; !pressed && again < 4; ++again)
    {
        pointer.release();
        ASSERT_TRUE(moveAndWait(from));
        pointer.press();
        pressed = pumpUntil(buttonDown, deadline / 4);
    }
    ASSERT_TRUE(pressed);
    // Far enough to count as a drag, then to the target in small steps.
    for (int step = 1; step <= 12; ++step)
        ASSERT_TRUE(moveAndWait(from + (to - from) * step / 12));
    // A drag starts on a motion the toolkit sees with the button down: keep
    // the pointer moving a pixel to and fro until it has.
    int nudge = 0;
    ASSERT_TRUE(pumpUntil(
        [&]
        {
            pointer.moveTo(to + juce::Point<int>(++nudge % 2, 0));
            return source.isDragAndDropActive();
        },
        deadline));
    // The toolkit reads the key state from pointer motions too.
    const auto optionSeen = [&](bool down)
    {
        return pumpUntil(
            [&]
            {
                pointer.moveTo(to + juce::Point<int>(++nudge % 2, 0));
                return juce::ModifierKeys::currentModifiers.isAltDown() == down;
            },
            deadline);
    };
    if (copy)
    {
        pointer.holdOption(true);
        ASSERT_TRUE(optionSeen(true));
    }
    ASSERT_TRUE(moveAndWait(to));
    pointer.release();
    ASSERT_TRUE(pumpUntil(
        [&]
        {
            pointer.moveTo(to + juce::Point<int>(0, ++nudge % 2));
            return !buttonDown() && !source.isDragAndDropActive();
        },
        deadline));
    if (copy)
    {
        pointer.holdOption(false);
        ASSERT_TRUE(optionSeen(false));
    }
    releaseOnFailure.active = false;
}

juce::File RusvelWindowTest::writeFile(const juce::String& name, const Bytes& bytes)
{
    const auto f = tempFile(name);
    f.replaceWithData(bytes.data(), bytes.size());
    return f;
}
} // namespace tessary_test::rusvel
