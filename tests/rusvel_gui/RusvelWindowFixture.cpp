/*
 * Builds and tears down the Rusvel window for the GUI tests, and gives them screen positions,
 * waits and files. SetUp starts the message engine and a simulated Rusvel whose ports the host
 * names, and shortens the communicator's wait limit. TearDown undoes these steps in reverse,
 * closing the window before the device goes. closeWindow returns at once when no window is open,
 * so it can be called more than once.
 */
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
    // A limit of 3000 ticks bounds the wait thread; TearDown restores the default limit.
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
    // setContentOwned hands the component to the window, so mainComponent is only a borrowed
    // pointer and is cleared when the window goes.
    mainComponent = new rv::Rusvel_MainComponent(std::make_unique<TestWindowServices>(host, commands));
    window = std::make_unique<juce::DocumentWindow>("Rusvel", juce::Colours::black, 0);
    window->setUsingNativeTitleBar(false);
    // With no title bar and the window at 0,0, the component's top-left corner sits at the
    // screen's top-left corner.
    window->setTitleBarHeight(0);
    window->setContentOwned(mainComponent, true);
    window->setTopLeftPosition(0, 0);
    window->addKeyListener(commands.getKeyMappings());
    window->setVisible(true);
    window->toFront(true);
    // Tests act only once the component is showing, and the extra pumps let pending layout and
    // paint messages run first.
    pumpUntil([&] { return mainComponent->isShowing(); });
    pumpMessages(50);
}

void RusvelWindowTest::closeWindow()
{
    if (window == nullptr)
        return;
    // Waiting for the communicator to go idle keeps a transfer from running while its window is
    // destroyed.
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
    // For row -1 (the header), the column's cell in row 0 gives x and y becomes half the header
    // height; scrolling first keeps the cell inside the visible table.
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
    return pointer.pointAt(target, screenPoint);
}

void RusvelWindowTest::dragWithPointer(juce::DragAndDropContainer& source, juce::Point<int> from,
                                       juce::Point<int> to, bool copy)
{
    pointer.drag(source, from, to, copy);
}

juce::File RusvelWindowTest::writeFile(const juce::String& name, const Bytes& bytes)
{
    const auto f = tempFile(name);
    f.replaceWithData(bytes.data(), bytes.size());
    return f;
}
} // namespace tessary_test::rusvel
