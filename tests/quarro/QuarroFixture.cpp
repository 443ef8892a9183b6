#include "quarro/QuarroFixture.h"

#include <atomic>

namespace tessary_test::quarro
{
namespace
{
std::atomic<int> resultsToHandle{0};
}

void QuarroFixture::SetUp()
{
    virtualMidiService();
    tessary_editor::platform::Dialogs::setInstance(&dialogs);
    q::setModuleServices(&services);
    q::ApplicationHost::deleteInstance();
    dc::getTransferState() = dc::TransferState();
    mc::clearSlotQueues();
    mc::setModuleChannel(0);
    dc::setWatchdogLimit(10000);
    dc::setResendDelay(2000);
    q::application::Quarro_DataEditStatus::getInstance()->setEdited(false);

    device = std::make_unique<SimulatedQuarro>(virtualMidiService(), std::vector<SimulatedPortSpec>{{"Quarro"}});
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
    dc::abandonTransferChains();
    t.writtenProgramPending = false;
    t.state = dc::step::none;
    dc::setCompletionCallback(nullptr);
    dc::setTimeoutCallback(nullptr);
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
    return pumpUntil([] { return !dc::isTransferBusy() && resultsToHandle.load() == 0; }, timeoutMs);
}

bool QuarroFixture::waitForResults(size_t count, int timeoutMs)
{
    return pumpUntil([&] { return results.size() >= count && !dc::isTransferBusy() && resultsToHandle.load() == 0; },
                     timeoutMs);
}

std::vector<Bytes> QuarroFixture::received(int function) const
{
    std::vector<Bytes> found;
    for (const auto& r : device->getReceived())
    {
        const auto& m = r.bytes;
        if (function < 0 ? m.size() == 6 && m[1] == 0x7E : m.size() > 6 && m[1] == 0x42 && m[6] == function)
            found.push_back(m);
    }
    return found;
}

void QuarroFixture::selectProgram(int n)
{
    host().currentProgramIndex = uint8_t(n);
}
} // namespace tessary_test::quarro
