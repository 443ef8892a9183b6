/*
 * Implements the shared fixture. Each test gets a fresh host, a simulated device on the virtual
 * MIDI service and open ports. Every step result the module reports is recorded in results and
 * then handled on the message thread, which abandons the remaining transfer chains on a nonzero
 * code before finishing the step. The file-local counter resultsToHandle tracks results posted but
 * not yet handled. The wait helpers and TearDown pump messages until it is zero, so no handler
 * runs after a test's state is gone. Free helpers build test bytes and read back what the device
 * was sent.
 */
#include "quarro/QuarroFixture.h"

#include <atomic>

namespace tessary_test::quarro
{
namespace
{
// Raised when a result is recorded and lowered once its posted handler has run; zero means no
// handler is still queued.
std::atomic<int> resultsToHandle{0};
}

juce::MemoryBlock patternBlock(size_t size)
{
    juce::MemoryBlock block(size);
    // Byte i is (i*37+11) mod 256, so bytes 0, 1 and 7 are 11, 48 and 14; neighbouring bytes
    // always differ by 37.
    for (size_t i = 0; i < size; ++i)
        block[i] = char(i * 37 + 11);
    return block;
}

std::string hexOf(const uint8_t* bytes, size_t count)
{
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (size_t i = 0; i < count; ++i)
    {
        // High nibble first: the byte 0xA5 gives the text A5.
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

void setSlotIdentity(uint8_t* slotBytes, uint32_t developer, uint32_t unit, uint32_t version, const char* name)
{
    // Zeroing all 32 bytes first ends a short name with zeros and leaves bytes 28 to 31 zero,
    // since the name never reaches them.
    std::memset(slotBytes, 0, 32);
    q::put32(slotBytes, developer);
    q::put32(slotBytes + 4, unit);
    q::put32(slotBytes + 8, version);
    std::memcpy(slotBytes + 12, name, std::min<size_t>(std::strlen(name), 16));
}

void setHeaderIdentity(q::data::Quarro_UserGenericFXData& record, uint32_t developer, uint32_t unit,
                       uint32_t version, const char* name)
{
    record.header.fill(0);
    // The same target that UnitSpec uses by default; a spec with another target is refused in the
    // receive tests.
    q::put32(record.header.data() + 4, 0x0607);
    q::put32(record.header.data() + 12, developer);
    q::put32(record.header.data() + 16, unit);
    q::put32(record.header.data() + 20, version);
    std::memcpy(record.header.data() + 24, name, std::min<size_t>(std::strlen(name), 20));
}

std::vector<int> functionsSent(const SimulatedQuarro& device)
{
    std::vector<int> seen;
    for (const auto& r : device.getReceived())
        seen.push_back(r.bytes.size() == 6 ? 0x7E : r.bytes[6]);
    return seen;
}

void QuarroFixture::SetUp()
{
    // Touches the virtual MIDI service before the device and the ports use it.
    virtualMidiService();
    tessary_editor::platform::Dialogs::setInstance(&dialogs);
    q::setModuleServices(&services);
    // Removes any host an earlier test left behind, after the dialogs and services are in place.
    q::ApplicationHost::deleteInstance();
    dc::getTransferState() = dc::TransferState();
    mc::clearSlotQueues();
    mc::setModuleChannel(0);
    // Ten seconds for a reply; tests that expect a timeout lower it to 300.
    dc::setWatchdogLimit(10000);
    dc::setResendDelay(2000);
    q::application::Quarro_DataEditStatus::getInstance()->setEdited(false);

    device = std::make_unique<SimulatedQuarro>(virtualMidiService(), std::vector<SimulatedPortSpec>{{"Quarro"}});
    // The callback appends the code and counts it as pending, then posts the handling. A nonzero
    // code abandons the remaining transfer chains before finishTransferStep ends the step, and
    // only then is the counter lowered, so a wait on it also covers any follow-up step the handler
    // starts.
    dc::setUpModule(
        [this](int code)
        {
            results.push_back(code);
            ++resultsToHandle;
            juce::MessageManager::callAsync(
                [code]
                {
                    if (code != 0)
                        dc::abandonTransferChains();
                    dc::finishTransferStep();
                    --resultsToHandle;
                });
        });
    ASSERT_TRUE(dc::openPorts("Quarro - MIDI OUT", "Quarro - MIDI IN"));
    host().resetAllData();
    undo().clearUndoHistory();
}

void QuarroFixture::TearDown()
{
    // Nothing more may start: then let the results already posted run out.
    auto& t = dc::getTransferState();
    // Abandoning the chains and clearing the pending write and the step state first keeps a queued
    // result from starting a new step while the loop below drains the counter.
    dc::abandonTransferChains();
    t.writtenProgramPending = false;
    t.state = dc::step::none;
    dc::setCompletionCallback(nullptr);
    dc::setTimeoutCallback(nullptr);
    // Posted handlers still call into the communicator, so shutdown and destroying the device come
    // only after the counter reaches zero.
    pumpUntil([] { return resultsToHandle.load() == 0; }, 30000);
    dc::shutdown();
    device.reset();
    q::ApplicationHost::deleteInstance();
    undo().clearUndoHistory();
    q::setModuleServices(nullptr);
    tessary_editor::platform::Dialogs::setInstance(nullptr);
}

bool QuarroFixture::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    return pumpUntil(condition, timeoutMs);
}

bool QuarroFixture::waitUntilIdle(int timeoutMs)
{
    // Idle means no step in progress and no recorded result still waiting for its handler.
    return pumpUntil([] { return !dc::isTransferBusy() && resultsToHandle.load() == 0; }, timeoutMs);
}

bool QuarroFixture::waitForResults(size_t count, int timeoutMs)
{
    // The count alone is not enough, because the handler of the last result may still start a
    // follow-up step; the wait also needs idleness.
    return pumpUntil([&] { return results.size() >= count && !dc::isTransferBusy() && resultsToHandle.load() == 0; },
                     timeoutMs);
}

std::vector<Bytes> QuarroFixture::received(int function) const
{
    std::vector<Bytes> found;
    for (const auto& r : device->getReceived())
    {
        const auto& m = r.bytes;
        // A negative function selects identity requests: 6 bytes with 0x7E at index 1. Any other
        // value selects messages longer than 6 bytes with 0x42 at index 1 and that function at
        // index 6.
        if (function < 0 ? m.size() == 6 && m[1] == 0x7E : m.size() > 6 && m[1] == 0x42 && m[6] == function)
            found.push_back(m);
    }
    return found;
}

std::vector<Bytes> QuarroFixture::shortMessagesSent() const
{
    std::vector<Bytes> found;
    for (const auto& r : device->getReceived())
        if (!r.bytes.empty() && r.bytes[0] != 0xF0)
            found.push_back(r.bytes);
    return found;
}

void QuarroFixture::selectProgram(int n)
{
    // Only the index changes; no row selection reaches the services, unlike the receive flow,
    // which reports one.
    host().currentProgramIndex = uint8_t(n);
}
} // namespace tessary_test::quarro
