/*
 * Implements the GUI test helpers: a mouse driver that feeds synthetic events to a window's peer,
 * and two fixtures on QuarroFixture. One fixture shows the FX editor over program 3; the other
 * shows the full main component with its device chosen and identified. Each SetUp puts a
 * DocumentWindow with non-owned content on the desktop and pumps messages until it has a peer. It
 * then clears the simulated device's received messages and the undo history so each test counts
 * only its own effects. Each TearDown detaches the content before destroying the window and
 * component, then puts the global program selection back to {0}.
 */
#include "quarro_gui/QuarroGuiFixture.h"
#include "quarro_gui/QuarroWindowFixture.h"

#include "base/Message4Param.h"
#include "quarro/core/QuarroViews.h"

namespace tessary_test::quarro
{
void MouseDriver::send(juce::Component& c, juce::Point<int> at, juce::ModifierKeys modifiers)
{
    // Without a peer (the window is not on the desktop), the event is dropped silently.
    auto* peer = topLevel.getPeer();
    if (peer == nullptr)
        return;
    const auto source = juce::Desktop::getInstance().getMainMouseSource();
    // The point goes from c's local space to global space and then into the peer's space, so c may
    // be any component inside topLevel.
    const auto local = peer->globalToLocal(c.localPointToGlobal(at).toFloat());
    // Every event is stamped 40 ms after the previous one, so timestamps strictly increase across
    // all gestures of one driver.
    time += 40;
    peer->handleMouseEvent(source.getType(), local, modifiers, 0.0f, 0.0f, time);
}

void MouseDriver::press(juce::Component& c, juce::Point<int> at, juce::ModifierKeys modifiers)
{
    // A move with no buttons comes first, so the peer sees the pointer arrive before the left
    // button goes down.
    send(c, at, {});
    send(c, at, modifiers.withFlags(juce::ModifierKeys::leftButtonModifier));
}

void MouseDriver::drag(juce::Component& c, juce::Point<int> at, juce::ModifierKeys modifiers)
{
    // A drag is a move with the left button held, so a press must come before it.
    send(c, at, modifiers.withFlags(juce::ModifierKeys::leftButtonModifier));
}

void MouseDriver::release(juce::Component& c, juce::Point<int> at)
{
    // Sending no modifiers means no button is held, which the peer takes as the release.
    send(c, at, {});
}

void MouseDriver::click(juce::Component& c, juce::Point<int> at, juce::ModifierKeys modifiers)
{
    press(c, at, modifiers);
    release(c, at);
    // Far enough apart that two clicks are not one double-click.
    time += 1000;
}

void MouseDriver::doubleClick(juce::Component& c, juce::Point<int> at)
{
    // The two press/release pairs are only 40 ms apart per event, so the second press counts as a
    // double-click.
    press(c, at);
    release(c, at);
    press(c, at);
    release(c, at);
    time += 1000;
}

void FXEditorFixture::SetUp()
{
    QuarroFixture::SetUp();
    // NRPN messages on: every parameter has its message.
    container().globalValues[3 * q::nrpnMessagesSetting + 2] = 1;
    // Program 3 is stored on the simulated device as inStep and copied into the host's edit copy,
    // so device and editor start equal.
    auto& stored = container().programs[3];
    stored.setImage(SimulatedQuarro::makeProgramImage("STORED", 3).data());
    stored.state = q::data::Quarro_ProgramData::inStep;
    q::data::copyProgram(program(), stored);
    selectProgram(3);
    // The global selection status is pointed at program 3 as well, matching selectProgram.
    q::ui::Quarro_SelectedProgramStatus::getInstance()->setSelection({3});
    setSlotType(0, 0);

    fxEditor = std::make_unique<Quarro_FXParameterEditMainComponent>();
    window = std::make_unique<juce::DocumentWindow>("FX editor", juce::Colours::black, 0);
    // The window does not own fxEditor, which is why TearDown clears the content before either is
    // destroyed.
    window->setContentNonOwned(fxEditor.get(), true);
    window->addToDesktop();
    window->setVisible(true);
    fxEditor->refresh();
    // Mapping the window brings its own pointer events; let them pass first.
    pumpUntil([&] { return window->isShowing() && window->getPeer() != nullptr; }, 10000);
    // Further pumping after the peer exists, per the comment above.
    pumpMessages(100);
    // Cleared so tests see only the device traffic that their own actions cause.
    device->clearReceived();
    undo().clearUndoHistory();
}

void FXEditorFixture::TearDown()
{
    // The window is checked for null because SetUp may have stopped before creating it.
    if (window != nullptr)
        window->clearContentComponent();
    window.reset();
    fxEditor.reset();
    q::ui::Quarro_SelectedProgramStatus::getInstance()->setSelection({0});
    QuarroFixture::TearDown();
}

// Zeroes slot s of program 3 and writes the built-in developer id and the type. Defaults apply
// only for a built-in type. The slot is then switched on or off, given out gain 512 and depth
// 1023, and copied into the stored program 3 so the device side matches.
void FXEditorFixture::setSlotType(int s, uint32_t type, bool on)
{
    uint8_t* p = slotBytes(s);
    std::memset(p, 0, q::fxSlotSize);
    q::put32(p + q::slot::developerId, q::builtInDeveloperId);
    q::put32(p + q::slot::unitId, type);
    // A type at or above builtInTypeCount, such as 240, gets no defaults, so its parameter bytes
    // stay zero.
    if (type < uint32_t(q::builtInTypeCount))
        q::fx::data::FXEditor::applyFXTypeDefaults(program().body.data(), s, int(type));
    p[q::slot::flags] = on ? q::slot::fxOn : 0;
    q::put16(p + q::slot::outGain, 512);
    q::put16(p + q::slot::depth, 1023);
    // Mirrors the finished slot into the stored image, keeping program 3 in step.
    std::memcpy(container().programs[3].slotBytes(s), p, q::fxSlotSize);
}

void FXEditorFixture::loadUnit(int slot, const char* name, uint32_t developer, uint32_t version,
                               uint32_t parameterCount)
{
    auto& record = container().userRecords[size_t(slot)];
    // Writes the identity that the header will report; the record is then marked loaded for the
    // slot it sits in.
    setHeaderIdentity(record, developer, 0x11, version, name);
    record.syncState = q::data::Quarro_UserGenericFXData::loaded;
    record.slot = slot;
    q::put32(record.header.data() + q::header::parameterCount, parameterCount);
    // All 8 descriptors are filled whatever parameterCount says, each with range 0..100 and a name
    // from "UNIT P0" to "UNIT P7".
    for (int n = 0; n < 8; ++n)
    {
        uint8_t* d = record.header.data() + q::header::descriptors + q::header::descriptorSize * n;
        q::put16(d + q::descriptor::min, 0);
        q::put16(d + q::descriptor::max, 100);
        const auto text = "UNIT P" + std::to_string(n);
        std::memcpy(d + q::descriptor::name, text.data(), text.size());
    }
    // The host rebuilds its unit choices so the editor lists the new unit.
    host().rebuildUnitChoiceSlots();
}

void QuarroWindow::SetUp()
{
    QuarroFixture::SetUp();
    // The test application becomes the services before the main component is made on the next
    // lines, and preferences are changed so no receive starts on its own.
    q::ApplicationServices::set(&application);
    application.preferences.enableAutoReceive = false;
    main = std::make_unique<Quarro_MainComponent>();
    window = std::make_unique<juce::DocumentWindow>("Quarro", juce::Colours::black, 0);
    window->setContentNonOwned(main.get(), true);
    window->addToDesktop();
    window->setVisible(true);
    pumpUntil([&] { return window->isShowing() && window->getPeer() != nullptr; }, 10000);
    // The chosen device: the window opens its ports and asks who is there.
    main->postMessage(new Message4Param(Message4Param::automaticReceive));
    // Waits up to 30000 ms until countReceived(-1) is positive, then until no transfer is busy.
    ASSERT_TRUE(pumpUntil([&] { return countReceived(-1) > 0; }, 30000));
    ASSERT_TRUE(waitFor([] { return !dc::isTransferBusy(); }));
    pumpMessages(50);
    device->clearReceived();
    // A uniquely named temp file path is made into a directory for the test's files; TearDown
    // deletes it recursively.
    folder = juce::File::createTempFile("quarro-window");
    folder.createDirectory();
}

void QuarroWindow::TearDown()
{
    if (window != nullptr)
        window->clearContentComponent();
    window.reset();
    main.reset();
    // Services are cleared only after the main component is gone.
    q::ApplicationServices::set(nullptr);
    folder.deleteRecursively();
    q::ui::Quarro_SelectedProgramStatus::getInstance()->setSelection({0});
    QuarroFixture::TearDown();
}

bool QuarroWindow::isEnabled(int id)
{
    // The command target fills info for id; the command counts as enabled unless the isDisabled
    // flag is set.
    juce::ApplicationCommandInfo info(id);
    main->commandTarget.getCommandInfo(id, info);
    return (info.flags & juce::ApplicationCommandInfo::isDisabled) == 0;
}

void QuarroWindow::settle()
{
    // Pumps, waits for the transfer to end, and pumps again so messages posted during the transfer
    // also run.
    pumpMessages(50);
    waitFor([] { return !dc::isTransferBusy(); });
    pumpMessages(50);
}

void QuarroWindow::storeProgram(int n, const char* name, int state)
{
    auto& stored = container().programs[size_t(n)];
    // The stored image and its state are set first, then copied into the host's edit copy so the
    // two are equal.
    stored.setImage(SimulatedQuarro::makeProgramImage(name, n).data());
    stored.state = state;
    q::data::copyProgram(host().programs[size_t(n)], stored);
}

juce::String QuarroWindow::nameOf(int n)
{
    // Reads the name from the stored (device-side) program: 16 bytes at offset 12 of its body,
    // with trailing spaces trimmed.
    return juce::String((const char*) container().programs[size_t(n)].body.data() + 12, 16).trimEnd();
}
} // namespace tessary_test::quarro
