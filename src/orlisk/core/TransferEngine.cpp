/*
 * Runs each device transfer as a chain of request and reply over MIDI, with its state held in the
 * one EngineState from engine(). An operation calls begin, installs a reply handler and sends the
 * first request. Each handler stops the watchdog and validates the reply. It then stores the
 * decoded data in the data container and either goes on to the next item (goOn, which restarts the
 * watchdog) or calls endTransfer. endTransfer clears the state and tells the completion callback.
 * handleTransferFinished then refreshes the pages and, during a chain, startNextChainStep starts
 * the next kind in the order projects, scales, control mappings, globals.
 */
#include "orlisk/core/TransferEngine.h"

#include "orlisk/core/ApplicationHost.h"
#include "orlisk/core/ApplicationServices.h"
#include "orlisk/core/ControlMappings.h"
#include "orlisk/core/DataContainer.h"
#include "orlisk/core/GlobalParameters.h"
#include "orlisk/core/MainView.h"
#include "orlisk/core/MidiLayer.h"
#include "platform/Dialogs.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <cstdio>
#include <utility>
#include <iostream>

namespace tessary_editor::orlisk::device_communicator
{
namespace mc = midi_communication;
using platform::Dialogs;

namespace
{
data::Container& container()
{
    return *data::Container::getInstance();
}

ApplicationHost& host()
{
    return *ApplicationHost::getInstance();
}

void printDump(const Byte* bytes, std::size_t size);
} // namespace

unsigned int detail::begin(const detail::Operation& operation, std::atomic<Byte>* index, int itemIndex)
{
    // Only one transfer runs at a time. A second start also ends any chain, so no later step is
    // launched.
    auto& state = engine();
    if (state.running)
    {
        // The first transfer keeps its ports, handler and window.
        state.allChain = false;
        return transferRunning;
    }
    // Writes ask for confirmation once per chain. Later steps of a chain skip the question. A
    // declined write returns 0 with running still false, which is why the write operations check
    // running afterwards.
    if (operation.write && !state.allChain && !confirmDeviceWrite())
        return 0;

    auto& client = mc::moduleClient();
    // The ports are closed before opening so each transfer starts on freshly opened ports.
    client.closeInput();
    client.closeOutput();
    if (const auto result = mc::openPorts(); result != 0)
    {
        // A port failure also stops a chain, so handleTransferFinished will not start another
        // step.
        state.allChain = false;
        return result;
    }

    state.transferKind = operation.kind;
    if (operation.allItems >= 0)
        state.allItems = operation.allItems == 1;
    // The index field starts at the item the transfer begins with. transferProgress and the
    // handlers read it.
    if (index != nullptr)
        *index = (Byte) itemIndex;
    state.running = true;
    // While it runs the application is busy: a quit waits for it, and no
    // document is opened into the data it is filling.
    auto& services = ApplicationServices::get();
    // The busy flag is taken only when it was clear. endTransferQuietly then clears only a flag
    // this transfer set, never one held elsewhere.
    state.holdsBusy = !services.isBusy();
    if (state.holdsBusy)
        services.setBusy(true);

    const auto title = juce::translate(operation.titleKey);
    std::cout << title << std::endl;
    // Any earlier progress window is closed before the new one replaces it.
    host().progressWindow.reset();
    host().progressWindow = ApplicationServices::get().showProgress(title, [] { return transferProgress(); });

    watchdog::start();
    // Earlier handlers are cleared, so the caller's handler is the only one when the first request
    // goes out.
    mc::clearCallbacks();
    return 0;
}

namespace
{
void printDump(const Byte* bytes, std::size_t size)
{
    std::printf("dumping data: size = %zd[bytes]\n", size);
    for (std::size_t i = 0; i < size; ++i)
    {
        // Prints a line break before every group of 8 bytes, including the first.
        if (i % 8 == 0)
            std::printf("\n");
        std::printf("%02X, ", bytes[i]);
    }
    std::printf("\n");
}
} // namespace

EngineState& engine()
{
    // A function-local static, created on first use and shared by every operation and handler.
    static EngineState state;
    return state;
}

namespace detail
{
void endTransferQuietly()
{
    // Clearing the callbacks means a reply arriving after the end reaches no handler.
    watchdog::stop();
    mc::clearCallbacks();
    auto& state = engine();
    state.running = false;
    // std::exchange clears holdsBusy, so the busy flag is released at most once per transfer.
    if (std::exchange(state.holdsBusy, false))
        ApplicationServices::get().setBusy(false);
}

void endTransfer(int code)
{
    endTransferQuietly();
    // The state is already idle when the callback runs, so the callback may begin another
    // transfer.
    if (const auto callback = engine().completionCallback)
        callback(code);
}

void goOn(void (*handler)(CZQBMidiMessage&), const std::function<void()>& send)
{
    // The handler is installed before the request is sent, so the reply to that request reaches
    // the new handler.
    watchdog::start();
    mc::setSysExHandler(handler);
    send();
}

bool isShort(const CZQBMidiMessage& reply)
{
    // A reply of 7 bytes or fewer has no byte 7, the first byte after the status.
    return reply.data == nullptr || reply.length <= 7;
}

Byte statusOf(const CZQBMidiMessage& reply)
{
    // Reads byte 6 only when it exists. Otherwise the result is 0.
    return reply.length > 6 ? reply.data[6] : 0;
}

bool writeAcknowledged(const CZQBMidiMessage& reply, const char* trace)
{
    watchdog::stop();
    // The length is checked before the status is traced, so statusOf never reads past the data.
    if (isShort(reply))
    {
        endTransfer(malformedReply);
        return false;
    }
    if (trace != nullptr)
        std::printf(trace, statusOf(reply));
    if (!mc::hasFrame(reply))
    {
        endTransfer(malformedReply);
        return false;
    }
    if (statusOf(reply) != mc::code::acknowledged)
    {
        endTransfer(refused);
        return false;
    }
    return true;
}
} // namespace detail

using detail::begin;
using detail::endTransfer;
using detail::goOn;
using detail::isShort;
using detail::statusOf;
using detail::writeAcknowledged;

bool confirmDeviceWrite()
{
    const auto preferences = ApplicationServices::get().getPreferences();
    if (!preferences.warningBeforeWriting)
        return true;
    return Dialogs::get().askOkCancel(Dialogs::Icon::warning, juce::translate("warning"),
                                      juce::translate("warning_on_device_write"), juce::translate("OK"),
                                      juce::translate("Cancel"));
}

double transferProgress()
{
    const auto& state = engine();
    int done = 1;
    int total = 1;
    const auto kind = state.transferKind.load();
    // Only the all-item kinds 1 to 6 report partial progress. A single item or globals shows done
    // / total = 1 / 1, a full bar. noTransfer reaches the default branch. Example: scaleIndex 3 of
    // 6 scales gives 0.5.
    if (state.allItems && kind <= writeScalesKind)
    {
        switch (kind)
        {
        case receiveProjectsKind:
        case writeProjectsKind:
            done = state.projectIndex;
            total = 64;
            break;
        case receiveControlsKind:
        case writeControlsKind:
            done = state.controlIndex;
            total = 16;
            break;
        case receiveScalesKind:
        case writeScalesKind:
            done = state.scaleIndex;
            total = 6;
            break;
        default:
            std::cout << "error! unknown progress" << std::endl;
            break;
        }
    }
    // Clamped so an index past its total still gives at most 1.0.
    return juce::jlimit(0.0, 1.0, (double) done / (double) total);
}

// Control mappings.

unsigned int receiveAllControlMappings()
{
    std::cout << "Receive all control" << std::flush;
    if (const auto r = begin({receiveControlsKind, false, 1, "orlisk_menu_communication_receive_all_control_mappings"},
                             &engine().controlIndex, 0))
        return r;
    mc::setSysExHandler(OnReceiveControl);
    mc::requestControlMapping(0);
    return 0;
}

unsigned int receiveCurrentControlMapping()
{
    const int slot = host().controlSlot;
    if (const auto r =
            begin({receiveControlsKind, false, 0, "orlisk_menu_communication_receive_current_control_mapping"},
                  &engine().controlIndex, slot))
        return r;
    mc::setSysExHandler(OnReceiveControl);
    mc::requestControlMapping(slot);
    return 0;
}

namespace
{
void sendControlSlot(int slot)
{
    auto& c = container();
    // The record is converted into the container's device image for that slot, and those image
    // bytes are what gets sent.
    data::controlRecordToImage(c.controlMappings[(std::size_t) slot], c.deviceControlImages[(std::size_t) slot]);
    mc::sendControlMapping(slot, c.deviceControlImages[(std::size_t) slot].bytes.data());
}
} // namespace

unsigned int writeAllControlMappings()
{
    std::cout << "write all control" << std::endl;
    if (const auto r = begin({writeControlsKind, true, 1, "orlisk_menu_communication_write_all_control_mappings"},
                             &engine().controlIndex, 0))
        return r;
    // Still idle here means the user declined the write warning, so nothing is sent.
    if (!engine().running)
        return 0;
    mc::setSysExHandler(OnWriteControl);
    sendControlSlot(0);
    return 0;
}

unsigned int writeCurrentControlMapping()
{
    const int slot = host().controlSlot;
    if (const auto r = begin({writeControlsKind, true, 0, "orlisk_menu_communication_write_current_control_mapping"},
                             &engine().controlIndex, slot))
        return r;
    if (!engine().running)
        return 0;
    mc::setSysExHandler(OnWriteControl);
    sendControlSlot(slot);
    return 0;
}

void OnReceiveControl(CZQBMidiMessage& reply)
{
    watchdog::stop();
    if (isShort(reply))
        return endTransfer(malformedReply);
    if (statusOf(reply) != mc::code::controlDump)
        return endTransfer(refused);
    auto& state = engine();
    const int slot = state.controlIndex;
    // The slot byte must match the slot requested. A reply for another slot ends the transfer as
    // malformed.
    if (!mc::hasFrame(reply) || reply.data[7] != slot)
        return endTransfer(malformedReply);
    data::ControlDeviceImage image;
    // The dump is decoded into a local image first, so a failed decode leaves the container
    // untouched.
    if (!mc::unpackDump(reply, mc::controlDumpLength, 8, image.bytes.data(), (int) image.bytes.size()))
        return endTransfer(malformedReply);
    host().deviceDataModified = true;
    auto& c = container();
    c.deviceControlImages[(std::size_t) slot] = image;
    data::controlImageToRecord(image, c.controlMappings[(std::size_t) slot]);
    // A single-slot receive ends after its one reply.
    if (!state.allItems)
        return endTransfer(success);
    state.controlIndex = (Byte) (slot + 1);
    // The chain covers slots 0 to 15. Example: after slot 15 the index becomes 16 and the transfer
    // ends.
    if (state.controlIndex >= 16)
        return endTransfer(success);
    // The next slot is captured by value before the request is sent.
    goOn(OnReceiveControl, [next = (int) state.controlIndex] { mc::requestControlMapping(next); });
}

void OnWriteControl(CZQBMidiMessage& reply)
{
    if (!writeAcknowledged(reply, "OnWriteControl: status = %d\n"))
        return;
    auto& state = engine();
    if (!state.allItems)
        return endTransfer(success);
    // Each acknowledgement moves to the next slot. A write-all ends after slot 15.
    state.controlIndex = (Byte) (state.controlIndex + 1);
    if (state.controlIndex >= 16)
        return endTransfer(success);
    goOn(OnWriteControl, [next = (int) state.controlIndex] { sendControlSlot(next); });
}

// User scales.

unsigned int receiveAllScales()
{
    std::cout << "Start read all scale" << std::flush;
    if (const auto r =
            begin({receiveScalesKind, false, 1, "orlisk_menu_communication_receive_all_scales"}, &engine().scaleIndex, 0))
        return r;
    mc::setSysExHandler(OnReceiveScale);
    mc::requestScale(0);
    return 0;
}

unsigned int receiveCurrentScale()
{
    const int n = host().selectedScale;
    if (const auto r = begin({receiveScalesKind, false, 0, "orlisk_menu_communication_receive_current_scale"},
                             &engine().scaleIndex, n))
        return r;
    mc::setSysExHandler(OnReceiveScale);
    mc::requestScale(n);
    return 0;
}

unsigned int writeAllScales()
{
    if (const auto r =
            begin({writeScalesKind, true, 1, "orlisk_menu_communication_write_all_scales"}, &engine().scaleIndex, 0))
        return r;
    // Only sends when begin did not stop at a declined write warning.
    if (engine().running)
        writeScale(0);
    return 0;
}

unsigned int writeCurrentScale()
{
    const int n = host().selectedScale;
    if (const auto r =
            begin({writeScalesKind, true, 0, "orlisk_menu_communication_write_current_scale"}, &engine().scaleIndex, n))
        return r;
    if (engine().running)
        writeScale(n);
    return 0;
}

void writeScale(int n)
{
    // Clearing first leaves OnWriteScale as the only handler.
    mc::clearCallbacks();
    mc::setSysExHandler(OnWriteScale);
    // The record index is clamped, but n itself goes into the message unchanged.
    const auto& record = container().userScales[(std::size_t) juce::jlimit(0, 5, n)];
    if (record.isEmpty())
        mc::sendScaleDelete(n);
    else
        mc::sendScaleDump(n, record.bytes.data());
}

void OnReceiveScale(CZQBMidiMessage& reply)
{
    watchdog::stop();
    const auto status = statusOf(reply);
    // Only a scale dump or an item-empty status is accepted. Any other status ends the transfer as
    // malformed rather than refused.
    if (isShort(reply) || !mc::hasFrame(reply) || (status != mc::code::scaleDump && status != mc::code::itemEmpty))
        return endTransfer(malformedReply);
    std::printf("OnReceiveScale: status = %d\n", status);
    auto& state = engine();
    const int n = state.scaleIndex;
    auto& record = container().userScales[(std::size_t) juce::jlimit(0, 5, n)];
    if (status == mc::code::scaleDump)
    {
        scale::ScaleRecord received;
        // The scale byte must equal the index requested, and the dump is decoded into a local
        // record, so a bad reply leaves the stored scale as it was.
        if (reply.data[7] != n ||
            !mc::unpackDump(reply, mc::scaleDumpLength, 8, received.bytes.data(), (int) received.bytes.size()))
            return endTransfer(malformedReply);
        host().deviceDataModified = true;
        printDump(received.bytes.data(), received.bytes.size());
        record = received;
    }
    else
    {
        std::printf("scale: receive empty for index %d\n", n);
        // An empty slot on the device clears the whole local record, name included.
        record.bytes.fill(0);
    }
    if (state.allItems)
    {
        state.scaleIndex = (Byte) (n + 1);
        // A receive-all asks for scales 0 to 5. A single receive, or the reply for scale 5, ends
        // with success.
        if (state.scaleIndex < 6)
            return goOn(OnReceiveScale, [next = (int) state.scaleIndex] { mc::requestScale(next); });
    }
    endTransfer(success);
}

void OnWriteScale(CZQBMidiMessage& reply)
{
    if (!writeAcknowledged(reply, "OnWriteScale: status = %d\n"))
        return;
    auto& state = engine();
    if (state.allItems)
    {
        state.scaleIndex = (Byte) (state.scaleIndex + 1);
        if (state.scaleIndex < 6)
        {
            // writeScale installs its handler itself, so only the watchdog needs restarting here.
            watchdog::start();
            writeScale(state.scaleIndex);
            return;
        }
    }
    endTransfer(success);
}

// Global parameters.

unsigned int receiveGlobals()
{
    // Globals pass -1, leaving allItems as it was, and nullptr because there is no item index.
    if (const auto r = begin({receiveGlobalsKind, false, -1, "orlisk_menu_communication_receive_globals"}, nullptr, 0))
        return r;
    mc::setSysExHandler(OnReceiveGlobal);
    mc::requestGlobals();
    return 0;
}

unsigned int writeGlobals()
{
    if (const auto r = begin({writeGlobalsKind, true, -1, "orlisk_menu_communication_write_globals"}, nullptr, 0))
        return r;
    if (!engine().running)
        return 0;
    mc::setSysExHandler(OnWriteGlobal);
    auto& c = container();
    // The parameters are converted into the container's device image, and that image is sent.
    data::parametersToGlobalImage(c.globalParameters.data(), c.deviceGlobalImage.data());
    mc::sendGlobalDump(c.deviceGlobalImage.data());
    return 0;
}

void OnReceiveGlobal(CZQBMidiMessage& reply)
{
    watchdog::stop();
    if (isShort(reply))
        return endTransfer(malformedReply);
    std::printf("OnReceiveGlobal: status = %d\n", statusOf(reply));
    if (statusOf(reply) != mc::code::globalDump)
        return endTransfer(refused);
    data::GlobalImage image;
    // The global dump has no item byte, so decoding starts at offset 7 instead of 8.
    if (!mc::hasFrame(reply) || !mc::unpackDump(reply, mc::globalDumpLength, 7, image.data(), (int) image.size()))
        return endTransfer(malformedReply);
    auto& c = container();
    c.deviceGlobalImage = image;
    host().deviceDataModified = true;
    // The parameters are rebuilt from the stored image rather than from the local copy.
    data::globalImageToParameters(c.deviceGlobalImage.data(), c.globalParameters.data());
    endTransfer(success);
}

void OnWriteGlobal(CZQBMidiMessage& reply)
{
    if (writeAcknowledged(reply, "OnWriteGlobal: status = %d\n"))
        endTransfer(success);
}

void abandonTransfer()
{
    // The completion callback is not told, and the chain is cleared so no next step starts.
    detail::endTransferQuietly();
    engine().allChain = false;
}

// What the main component does with a completion.

void handleTransferResult(int code)
{
    if (code != success)
    {
        engine().allChain = false;
        // A time-out gets its own message. Every other failure shows the generic one.
        const auto key = code == timedOut ? "midi_timeout" : "midi_unknown_error";
        // Shown after the end message has been handled, so the progress
        // window is gone by then.
        juce::MessageManager::callAsync(
            [key]
            {
                Dialogs::get().showMessageBox(Dialogs::Icon::warning, juce::translate("window_title_error"),
                                              juce::translate(key), juce::translate("OK"));
            });
    }
    // The ports are closed after every result, success or failure.
    auto& client = mc::moduleClient();
    client.closeInput();
    client.closeOutput();
}

void handleTransferFinished(int code)
{
    auto* h = ApplicationHost::getInstance();
    // Nothing is done when the host is gone.
    if (h == nullptr)
        return;
    h->progressWindow.reset();
    h->resetProjectSelections();
    h->controlEditor.resetSelectionAndCopy();
    if (auto* view = h->mainComponent)
    {
        view->refreshProjectPage();
        view->postTitleRefresh();
        view->refreshScalePage();
        view->postTitleRefresh();
        view->refreshControlPage();
        view->postTitleRefresh();
        view->refreshGlobalRows();
        // The current page is refreshed again after every page has been refreshed. A successful
        // transfer on the project page also clears the project selection, and set notifies its
        // listeners.
        switch (view->getCurrentPage())
        {
        case MainView::projectPage:
            if (code == success)
                h->selectedProject.set(-1);
            view->refreshProjectPage();
            break;
        case MainView::scalePage:
            view->refreshScalePage();
            break;
        case MainView::controlPage:
            view->refreshControlPage();
            break;
        case MainView::globalPage:
            view->refreshGlobalRows();
            break;
        default:
            break;
        }
    }
    // The next step starts before the title is updated, so the title already reflects the new
    // transfer.
    if (engine().allChain)
        startNextChainStep();
    h->updateWindowTitle();
}

void startNextChainStep()
{
    auto& state = engine();
    // Each kind leads to the next kind of the same direction. Globals end the chain. A step whose
    // start fails has already cleared allChain in begin.
    switch (state.transferKind.load())
    {
    case receiveProjectsKind:
        receiveAllScales();
        break;
    case receiveScalesKind:
        receiveAllControlMappings();
        break;
    case receiveControlsKind:
        receiveGlobals();
        break;
    case writeProjectsKind:
        writeAllScales();
        break;
    case writeScalesKind:
        writeAllControlMappings();
        break;
    case writeControlsKind:
        writeGlobals();
        break;
    case receiveGlobalsKind:
    case writeGlobalsKind:
        state.allChain = false;
        break;
    default:
        break;
    }
}
} // namespace tessary_editor::orlisk::device_communicator
